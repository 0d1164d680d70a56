/*
 * Runs the whole game frame by frame on a manual clock and writes what happens as a text
 * transcript. Both public entry points lead to RunLevel, which resets the shared random and pool
 * state, picks a route or an input script, attaches the listeners, loads the first scene and
 * loops. LevelTranscript turns game events into lines; events that touch the save store only note
 * a moment, and the loop prints the store after the frame. The listeners must be attached before
 * the first scene loads, and the transcript is closed before the game is torn down.
 */
#include "app/level_scenario.hpp"

#include <boost/describe/enum_to_string.hpp>
#include <memory>
#include <string>
#include <vector>

#include "app/level_scenario_backpack.hpp"
#include "app/level_scenario_base.hpp"
#include "app/level_scenario_camera.hpp"
#include "app/level_scenario_checkpoints.hpp"
#include "app/level_scenario_crates.hpp"
#include "app/level_scenario_energy.hpp"
#include "app/level_scenario_fog_and_timed_locations.hpp"
#include "app/level_scenario_locks.hpp"
#include "app/level_scenario_map.hpp"
#include "app/level_scenario_objects.hpp"
#include "app/level_scenario_revisits.hpp"
#include "app/level_scenario_route.hpp"
#include "app/level_scenario_story_packs.hpp"
#include "app/level_scenario_visits.hpp"
#include "app/level_scenario_waves.hpp"
#include "app/level_scenario_zones.hpp"
#include "app/scenario_lines.hpp"
#include "app/start_hooks.hpp"
#include "core/random/random_value_info.hpp"
#include "core/runtime/scene_loading/scene_loader.hpp"
#include "core/scene_loading/splash_screen_events.hpp"
#include "core/update/update_manager.hpp"
#include "level/base_level_manager.hpp"
#include "level/level.hpp"
#include "level/model/all_levels_settings.hpp"
#include "level/model/level_remote_info.hpp"
#include "level/model/level_to_load_save_data.hpp"
#include "level/opening/levels_opening_controller.hpp"
#include "level/presets/enemy_preset.hpp"
#include "persistence/model/level_savings.hpp"
#include "persistence/prefs/custom_prefs.hpp"
#include "platform/async/task.hpp"
#include "platform/device/application.hpp"
#include "platform/di/project_context.hpp"
#include "platform/input/input_script.hpp"
#include "platform/loop/frame_driver.hpp"
#include "platform/object/world.hpp"
#include "platform/pool/object_pool.hpp"
#include "platform/scene/scene.hpp"
#include "platform/time/clock.hpp"
#include "platform/tween/tween.hpp"
#include "platform/util/random.hpp"
#include "ui/windows/base_window.hpp"
#include "ui/windows/window_manager.hpp"
#include "units/damageable_unit_component.hpp"
#include "units/enemy.hpp"
#include "units/health_unit_component.hpp"
#include "units/main_character.hpp"
#include "units/model/i_weapon.hpp"
#include "units/weapon_holster_component.hpp"
#include "world_map/locations/level_locations_data_handler.hpp"
#include "world_map/map/go_to_collider.hpp"

