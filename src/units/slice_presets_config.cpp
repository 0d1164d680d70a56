/*
 * Finds slice presets by key with a linear search, in a given config or, through SlicePresetKey,
 * in the shared one.
 */
#include "units/slice_presets_config.hpp"

namespace Units {

// The result points into sliceInfos, so changing that vector can leave it dangling.
const SlicePresetInfo* SlicePresetsConfig::GetSliceInfo(const std::string& key) const {
    for (const SlicePresetInfo& info : sliceInfos)
        if (info.key == key) return &info;
    return nullptr;
}

// Keeps the list order and any duplicate keys.
std::vector<std::string> SlicePresetsConfig::GetKeys() const {
    std::vector<std::string> keys;
    for (const SlicePresetInfo& info : sliceInfos) keys.push_back(info.key);
    return keys;
}

const SlicePresetInfo* SlicePresetKey::GetSlicePresetInfo() const {
    const SlicePresetsConfig* config = SlicePresetsConfig::Instance();
    // A missing config and an unknown key both give null.
    return config != nullptr ? config->GetSliceInfo(key) : nullptr;
}

}  // namespace Units
