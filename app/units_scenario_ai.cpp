/*
 * Sets two enemies one after the other against the player and prints what happens: a boss working
 * through its states, then a patroller that walks its points, gives chase and goes back. Both
 * parts load a template, place the player, spawn the enemy, hook printing callbacks to its events
 * and let frames pass through the stick, so many lines are printed from inside those frames. The
 * callbacks hold references to the lines and the units, so the shared list of subscriptions is
 * emptied after each part. The patrol is skipped when the player did not survive the boss.
 */
#include "app/units_scenario_ai.hpp"

#include <algorithm>
#include <glm/geometric.hpp>
#include <memory>
#include <string>
#include <vector>

#include "app/units_scenario_setup.hpp"
#include "behaviour/ai/ai_behaviour_states_unit_component.hpp"
#include "behaviour/ai/ai_states.hpp"
#include "behaviour/ai/patrol_movement_unit_component.hpp"
#include "behaviour/ai/run_direction.hpp"
#include "combat/attacks/damage_over_time_zone_collider.hpp"
#include "combat/model/hit_info.hpp"
#include "core/update/paused_delayed_calls_manager.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/layer_mask.hpp"
#include "platform/object/object_api.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/resources/resources.hpp"
#include "units/base_unit.hpp"
#include "units/damageable_unit_component.hpp"
#include "units/enemy.hpp"

