#pragma once
// PlayerStorageServices: what the player storage and the bags ask of the
// subsystems above the inventory: whether the current scene is the player
// base (the scene loader), whether the current story mission is bound to a
// level (the missions) and the bag the player wears (the equipment).
// Start-up installs the sources (app/); until then, and for a source left
// empty, the answers are: not on the base, the mission is local, no bag
// worn.
#include <functional>
#include <memory>

namespace Inventory {

class IBackpackItem;

class PlayerStorageServices {
public:
    struct Sources {
        std::function<bool()> isPlayerBaseScene;
        std::function<bool()> isCurrentMissionLocal;
        std::function<std::shared_ptr<IBackpackItem>()> equippedBackpack;
    };

    // Empty functions restore the defaults.
    static void SetSources(Sources sources);

    static bool IsPlayerBaseScene();
    static bool IsCurrentMissionLocal();
    static std::shared_ptr<IBackpackItem> EquippedBackpack();
};

}  // namespace Inventory
