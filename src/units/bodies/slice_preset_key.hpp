#pragma once
// SlicePresetKey: the key of a slice preset (the slicing of a body comes
// with its own work; the key is what weapons and remote records hold).
#include <boost/describe/class.hpp>
#include <string>

namespace Units {

struct SlicePresetKey {
    std::string key;

    bool operator==(const SlicePresetKey&) const = default;
    BOOST_DESCRIBE_CLASS(SlicePresetKey, (), (key), (), ())
};

}  // namespace Units
