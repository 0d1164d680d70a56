/*
 * Resolves a cloth key to its modification, asking the remote records first and the store second;
 * both lookups report success by their bool.
 */
#include "combat/clothes_helper.hpp"

#include "combat/clothes_items.hpp"
#include "persistence/remote/ab_test_controller.hpp"

namespace Combat {

std::shared_ptr<IClothModification> ClothesHelper::GetModification(const std::string& clothKey) {
    ClothesRemoteConfig remote;
    if (TryGetRemoteConfig(clothKey, remote) && remote.clothModification != nullptr) return remote.clothModification;
    const ClothConfig* config = nullptr;
    return TryGetConfig(clothKey, config) ? config->clothModification : nullptr;
}

bool ClothesHelper::TryGetRemoteConfig(const std::string& clothKey, ClothesRemoteConfig& config) {
    if (const auto remote = Persistence::AbTestController::ClothesRemoteConfigs())
        for (const ClothesRemoteConfig& each : remote->clothesRemoteConfigs)
            if (each.clothKey == clothKey) {
                // Written only on a match: after false, config still holds what the caller passed
                // in.
                config = each;
                return true;
            }
    return false;
}

bool ClothesHelper::TryGetConfig(const std::string& clothKey, const ClothConfig*& config) {
    // Unlike the remote lookup, a miss here overwrites config, with null.
    config = ClothesItems::GetData(clothKey);
    return config != nullptr;
}

}  // namespace Combat