namespace Game {
namespace {

// The area of this part, far from the other parts' units.
const glm::vec3 kBossArea(80.0f, 0.0f, 0.0f);
const glm::vec3 kPatrolArea(80.0f, 0.0f, 60.0f);

// The first cast that succeeds names the state, so a class derived from another one in this list
// has to be tested before its base, or it prints the base's word. A null pointer fails every cast
// and comes out as "state", like a kind that is not listed.
const char* StateName(const Behaviour::BaseState* state) {
    using namespace Behaviour;
    if (dynamic_cast<const AttackState*>(state)) return "attack";
    if (dynamic_cast<const RunTowardsNearUnitState*>(state)) return "charge";
    if (dynamic_cast<const GoToRandomPosition*>(state)) return "walk to a position";
    if (dynamic_cast<const DelayState*>(state)) return "wait";
    if (dynamic_cast<const WaitUntilAttackState*>(state)) return "wait for the attack";
    if (dynamic_cast<const ChangeUnitSettingsState*>(state)) return "settings";
    if (dynamic_cast<const ChangeUnitState*>(state)) return "animation";
    if (dynamic_cast<const ShowDirectionToHit*>(state)) return "arrow";
    if (dynamic_cast<const CallSceneEventState*>(state)) return "scene event";
    if (dynamic_cast<const ForceCompleteWeaponRecharge*>(state)) return "recharge";
    return "state";
}

// Returns null when there is no object or no Enemy in its hierarchy, and both callers test for
// that. The routine gets its delayed calls before the unit's components are initialised, and the
// spawn notice comes last, on a unit that is ready.
Units::Enemy* SpawnEnemy(Engine::GameObject* object, const char* name, Core::PausedDelayedCallsManager& delayedCalls) {
    auto* unit = object != nullptr ? object->GetComponentInChildren<Units::Enemy>() : nullptr;
    if (unit == nullptr) return nullptr;
    unit->gameObject()->SetName(name);
    if (auto* routine = unit->GetComponent<Behaviour::AiBehaviourStatesUnitComponent>())
        routine->Construct(&delayedCalls);
    // The player and the enemy have just been placed, so physics is brought up to date before the
    // initialisation can ask it where things stand.
    Engine::Physics::SyncTransforms();
    unit->InitializeRuntimeComponents();
    unit->Initialize(nullptr);
    unit->UnitSpawned(true);
    return unit;
}

// Both callbacks keep the unit and the lines by reference, so the subscriptions are valid only as
// long as those two live.
void FollowTargets(ScenarioLines& lines, Units::BaseObject& unit, std::vector<Engine::Subscription>& subscriptions) {
    // Printed when the target or its kind changes (the detectors report
    // every frame).
    auto last = std::make_shared<std::string>();
    // The last text is shared through a pointer because the callback outlives this function and,
    // not being mutable, could not assign to a captured string. It starts empty, which differs
    // from "none", so the first report prints even without a target.
    subscriptions.push_back(unit.OnNewTargetEnemy.Subscribe([&lines, &unit, last](bool hasTarget, bool canAttack) {
        const std::string now =
            std::string(hasTarget ? NameOf(unit.TargetUnit()) : "none") + (hasTarget && canAttack ? " (attack)" : "");
        if (now == *last) return;
        *last = now;
        lines.Line("%s: OnNewTargetEnemy %s", NameOf(&unit), now.c_str());
    }));
    // The hit event belongs to BaseUnit; for another kind of object just the target lines are
    // printed.
    if (auto* base = dynamic_cast<Units::BaseUnit*>(&unit))
        subscriptions.push_back(base->OnHit.Subscribe([&lines, &unit](const std::vector<Combat::HitInfo>& hits) {
            std::string names;
            for (const Combat::HitInfo& hit : hits)
                if (hit.sceneObject) names += (names.empty() ? "" : ", ") + hit.sceneObject->name();
            lines.Line("%s: OnHit [%s]", NameOf(&unit), names.c_str());
        }));
}

void RunBoss(ScenarioLines& lines, Units::BaseObject& player, Core::PausedDelayedCallsManager& delayedCalls,
             const AiScenarioStick& stick, std::vector<Engine::Subscription>& subscriptions) {
    Engine::GameObject* bossTemplate = Engine::Resources::LoadTemplate("units/ZombieBoss");
    if (bossTemplate == nullptr) {
        lines.Line("ai: the boss zombie template is missing");
        return;
    }
    PlaceUnit(player, kBossArea + glm::vec3(0.0f, 0.0f, 4.5f));
    // glm's quaternion takes w first, so this is the identity rotation.
    Engine::GameObject* object = Engine::Instantiate(bossTemplate, kBossArea, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    Engine::Ref<Units::Enemy> boss(SpawnEnemy(object, "boss", delayedCalls));
    // A null routine covers both a failed spawn and an enemy without the component, so one test
    // serves the two cases.
    auto* routine = boss ? boss->GetComponent<Behaviour::AiBehaviourStatesUnitComponent>() : nullptr;
    if (routine == nullptr) {
        lines.Line("ai: the boss zombie has no routine");
        return;
    }
    lines.Line("ai: boss at %s with %d states, health %s; player at %s, health %s", Vector(boss->Position()).c_str(),
               static_cast<int>(routine->States().size()), Health(*boss).c_str(), Vector(player.Position()).c_str(),
               Health(player).c_str());
    FollowTargets(lines, *boss, subscriptions);
    // One state object can stand several times in the routine. Subscribing once per entry would
    // print its end as often as it is listed, so a list of A, B, A gets two subscriptions here.
    std::vector<Behaviour::BaseState*> seen;
    for (const auto& state : routine->States()) {
        Behaviour::BaseState* s = state.get();
        if (std::find(seen.begin(), seen.end(), s) != seen.end()) continue;
        seen.push_back(s);
        subscriptions.push_back(s->OnExit.Subscribe([&lines, s, boss, &player] {
            if (!boss) return;
            std::string detail;
            if (auto* arrow = dynamic_cast<Behaviour::ShowDirectionToHit*>(s)) {
                const Behaviour::RunDirection* shown = arrow->LastRunDirection();
                char text[64];
                std::snprintf(text, sizeof(text), ", arrow length %.2f",
                              shown != nullptr && shown->DistanceChangeObject()
                                  ? Fixed(shown->DistanceChangeObject()->localScale().z)
                                  : 0.0);
                detail = text;
            }
            lines.Line("boss: %s ended at %s, player %s health %s%s", StateName(s), Vector(boss->Position()).c_str(),
                       Vector(player.Position()).c_str(), Health(player).c_str(), detail.c_str());
        }));
    }
    if (auto* damageable = player.GetUnitComponent<Units::DamageableUnitComponent>())
        subscriptions.push_back(damageable->OnHit.Subscribe([&lines, &player](const Units::DamageableInfo& hit) {
            // Hits from any other source, such as a plain attack, end here and print nothing.
            if (dynamic_cast<Combat::DamageOverTimeZoneCollider*>(hit.killingObject.Get()) == nullptr) return;
            lines.Line("charge zone hits player: damage %d, health %s", hit.damage, Health(player).c_str());
        }));
    stick.release();
    // 60 * 9 = 540 frames with the stick released, so the player stands still while the boss runs
    // its states.
    stick.walk(60 * 9);
    lines.Line("ai: boss health %s, player health %s", Health(*boss).c_str(), Health(player).c_str());
    Engine::Destroy(boss->gameObject());
    stick.walk(1);
    lines.Line("ai: boss removed");
}

void RunPatrol(ScenarioLines& lines, Units::BaseObject& player, Core::PausedDelayedCallsManager& delayedCalls,
               const AiScenarioStick& stick, std::vector<Engine::Subscription>& subscriptions) {
    Engine::GameObject* routeTemplate = Engine::Resources::LoadTemplate("units/PatrolZombie");
    if (routeTemplate == nullptr) {
        lines.Line("ai: the patrol zombie template is missing");
        return;
    }
    PlaceUnit(player, kPatrolArea + glm::vec3(0.0f, 0.0f, 16.0f));
    // The enemy is looked up inside this object, so the object, not the unit, is what gets
    // destroyed at the end, together with whatever else the template brought.
    Engine::GameObject* route = Engine::Instantiate(routeTemplate, kPatrolArea, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    Engine::Ref<Units::Enemy> zombie(SpawnEnemy(route, "patroller", delayedCalls));
    auto* patrol = zombie ? zombie->GetComponent<Behaviour::PatrolMovementUnitComponent>() : nullptr;
    if (patrol == nullptr) {
        lines.Line("ai: the patrol zombie has no patrol");
        return;
    }
    lines.Line("ai: patroller at %s with %d points; player at %s", Vector(zombie->Position()).c_str(),
               patrol->PatrolPointsCount(), Vector(player.Position()).c_str());
    FollowTargets(lines, *zombie, subscriptions);
    subscriptions.push_back(zombie->OnAnyEnemyNear.Subscribe([&lines, zombie, patrol](bool isNear) {
        lines.Line("patroller: enemy near %s, patrol %s%s", isNear ? "yes" : "no", patrol->CanPatrol() ? "on" : "off",
                   patrol->IsReturning() ? ", returning" : "");
    }));
    // The reached points: the wait at a point starts.
    bool waiting = false;
    // Steps one frame at a time so that the start of a pause is caught in the frame it happens.
    // The flag lives outside the lambda: the loops below call this with a single frame, and a
    // pause that spans several calls must still print once. It stops early when the zombie is
    // gone.
    auto watch = [&](int frames) {
        for (int i = 0; i < frames && zombie; ++i) {
            stick.walk(1);
            const bool nowWaiting = patrol->CanPatrol() && !patrol->IsReturning() && patrol->PatrolPauseTime() > 0.0f;
            if (nowWaiting && !waiting) {
                // A negative index stands for the spawn point; an index of 2 prints "point 2".
                const int index = patrol->PatrolPositionIndex();
                lines.Line("patroller: reached %s at %s",
                           index < 0 ? "its spawn point" : ("point " + std::to_string(index)).c_str(),
                           Vector(zombie->Position()).c_str());
            }
            waiting = nowWaiting;
        }
    };
    stick.release();
    watch(60 * 8);
    // The player walks up to the patroller, lets it chase, and runs off; it
    // does not stop to fight.
    player.EnableReacting(false);
    // The direction is taken once, on the ground: from a player at (80, 0, 76) to a zombie at (80,
    // 0, 60) it is (0, 0, -16), and the stick gets (0, -1). Height is dropped before normalising,
    // or it would shorten the push. The two must not share a spot, as a zero vector cannot be
    // normalised.
    const glm::vec3 toZombie = zombie->Position() - player.Position();
    const glm::vec2 towards = glm::normalize(glm::vec2(toZombie.x, toZombie.z));
    stick.hold(towards);
    // Single frames, so the approach ends as soon as the zombie has a target, or after 480 frames
    // without one.
    for (int i = 0; i < 60 * 8 && zombie && !zombie->IsAnyUnitInTarget(); ++i) watch(1);
    watch(60);
    lines.Line("ai: player at %s, patroller at %s", Vector(player.Position()).c_str(),
               Vector(zombie->Position()).c_str());
    stick.hold(-towards);
    // The stick stays on the opposite direction until the target is lost or 600 frames have
    // passed, then 60 frames more to widen the gap before the walk back is watched.
    for (int i = 0; i < 60 * 10 && zombie && zombie->IsAnyUnitInTarget(); ++i) watch(1);
    lines.Line("ai: player at %s, patroller at %s, health %s", Vector(player.Position()).c_str(),
               Vector(zombie->Position()).c_str(), Health(player).c_str());
    watch(60);
    stick.release();
    watch(60 * 8);
    lines.Line("ai: patroller at %s, heading for point %d", Vector(zombie->Position()).c_str(),
               patrol->PatrolPositionIndex());
    Engine::Destroy(route);
    stick.walk(1);
}

}  // namespace

void RunAiScenario(ScenarioLines& lines, Units::BaseObject& player, Core::PausedDelayedCallsManager& delayedCalls,
                   const AiScenarioStick& stick) {
    std::vector<Engine::Subscription> subscriptions;
    const glm::vec3 start = player.Position();
    // One floor serves both parts: its centre is the midpoint of the two areas, (80, 0, 30).
    Engine::Ref<Engine::GameObject> floors[] = {
        MakeScenarioFloor("AiFloor", (kBossArea + kPatrolArea) * 0.5f, 120.0f, 160.0f)};
    RunBoss(lines, player, delayedCalls, stick, subscriptions);
    // The boss's callbacks go before the patrol starts, so the player's hits are not printed by
    // them there.
    subscriptions.clear();
    if (player.IsAlive) RunPatrol(lines, player, delayedCalls, stick, subscriptions);
    subscriptions.clear();
    stick.release();
    PlaceUnit(player, start);
    for (const auto& floor : floors)
        if (floor) Engine::Destroy(floor.Get());
    stick.walk(1);
}

}  // namespace Game
