/*
 * Resolves a death preset key by a linear search through the settings asset.
 */
#include "units/model/death_preset_info.hpp"

#include "units/model/force_on_death_presets_config.hpp"

namespace Units {

const DeathPresetInfo* DeathPresetKey::GetDeathPresetInfo() const {
    // Without a config the result is null, just as for an unknown key.
    if (const ForceOnDeathPresetsConfig* config = ForceOnDeathPresetsConfig::Instance())
        for (const DeathPresetInfo& preset : config->deathPresetInfos)
            if (preset.key == key) return &preset;
    return nullptr;
}

}  // namespace Units
