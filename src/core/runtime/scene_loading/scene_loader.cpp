/*
 * Changes the game's scene behind a loading window, or without one, and raises the events that
 * report how far the change has come. LoadScene claims the status, locks the update loop and shows
 * a window, whose callbacks drive the rest: StartLoads once it has shown, the unlock and the
 * loaded event once loading is complete, FinishChange once it has hidden. LoadSceneWithoutScreen
 * runs a change as one coroutine and is the fallback when no window can be made. The shared status
 * admits one change at a time, so it must return to VisualHidden at the end of each.
 */
#include "core/runtime/scene_loading/scene_loader.hpp"

#include <stdexcept>

#include "core/extensions/string_extensions.hpp"
#include "core/input/touch_manager.hpp"
#include "core/runtime/scene_loading/loading_controller.hpp"
#include "core/scene_loading/load_first_scene_controller.hpp"
#include "core/scene_loading/splash_screen_events.hpp"
#include "core/update/update_manager.hpp"
#include "level/base_level_manager.hpp"
#include "missions/missions_manager.hpp"
#include "missions/model/mission_chapter_list.hpp"
#include "persistence/analytic_manager/analytic_manager.hpp"
#include "persistence/api/api_service.hpp"
#include "persistence/model/level_savings.hpp"
#include "persistence/remote/ab_test_controller.hpp"
#include "persistence/saving/save_manager.hpp"
#include "platform/log/log.hpp"
#include "platform/resources/resources.hpp"
#include "platform/scene/async_operation.hpp"
#include "platform/time/stopwatch.hpp"
#include "platform/util/static_reset.hpp"
#include "progression/model/cartoon_remote_config.hpp"
#include "world_map/model/level_locations_data.hpp"
#include "world_map/model/loading_hints_data.hpp"

