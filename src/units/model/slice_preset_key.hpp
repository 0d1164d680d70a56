#pragma once
// SlicePresetKey: the key of a slice preset (slice_presets_config.hpp),
// what weapons and remote records hold.
#include <boost/describe/class.hpp>
#include <string>

namespace Units {

struct SlicePresetInfo;

struct SlicePresetKey {
    std::string key;

    // The settings asset's preset with this key, or none.
    const SlicePresetInfo* GetSlicePresetInfo() const;

    bool operator==(const SlicePresetKey&) const = default;
    BOOST_DESCRIBE_CLASS(SlicePresetKey, (), (key), (), ())
};

}  // namespace Units
