/*
 * Runs a respawn countdown that Kill starts and CustomUpdate advances and finishes. Disabling the
 * component only takes it out of the update loop, so a running countdown keeps its time and goes
 * on when enabled again.
 */
#include "units/respawn_unit_component.hpp"

#include "units/base_object.hpp"
#include "units/unit_weapon_component.hpp"

namespace Units {

void RespawnUnitComponent::Initialize(BaseObject* model) {
    UnitComponent<BaseObject>::Initialize(model);
    if (model != nullptr) RespawnPosition = model->SpawnPosition;
}

void RespawnUnitComponent::Kill(const std::string& killerName, const DamageableInfo& killedAttackInfo) {
    UnitComponent<BaseObject>::Kill(killerName, killedAttackInfo);
    // The flags are read only at the kill; changing them later does not stop a countdown already
    // running.
    if (!CanRespawn || !shouldRespawn) return;
    isStarted = true;
    currentRespawnTime = 0;
}

void RespawnUnitComponent::OnEnable() { update_.Add(this); }
void RespawnUnitComponent::OnDisable() { update_.Remove(); }
void RespawnUnitComponent::OnDestroy() { update_.Remove(); }

void RespawnUnitComponent::CustomUpdate(float deltaTime) {
    if (!isStarted) return;
    // With respawnTime 1 and frames of 0.5, two frames bring the count to 1.0 and the third
    // respawns the unit. With respawnTime 0 the first update after the kill does it.
    if (currentRespawnTime < respawnTime) {
        currentRespawnTime += deltaTime;
        return;
    }
    currentRespawnTime = 0;
    // Cleared before the unit is looked up, so a missing unit ends the countdown instead of
    // retrying each frame.
    isStarted = false;
    BaseObject* unit = AttachedObject();
    if (unit == nullptr) return;
    if (UnitWeaponComponent* weapons = unit->GetUnitWeaponComponent())
        weapons->RemoveCurrentWeapon(WeaponSwitchType::Drop);
    unit->Transform()->SetPosition(RespawnPosition);
    unit->Respawn();
}

}  // namespace Units
