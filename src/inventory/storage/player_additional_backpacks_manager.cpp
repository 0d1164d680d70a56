/*
 * Makes the extra bag's container and connects it to the player's storage. The constructor does so
 * when the saved flag is set, after moving what no longer fits to the inbox; EquipBag does so when
 * the bag is first given. Both end in Connect, which marks the bag as equipped, so a later
 * EquipBag does nothing.
 */
#include "inventory/storage/player_additional_backpacks_manager.hpp"

#include "inventory/storage/player_storage_controller.hpp"
#include "offers/in_box_manager.hpp"
#include "persistence/analytic_manager/analytic_manager.hpp"
#include "persistence/model/storage_savings.hpp"
#include "persistence/saving/save_manager.hpp"

namespace Inventory {

PlayerAdditionalBackpacksManager::PlayerAdditionalBackpacksManager(Offers::InBoxManager& inBoxManager,
                                                                   ExtraBagSettings extraBagRemoteConfig)
    : inBoxManager_(inBoxManager), extraBagRemoteConfig_(std::move(extraBagRemoteConfig)) {
    if (!Persistence::SaveManager::StorageSavings().IsExtraBagAvailable() || isBagEquipped_) return;
    const std::shared_ptr<PlayerSaveBackpack> container = CreateContainer();
    PlayerSaveBackpack::Items excessItems;
    container->FixItemsCountBySize(excessItems);
    if (!excessItems.empty()) {
        for (const PlayerSaveBackpack::ItemPtr& item : excessItems) {
            if (!item) continue;
            inBoxManager_.AddItem(item, EXTRA_BAG_CHANGED_SIZE_PLACEMENT);
            Persistence::AnalyticManager::TrackResourceMovement(
                item->Key(), item->Amount(), EXTRA_BAG_CHANGED_SIZE_PLACEMENT, false, StorageType::Player);
        }
        container->Save();
    }
    // Connected last, so the surplus is already out when the count-changed event is raised.
    Connect(container);
}

void PlayerAdditionalBackpacksManager::EquipBag() {
    if (isBagEquipped_) return;
    // This flag is what makes the constructor rebuild the bag at the next start.
    Persistence::SaveManager::StorageSavings().SetIsExtraBagAvailable(true);
    Connect(CreateContainer());
}

// Whether the bag is equipped plays no part here; the settings and the current mission decide.
bool PlayerAdditionalBackpacksManager::ShouldShowInBackpackWindow(bool isLootWindow) const {
    if (!extraBagRemoteConfig_.isBundleEnabled) return false;
    if (isLootWindow && !extraBagRemoteConfig_.shouldShowInLootWindowIfAvailable) return false;
    return extraBagRemoteConfig_.showInBackpackAfterMissionNumber.IsLessOrEqualToCurrent();
}

std::shared_ptr<PlayerSaveBackpack> PlayerAdditionalBackpacksManager::CreateContainer() const {
    return std::make_shared<PlayerSaveBackpack>(EXTRA_BAG_KEY, BackpackInfo(extraBagRemoteConfig_.addedSlots, false),
                                                BackpackType::ExtraBag, StorageType::Player);
}

void PlayerAdditionalBackpacksManager::Connect(const std::shared_ptr<PlayerSaveBackpack>& container) {
    // PlayerStorageController::Initialize must have run before this, since it rebuilds the
    // container lists and would drop the bag.
    PlayerStorageController::ConnectContainer(container, true);
    isBagEquipped_ = true;
}

}  // namespace Inventory