namespace Game {
namespace {

// A run under an input script (the one given, or shop_01's on the base):
// the boot, the splash and what the script does in 70 s.
constexpr int kScriptFrames = 60 * 70;
// The route's run: its steps, then two seconds more, within a bound that
// no route with its budgets reaches.
constexpr int kRouteTailFrames = 120;
// At 60 frames a second this is 330 seconds, or 19,800 frames.
constexpr int kMaxRouteFrames = 60 * 330;
// A run of another route ends by its budgets long before this bound.
constexpr int kMaxRunFrames = 60 * 1800;

// A text from data on one transcript line: line breaks as \n.
std::string OneLine(const std::string& text) {
    std::string line;
    for (char c : text) {
        // The three characters a, line break, b become the four characters a, backslash, n, b.
        // Other characters pass unchanged, so a backslash followed by n that was already in the
        // text looks the same as a converted break.
        if (c == '\n')
            line += "\\n";
        else
            line += c;
    }
    return line;
}

// Declared ahead because the public functions that call it stand between this unnamed namespace
// and the later one holding its body.
int RunLevel(std::uint32_t seed, std::FILE* out, const std::string& inputFile, LevelScenarioRoute routeKind,
             LevelRun* run);

// Listens to the game for one run and writes its events as lines. The handlers capture this
// object's address, so it must not be moved or copied while they are attached, and the lines
// object must outlive it. Run-wide subscriptions are made once in the constructor; those of a
// level are renewed for each level created.
class LevelTranscript {
public:
    explicit LevelTranscript(ScenarioLines& lines) : lines_(lines) {
        loaded_ = Core::SceneLoader::OnNewSceneLoaded().Subscribe([this](Core::SceneType type) {
            lines_.Line("scene loaded %s", boost::describe::enum_to_string(type, "unknown"));
        });
        shown_ = Core::SceneLoader::OnNewSceneShowed().Subscribe([this](Core::SceneType type) {
            lines_.Line("scene shown %s", boost::describe::enum_to_string(type, "unknown"));
        });
        // The first scene shows when the boot scene's splash has hidden.
        splashHidden_ = Core::SplashScreenEvents::OnGameSceneLoad().Subscribe([this] {
            // This event carries no scene type, so the line takes the name of the scene active at
            // that moment.
            lines_.Line("scene shown %s (the splash hid)", Engine::SceneManager::GetActiveScene().name().c_str());
        });
        created_ = Level::BaseLevelManager::OnLevelCreated().Subscribe([this](Level::Level* level) { Created(level); });
        canUpdate_ = Core::UpdateManager::OnCanUpdateChange().Subscribe(
            [this](bool canUpdate) { lines_.Line("update %s", canUpdate ? "unlocked" : "locked"); });
        windowShowed_ = UI::WindowManager::OnWindowShowed().Subscribe(
            [this](UI::BaseWindow* window) { lines_.Line("window shown %s", WindowName(window).c_str()); });
        windowHided_ = UI::WindowManager::OnWindowHided().Subscribe(
            [this](UI::BaseWindow* window) { lines_.Line("window hidden %s", WindowName(window).c_str()); });
        paused_ = Engine::Application::pauseChanged().Subscribe(
            [this](bool paused) { lines_.Line("device %s", paused ? "paused" : "resumed"); });
        exited_ = WorldMap::ExitGameLevelCollider::OnExit().Subscribe([this] {
            lines_.Line("exit to the next level");
            // The store is not read inside the handler, where other listeners to the same exit may
            // not have run yet. The moment is noted and EachFrame prints it.
            After("the exit");
        });
        exitedToMap_ = WorldMap::GoToMapCollider::OnExit().Subscribe([this] {
            lines_.Line("exit to the map");
            After("the exit");
        });
        // After the pause's handlers (the saver among them) have run.
        afterPause_ = Engine::Application::AddHook(Engine::Application::Hook::AfterPause, 0,
                                                   [this] { PrintStore("the device pause"); });
    }

    // Once a second: where the level's player stands.
    void EachSecond(int frame) {
        // Lets through frames 0, 60, 120 and so on.
        if (frame % 60 != 0) return;
        // There may be no level yet, or a level without a current character; either way the second
        // passes without a line.
        Level::Level* level = level_.Get();
        Units::MainCharacter* character = level != nullptr ? level->CurrentCharacter() : nullptr;
        if (character != nullptr)
            lines_.Line("player at %s, health %s", Vector(character->Position()).c_str(), Health(*character).c_str());
    }

    // Each frame: the store after a saver moment of the frame before.
    void EachFrame() {
        // RunLevel calls this right after the frame's step, so a moment noted during the step is
        // printed in the same pass of the loop.
        if (pendingMoment_.empty()) return;
        // The text is copied before the member is cleared, because PrintStore receives a pointer
        // into it.
        const std::string moment = pendingMoment_;
        pendingMoment_.clear();
        PrintStore(moment.c_str());
    }

    // The transcript ends before the game tears its scenes down.
    void Stop() {
        levelEvents_.clear();
        canUpdate_.Reset();
        windowShowed_.Reset();
        windowHided_.Reset();
        paused_.Reset();
        exited_.Reset();
        exitedToMap_.Reset();
        // The hook is known only by a number, so unlike a Subscription it does not end with this
        // object. Left in place, it would call into a destroyed transcript at the next pause.
        Engine::Application::RemoveHook(afterPause_);
    }

private:
    // Cuts the name at the first clone mark: "Shop(Clone)" gives "Shop", and a name without the
    // mark is returned whole. A null window is written as "none".
    static std::string WindowName(UI::BaseWindow* window) {
        if (window == nullptr) return "none";
        std::string name = window->gameObject()->name();
        const std::size_t clone = name.find("(Clone)");
        return clone == std::string::npos ? name : name.substr(0, clone);
    }

