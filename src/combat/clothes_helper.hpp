#pragma once
// ClothesHelper: the configuration of clothes by key. This is the part that
// the analytics read (a cloth's modification) and the damage-blocking kind
// of modification; the clothes complete it from the remote and local cloth
// configurations. Until then the modifications are set by whoever needs
// them (tests): a key without one answers none.
#include <memory>
#include <string>

#include "combat/model/damage_block_cloth_modification.hpp"
#include "combat/model/i_cloth_modification.hpp"

namespace Combat {

class ClothesHelper {
public:
    static std::shared_ptr<IClothModification> GetModification(const std::string& clothKey);

    // Stand-in for the cloth configurations.
    static void SetModification(const std::string& clothKey, std::shared_ptr<IClothModification> modification);
};

}  // namespace Combat
