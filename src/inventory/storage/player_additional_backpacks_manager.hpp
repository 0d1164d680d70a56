#pragma once
// PlayerAdditionalBackpacksManager: the extra bag, a player container the
// player gets from the extra-bag offer and keeps for good. The saved flag
// "is_extra_bag_available" says it is owned; at every start the bag is
// rebuilt with the size the remote configuration gives then (addedSlots).
// One long-lived instance, made by the application-wide installer; the
// extra-bag offer calls EquipBag, the backpack windows ask whether to show
// the offer's slots.
//
// A rebuild that finds more items than slots moves the surplus (the last
// first) into the inbox with the placement "extra_bag_changed_size" and
// reports each as lost to the analytics; the shrunk container is written in
// the same step as the inbox, so both land in one flush and a stop before
// the next save cannot send the same items to the inbox again.
#include <memory>

#include "inventory/containers/player_save_backpack.hpp"
#include "missions/model/vocabulary/mission_number.hpp"

namespace Offers {
class InBoxManager;
}

namespace Inventory {

class PlayerAdditionalBackpacksManager {
public:
    static constexpr const char* EXTRA_BAG_KEY = "extra_bag";
    static constexpr const char* EXTRA_BAG_CHANGED_SIZE_PLACEMENT = "extra_bag_changed_size";

    // What the manager reads of the extra-bag offer's remote record.
    struct ExtraBagSettings {
        int addedSlots = 0;
        bool isBundleEnabled = false;
        bool shouldShowInLootWindowIfAvailable = false;
        Missions::MissionNumber showInBackpackAfterMissionNumber;
    };

    // Rebuilds the bag when it is owned. The inbox must outlive the manager.
    PlayerAdditionalBackpacksManager(Offers::InBoxManager& inBoxManager, ExtraBagSettings extraBagRemoteConfig);

    // Gives the player the bag (once per run): saves the flag, creates the
    // container (it loads what is saved under its key) and connects it.
    void EquipBag();
    int AddedSlotsInExtraBag() const { return extraBagRemoteConfig_.addedSlots; }
    bool IsBagEquipped() const { return isBagEquipped_; }
    // False with the offer disabled, or for a loot window when the offer is
    // not shown there; otherwise whether the story has reached the mission.
    bool ShouldShowInBackpackWindow(bool isLootWindow) const;

private:
    std::shared_ptr<PlayerSaveBackpack> CreateContainer() const;
    void Connect(const std::shared_ptr<PlayerSaveBackpack>& container);

    Offers::InBoxManager& inBoxManager_;
    ExtraBagSettings extraBagRemoteConfig_;
    bool isBagEquipped_ = false;
};

}  // namespace Inventory