    // Which of the level's saved keys the store holds after a saver moment.
    void PrintStore(const char* moment) {
        // No level has been created yet, or the last one had no key, so there is no level record
        // to look up.
        if (levelKey_.empty()) return;
        lines_.Line("store after %s:", moment);
        // Kept in a named variable because the array below stores a pointer into this string,
        // which must stay valid through the loop.
        const std::string record = Persistence::LevelSavings::LevelSaveDataKey(levelKey_);
        const char* keys[] = {record.c_str(), Persistence::LevelSavings::LEVEL_TO_LOAD_SAVE_DATA,
                              Persistence::LevelSavings::PLAYER_DEATH_INFO};
        // Only the presence of each key is reported, not its value.
        for (const char* key : keys)
            lines_.Line("  store %s %s", key, Persistence::CustomPrefs::HasKey(key) ? "holds" : "lacks");
    }

    // Holds a single moment: a second one in the same frame replaces the first, and the store is
    // then printed once, under the later name.
    void After(const char* moment) { pendingMoment_ = moment; }

    // Moves the level subscriptions to the given level. The old ones are dropped before the null
    // check, so passing null simply stops following.
    void Follow(Level::Level* level) {
        level_ = level;
        levelEvents_.clear();
        if (level == nullptr) return;
        levelEvents_.push_back(level->OnLevelFinished().Subscribe([this] {
            lines_.Line("level finished");
            After("the finish");
        }));
        levelEvents_.push_back(level->OnPlayerDeath().Subscribe(
            [this](glm::vec3 at) { lines_.Line("player died at %s", Vector(at).c_str()); }));
        // The items and the position are ignored. Both answers count as saver moments, so the
        // store is printed after a refusal as well as after a revive.
        levelEvents_.push_back(level->OnPlayerDeathReviveWindowHided().Subscribe(
            [this](bool revived, const Level::Level::BackpackItems&, glm::vec3) {
                lines_.Line("revive %s", revived ? "taken" : "refused");
                After(revived ? "the revive" : "the refused revive");
            }));
        levelEvents_.push_back(
            level->OnPlayerDeathWindowHided().Subscribe([this] { lines_.Line("death window hidden"); }));
        // The argument true includes presets on inactive objects, which may be switched on later
        // in the level. The search happens once, so a preset added after this point is not heard.
        for (Level::EnemyPreset* preset : level->GetComponentsInChildren<Level::EnemyPreset>(true))
            levelEvents_.push_back(
                preset->OnEnemyCreated.Subscribe([this](Level::EnemyPreset* spawner, Units::Enemy* enemy) {
                    lines_.Line("preset %s created %s at %s", spawner->saveKey.c_str(),
                                enemy->gameObject()->name().c_str(), Vector(enemy->Position()).c_str());
                }));
        // The key is read from the level passed to the handler, so the line does not depend on
        // level_ still pointing at it.
        levelEvents_.push_back(level->OnDestroyEvent().Subscribe(
            [this](Level::Level* destroyed) { lines_.Line("level destroyed %s", destroyed->levelKey.c_str()); }));
    }

    // A null level gives an empty key, which also silences PrintStore until another level is
    // created. The level's opening state is written before Follow subscribes to its events, so it
    // precedes them in the transcript.
    void Created(Level::Level* level) {
        const std::string key = level != nullptr ? level->levelKey : std::string();
        levelKey_ = key;
        lines_.Line("level created %s \"%s\"", key.c_str(), Level::AllLevelsSettings::GetLevelName(key, false).c_str());
        PrintRemoteRecord(level);
        if (level != nullptr) PrintPlayer(level->currentCharacter.Get());
        Follow(level);
        // The list of locations and the subscription to opened levels belong to the run, not to
        // one level. Without the flag, each new level would print the whole list again.
        if (isFirstCreation_) {
            isFirstCreation_ = false;
            PrintLocations();
            // Opened levels are heard after the location service, which
            // follows them first.
            opened_ = Level::LevelsOpeningController::OnLevelOpened().Subscribe(
                [this](const std::string& opened) { lines_.Line("level opened %s", opened.c_str()); });
        }
    }

