#pragma once
// ClothesHelper: the configuration of clothes by key. GetModification is
// the modification of the key's first remote cloth record
// ("clothes_remote_configs") when that record has one, else the store
// entry's clothModification, else none; a first remote record without a
// modification leaves the store's in force (later records of the key are
// not consulted). The result is shared: a wearer applies a clone.
#include <memory>
#include <string>

#include "combat/model/cloth_config.hpp"
#include "combat/model/clothes_remote_config_list.hpp"
#include "combat/model/i_cloth_modification.hpp"

namespace Combat {

class ClothesHelper {
public:
    static std::shared_ptr<IClothModification> GetModification(const std::string& clothKey);
    // The first remote record of the key, whatever its modification.
    static bool TryGetRemoteConfig(const std::string& clothKey, ClothesRemoteConfig& config);
    // The store entry of the key.
    static bool TryGetConfig(const std::string& clothKey, const ClothConfig*& config);
};

}  // namespace Combat
