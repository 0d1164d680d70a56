/*
 * Lets the save fixes look into and change the player's storage through PlayerStorageController
 * and the clothes store. The queries and the adding are single calls; RemoveAccessories walks four
 * containers itself, using IsAccessoryClothing to pick the items and saving each container it
 * changed.
 */
#include "app/game_version_fix_services.hpp"

#include <memory>
#include <vector>

#include "combat/clothes_items.hpp"
#include "inventory/containers/player_save_backpack.hpp"
#include "inventory/storage/player_storage_controller.hpp"
#include "offers/model/bundles_remote_configs.hpp"
#include "persistence/remote/ab_test_controller.hpp"

namespace Game {
namespace {

using Inventory::PlayerStorageController;

constexpr const char* EXTRA_BAG_KEY = "extra_bag";

std::shared_ptr<Inventory::PlayerSaveBackpack> ExtraBag() {
    for (const auto& backpack : PlayerStorageController::GetBackpacks())
        if (backpack->BackpackType() == Inventory::BackpackType::ExtraBag) return backpack;
    // With no extra bag connected, a separate object is built for the saved one. It is not added
    // to the controller's backpacks, so changes to it last only if the caller saves it. Without
    // the remote offer it has 0 slots.
    const auto offers = Persistence::AbTestController::BundlesRemoteConfigs();
    const int slots = offers && offers->extraBagRemoteConfig ? offers->extraBagRemoteConfig->addedSlots : 0;
    return std::make_shared<Inventory::PlayerSaveBackpack>(EXTRA_BAG_KEY, Inventory::BackpackInfo(slots, false),
                                                           Inventory::BackpackType::ExtraBag,
                                                           Inventory::StorageType::Player);
}

}  // namespace

bool GameVersionFixServices::PlayerStorageContains(const std::string& itemKey) {
    // Contains also reports an amount, which is not needed here.
    int amount = 0;
    return PlayerStorageController::Contains(itemKey, amount, Inventory::StorageType::All);
}

bool GameVersionFixServices::TryAddItemToPlayerStorage(const std::string& itemKey) {
    return PlayerStorageController::TryAddItem(itemKey, 1, Inventory::StorageType::Player);
}

bool GameVersionFixServices::IsAccessoryClothing(const std::string& itemKey) {
    const Combat::ClothConfig* config = Combat::ClothesItems::GetData(itemKey);
    return config != nullptr && config->EquipmentType() == Combat::EquipmentType::Accessory;
}

void GameVersionFixServices::RemoveAccessories(const std::function<void(const std::string& itemKey)>& removed) {
    const std::vector<std::shared_ptr<Inventory::PlayerSaveBackpack>> containers = {
        PlayerStorageController::PocketBackpack(), ExtraBag(), PlayerStorageController::StorageBackpack(),
        PlayerStorageController::VipStorageBackpack()};
    for (const auto& container : containers) {
        if (!container) continue;
        bool changed = false;
        // A stack of 3 gives three calls of removed with the same key, but the container is saved
        // once, after all its items.
        for (const auto& item : container->StackedBackpackItemsNonCached()) {
            if (!item || !IsAccessoryClothing(item->Key())) continue;
            // One piece at a time: each piece is replaced on its own.
            while (item->Amount() >= 1) {
                int one = 1;
                // The count is passed by reference, and the piece counts as removed only when it
                // comes back as 0. Leaving the loop otherwise matters: the amount might never
                // fall, and the loop would not end.
                if (!container->TryRemoveItem(*item, one) || one != 0) break;
                changed = true;
                if (removed) removed(item->Key());
            }
        }
        if (changed) container->Save();
    }
}

}  // namespace Game
