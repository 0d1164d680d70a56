/*
 * Walks the player through hospital_01's zones and prints what the zones do to the units there.
 * The walk is a fixed chain of route steps whose points build on each other, ending on the map.
 * The printing half subscribes to the zones, rings, ring enemies and player of each created level,
 * and drops those subscriptions at the next creation. Speed multipliers are compared once at the
 * end of each frame, and this is done just for levels that contain a slowdown zone.
 */
#include "app/level_scenario_zones.hpp"

#include <boost/describe/enum_to_string.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "app/level_scenario_route.hpp"
#include "app/scenario_lines.hpp"
#include "combat/attacks/damage_over_time_zone_collider.hpp"
#include "core/scene_loading/scene_type.hpp"
#include "level/base_level_manager.hpp"
#include "level/level.hpp"
#include "level_objects/zones/base_zone.hpp"
#include "level_objects/zones/zone.hpp"
#include "level_objects/zones/zone_controller.hpp"
#include "platform/events/event.hpp"
#include "platform/loop/frame_driver.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "units/base_unit.hpp"
#include "units/damageable_unit_component.hpp"
#include "units/enemy.hpp"
#include "units/main_character.hpp"
#include "units/model/damageable_info.hpp"

namespace Game {
namespace {

// hospital_01: the spikes of the trap, the ring's centre and the map exit.
const glm::vec3 kBeforeTheSpikes(1.5f, 0.0f, -1.8f);
// Has the same x as the point before the spikes, so the stick points straight south and the walk
// crosses 3.4 units of z, from -1.8 to -5.2.
const glm::vec3 kPastTheSpikes(1.5f, 0.0f, -5.2f);
// North of the map exit, on the way to the ring.
const glm::vec3 kBeforeTheRing(-3.0f, 0.0f, -5.0f);
// Two units south of the point before it, so the player enters the ring heading straight south.
const glm::vec3 kRingCentre(-3.0f, 0.0f, -7.0f);
const glm::vec3 kMapExit(0.0f, 0.0f, -8.0f);
// How near the player must come to a point, over the ground, for a walk to count as done.
constexpr float kReach = 0.2f;
constexpr float kWalkBudget = 12.0f;
constexpr float kRingBudget = 40.0f;
// After the frame's own work.
constexpr int kEndFrameOrder = 1000;

// A hit counts as a zone's in two ways: its source is the damage-over-time collider itself, or it
// sits on or under an object with a Zone, as the trap's own damage component does.
bool IsZoneHit(const Engine::Component& source) {
    return dynamic_cast<const Combat::DamageOverTimeZoneCollider*>(&source) != nullptr ||
           source.gameObject()->GetComponentInParent<LevelObjects::Zone>(true) != nullptr;
}

// Also true where there has been no ring at all, so it tells of completion only once the player
// has been standing in one.
bool NoRingLeft() { return Engine::FindFirstObjectByType<LevelObjects::ZoneController>() == nullptr; }

class ZonesLines final : public LevelZonesLines {
public:
    explicit ZonesLines(ScenarioLines& lines) : lines_(lines) {
        created_ = Level::BaseLevelManager::OnLevelCreated().Subscribe([this](Level::Level* level) { Created(level); });
        // Run at the end of the frame, so that a multiplier changed several times within it is
        // compared once, with its final value.
        hook_ = Engine::FrameDriver::AddHook(Engine::FrameHook::EndOfFrame, kEndFrameOrder, [this] { Observe(); });
    }
    // The hook's callback holds this object's address and has to go before the object does.
    ~ZonesLines() override { Engine::FrameDriver::RemoveHook(hook_); }

private:
    // A unit with the multiplier last printed for it. The starting 1 stands for normal speed, so a
    // unit that has not been slowed gives no line.
    struct Watched {
        Engine::Ref<Units::BaseUnit> unit;
        float multiplier = 1.0f;
    };

