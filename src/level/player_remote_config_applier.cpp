/*
 * Does all its work in the constructor: it takes one copy of the difficulty settings and hands the
 * values to the player and those of its components that exist.
 */
#include "level/player_remote_config_applier.hpp"

#include "behaviour/find_nearest_unit_component.hpp"
#include "level/model/player_difficulty_info.hpp"
#include "persistence/remote/ab_test_controller.hpp"
#include "units/base_character.hpp"
#include "units/health_unit_component.hpp"
#include "units/model/i_weapon.hpp"
#include "units/model/vocabulary/i_overriding_data.hpp"
#include "units/weapon_holster_component.hpp"

namespace Level {

// A null player makes the whole call a no-op.
PlayerRemoteConfigApplier::PlayerRemoteConfigApplier(Units::BaseCharacter* player) {
    if (player == nullptr) return;
    const std::shared_ptr<const PlayerDifficultyInfo> remote = Persistence::AbTestController::PlayerDifficultyInfo();
    // Without remote settings a default-made PlayerDifficultyInfo is used, so the steps below need
    // no null test and still run with its values.
    const PlayerDifficultyInfo info = remote ? *remote : PlayerDifficultyInfo{};
    // Each component is looked up on its own, so a player without a holster, fist or weapon still
    // gets the health, rotation and aim settings.
    if (auto* holster = player->GetUnitComponent<Units::WeaponHolsterComponent>())
        if (Units::BaseWeaponHolster* fist = holster->FistWeaponHolster())
            if (Units::IWeapon* weapon = fist->Weapon())
                for (const auto& data : info.weaponOverridingData) weapon->TryApplyOverridingData(data.get());
    if (auto* health = player->GetUnitComponent<Units::HealthUnitComponent>())
        health->SetHealthDefaultCoefficient(info.playerHealthMultiplier);
    player->SetIsNeedRotateOnNearUnitOnMovement(info.isNeedRotateOnNearestUnitOnMovement);
    if (auto* finder = player->GetUnitComponent<Behaviour::FindNearestUnitComponent>())
        finder->SetShouldCheckAttackAngleToAim(info.shouldCheckAimAttackAngle);
    // No list leaves the player without an overrides controller, so nothing
    // is reverted when its body hides.
    if (!info.overrideInfos.empty()) player->ApplyOverrides(info.overrideInfos);
}

}  // namespace Level
