#pragma once
namespace Persistence {

class GlobalSaveKeys {
public:
    // The save key reserved for the player's main chest.
    static constexpr const char* PLAYER_MAIN_CHEST = "PlayerChest";
};

}  // namespace Persistence
