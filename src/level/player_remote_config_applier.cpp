#include "level/player_remote_config_applier.hpp"

#include "platform/util/static_reset.hpp"
#include "units/base_character.hpp"
#include "units/health_unit_component.hpp"
#include "units/model/i_weapon.hpp"
#include "units/model/vocabulary/i_overriding_data.hpp"
#include "units/weapon_holster_component.hpp"

namespace Level {
namespace {

PlayerRemoteConfigApplier::Source& InstalledSource() {
    static PlayerRemoteConfigApplier::Source source;
    static const bool registered = Engine::StaticReset::Register([] { source = nullptr; });
    (void)registered;
    return source;
}

}  // namespace

void PlayerRemoteConfigApplier::SetSource(Source source) { InstalledSource() = std::move(source); }

PlayerRemoteConfigApplier::PlayerRemoteConfigApplier(Units::BaseCharacter* player) {
    std::shared_ptr<const PlayerDifficultyInfo> remote = InstalledSource() ? InstalledSource()() : nullptr;
    const PlayerDifficultyInfo info = remote ? *remote : PlayerDifficultyInfo{};
    shouldCheckAimAttackAngle = info.shouldCheckAimAttackAngle;
    if (player == nullptr) return;
    if (auto* holster = player->GetUnitComponent<Units::WeaponHolsterComponent>())
        if (Units::BaseWeaponHolster* fist = holster->FistWeaponHolster())
            if (Units::IWeapon* weapon = fist->Weapon())
                for (const auto& data : info.weaponOverridingData)
                    if (const auto* overriding = dynamic_cast<const Units::IOverridingData*>(data.get()))
                        weapon->TryApplyOverridingData(overriding);
    if (auto* health = player->GetUnitComponent<Units::HealthUnitComponent>())
        health->SetHealthDefaultCoefficient(info.playerHealthMultiplier);
    player->SetIsNeedRotateOnNearUnitOnMovement(info.isNeedRotateOnNearestUnitOnMovement);
}

}  // namespace Level
