#pragma once
// PlayerCharacterServices: what the set-up of a main character asks of the
// subsystems above the units: the player's gym upgrades (progression), the
// equipment slots' equipped and unequipped events (combat), and the
// playable character's per-character controllers of the combat and level
// runtimes (the mass damage controller; the remote difficulty settings).
// Start-up installs them (Game::ConnectServices); tests install their own.
// Without a source nothing is upgraded, no equipment change is followed,
// no mass damage controller is made and no remote setting is applied.
//
// An equipment subscription is a token: resetting or destroying it stops
// the calls.
#include <functional>
#include <memory>

#include "platform/events/event.hpp"

namespace Inventory {
class IBackpackItem;
}

namespace Units {

class BaseObject;
class BaseUnit;
class BaseCharacter;

// A controller that lives with the playable character and is disposed with
// it.
class IPlayerCharacterController {
public:
    virtual ~IPlayerCharacterController() = default;
    virtual void Dispose() = 0;
};

struct PlayerCharacterServices {
    using ItemPtr = std::shared_ptr<Inventory::IBackpackItem>;
    using ItemHandler = std::function<void(const ItemPtr&)>;

    // Upgrades the character from level 0 to the saved level of every
    // player upgrade key.
    std::function<void(BaseObject* character)> applyPlayerUpgrades;
    // The equipment slots' static events.
    std::function<Engine::Subscription(ItemHandler handler)> subscribeOnEquipped;
    std::function<Engine::Subscription(ItemHandler handler)> subscribeOnUnEquipped;
    // The playable character's mass damage controller (none without one).
    std::function<std::unique_ptr<IPlayerCharacterController>(BaseUnit* unit)> createMassDamageController;
    // Applies the remote difficulty settings to the player.
    std::function<void(BaseCharacter* player)> applyRemoteConfig;

    static void Install(PlayerCharacterServices services);
    static const PlayerCharacterServices& Get();

    // The calls with their defaults.
    static void ApplyPlayerUpgrades(BaseObject* character);
    static Engine::Subscription SubscribeOnEquipped(ItemHandler handler);
    static Engine::Subscription SubscribeOnUnEquipped(ItemHandler handler);
    static std::unique_ptr<IPlayerCharacterController> CreateMassDamageController(BaseUnit* unit);
    static void ApplyRemoteConfig(BaseCharacter* player);
};

}  // namespace Units
