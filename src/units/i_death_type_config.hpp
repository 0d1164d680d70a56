#pragma once
// IDeathTypeConfig: a remote death tuning record that a weapon applies to
// itself at each equip (death presets, force multipliers, slice presets).
// The records and their ApplyConfig come with the death of units.
namespace Units {

class IDeathTypeConfig {
public:
    virtual ~IDeathTypeConfig() = default;
};

}  // namespace Units
