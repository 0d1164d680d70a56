/*
 * Joins the inventory's lost backpack to combat, level objects and map markers by handing it a set
 * of callbacks in one call. Nothing is created or read while the install runs; the backpack
 * settings are looked up again whenever a callback needs them. The markers are registered and
 * removed under one shared key, ARROW_KEY.
 */
#include "app/lost_backpack_services.hpp"

#include "combat/equipment_dresser.hpp"
#include "inventory/model/backpack_settings.hpp"
#include "inventory/storage/lost_backpack_services.hpp"
#include "level_objects/lost_back_pack_looting_object.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "progression/markers_manager.hpp"

namespace Game {
namespace {

constexpr int kLostBackpackMarkersPriority = 50;

Inventory::ILostBackpack* CreateLostBackpack(Engine::GameObject& levelRoot, const glm::vec3& position) {
    const Inventory::LostBackpackLootingInfo info = Inventory::BackpackSettings::LostBackpackLootingInfo();
    LevelObjects::LostBackPackLootingObject* lostBackpack = nullptr;
    // The pointer stays null when Instantiate gives nothing, and the check further down then
    // returns null to the caller.
    if (const Engine::GameObject* lostBackpackTemplate = info.lostBackpackTemplate.Get()) {
        if (Engine::GameObject* made = Engine::Instantiate(lostBackpackTemplate, levelRoot.transform()))
            lostBackpack = made->GetComponent<LevelObjects::LostBackPackLootingObject>();
    } else {
        Engine::GameObject* made = Engine::GameObject::Create("lost_backpack");
        made->transform()->SetParent(levelRoot.transform(), false);
        lostBackpack = made->AddComponent<LevelObjects::LostBackPackLootingObject>();
    }
    if (!lostBackpack) return nullptr;
    lostBackpack->Initialize();
    // Set for both ways of making the object, so a template's own placement does not decide where
    // the backpack lies.
    lostBackpack->transform()->SetPosition(position);
    return lostBackpack;
}

}  // namespace

void InstallLostBackpackServices() {
    using Combat::EquipmentDresser;
    using Progression::MarkersManager;
    // The callbacks are matched by position. UndressOnLose and Save have the same signature, so
    // swapping them would still compile.
    Inventory::LostBackpackServices::SetSources({
        [] { return EquipmentDresser::GetSaveData(); },
        [] {
            std::vector<std::string> keys;
            // Null entries are skipped; with nothing equipped the list is empty.
            for (const auto& item : EquipmentDresser::GetAllEquippedItems())
                if (item) keys.push_back(item->Key());
            return keys;
        },
        [] { EquipmentDresser::UndressOnLose(); },
        [] { EquipmentDresser::Save(); },
        CreateLostBackpack,
        [](LevelObjects::LootingObject& lootingObject) {
            const Inventory::LostBackpackLootingInfo info = Inventory::BackpackSettings::LostBackpackLootingInfo();
            MarkersManager::RegisterMarkersUser(Inventory::LostBackpackLootingInfo::ARROW_KEY,
                                                kLostBackpackMarkersPriority, info.staticArrow, info.directionArrow,
                                                true);
            // Uses the key registered just above, so the registration has to come first.
            MarkersManager::TrySetArrowState(Inventory::LostBackpackLootingInfo::ARROW_KEY, &lootingObject, true, true);
        },
        [] { MarkersManager::UnregisterMarkersUser(Inventory::LostBackpackLootingInfo::ARROW_KEY); },
    });
}

}  // namespace Game
