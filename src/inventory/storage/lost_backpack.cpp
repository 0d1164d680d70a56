// The lost backpack at death: the part of PlayerStorageController that
// leaves the carried and worn items at the place of death and brings them
// back when that level is created again.
#include <algorithm>
#include <limits>
#include <map>
#include <unordered_set>

#include "combat/equipment_dresser.hpp"
#include "inventory/model/backpack_settings.hpp"
#include "inventory/storage/player_storage_controller.hpp"
#include "level_objects/lost_back_pack_looting_object.hpp"
#include "persistence/model/level_savings.hpp"
#include "persistence/saving/save_manager.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "progression/markers_manager.hpp"

namespace Inventory {
namespace {

constexpr const char* kLoseBackpackPlacement = "lose_backpack";
constexpr int kLostBackpackMarkersPriority = 50;

int SaturatingSum(int a, int b) {
    const long long sum = static_cast<long long>(a) + b;
    return static_cast<int>(std::clamp<long long>(sum, 0, std::numeric_limits<int>::max()));
}

// A new lost backpack under the level's root object at the position, made
// from the backpack settings' template (a bare one when none is authored);
// none when the template holds no lost backpack.
LevelObjects::LostBackPackLootingObject* CreateLostBackpack(Engine::GameObject& levelRoot, const glm::vec3& position,
                                                            int recordStacks) {
    const LostBackpackLootingInfo info = BackpackSettings::LostBackpackLootingInfo();
    LevelObjects::LostBackPackLootingObject* lostBackpack = nullptr;
    if (const Engine::GameObject* lostBackpackTemplate = info.lostBackpackTemplate.Get()) {
        if (Engine::GameObject* made = Engine::Instantiate(lostBackpackTemplate, levelRoot.transform()))
            lostBackpack = made->GetComponent<LevelObjects::LostBackPackLootingObject>();
    } else {
        Engine::GameObject* made = Engine::GameObject::Create("lost_backpack");
        made->transform()->SetParent(levelRoot.transform(), false);
        lostBackpack = made->AddComponent<LevelObjects::LostBackPackLootingObject>();
    }
    if (!lostBackpack) return nullptr;
    lostBackpack->SetDeathRecordStacks(recordStacks);
    lostBackpack->Initialize();
    lostBackpack->transform()->SetPosition(position);
    return lostBackpack;
}

void ShowMarkers(LevelObjects::LootingObject& lootingObject) {
    using Progression::MarkersManager;
    const LostBackpackLootingInfo info = BackpackSettings::LostBackpackLootingInfo();
    MarkersManager::RegisterMarkersUser(LostBackpackLootingInfo::ARROW_KEY, kLostBackpackMarkersPriority,
                                        info.staticArrow, info.directionArrow, true);
    MarkersManager::TrySetArrowState(LostBackpackLootingInfo::ARROW_KEY, &lootingObject, true, true);
}

}  // namespace

void PlayerStorageController::DestroyOldLostBackpack() {
    const Core::PlayerDeathInfo old = Persistence::SaveManager::LevelSavings().PlayerDeathInfo();
    for (const ItemPtr& item : old.backpackItems)
        if (item) item->OnDestroy();
    Persistence::SaveManager::LevelSavings().SetPlayerDeathInfo(Core::PlayerDeathInfo{});
}

void PlayerStorageController::LoseBackpack(const std::string& levelKey, const glm::vec3& position) {
    DestroyOldLostBackpack();

    // Member-wise copies, taken before anything changes: undressing re-packs
    // the worn bag's stacks into the pockets and may change their amounts.
    std::vector<BackpackSavedObject> entries = AllSaveItemsNoCached();
    const std::vector<BackpackSavedObject> worn = Combat::EquipmentDresser::GetSaveData();
    entries.insert(entries.end(), worn.begin(), worn.end());
    Items candidates;
    Items kept;
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        const ItemPtr item = it->BackpackItem();
        if (!item) continue;
        const bool keep = item->ShouldKeepAfterDeath();
        if (keep) {
            if (ItemPtr copy = item->Clone()) kept.push_back(copy);
        } else if (item->CanBeSavedInLoseBackpack()) {
            if (ItemPtr copy = item->Clone()) candidates.push_back(copy);
        }
    }
    std::reverse(candidates.begin(), candidates.end());

