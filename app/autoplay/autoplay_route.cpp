/*
 * Builds the list of goals that plays the game, from the first scene to the countdown on the map.
 * Small factories turn a target or a test into a goal, a function called with the step's frame
 * number that steers, taps or waits and answers true once it is done. Goals look up the player,
 * the level and its objects again as they run, because scenes change underneath them, and keep
 * state between calls through shared_ptr. The tests given to SkipWhen stand ahead of the goals
 * they cover, so a resumed run passes over what is already done.
 */
#include "app/autoplay/autoplay_route.hpp"

#include <functional>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <string>

#include "app/autoplay/autoplay_reach.hpp"
#include "app/autoplay/autoplay_sight.hpp"
#include "app/level_scenario_crates.hpp"
#include "app/level_scenario_map.hpp"
#include "app/level_scenario_route.hpp"
#include "app/units_scenario_setup.hpp"
#include "core/architecture/game_extensions.hpp"
#include "core/runtime/scene_loading/scene_loader.hpp"
#include "core/scene_loading/scene_type.hpp"
#include "core/scene_loading/splash_screen_events.hpp"
#include "inventory/open_backpack_button.hpp"
#include "level/current_level.hpp"
#include "level/level.hpp"
#include "level/presets/enemy_preset.hpp"
#include "level/presets/weapon_preset.hpp"
#include "level_objects/looting/looting_object.hpp"
#include "persistence/model/level_savings.hpp"
#include "persistence/saving/save_manager.hpp"
#include "platform/device/application.hpp"
#include "platform/di/container.hpp"
#include "platform/events/event.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/object/transform.hpp"
#include "platform/physics/collider.hpp"
#include "platform/ui/rect_transform.hpp"
#include "ui/buttons/custom_button.hpp"
#include "ui/hud/universal_window.hpp"
#include "units/enemy.hpp"
#include "units/main_character.hpp"
#include "windows/backpack/plain_backpack_window.hpp"
#include "windows/backpack/plain_chest_loot_window.hpp"
#include "windows/level_map_element.hpp"
#include "world_map/energy_manager.hpp"
#include "world_map/map/go_to_collider.hpp"
#include "world_map/map/level_map_element_holder.hpp"
#include "world_map/map/map_controller.hpp"

