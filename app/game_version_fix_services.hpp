#pragma once
// GameVersionFixServices: the game's answers to what the start-up save fixes
// ask (Persistence::VersionFixServices). This part answers for the player's
// storage: whether it holds an item, adding one item, which keys are
// accessories, and taking the accessories out of the pockets, the extra bag,
// the base storage and the VIP storage. The other answers stay those of the
// base class ("the feature has nothing") until their features answer them.
#include <functional>
#include <string>

#include "persistence/migration/version_fix_services.hpp"

namespace Game {

class GameVersionFixServices : public Persistence::VersionFixServices {
public:
    // Any storage of the player (every container, the storages included).
    bool PlayerStorageContains(const std::string& itemKey) override;
    // One item of the key into the player's containers.
    bool TryAddItemToPlayerStorage(const std::string& itemKey) override;
    // A key of the clothes store whose record is of the Accessory type.
    bool IsAccessoryClothing(const std::string& itemKey) override;
    // The containers' part: every accessory piece leaves the pockets, the
    // extra bag (the connected one, else its saved container, "extra_bag",
    // of the remote extra-bag size), the base storage and the VIP storage,
    // in that order, calling `removed` once per piece; a container that lost
    // something is saved. (The equipped items' part comes with the
    // equipment.)
    void RemoveAccessories(const std::function<void(const std::string& itemKey)>& removed) override;
};

}  // namespace Game
