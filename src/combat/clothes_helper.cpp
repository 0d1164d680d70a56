#include "combat/clothes_helper.hpp"

#include <map>

#include "combat/model/clothes_remote_config_list.hpp"
#include "persistence/remote/ab_test_controller.hpp"
#include "platform/util/static_reset.hpp"

namespace Combat {
namespace {

std::map<std::string, std::shared_ptr<IClothModification>>& Modifications() {
    static std::map<std::string, std::shared_ptr<IClothModification>> modifications;
    static const bool registered = Engine::StaticReset::Register([] { modifications.clear(); });
    (void)registered;
    return modifications;
}

}  // namespace

std::shared_ptr<IClothModification> ClothesHelper::GetModification(const std::string& clothKey) {
    if (const auto remote = Persistence::AbTestController::ClothesRemoteConfigs())
        for (const ClothesRemoteConfig& config : remote->clothesRemoteConfigs)
            if (config.clothKey == clothKey) {
                if (config.clothModification != nullptr) return config.clothModification;
                break;
            }
    auto it = Modifications().find(clothKey);
    return it == Modifications().end() ? nullptr : it->second;
}

void ClothesHelper::SetModification(const std::string& clothKey, std::shared_ptr<IClothModification> modification) {
    Modifications()[clothKey] = std::move(modification);
}

}  // namespace Combat