namespace Core {
namespace {

// The update-loop lock of every scene change.
const char kLockUpdateId = 0;

// The status runs from VisualHidden to SceneNotLoaded, SceneLoaded and back to VisualHidden. A
// windowless change and a failed load skip SceneLoaded.
struct LoaderState {
    Engine::Event<SceneType> newSceneShowed;
    Engine::Event<SceneType> newSceneStartLoading;
    Engine::Event<SceneType> newSceneLoaded;
    bool isLoaderFirstLaunched = false;
    Core::CurrentLoadingStatus status = Core::CurrentLoadingStatus::VisualHidden;
    // A windowless change made because the loading window could not be.
    Engine::Task<void> fallback;
};

// Built on first use. The second static registers the reset once, after the state it refers to
// exists; the reset also cancels a fallback change that is still waiting.
LoaderState& State() {
    static LoaderState state;
    static const bool registered = Engine::StaticReset::Register([] {
        state.newSceneShowed.Clear();
        state.newSceneStartLoading.Clear();
        state.newSceneLoaded.Clear();
        state.isLoaderFirstLaunched = false;
        state.status = Core::CurrentLoadingStatus::VisualHidden;
        state.fallback.Cancel();
        state.fallback = {};
    });
    (void)registered;
    return state;
}

// The address of kLockUpdateId is the key of the lock, so Unlock must pass the same one. Changes
// with and without a window share it.
void Lock() {
    Engine::Log::Info("SceneLoader: update loop locked");
    UpdateManager::Instance()->LockUpdate(&kLockUpdateId);
}
void Unlock() {
    Engine::Log::Info("SceneLoader: update loop unlocked");
    UpdateManager::Instance()->UnlockUpdate(&kLockUpdateId);
}

std::string Name(SceneType type) { return std::string(Engine::EnumName(type)); }

// The three scene events, each logged as it is raised.
void RaiseStartLoading(SceneType type) {
    Engine::Log::Info("SceneLoader: OnNewSceneStartLoading " + Name(type));
    SceneLoader::OnNewSceneStartLoading().Raise(type);
}
void RaiseLoaded(SceneType type) {
    Engine::Log::Info("SceneLoader: OnNewSceneLoaded " + Name(type));
    SceneLoader::OnNewSceneLoaded().Raise(type);
}
void RaiseShowed(SceneType type) {
    Engine::Log::Info("SceneLoader: OnNewSceneShowed " + Name(type));
    SceneLoader::OnNewSceneShowed().Raise(type);
}

// The saved flag of the level to load: the player was last on the base.
bool IsOnBase() { return Persistence::SaveManager::LevelSavings().LevelToLoadSaveData().isOnBase; }

// The remote switch of the intro cartoon, unless it was played to its end.
bool IsCartoonToShow() {
    // Without a remote config there is no cartoon.
    const auto cartoon = Persistence::AbTestController::CartoonRemoteConfig();
    return cartoon && cartoon->isCartoonEnabled && !Persistence::SaveManager::LevelSavings().IsCartoonEnded();
}

// Runs once, as it removes itself first. Initialize has already chosen the base or the game scene;
// only a cartoon that is due replaces that choice.
void OnNuvoKitFetched() {
    SplashScreenEvents::OnNuvoKitFetched().Remove(&OnNuvoKitFetched);
    if (IsCartoonToShow()) LoadFirstSceneController::SetFirstSceneIndex(SceneLoader::CARTOON_SCENE_INDEX);
}

// Raises the loaded event for whichever scene is active when the splash ends. It removes itself
// first, so a later raise of the splash event does not report a scene again.
void OnSplashEndLoading() {
    SplashScreenEvents::OnSplashEndLoading().Remove(&OnSplashEndLoading);
    RaiseLoaded(SceneLoader::GetCurrentScene());
}

// The checks before a change: a change running now, or a scene type without
// a scene, refuse it; false then (one line logged).
bool CanStartSceneChange(SceneType sceneType) {
    // SceneLoaded refuses as well: the window still covers the screen then, and its FinishChange
    // would reset the status under a second change.
    const Core::CurrentLoadingStatus status = State().status;
    if (status == Core::CurrentLoadingStatus::SceneNotLoaded || status == Core::CurrentLoadingStatus::SceneLoaded) {
        Engine::Log::Warning("SceneLoader: a scene change is running; the change to " +
                             std::string(Engine::EnumName(sceneType)) + " is refused");
        return false;
    }
    if (!SceneLoader::SceneIndex(sceneType)) {
        Engine::Log::Error("SceneLoader: the scene type " + std::to_string(static_cast<int>(sceneType)) +
                           " has no scene");
        return false;
    }
    return true;
}

// The current level's key; empty when the scene has no level manager or it
// has no level.
std::string CurrentLevelKey() {
    if (!Level::BaseLevelManager::IsInstanceExist()) return {};
    const Level::Level* level = Level::BaseLevelManager::Instance()->CurrentLevel();
    return level != nullptr ? level->levelKey : std::string();
}

// What the hint window shows: the saved current location and a hint.
void FillHintWindowContent(LocationInfo& location, HintInfo& hint) {
    // Whatever is not found leaves its fields as they were. An empty difficulty name makes the
    // hint window hide both difficulty texts.
    const WorldMap::LocationType current = Persistence::SaveManager::LevelSavings().CurrentLocation();
    if (const WorldMap::LocationInfo* info = WorldMap::LevelLocationsData::GetLocationInfo(current)) {
        location.locationName = info->LocationNameUpper();
        location.locationSprite = info->locationImage;
    }
    if (const WorldMap::LocationDifficultyInfo* difficulty =
            WorldMap::LevelLocationsData::GetLocationDifficultyInfo(current)) {
        location.locationDifficulty = difficulty->difficultyName;
        location.locationDifficultyColor = difficulty->difficultyMainColor;
    }
    const WorldMap::LoadingHintsData* hints = WorldMap::LoadingHintsData::Instance();
    if (hints == nullptr) return;
    const Missions::MissionChapterInfo* chapter = Missions::MissionsManager::CurrentChapterInfo();
    // The chapter's own hint comes first; a random one is taken only when there is no chapter or
    // its key is empty. A key that finds nothing leaves the hint empty, with no random one in its
    // place.
    const WorldMap::HintInfo* entry = chapter != nullptr && !chapter->hintInfoKey.key.empty()
                                          ? hints->GetHintInfoByKey(chapter->hintInfoKey.key)
                                          : hints->GetRandomHintInfo();
    if (entry == nullptr || !entry->hint) return;
    hint.icon = entry->hint->Icon();
    hint.title = entry->hint->Title();
    hint.description = entry->hint->Description();
}

bool IsLevelScene(SceneType type) { return type == SceneType::Game || type == SceneType::PlayerBase; }

// One change with a window: what its callbacks share.
struct Change {
    SceneType target = SceneType::None;
    int targetIndex = 0;
    Engine::Scene toUnload;
    std::string origin;
    // loadAndUnload runs from the window being shown to the end of the load, summary from just
    // before the window is asked for until it has hidden. A load of 500 ms under a window with a 2
    // s minimum gives about 500 for the first and at least about 2000 for the second.
    Engine::Stopwatch loadAndUnload;
    Engine::Stopwatch summary;
    std::shared_ptr<LoadingOperation> operation;
    Engine::Subscription loaded;
    // Set by the load's callback and read by the two later steps, which then release the game but
    // raise no loaded or shown event and track nothing.
    bool failed = false;
};

// The window has shown: the old scene is unloaded and the new one loaded.
void StartLoads(const std::shared_ptr<Change>& change) {
    change->loadAndUnload.Start();
    // The scene was noted when the change began and may have been unloaded while the window was
    // appearing.
    if (change->toUnload.isLoaded()) Engine::SceneManager::UnloadSceneAsync(change->toUnload);
    std::shared_ptr<Engine::AsyncOperation> load =
        Engine::SceneManager::LoadSceneAsync(change->targetIndex, Engine::LoadSceneMode::Single);
    // The window has followed this operation since it was shown; from here on the real load feeds
    // it.
    change->operation->ConnectAsyncOperation(load);
    // The change holds the subscription and the load holds the event, so a callback owning either
    // would help keep itself alive. The window's callbacks own the change meanwhile.
    std::weak_ptr<Change> weak = change;
    change->loaded = load->completed().Subscribe([weak, load = std::weak_ptr<Engine::AsyncOperation>(load)] {
        const std::shared_ptr<Change> c = weak.lock();
        const std::shared_ptr<Engine::AsyncOperation> op = load.lock();
        if (!c || !op) return;
        c->loadAndUnload.Stop();
        if (op->failed()) {
            c->failed = true;
            Engine::Log::Error("SceneLoader: the scene " + std::string(Engine::EnumName(c->target)) +
                               " could not be loaded: " + op->error());
            return;
        }
        // GetCurrentScene reads the active scene, so the new one has to be active before listeners
        // of the later events ask for it.
        Engine::SceneManager::SetActiveScene(Engine::SceneManager::GetSceneByBuildIndex(c->targetIndex));
        Engine::Resources::UnloadUnusedAssets();
        State().status = Core::CurrentLoadingStatus::SceneLoaded;
    });
}

// The window has hidden: the change is over.
void FinishChange(const std::shared_ptr<Change>& change) {
    // Reset before the shown event, so that a listener may start the next change from inside it.
    // Status and touch input are restored after a failed load too.
    State().status = Core::CurrentLoadingStatus::VisualHidden;
    change->summary.Stop();
    TouchManager::ForceEnableInput();
    if (change->failed) return;
    RaiseShowed(change->target);
    // Read only now, because the level key comes from the level manager of the new scene. Scenes
    // without levels, such as the map, report the snake-case name of their type.
    const std::string destination = IsLevelScene(change->target)
                                        ? CurrentLevelKey()
                                        : FyrnCommon::Extensions::StringExtensions::ToSnakeCase(change->target);
    Persistence::AnalyticManager::TrackLocationChange(change->origin, destination,
                                                      static_cast<int>(change->loadAndUnload.ElapsedMilliseconds()),
                                                      static_cast<int>(change->summary.ElapsedMilliseconds()));
}

}  // namespace

Engine::Event<SceneType>& SceneLoader::OnNewSceneShowed() { return State().newSceneShowed; }
Engine::Event<SceneType>& SceneLoader::OnNewSceneStartLoading() { return State().newSceneStartLoading; }
Engine::Event<SceneType>& SceneLoader::OnNewSceneLoaded() { return State().newSceneLoaded; }

bool SceneLoader::IsLoaderFirstLaunched() { return State().isLoaderFirstLaunched; }
Core::CurrentLoadingStatus SceneLoader::CurrentLoadingStatus() { return State().status; }

void SceneLoader::Initialize() {
    State().isLoaderFirstLaunched = false;
    // Followed once each; a second start-up does not follow twice.
    SplashScreenEvents::OnNuvoKitFetched().Remove(&OnNuvoKitFetched);
    SplashScreenEvents::OnSplashEndLoading().Remove(&OnSplashEndLoading);
    SplashScreenEvents::OnNuvoKitFetched().Add(&OnNuvoKitFetched);
    SplashScreenEvents::OnSplashEndLoading().Add(&OnSplashEndLoading);
    // The default choice, from the saved flag; OnNuvoKitFetched may still replace it with the
    // cartoon.
    LoadFirstSceneController::SetFirstSceneIndex(IsOnBase() ? BASE_SCENE_INDEX : GAME_SCENE_INDEX);
}

std::optional<int> SceneLoader::SceneIndex(SceneType sceneType) {
    // None and values outside the enum fall through to an empty result, which CanStartSceneChange
    // turns into a refusal.
    switch (sceneType) {
        case SceneType::Game:
            return GAME_SCENE_INDEX;
        case SceneType::Map:
            return MAP_SCENE_INDEX;
        case SceneType::PlayerBase:
            return BASE_SCENE_INDEX;
        case SceneType::Cartoon:
            return CARTOON_SCENE_INDEX;
        case SceneType::None:
            break;
    }
    return std::nullopt;
}

SceneType SceneLoader::GetSceneType(Engine::Scene scene) {
    const int index = scene.buildIndex();
    // Searches through SceneIndex, so the two directions cannot disagree. A new scene type has to
    // be added to this list as well as to the switch, or its scene is reported as None.
    for (SceneType type : {SceneType::Game, SceneType::Map, SceneType::PlayerBase, SceneType::Cartoon})
        if (SceneIndex(type) == index) return type;
    return SceneType::None;
}

SceneType SceneLoader::GetCurrentScene() { return GetSceneType(Engine::SceneManager::GetActiveScene()); }

void SceneLoader::LoadScene(SceneType sceneType, LoadingViewType loadingViewType) {
    // Checked before anything is claimed: ShowLoading throws for such a type, and by then the
    // status would be taken and the update loop locked.
    if (loadingViewType != LoadingViewType::Hint && loadingViewType != LoadingViewType::Fade) {
        Engine::Log::Error("SceneLoader: the loading view type " + std::to_string(static_cast<int>(loadingViewType)) +
                           " has no window; the change to " + std::string(Engine::EnumName(sceneType)) + " is refused");
        return;
    }
    if (!CanStartSceneChange(sceneType)) return;
    LoaderState& s = State();
    // Claimed before the interstitial and the window, so a scene change asked for while they start
    // is refused.
    s.status = Core::CurrentLoadingStatus::SceneNotLoaded;
    s.isLoaderFirstLaunched = true;
    if (Persistence::ApiService* api = Persistence::ApiService::Instance())
        api->ShowInterstitial(IsLevelScene(sceneType) ? GO_TO_LOCATION_PLACEMENT : GO_TO_MAP_PLACEMENT);

    auto change = std::make_shared<Change>();
    change->target = sceneType;
    // Has a value here, since CanStartSceneChange refuses types without an index.
    change->targetIndex = *SceneIndex(sceneType);
    change->toUnload = Engine::SceneManager::GetActiveScene();
    change->operation = std::make_shared<LoadingOperation>();
    std::shared_ptr<BaseLoadingWindowInfo> info;
    if (loadingViewType == LoadingViewType::Hint) {
        auto hint = std::make_shared<HintLoadingWindowInfo>();
        FillHintWindowContent(hint->locationInfo, hint->hintInfo);
        info = hint;
    } else {
        info = std::make_shared<FadeLoadingWindowInfo>();
    }
    // Not connected to a load yet; the window can follow it from the start, and StartLoads
    // connects it once the window covers the old scene.
    info->loadingOperation = change->operation;
    Lock();

    const SceneType current = GetCurrentScene();
    if (IsLevelScene(current)) {
        // The origin is taken while the old scene and its level manager still exist. A level scene
        // without a level key reports FROM_START.
        change->origin = CurrentLevelKey();
        if (change->origin.empty()) change->origin = FROM_START;
    } else {
        change->origin = FyrnCommon::Extensions::StringExtensions::ToSnakeCase(current);
    }
    change->summary.Start();

    // The old scene is left alone until the window has shown, so the player does not see it go. A
    // callback already set on the info runs first.
    info->onShowed = [change, previous = std::move(info->onShowed)](UI::BaseWindow* window) {
        if (previous) previous(window);
        StartLoads(change);
    };
    info->onHided = [change, previous = std::move(info->onHided)](UI::BaseWindow* window, bool destroyed) {
        if (previous) previous(window, destroyed);
        FinishChange(change);
    };
    // Runs when the window judges the loading complete, which takes both the operation's progress
    // and the minimum time. The unlock comes first, so listeners of the loaded event no longer
    // find this lock held, and it is done after a failed load too.
    const bool shown = LoadingController::Instance()->ShowLoading(loadingViewType, info, [change] {
        Unlock();
        if (!change->failed) RaiseLoaded(change->target);
    });
    if (!shown) {
        // No window could be made: the change goes on without one.
        Unlock();
        // The fallback makes the same check and takes the same lock, so both must be given back
        // first; with the status still at SceneNotLoaded it would refuse itself. The task is kept
        // in the state so that a static reset can cancel it.
        s.status = Core::CurrentLoadingStatus::VisualHidden;
        s.fallback = LoadSceneWithoutScreen(sceneType);
        return;
    }
    // Raised only when a window was made; the fallback raises its own start event.
    RaiseStartLoading(sceneType);
}

void SceneLoader::ReloadGame() {
    // Uses the same saved flag as Initialize, so a reload and a fresh start choose alike between
    // base and game.
    LoadScene(IsOnBase() ? SceneType::PlayerBase : SceneType::Game, LoadingViewType::Hint);
    TouchManager::ForceEnableInput();
}

Engine::Task<void> SceneLoader::LoadSceneWithoutScreen(SceneType sceneType) {
    if (!CanStartSceneChange(sceneType)) co_return;
    // No co_await stands between the check and this claim, so no other main-thread change can slip
    // in.
    State().status = Core::CurrentLoadingStatus::SceneNotLoaded;
    Lock();
    std::shared_ptr<Engine::AsyncOperation> unload =
        Engine::SceneManager::UnloadSceneAsync(Engine::SceneManager::GetActiveScene());
    // The lambdas take the operations by address: a shared_ptr captured in
    // a co_await expression is released twice by this compiler.
    const Engine::AsyncOperation* unloading = unload.get();
    co_await Engine::WaitUntil([unloading] { return unloading->isDone(); });
    // Comes after the old scene is gone, unlike in LoadScene, where it follows the call that shows
    // the window.
    RaiseStartLoading(sceneType);
    std::shared_ptr<Engine::AsyncOperation> load =
        Engine::SceneManager::LoadSceneAsync(*SceneIndex(sceneType), Engine::LoadSceneMode::Single);
    // The raw pointer stays valid through the wait because the shared pointer above lives in the
    // coroutine's frame.
    const Engine::AsyncOperation* loading = load.get();
    co_await Engine::WaitUntil([loading] { return loading->isDone(); });
    // Lock, status and touch input are given back before the result is looked at, so a failed load
    // does not leave the game blocked. It also lets a listener of the events below start another
    // change.
    Unlock();
    State().status = Core::CurrentLoadingStatus::VisualHidden;
    TouchManager::ForceEnableInput();
    if (load->failed()) {
        Engine::Log::Error("SceneLoader: the scene " + std::string(Engine::EnumName(sceneType)) +
                           " could not be loaded");
        co_return;
    }
    RaiseLoaded(sceneType);
    RaiseShowed(sceneType);
}

Engine::Task<void> SceneLoader::LoadMapSceneByStart() {
    co_await LoadSceneWithoutScreen(SceneType::Map);
    // Needed for a refused change, which returns before LoadSceneWithoutScreen reaches its own
    // release of touch input.
    TouchManager::ForceEnableInput();
}

}  // namespace Core
