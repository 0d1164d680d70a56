#pragma once
// ClothesHelper: the configuration of clothes by key: a cloth's
// modification (which the analytics read) and the damage-blocking kind of
// modification. The modifications are set by their owners; a key without
// one answers none.
#include <memory>
#include <string>

#include "combat/equipment/damage_block_cloth_modification.hpp"
#include "combat/model/i_cloth_modification.hpp"

namespace Combat {

class ClothesHelper {
public:
    static std::shared_ptr<IClothModification> GetModification(const std::string& clothKey);

    // Sets a cloth's modification (none forgets it).
    static void SetModification(const std::string& clothKey, std::shared_ptr<IClothModification> modification);
};

}  // namespace Combat