namespace Game {
namespace {

using namespace AutoplayReach;

using LevelRouteGoal = LevelRoute::Goal;

// Empty while no level exists, so NotIn then answers true for each level name, on the map for
// example.
std::string CurrentLevelKey() {
    const Level::Level* level = Level::FindCurrentLevel();
    return level != nullptr ? level->levelKey : std::string();
}

bool NotIn(const char* levelKey) { return CurrentLevelKey() != levelKey; }

// The current level's container of `saveKey` while the player can open it
// (shown, its trigger on, something in it); none otherwise.
LevelObjects::LootingObject* OpenableContainer(const std::string& saveKey) {
    Level::Level* level = Level::FindCurrentLevel();
    if (level == nullptr) return nullptr;
    for (LevelObjects::LootingObject* chest : level->GetComponentsInChildren<LevelObjects::LootingObject>(false)) {
        if (chest->saveKey != saveKey) continue;
        const Engine::Collider* trigger = chest->collider.Get();
        const bool open = trigger != nullptr && trigger->enabled() && !chest->GetCurrentChestItems().empty();
        return open ? chest : nullptr;
    }
    return nullptr;
}

Level::WeaponPreset* WeaponPresetOf(const std::string& saveKey) { return WithSaveKey<Level::WeaponPreset>(saveKey); }

// The player walks by the stick along the mesh's path to what `target`
// gives, until it stands within `reach`; then the stick is let go.
LevelRouteGoal WalkOnPath(LevelRoute& route, std::function<std::optional<glm::vec3>()> target, float reach) {
    // The target is asked again each frame, so a moving or late one is followed, and the path is
    // worked out anew from where the player stands. Without a player or a target the stick is let
    // go and the goal stays open, so both may still appear within the budget.
    return [&route, target = std::move(target), reach](int) {
        Units::MainCharacter* player = RoutePlayer();
        const std::optional<glm::vec3> to = target();
        if (player == nullptr || !to) {
            route.ReleaseStick();
            return false;
        }
        if (FlatDistance(player->Position(), *to) <= reach) {
            route.ReleaseStick();
            return true;
        }
        route.HoldStickAlong(ScreenDirection(player->Position(), NextCorner(player->Position(), *to)));
        return false;
    };
}

// As WalkOnPath, until `done` (checked first each frame).
LevelRouteGoal WalkOnPathUntil(LevelRoute& route, std::function<std::optional<glm::vec3>()> target,
                               std::function<bool()> done) {
    // The reach of zero keeps the walk pushing towards the point. Its own answer is dropped, so
    // arriving does not end the goal; only done does.
    auto walk = std::make_shared<LevelRouteGoal>(WalkOnPath(route, std::move(target), 0.0f));
    return [&route, walk, done = std::move(done)](int frame) {
        if (done()) {
            route.ReleaseStick();
            return true;
        }
        (*walk)(frame);
        return false;
    };
}

// The player walks up to the zombie `target` gives for where the player
// stands and stands while its weapon swings, until `target` gives none.
LevelRouteGoal FightUntilNone(LevelRoute& route, std::function<Units::Enemy*(const glm::vec3&)> target) {
    // Each frame asks for a target afresh, so a killed zombie drops out and the next takes its
    // place. A missing player is not taken for a won fight: the goal stays open.
    return [&route, target = std::move(target)](int) {
        Units::MainCharacter* player = RoutePlayer();
        if (player == nullptr) {
            route.ReleaseStick();
            return false;
        }
        Units::Enemy* zombie = target(player->Position());
        if (zombie == nullptr) {
            route.ReleaseStick();
            return true;
        }
        // Within 1.0 the stick is let go but the goal is not done; it ends when target gives null.
        // From 1.4 away the player still walks, at 0.9 it stands and lets the weapon work.
        if (FlatDistance(player->Position(), zombie->Position()) <= kFightReach) {
            route.ReleaseStick();
            return false;
        }
        route.HoldStickAlong(ScreenDirection(player->Position(), NextCorner(player->Position(), zombie->Position())));
        return false;
    };
}

// The zombies the screen shows, one after another, nearest first, until
// the screen shows none alive.
LevelRouteGoal FightInView(LevelRoute& route) { return FightUntilNone(route, NearestZombieInView); }

// An event seen since the step began: `subscribe` is called at its first
// frame with the flag to set.
LevelRouteGoal StandUntilSeen(LevelRoute& route, std::function<Engine::Subscription(bool&)> subscribe) {
    struct Watch {
        Engine::Subscription event;
        bool seen = false;
    };
    // On the heap, because the handler writes to seen through a reference, which must stay valid
    // if the goal itself is copied or moved.
    auto watch = std::make_shared<Watch>();
    return [&route, watch, subscribe = std::move(subscribe)](int frame) {
        route.ReleaseStick();
        // Subscribing waits for frame 0, so events from before the step do not count. The call may
        // also raise the flag at once, which ends the step in this same frame.
        if (frame == 0) watch->event = subscribe(watch->seen);
        if (!watch->seen) return false;
        watch->event.Reset();
        return true;
    };
}

// A container's loot, when the level shows it openable as its first step
// begins; otherwise the steps pass at once.
void AddContainerLoot(LevelRoute& route, const std::string& saveKey) {
    // One flag for all four steps, set in the first frame of the walk. A container that cannot be
    // opened then makes the walk and the three wrapped steps answer true without acting.
    auto absent = std::make_shared<bool>(false);
    const auto unless = [absent](LevelRouteGoal goal) {
        return [absent, goal = std::move(goal)](int frame) { return *absent || goal(frame); };
    };
    // The container is looked up again while walking. If it stops being openable on the way, the
    // target is gone and the player stands still with the goal open.
    auto walk = std::make_shared<LevelRouteGoal>(WalkOnPath(
        route,
        [saveKey]() -> std::optional<glm::vec3> {
            auto* chest = OpenableContainer(saveKey);
            if (chest == nullptr) return std::nullopt;
            return chest->transform()->position();
        },
        kCrateReach));
    route.Add("the player stands at " + saveKey, kWalkBudget, [absent, walk, saveKey](int frame) {
        // Decided once and not asked again in the later steps: an emptied container no longer
        // counts as openable, yet its window still has to be closed.
        if (frame == 0) *absent = OpenableContainer(saveKey) == nullptr;
        return *absent || (*walk)(frame);
    });
    route.Add(saveKey + "'s chest window shows", kWindowBudget, unless(route.StandUntil(ChestWindowShown)));
    route.Add(saveKey + "'s stacks go into the backpack", kTapBudget, unless(route.TapOn(TakeAllButton, [] {
                  auto* window = ShownWindow<Windows::PlainChestLootWindow>();
                  return window != nullptr && !window->CanTakeAny();
              })));
    route.Add(saveKey + "'s chest window hides", kTapBudget,
              unless(route.TapOn(ChestCloseButton, [] { return !ChestWindowShown(); })));
}

void AddQuit(LevelRoute& route) {
    route.Add("the device quits", kTapBudget, [&route](int) {
        route.ReleaseStick();
        Engine::Application::Quit();
        return true;
    });
}

bool AtHospital() {
    return Persistence::SaveManager::LevelSavings().CurrentLocation() == WorldMap::LocationType::Hospital;
}

// The null checks make a missing container or energy manager count as no trip.
bool TripUnderWay() {
    const Engine::DI::DiContainer* container = Core::GameExtensions::Container();
    const auto* energy = container != nullptr ? container->TryResolve<WorldMap::EnergyManager>() : nullptr;
    return energy != nullptr && energy->IsRunStarted();
}

bool CountdownShown() {
    // The instance is checked before it is fetched, and each missing link from holder to marker
    // answers false, so a wait on this simply goes on until the marker is there.
    if (!WorldMap::MapController::IsInstanceExist()) return false;
    WorldMap::LevelMapElementHolder* holder =
        WorldMap::MapController::Instance()->FindHolder(WorldMap::LocationType::Hospital);
    const Windows::LevelMapElement* marker = holder != nullptr ? holder->SpawnedUiLocationMarker() : nullptr;
    return marker != nullptr && marker->IsShowed() && marker->IsRefreshTimerShown();
}

// Gives nothing without a level, which is also the state that ends the walks to the exit.
std::optional<glm::vec3> MapExit() {
    if (Level::FindCurrentLevel() == nullptr) return std::nullopt;
    const auto* exit = Engine::FindFirstObjectByType<WorldMap::GoToMapCollider>();
    if (exit == nullptr) return std::nullopt;
    return exit->transform()->position();
}

std::optional<glm::vec3> LevelPoint(const char* name) {
    Level::Level* level = Level::FindCurrentLevel();
    const Engine::Transform* point = level != nullptr ? level->transform()->Find(name) : nullptr;
    if (point == nullptr) return std::nullopt;
    return point->position();
}

// Plays shop_01 from picking up the bat to the map. The tests change along the way: the looting
// hangs on the crate being openable, the east side and the finish on the level not being finished,
// and the exit on the level alone, so a run resumed in a finished shop still walks out.
void AddShop(LevelRoute& route) {
    route.SkipWhen([] { return NotIn("shop_01"); });
    // The walk and the pick-up share 20 + 10 = 30 simulated seconds.
    route.Add("the player takes shop_01's bat", kWalkBudget + kPickBudget,
              WalkOnPathUntil(
                  route,
                  []() -> std::optional<glm::vec3> {
                      Level::WeaponPreset* bat = WeaponPresetOf("shop_01_bat");
                      if (bat == nullptr) return std::nullopt;
                      return bat->transform()->position();
                  },
                  [] {
                      // Standing still beside it picks it up.
                      Level::WeaponPreset* bat = WeaponPresetOf("shop_01_bat");
                      Units::MainCharacter* player = RoutePlayer();
                      // A bat that is gone or inactive counts as done, since it may be picked up
                      // on the way; otherwise the goal would go on waiting for a bat that is no
                      // longer there.
                      return bat == nullptr || !bat->gameObject()->activeInHierarchy() ||
                             (player != nullptr &&
                              FlatDistance(player->Position(), bat->transform()->position()) <= kWeaponReach);
                  }));
    route.Add("shop_01's bat is in the player's hand", kPickBudget, StandUntilSeen(route, [](bool& seen) {
                  Level::WeaponPreset* bat = WeaponPresetOf("shop_01_bat");
                  // A bat already taken has no event left to wait for, so the flag is raised here
                  // and an empty subscription is returned.
                  if (bat == nullptr || !bat->gameObject()->activeInHierarchy()) {
                      seen = true;
                      return Engine::Subscription();
                  }
                  return bat->OnEquipped.Subscribe([&seen](Level::WeaponPreset*) { seen = true; });
              }));
    route.Add("the zombies the screen shows in shop_01 are dead", kFightBudget, FightInView(route));
    route.SkipWhen([] { return NotIn("shop_01") || OpenableContainer("shop_01_crate_1") == nullptr; });
    AddContainerLoot(route, "shop_01_crate_1");
    route.Add("the backpack window shows", kTapBudget, route.TapOn(HudBackpackButton, BackpackWindowShown));
    route.Add("the backpack window hides", kTapBudget,
              route.TapOn(BackpackCloseButton, [] { return !BackpackWindowShown(); }));
    // The zombies that come for the player walk in from the east wall; the
    // player meets them on the east side, clear of the fire floor.
    route.SkipWhen([] {
        const Level::Level* level = Level::FindCurrentLevel();
        // NotIn is false only when a level exists, so level is not null by the time IsFinished is
        // asked.
        return NotIn("shop_01") || level->IsFinished();
    });
    route.Add("the player stands on shop_01's east side", kWalkBudget,
              WalkOnPath(
                  route, [] { return std::optional<glm::vec3>(kShopEastSide); }, kStandReach));
    route.Add("the zombies the screen shows on shop_01's east side are dead", kFightBudget, FightInView(route));
    // Ended by the level's own finished state and not by distance, so standing at the point is not
    // enough by itself.
    route.Add("shop_01 is finished", kWalkBudget,
              WalkOnPathUntil(
                  route, [] { return LevelPoint("FinishTrigger"); },
                  [] {
                      const Level::Level* level = Level::FindCurrentLevel();
                      return level != nullptr && level->IsFinished();
                  }));
    // Drops the finished condition, since the goals from here on are played in the finished level.
    route.SkipWhen([] { return NotIn("shop_01"); });
    // The finish wakes the zombies by the exits.
    route.Add("the zombies the screen shows at shop_01's finish are dead", kFightBudget, FightInView(route));
    route.Add("the player takes shop_01's map exit", kWalkBudget,
              WalkOnPathUntil(route, MapExit, [] { return Level::FindCurrentLevel() == nullptr; }));
    // Also passed over in hospital_01, which lies beyond the map; a run resumed there would
    // otherwise wait for a map scene it does not need yet.
    route.SkipWhen([] { return WorldMap::MapController::IsInstanceExist() || !NotIn("hospital_01"); });
    route.Add("the map shows", kSceneBudget, route.UntilSceneShown(Core::SceneType::Map));
}

void AddTrip(LevelRoute& route) {
    route.SkipWhen([] { return AtHospital() || TripUnderWay(); });
    AddMarkerTap(route, WorldMap::LocationType::Hospital);
    AddLocationWindowRun(route, WorldMap::LocationType::Hospital);
    // A run that starts on the map with the trip under way waits for it here.
    route.SkipWhen(AtHospital);
    route.Add("the trip under way arrives at Hospital", kTripBudget, route.StandUntil(AtHospital));
    route.SkipWhen([] { return !NotIn("hospital_01"); });
    AddMarkerTap(route, WorldMap::LocationType::Hospital);
    AddLocationWindowEnter(route, WorldMap::LocationType::Hospital);
    route.Add("hospital_01's scene shows", kSceneBudget, route.UntilSceneShown(Core::SceneType::Game));
}

// hospital_01's zombie while it lives: the enemy of its preset, which the
// level's record keeps from spawning again once it is killed.
Units::Enemy* HospitalZombie() {
    // Null stands for a missing preset, a preset without an instance, and a dead or inactive
    // zombie; the fight reads each of these as won.
    const Level::EnemyPreset* preset = WithSaveKey<Level::EnemyPreset>("hospital_01_zombie");
    Units::Enemy* zombie = preset != nullptr ? preset->Instance() : nullptr;
    return zombie != nullptr && zombie->IsAlive && zombie->gameObject()->activeInHierarchy() ? zombie : nullptr;
}

void AddHospital(LevelRoute& route, const std::string& startedIn) {
    route.SkipWhen([] { return NotIn("hospital_01") || HospitalZombie() == nullptr; });
    // The target ignores the player's position and the view, so the player walks to this zombie
    // even while the camera does not show it.
    route.Add("hospital_01's zombie is dead", kFightBudget,
              FightUntilNone(route, [](const glm::vec3&) { return HospitalZombie(); }));
    // The first visit ends here; a run that starts in the hospital goes on.
    route.SkipWhen([startedIn] { return NotIn("hospital_01") || startedIn == "hospital_01"; });
    route.Add("the device quits after the first visit's fight", kTapBudget, [&route, startedIn](int) {
        route.ReleaseStick();
        // Checked here as well, so the step passes without a quit when the run started in the
        // hospital.
        if (startedIn != "hospital_01") Engine::Application::Quit();
        return true;
    });
    route.SkipWhen([] { return NotIn("hospital_01"); });
    AddContainerLoot(route, "hospital_01_crate");
    route.Add("the player takes hospital_01's map exit", kWalkBudget,
              WalkOnPathUntil(route, MapExit, [] { return Level::FindCurrentLevel() == nullptr; }));
    route.Add("the map shows again", kSceneBudget, route.UntilSceneShown(Core::SceneType::Map));
    route.Add("Hospital's marker shows its refresh countdown", kCountdownBudget, route.StandUntil(CountdownShown));
    AddQuit(route);
}

}  // namespace

// Lays the goals out in playing order, each part starting where the one before leaves off: base to
// map, shop to map, map to hospital, hospital to map. A run with another startedIn quits after the
// hospital fight; with hospital_01 it goes on to the countdown.
void AddAutoplayRoute(LevelRoute& route, const std::string& startedIn) {
    // The first scene shows when the boot scene's splash has hidden (a
    // level), or as any scene shows.
    struct First {
        Engine::Subscription splash;
        Engine::Subscription shown;
        bool seen = false;
    };
    // Shared with the goal, as both handlers keep the address of seen until they are reset.
    auto first = std::make_shared<First>();
    route.Add("the first scene shows", kSceneBudget, [&route, first](int frame) {
        route.ReleaseStick();
        if (frame == 0) {
            first->splash =
                Core::SplashScreenEvents::OnGameSceneLoad().Subscribe([seen = &first->seen] { *seen = true; });
            first->shown = Core::SceneLoader::OnNewSceneShowed().Subscribe(
                [seen = &first->seen](Core::SceneType) { *seen = true; });
        }
        if (!first->seen) return false;
        first->splash.Reset();
        first->shown.Reset();
        return true;
    });
    // A player the game starts on the base (one last seen on the map) goes
    // to the map through the base's exit.
    route.SkipWhen([] { return NotIn("player_base"); });
    route.Add("the player takes player_base's map exit", kWalkBudget,
              WalkOnPathUntil(route, MapExit, [] { return Level::FindCurrentLevel() == nullptr; }));
    AddShop(route);
    AddTrip(route);
    AddHospital(route, startedIn);
}

}  // namespace Game
