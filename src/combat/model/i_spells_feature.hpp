#pragma once
// ISpellsFeature: what the clothes ask of the spells feature (the spells
// manager, above the equipment): whether it is on. While it is, accessories
// cannot be equipped. The spells manager implements it and is bound under
// this interface in the containers the clothes resolve it from.
namespace Combat {

class ISpellsFeature {
public:
    virtual ~ISpellsFeature() = default;
    virtual bool IsSpellsFeatureEnabled() const = 0;
};

}  // namespace Combat