    // The containers are emptied before undressing: a worn bag taken off
    // moves its items into the other containers, and what they could not
    // take would stay in the bag's own container, which goes into the lost
    // backpack too. Undressing moves no item into a container, so the sums
    // are the same.
    std::map<std::string, int> lostAmounts;
    for (const Backpack& backpack : Backpacks(GetBackpacks())) {
        for (const ItemPtr& item : backpack->StackedBackpackItemsNonCached())
            if (item) lostAmounts[item->Key()] = SaturatingSum(lostAmounts[item->Key()], item->Amount());
        backpack->ClearItems();
    }

    std::vector<std::string> equippedKeys;
    for (const ItemPtr& item : Combat::EquipmentDresser::GetAllEquippedItems())
        if (item) equippedKeys.push_back(item->Key());
    Combat::EquipmentDresser::UndressOnLose();

    // The kept pieces the pockets cannot take stay with the lost backpack.
    Items keptOverflow;
    if (const Backpack pockets = PocketBackpack()) {
        for (const ItemPtr& item : kept) {
            const ItemPtr rest = item->Clone();
            int amount = item->Amount();
            Items added;
            pockets->TryAddItemWithStackableCheck(item, amount, added);
            if (amount > 0 && rest) {
                rest->SetAmount(amount);
                keptOverflow.push_back(rest);
            }
        }
    } else {
        keptOverflow = kept;
    }

    for (const auto& [key, amount] : lostAmounts)
        if (amount > 0) ReportOutgoing(key, amount, kLoseBackpackPlacement, StorageType::Player);

    candidates.insert(candidates.end(), keptOverflow.begin(), keptOverflow.end());
    if (!candidates.empty()) {
        Core::PlayerDeathInfo record;
        record.deathLevelKey = levelKey;
        record.position = position;
        record.backpackItems = std::move(candidates);
        record.equippedItemKeys = equippedKeys;
        Persistence::SaveManager::LevelSavings().SetPlayerDeathInfo(record);
    }

    Save();
    Combat::EquipmentDresser::Save();
}

LevelObjects::LootingObject* PlayerStorageController::TryCreateLostBackpack(
    const std::string& levelKey, Engine::GameObject& levelRoot,
    const std::function<glm::vec3(const glm::vec3&)>& placeInLevel) {
    const Core::PlayerDeathInfo record = Persistence::SaveManager::LevelSavings().PlayerDeathInfo();
    if (record.deathLevelKey.empty() || record.deathLevelKey != levelKey) return nullptr;
    const glm::vec3 position = placeInLevel ? placeInLevel(record.position) : record.position;
    const int recordStacks = static_cast<int>(std::count_if(record.backpackItems.begin(), record.backpackItems.end(),
                                                            [](const ItemPtr& item) { return item != nullptr; }));
    LevelObjects::LostBackPackLootingObject* lostBackpack = CreateLostBackpack(levelRoot, position, recordStacks);
    if (!lostBackpack) return nullptr;
    // One pass over the record: the items go in together, and the worn
    // ones are found by key in a set.
    lostBackpack->TryAddItems(record.backpackItems);
    const std::unordered_set<std::string> equipped(record.equippedItemKeys.begin(), record.equippedItemKeys.end());
    for (const ItemPtr& item : record.backpackItems)
        if (item && equipped.contains(item->Key())) lostBackpack->TryEquipItem(item);
    ShowMarkers(*lostBackpack);
    OnLoseLootSpawned().Raise(lostBackpack);
    return lostBackpack;
}

}  // namespace Inventory