    void Created(Level::Level* level) {
        // Cleared before the null check, so that a creation without a level also ends the lines of
        // the level before.
        events_.clear();
        watched_.clear();
        if (level == nullptr) return;
        for (LevelObjects::Zone* zone : level->GetComponentsInChildren<LevelObjects::Zone>(true)) {
            // Copied into both callbacks, so that printing a line does not need the zone itself.
            const std::string name = zone->gameObject()->name();
            events_.push_back(zone->OnZoneStateChanged.Subscribe([this, name](LevelObjects::ZoneState state) {
                lines_.Line("zone %s state %s", name.c_str(), boost::describe::enum_to_string(state, "unknown"));
            }));
            events_.push_back(zone->OnZoneActionChanged.Subscribe([this, name](LevelObjects::ZoneAction action) {
                lines_.Line("zone %s action %s", name.c_str(), boost::describe::enum_to_string(action, "unknown"));
            }));
        }
        for (LevelObjects::ZoneController* ring : level->GetComponentsInChildren<LevelObjects::ZoneController>(true)) {
            // Enemies are followed as the ring lists them at level creation; one added to the list
            // later gets no killed line.
            events_.push_back(ring->OnComplete.Subscribe([this] { lines_.Line("ring zone completed"); }));
            for (const Engine::Ref<Units::Enemy>& held : ring->enemies)
                if (Units::Enemy* enemy = held.Get())
                    events_.push_back(
                        enemy->OnUnitKilled.Subscribe([this, ring = Engine::Ref<LevelObjects::ZoneController>(ring)](
                                                          Units::BaseObject* killed, Units::BaseObject*) {
                            // The killed unit is left out by comparison, whatever its IsAlive says
                            // while the event runs: with three living enemies in the list, the
                            // first kill prints 2 left either way. The ring is held by reference
                            // because an enemy may die after it has gone; the count then stays 0.
                            int left = 0;
                            if (LevelObjects::ZoneController* alive = ring.Get())
                                for (const Engine::Ref<Units::Enemy>& other : alive->enemies)
                                    if (other && other->IsAlive && other.Get() != killed) ++left;
                            lines_.Line("ring zone's %s killed, %d left", NameOf(killed), left);
                        }));
        }
        if (Units::MainCharacter* player = level->CurrentCharacter())
            if (auto* damageable = player->GetUnitComponent<Units::DamageableUnitComponent>())
                events_.push_back(damageable->OnHit.Subscribe([this, player](const Units::DamageableInfo& hit) {
                    // A zone's hit: the damage-over-time collider's, or the
                    // trap's own damage component's.
                    const auto* zone = dynamic_cast<const Engine::Component*>(hit.killingObject.Get());
                    // The cast gives null when the killing object is absent or is not a component,
                    // and such hits are passed over like those from ordinary enemies.
                    if (zone == nullptr || !IsZoneHit(*zone)) return;
                    lines_.Line("%s hits the player at %s: damage %d, health %s", zone->gameObject()->name().c_str(),
                                Vector(player->Position()).c_str(), hit.damage, Health(*player).c_str());
                }));
        // Worked out once per level, which spares Observe its search through all units in levels
        // where no zone slows them.
        hasSlowdown_ = !level->GetComponentsInChildren<LevelObjects::SlowdownZone>(true).empty();
    }

    // The speed multipliers of the level's units, in a level with a
    // slowdown zone: a line for each change.
    void Observe() {
        if (!hasSlowdown_) return;
        for (Units::BaseUnit* unit : Engine::FindObjectsByType<Units::BaseUnit>()) {
            Watched* entry = nullptr;
            for (Watched& known : watched_)
                if (known.unit.Get() == unit) entry = &known;
            // A unit met for the first time is entered at 1, so one that is already slowed prints
            // its line in this same frame.
            if (entry == nullptr) {
                watched_.push_back(Watched{Engine::Ref<Units::BaseUnit>(unit), 1.0f});
                // Taken after the insertion, since growing the vector may move its elements; for
                // the same reason the pointer is not kept beyond this unit's turn.
                entry = &watched_.back();
            }
            // Both sides go through Fixed, as the printed value does, so a difference it does not
            // show gives no line. The stored value is then left as it was, which lets small
            // changes add up until they do show.
            if (Fixed(unit->CurrentSpeedMultiplier) == Fixed(entry->multiplier)) continue;
            entry->multiplier = unit->CurrentSpeedMultiplier;
            lines_.Line("%s speed multiplier %.2f at %s", NameOf(unit), Fixed(entry->multiplier),
                        Vector(unit->Position()).c_str());
        }
    }

    ScenarioLines& lines_;
    Engine::Subscription created_;
    int hook_ = 0;
    bool hasSlowdown_ = false;
    std::vector<Engine::Subscription> events_;
    std::vector<Watched> watched_;
};

}  // namespace

// The order is the path itself, since each walk starts where the last one ended. The point before
// the ring keeps the player clear of the map exit at x 0, z -8: going straight from the spikes to
// the ring's centre would cross x 0 at z -5.8, about 2.2 from the exit, while the detour crosses
// it near z -5.1, about 2.9 away.
void AddHospitalZoneWalk(LevelRoute& route) {
    route.Add("the player stands before the trap's spikes", kWalkBudget, route.WalkTo(kBeforeTheSpikes, kReach));
    route.Add("the player is past the trap's spikes", kWalkBudget, route.WalkTo(kPastTheSpikes, kReach));
    route.Add("the player walks round the map exit to the ring", kWalkBudget, route.WalkTo(kBeforeTheRing, kReach));
    route.Add("the player stands in the ring zone", kWalkBudget, route.WalkTo(kRingCentre, kReach));
    // The stick is let go here, so the player stays in the ring until its controller can no longer
    // be found.
    route.Add("the ring zone completes", kRingBudget, route.StandUntil(NoRingLeft));
    route.Add("the player takes hospital_01's map exit", kWalkBudget, route.WalkToMapExit(kMapExit));
    // Counts a map shown after this step began, so it has to follow directly on the exit being
    // taken.
    route.Add("the map shows again", kWalkBudget, route.UntilSceneShown(Core::SceneType::Map));
}

std::unique_ptr<LevelZonesLines> WatchLevelZones(ScenarioLines& lines) { return std::make_unique<ZonesLines>(lines); }

}  // namespace Game
