#pragma once
// ITimeDurability: a durability counted in time: the seconds left.
namespace Combat {

class ITimeDurability {
public:
    virtual ~ITimeDurability() = default;
    virtual float LeftTime() const = 0;
};

}  // namespace Combat