    // The level's remote record as the level reads it: its multipliers and
    // the ids of its entries.
    void PrintRemoteRecord(const Level::Level* level) {
        // A missing level and a level without a remote record are reported alike, as "none".
        const Level::LevelRemoteInfo* remote = level != nullptr ? level->LevelRemoteInfo() : nullptr;
        if (remote == nullptr) {
            lines_.Line("  remote record: none");
            return;
        }
        // Works for both lists below, needing only an id in each entry. Ids a and b give "[a, b]";
        // an empty list gives "[]".
        const auto ids = [](const auto& entries) {
            std::string text;
            for (const auto& entry : entries) text += (text.empty() ? "" : ", ") + entry.id;
            return "[" + text + "]";
        };
        lines_.Line("  remote record: zombies health x%.2f, damage x%.2f; looting %s; enemies %s",
                    remote->zombieHealthMultiplier, remote->zombieDamageMultiplier,
                    ids(remote->lootingObjectsRemoteInfos).c_str(), ids(remote->enemyPresetRemoteInfos).c_str());
    }

    // The player character as the remote difficulty left it.
    void PrintPlayer(Units::MainCharacter* player) {
        if (player == nullptr) return;
        const auto* health = player->GetUnitComponent<Units::HealthUnitComponent>();
        // Stays null when the character has no holster component or no fist holster, and the fist
        // line is then left out.
        Units::IWeapon* fist = nullptr;
        if (auto* holster = player->GetUnitComponent<Units::WeaponHolsterComponent>())
            if (Units::BaseWeaponHolster* fistHolster = holster->FistWeaponHolster()) fist = fistHolster->Weapon();
        const auto* damageable = player->GetUnitComponent<Units::DamageableUnitComponent>();
        // Missing components do not suppress this line: without a health component it shows 0, and
        // without a damageable component it shows "no" for invulnerable.
        lines_.Line("  player: health %.0f, invulnerable %s, turns to the nearest unit while walking %s",
                    health != nullptr ? health->MaxHealth() : 0.0f,
                    damageable != nullptr && damageable->IsInvulnerable() ? "yes" : "no",
                    player->isNeedRotateOnNearUnitOnMovement ? "yes" : "no");
        if (fist != nullptr)
            lines_.Line("  player's fist: walk %.2f, attack %.2f, aim %.2f", fist->WalkRadius(), fist->AttackRadius(),
                        fist->AimRadius());
    }

    // Writes each location followed by its levels, with whether each is open, the accompanying
    // description and the key of the level after it.
    void PrintLocations() {
        for (const WorldMap::LevelLocationsInfo& location :
             WorldMap::LevelLocationsDataHandler::LevelLocationsInfos()) {
            lines_.Line("location %s", boost::describe::enum_to_string(location.locationType, "unknown"));
            for (const Level::LevelInfo& info : location.levelsInfos.levels) {
                // Declared inside the loop so that one level's description cannot carry over to
                // the next.
                std::string description;
                // Fills description as well as returning the state. It has its own statement
                // because the order in which a call's arguments are evaluated is not fixed, and
                // the line below could otherwise read the text too early.
                const bool opened = Level::LevelsOpeningController::IsLevelOpened(info.LevelKey(), description);
                const std::string next = Level::LevelsOpeningController::GetNextLevelKey(info.LevelKey());
                lines_.Line("  %s %s \"%s\", next \"%s\"", info.LevelKey().c_str(), opened ? "open" : "closed",
                            OneLine(description).c_str(), next.c_str());
            }
        }
    }

