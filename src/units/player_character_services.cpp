/*
 * Holds one set of callbacks for the whole process and forwards each static call to the matching
 * one. The set is looked up on every call, so a later Install takes effect at once for all
 * callers. A callback left empty gives a neutral result: no action, an empty subscription or a
 * null controller.
 */
#include "units/player_character_services.hpp"

#include "platform/util/static_reset.hpp"

namespace Units {
namespace {

// Registers its reset once, on first use. The reset assigns an empty set to the same object, so a
// reference from Get() stays valid but sees its contents change.
PlayerCharacterServices& Installed() {
    static PlayerCharacterServices services;
    static const bool registered = Engine::StaticReset::Register([] { services = PlayerCharacterServices{}; });
    (void)registered;
    return services;
}

}  // namespace

// Replaces the whole set: a callback left empty in the new one is not kept from the old one.
void PlayerCharacterServices::Install(PlayerCharacterServices services) { Installed() = std::move(services); }
const PlayerCharacterServices& PlayerCharacterServices::Get() { return Installed(); }

void PlayerCharacterServices::ApplyPlayerUpgrades(BaseObject* character) {
    if (Installed().applyPlayerUpgrades) Installed().applyPlayerUpgrades(character);
}

Engine::Subscription PlayerCharacterServices::SubscribeOnEquipped(ItemHandler handler) {
    return Installed().subscribeOnEquipped ? Installed().subscribeOnEquipped(std::move(handler))
                                           : Engine::Subscription();
}

Engine::Subscription PlayerCharacterServices::SubscribeOnUnEquipped(ItemHandler handler) {
    return Installed().subscribeOnUnEquipped ? Installed().subscribeOnUnEquipped(std::move(handler))
                                             : Engine::Subscription();
}

std::unique_ptr<IPlayerCharacterController> PlayerCharacterServices::CreateMassDamageController(BaseUnit* unit) {
    return Installed().createMassDamageController ? Installed().createMassDamageController(unit) : nullptr;
}

void PlayerCharacterServices::ApplyRemoteConfig(BaseCharacter* player) {
    if (Installed().applyRemoteConfig) Installed().applyRemoteConfig(player);
}

}  // namespace Units
