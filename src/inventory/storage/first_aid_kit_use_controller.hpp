#pragma once
// FirstAidKitUseController: whether a first-aid kit can be used now: the
// current level's player character has a health component, is alive and is
// hurt (health factor below 1). The character's health is read through a
// source installed at start-up (app/); it answers none when there is no
// level manager, no current level, no player character or no health
// component, and until it is installed.
#include <functional>
#include <optional>

namespace Inventory {

class FirstAidKitUseController {
public:
    struct PlayerHealth {
        bool isAlive = false;
        float healthFactor = 0;
    };
    using PlayerHealthSource = std::function<std::optional<PlayerHealth>()>;

    static void SetPlayerHealthSource(PlayerHealthSource source);
    static bool CanUseAidKit();
};

}  // namespace Inventory
