// AbTestController's accessors of the remote records of combat and equipment.
#include <nlohmann/json.hpp>

#include "combat/model/clothes_remote_config_list.hpp"
#include "combat/model/weapon_remote_config_list.hpp"
#include "combat/model/weapons_slots_remote_info.hpp"
#include "persistence/json/fyrn_json.hpp"
#include "persistence/remote/ab_test_controller_state.hpp"

namespace Persistence {

using namespace remote_detail;

auto AbTestController::WeaponRemoteConfigs() -> Shared<Combat::WeaponRemoteConfigList> {
    return Cached(Caches().weaponRemoteConfigList, Config().weapons_remote_configs, kEngine);
}

namespace {

// The clothes list with each cloth record read on its own: a record that
// does not read (a modification of a kind no build knows) is dropped with
// its one error line, and the others are kept. A text that is no JSON
// object reads as the whole record would: the defaults, one error line.
std::shared_ptr<Combat::ClothesRemoteConfigList> ParseClothes(const std::string& text) {
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return Parse<Combat::ClothesRemoteConfigList>(text, kEngine);
    nlohmann::json records = nlohmann::json::array();
    if (auto it = root.find("clothesRemoteConfigs"); it != root.end()) {
        if (it->is_array()) records = std::move(*it);
        root.erase("clothesRemoteConfigs");
    }
    auto list = Parse<Combat::ClothesRemoteConfigList>(root.dump(), kEngine);
    for (const nlohmann::json& record : records) {
        Combat::ClothesRemoteConfig config;
        if (FyrnJson::TryGetFromJson(record.dump(), config, kEngine))
            list->clothesRemoteConfigs.push_back(std::move(config));
    }
    return list;
}

}  // namespace

auto AbTestController::ClothesRemoteConfigs() -> Shared<Combat::ClothesRemoteConfigList> {
    auto& slot = Caches().clothesRemoteConfigLists;
    if (!slot) slot = ParseClothes(Config().clothes_remote_configs);
    return slot;
}

auto AbTestController::WeaponsSlotsRemoteInfo() -> Shared<Combat::WeaponsSlotsRemoteInfo> {
    return Cached(Caches().weaponsSlotsRemoteInfo, Config().weapons_slots_remote_info, kEngine);
}

}  // namespace Persistence
