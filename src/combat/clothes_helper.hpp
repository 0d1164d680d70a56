#pragma once
// ClothesHelper: the configuration of clothes by key. GetModification is
// the modification of the key's first remote cloth record
// ("clothes_remote_configs") when that record has one, else the key's local
// modification (SetModification), else none.
#include <memory>
#include <string>

#include "combat/model/damage_block_cloth_modification.hpp"
#include "combat/model/i_cloth_modification.hpp"

namespace Combat {

class ClothesHelper {
public:
    static std::shared_ptr<IClothModification> GetModification(const std::string& clothKey);

    // The local modification of a key (none: the key has none).
    static void SetModification(const std::string& clothKey, std::shared_ptr<IClothModification> modification);
};

}  // namespace Combat
