#pragma once
// IHealable: what heals a unit (first-aid kits, heal zones).
namespace Units {

class IHealable {
public:
    virtual ~IHealable() = default;
    virtual void AddHealth(float amount) = 0;
};

}  // namespace Units