    ScenarioLines& lines_;
    // True until the first level creation has been handled.
    bool isFirstCreation_ = true;
    Engine::Subscription loaded_;
    Engine::Subscription shown_;
    Engine::Subscription splashHidden_;
    Engine::Subscription created_;
    Engine::Subscription opened_;
    Engine::Subscription canUpdate_;
    Engine::Subscription windowShowed_;
    Engine::Subscription windowHided_;
    Engine::Subscription paused_;
    Engine::Subscription exited_;
    Engine::Subscription exitedToMap_;
    // The number AddHook returned, needed by Stop to remove the hook; -1 until then.
    int afterPause_ = -1;
    // Key of the level created last. It is kept apart from level_ so that the store can be looked
    // up without touching the level object.
    std::string levelKey_;
    // Name of the moment waiting to be printed; empty means none.
    std::string pendingMoment_;
    Engine::Ref<Level::Level> level_;
    // Subscriptions to the followed level and its presets; clearing the vector ends them together.
    std::vector<Engine::Subscription> levelEvents_;
};

}  // namespace

// Passes no LevelRun, so the route or script is chosen from the arguments and the player's saved
// state.
int RunLevelScenario(std::uint32_t seed, std::FILE* out, const std::string& inputFile, LevelScenarioRoute routeKind) {
    return RunLevel(seed, out, inputFile, routeKind, nullptr);
}

// The caller's run object supplies the goals and callbacks and receives the results, so the
// returned code is not used.
void RunLevelRoute(std::uint32_t seed, std::FILE* out, LevelRun& run) {
    RunLevel(seed, out, {}, LevelScenarioRoute::Main, &run);
}

namespace {

// With a run object, the caller defines the route and the frame callbacks; with null, the function
// chooses for itself. The clock source, random state and object pool it sets are shared by the
// process, so two runs must not overlap.
int RunLevel(std::uint32_t seed, std::FILE* out, const std::string& inputFile, LevelScenarioRoute routeKind,
             LevelRun* run) {
    // Declared before the lines object and the camera listener, which both receive it, so that it
    // outlives them.
    int frame = 0;
    ScenarioLines lines(out, frame);
    if (run != nullptr && run->onLine) lines.SetListener(run->onLine);
    auto clock = run != nullptr ? std::make_shared<Engine::ManualClock>(run->clockStart)
                                : std::make_shared<Engine::ManualClock>();
    // Ownership is shared: the clock service reads this object while the loop below keeps
    // advancing it. It is installed before the start hooks so that start-up already reads the
    // manual time.
    Engine::Clock::SetSource(clock);
    // The shared source, the seeded sequences and the object pools start
    // anew, whatever ran before this run in the process.
    Engine::Random::InitState(seed);
    Core::RandomSeedsHolder::Clear();
    Engine::ObjectPool::Clear();
    // A new player's run without a script of its own follows the route: the
    // crate visit, shop_01's script to the map, the map visit, the zone
    // walk, the return to the map with the auto loot, and the levels entered
    // again. A player who starts on the base plays shop_01's script there.
    LevelRoute route(lines);
    // A supplied run follows its route wherever the player stands. Otherwise a route needs both an
    // empty input file and a player who is not on the base; failing either, the input script is
    // played.
    const bool followsRoute = run != nullptr || (inputFile.empty() && !Level::LevelToLoadSaveData::IsOnBase());
    // A player who starts in shop_01's cellar follows the way back to its
    // lost backpack instead.
    const bool isBackpackRun = run == nullptr && followsRoute && IsBackpackRunStart();
    if (run != nullptr) {
        // Set before the caller adds its goals, so the rule is in force from the first one.
        route.StopAtMiss();
        // The story packs choice is tested before the backpack one, so it decides the route even
        // when the player's state would start a backpack run.
        run->addRoute(route);
    } else if (followsRoute && routeKind == LevelScenarioRoute::StoryPacks) {
        AddStoryPacksVisit(route);
    } else if (isBackpackRun) {
        AddBackpackRoute(route);
    } else if (followsRoute) {
        // Goals are added in the order they are to be played, so moving a call changes the course
        // of the run.
        AddCrateVisit(route);
        AddCheckPointVisit(route);
        AddStockRoomVisit(route);
        AddShopRoute(route);
        AddTemporaryLocationWindowClose(route);
        AddMapVisit(route);
        AddHospitalZoneWalk(route);
        AddTemporaryLocationWindowClose(route);
        AddMapReturn(route);
        AddRevisits(route);
    } else {
        // A given file takes precedence over the built-in text, whether or not the player is on
        // the base.
        Engine::InputScript::Play(inputFile.empty()
                                      ? Engine::InputScript::Parse(LevelScenarioScript(), "level scenario")
                                      : Engine::InputScript::Load(inputFile));
    }
    // The transcript and the listeners below are created before the start hooks and the first
    // scene load, or the earliest events would be missed. The listener variables are not read
    // again: they keep their objects alive until the function returns.
    LevelTranscript transcript(lines);
    const std::unique_ptr<LevelCameraLines> cameraLines = WatchLevelCamera(lines, frame);
    const std::unique_ptr<LevelObjectsLines> objectsLines = WatchLevelObjects(lines);
    const std::unique_ptr<LevelCratesLines> cratesLines = WatchLevelCrates(lines);
    const std::unique_ptr<LevelCheckPointsLines> checkPointsLines = WatchLevelCheckPoints(lines);
    const std::unique_ptr<BaseLevelLines> baseLines = WatchBaseLevel(lines);
    const std::unique_ptr<LevelWavesLines> wavesLines = WatchLevelWaves(lines);
    const std::unique_ptr<LevelZonesLines> zonesLines = WatchLevelZones(lines);
    const std::unique_ptr<MapLines> mapLines = WatchMap(lines);
    const std::unique_ptr<MapEnergyLines> energyLines = WatchMapEnergy(lines);
    // Null for other routes, which then get no story pack lines.
    const std::unique_ptr<StoryPacksLines> storyPacksLines =
        routeKind == LevelScenarioRoute::StoryPacks ? WatchStoryPacks(lines) : nullptr;
    const std::unique_ptr<LevelLocksLines> locksLines = WatchLevelLocks(lines);
    const std::unique_ptr<LevelRevisitsLines> revisitsLines = WatchRevisits(lines);
    const std::unique_ptr<FogAndTimedLocationsLines> fogLines = WatchMapFog(lines);
    const std::unique_ptr<FogAndTimedLocationsLines> temporaryLines = WatchTemporaryLocations(lines);
    const std::unique_ptr<BackpackLines> backpackLines = isBackpackRun ? WatchBackpack(lines) : nullptr;
    RunStartHooks();
    Engine::SceneManager::LoadScene(0);
    // The returned manager is discarded; the call is made for its effect alone.
    Core::UpdateManager::Instance();
    const Engine::TimeSpan step = Engine::TimeSpan::FromSeconds(ScenarioLines::kFrame);
    // Upper bounds of 108,000, 19,800 or 4,200 frames, for a caller's run, the scenario's route
    // and an input script in that order.
    const int frames = run != nullptr ? kMaxRunFrames : followsRoute ? kMaxRouteFrames : kScriptFrames;
    // A run of its own route ends at its last goal or its miss, or when the
    // device quits; the level scenario's route runs two seconds more.
    int tail = run != nullptr ? 0 : kRouteTailFrames;
    // The tail is counted down only once the route is done, because the tests stop at the first
    // true one. Starting at 120 it allows 120 more passes; starting at 0 it ends the loop at once.
    // A script run does not consult the route and goes on to its frame bound unless the device
    // quits.
    for (int i = 0; i < frames && (!followsRoute || !route.IsDone() || tail-- > 0); ++i) {
        // The route acts before the step, so what it does is in place for the frame about to run.
        if (followsRoute) route.Frame();
        if (run != nullptr && run->eachFrame) run->eachFrame(route);
        lines.Step(1);
        // The clock moves by one frame's length per pass, independent of real time, so the run's
        // speed on the machine does not alter game time.
        clock->Advance(step);
        transcript.EachFrame();
        transcript.EachSecond(frame);
        // Tested after the transcript's calls, so a store moment from the quitting frame is still
        // printed.
        if (Engine::Application::isQuitting()) break;
        // An unset callback lets the run continue; one that returns false ends it after this
        // frame.
        if (run != nullptr && run->afterFrame && !run->afterFrame()) break;
    }
    transcript.Stop();
    if (run != nullptr) {
        // The results are stored before the game is torn down, since the route and the clock are
        // still as the last frame left them.
        run->missedGoal = route.MissedGoal();
        run->clockEnd = Engine::DateTime(clock->UtcNowTicks(), Engine::DateTimeKind::Utc);
        lines.Line("end, the clock at %s", run->clockEnd.ToIsoString().c_str());
    } else {
        lines.Line("end");
    }
    // Closed ahead of the teardown, so the end line written above finishes the transcript.
    lines.Close();
    // The game ends on the scenario's folder, in the platform's teardown
    // order: the routines and tweens, the scenes' objects, then the
    // application container, whose objects store their last values (the
    // exit time) while the folder is still the scenario's.
    Engine::Scheduler::Reset();
    Engine::Tweens::Reset();
    Engine::World::Reset();
    Engine::DI::ProjectContext::Dispose();
    // The result is 0 however the loop ended; a missed goal is reported through the run object
    // instead.
    return 0;
}

}  // namespace

}  // namespace Game
