/*
 * Keeps the running totals of the player's weapon slots and passes them to the character's holster
 * component. InitializeCharacter must come before that component's Initialize, which builds
 * holsters from the counts; later growth goes through AddRegularSlot, which raises the total here
 * and extends the live holsters.
 */
#include "units/weapon_holster_manager.hpp"

#include "persistence/remote/ab_test_controller.hpp"
#include "platform/log/log.hpp"
#include "units/base_object.hpp"
#include "units/main_character.hpp"
#include "units/playable_character_initializer.hpp"
#include "units/weapon_holster_component.hpp"

namespace Units {

namespace {

// "weapons_slots_remote_info" (the record's defaults without one).
Combat::WeaponsSlotsRemoteInfo RemoteSlots() {
    const auto remote = Persistence::AbTestController::WeaponsSlotsRemoteInfo();
    return remote != nullptr ? *remote : Combat::WeaponsSlotsRemoteInfo{};
}

}  // namespace

WeaponHolsterManager::WeaponHolsterManager() : WeaponHolsterManager(RemoteSlots()) {}

WeaponHolsterManager::WeaponHolsterManager(const Combat::WeaponsSlotsRemoteInfo& remoteInfo)
    : weaponsSlotsRemoteInfo(remoteInfo) {
    // Only the two counts are clamped; weaponsSlotsRemoteInfo keeps the record as received.
    RegularSlotsCount = WeaponHolsterComponent::ClampSlotsCount(remoteInfo.regularWeaponsCount, "regularWeaponsCount");
    CraftSlotsCount = WeaponHolsterComponent::ClampSlotsCount(remoteInfo.craftWeaponsCount, "craftWeaponsCount");
}

void WeaponHolsterManager::InitializeCharacter(BaseObject* mainCharacter) const {
    if (mainCharacter == nullptr) return;
    if (auto* holster = mainCharacter->GetUnitComponent<WeaponHolsterComponent>()) {
        holster->RegularMaxWeaponsCount = RegularSlotsCount;
        holster->CraftMaxWeaponsCount = CraftSlotsCount;
    }
}

void WeaponHolsterManager::AddRegularSlot(int slotsCount) {
    if (slotsCount <= 0) {
        Engine::Log::Error("AddRegularSlot: " + std::to_string(slotsCount) + " adds no slots");
        return;
    }
    // With 15 slots, a request for 3 gives a total of 16 and added 1, so the component receives
    // only what really fits.
    const int total = WeaponHolsterComponent::ClampSlotsCount(RegularSlotsCount + slotsCount, "regular");
    const int added = total - RegularSlotsCount;
    RegularSlotsCount = total;
    // At the limit there is nothing to pass on, and AddRegularSlotsCount would log an error for 0.
    if (added <= 0) return;
    PlayableCharacterInitializer* playable = PlayableCharacterInitializer::PlayableCharacter();
    // Without a playable character the total has still grown, and InitializeCharacter hands it to
    // the next one.
    if (MainCharacter* player = playable != nullptr ? playable->GetMainCharacter() : nullptr)
        if (auto* holster = player->GetUnitComponent<WeaponHolsterComponent>()) holster->AddRegularSlotsCount(added);
}

}  // namespace Units
