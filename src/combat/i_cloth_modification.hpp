#pragma once
// IClothModification: what a piece of clothes changes on its wearer (damage
// block, extra damage, extra health, ...). Held by reference, naming its
// concrete kind; the kinds come with the clothes.
namespace Combat {

class IClothModification {
public:
    virtual ~IClothModification() = default;
};

}  // namespace Combat
