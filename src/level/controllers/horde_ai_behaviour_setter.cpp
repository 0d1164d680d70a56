/*
 * Hooks one source of horde spawns, chosen at Initialize by the remote settings, and passes each
 * spawned unit to SetStates. Both event handlers end there, so units get the same treatment from
 * either source. The followed source is kept in a Ref so that Unsubscribe can detach from it.
 */
#include "level/controllers/horde_ai_behaviour_setter.hpp"

#include "base/model/siege_horde_remote_info.hpp"
#include "behaviour/ai/ai_behaviour_states_unit_component.hpp"
#include "level/controllers/horde_attack_level_controller.hpp"
#include "level/controllers/spawner_level_controller.hpp"
#include "level/level.hpp"
#include "persistence/remote/ab_test_controller.hpp"
#include "units/base_object.hpp"

namespace Level {

void HordeAiBehaviourSetter::Initialize(Level* owner, LevelSaver* saver) {
    BaseLevelController::Initialize(owner, saver);
    // Dropping earlier subscriptions first lets Initialize run again without a unit receiving its
    // states twice.
    Unsubscribe();
    if (owner == nullptr) return;
    const auto remote = Persistence::AbTestController::SiegeHordeRemoteInfo();
    // Missing settings count as new hordes switched off. When they are on but the level has no
    // HordeAttackLevelController, nothing is followed; there is no fallback to the spawner.
    if (remote != nullptr && remote->isNewHordesEnabled) {
        if (auto* horde = owner->GetLevelController<HordeAttackLevelController>()) {
            hordeController = horde;
            horde->OnSpawn.Add(this, &HordeAiBehaviourSetter::Horde_OnSpawn);
        }
    } else if (auto* waves = owner->GetLevelController<SpawnerLevelController>()) {
        if (BaseSpawner* waveSpawner = waves->ObjectsSpawner()) {
            spawner = waveSpawner;
            waveSpawner->OnSpawn.Add(this, &HordeAiBehaviourSetter::Spawner_OnSpawn);
        }
    }
}

void HordeAiBehaviourSetter::SetStates(Units::BaseObject* unit) const {
    if (unit == nullptr) return;
    auto* ai = unit->GetUnitComponent<::Behaviour::AiBehaviourStatesUnitComponent>();
    if (ai == nullptr) return;
    // Cloned for each unit, so the authored lists themselves are not handed out.
    std::vector<::Behaviour::StatesList> clones;
    clones.reserve(states.size());
    for (const ::Behaviour::StatesList& list : states) clones.push_back(list.Clone());
    ai->AddStateList(clones);
    // Comes after the lists are added, so the restart happens with them in place.
    ai->ResetBehaviour();
}

void HordeAiBehaviourSetter::Horde_OnSpawn(Units::BaseObject* unit) { SetStates(unit); }

void HordeAiBehaviourSetter::Spawner_OnSpawn(Units::BaseObject* unit, int /*index*/, bool /*isLoaded*/) {
    SetStates(unit);
}

void HordeAiBehaviourSetter::Unsubscribe() {
    if (auto* horde = hordeController.Get()) horde->OnSpawn.Remove(this, &HordeAiBehaviourSetter::Horde_OnSpawn);
    hordeController.Reset();
    if (BaseSpawner* waveSpawner = spawner.Get())
        waveSpawner->OnSpawn.Remove(this, &HordeAiBehaviourSetter::Spawner_OnSpawn);
    spawner.Reset();
}

void HordeAiBehaviourSetter::OnDestroy() { Unsubscribe(); }

}  // namespace Level
