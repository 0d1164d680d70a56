#pragma once
// ICountDurability: a durability counted in attacks: the attacks left.
namespace Combat {

class ICountDurability {
public:
    virtual ~ICountDurability() = default;
    virtual int LeftCount() const = 0;
};

}  // namespace Combat
