#pragma once
// ClothesHelper: the configuration of clothes by key. GetModification is
// the modification of the key's first remote cloth record
// ("clothes_remote_configs") when that record has one, else the key's local
// modification (SetModification), else none.
#include <memory>
#include <string>

#include "combat/equipment/damage_block_cloth_modification.hpp"
#include "combat/model/i_cloth_modification.hpp"

namespace Combat {

class ClothesHelper {
public:
    static std::shared_ptr<IClothModification> GetModification(const std::string& clothKey);

    // Sets a key's local modification (none forgets it).
    static void SetModification(const std::string& clothKey, std::shared_ptr<IClothModification> modification);
};

}  // namespace Combat
