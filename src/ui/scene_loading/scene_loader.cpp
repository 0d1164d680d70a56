/*
 * Runs scene changes as coroutines over one static state, and refuses a change while another is
 * under way. A change passes the checks, locks the update loop, unloads the active scene, loads
 * the new one, then unlocks and raises the loaded and showed events. Start-up takes another path:
 * Initialize picks the first scene from the sources and follows two splash events, whose handlers
 * can replace that choice and announce the first scene.
 */
#include "ui/scene_loading/scene_loader.hpp"

#include "core/input/touch_manager.hpp"
#include "core/scene_loading/load_first_scene_controller.hpp"
#include "core/scene_loading/splash_screen_events.hpp"
#include "core/update/update_manager.hpp"
#include "platform/log/log.hpp"
#include "platform/scene/async_operation.hpp"
#include "platform/util/static_reset.hpp"

namespace Core {
namespace {

// The update-loop lock of every scene change.
const char kLockUpdateId = 0;

struct LoaderState {
    Engine::Event<SceneType> newSceneShowed;
    Engine::Event<SceneType> newSceneStartLoading;
    Engine::Event<SceneType> newSceneLoaded;
    bool isLoaderFirstLaunched = false;
    Core::CurrentLoadingStatus status = Core::CurrentLoadingStatus::VisualHidden;
    SceneLoader::Sources sources;
};

// The reset is registered once, on first use. It drops the listeners and the sources along with
// the status, so after a reset they have to be set again.
LoaderState& State() {
    static LoaderState state;
    static const bool registered = Engine::StaticReset::Register([] {
        state.newSceneShowed.Clear();
        state.newSceneStartLoading.Clear();
        state.newSceneLoaded.Clear();
        state.isLoaderFirstLaunched = false;
        state.status = Core::CurrentLoadingStatus::VisualHidden;
        state.sources = SceneLoader::Sources{};
    });
    (void)registered;
    return state;
}

// A source that is not set counts as false, which makes the game scene the start scene.
bool IsOnBase() { return State().sources.isOnBase && State().sources.isOnBase(); }

// Unfollows itself first, so it runs once per Initialize. A waiting cartoon replaces the index
// that Initialize chose; otherwise that choice stands.
void OnNuvoKitFetched() {
    SplashScreenEvents::OnNuvoKitFetched().Remove(&OnNuvoKitFetched);
    const SceneLoader::Sources& sources = State().sources;
    if (sources.isCartoonToShow && sources.isCartoonToShow())
        LoadFirstSceneController::SetFirstSceneIndex(SceneLoader::CARTOON_SCENE_INDEX);
}

// Raises the loaded event alone, without start-loading or showed. The type is read from the active
// scene and is None when its build index belongs to no scene type.
void OnSplashEndLoading() {
    SplashScreenEvents::OnSplashEndLoading().Remove(&OnSplashEndLoading);
    SceneLoader::OnNewSceneLoaded().Raise(SceneLoader::GetCurrentScene());
}

// The constant's address identifies the lock, not its value, so both calls must pass the same
// object.
void Lock() { UpdateManager::Instance()->LockUpdate(&kLockUpdateId); }
void Unlock() { UpdateManager::Instance()->UnlockUpdate(&kLockUpdateId); }

// The checks before a change: a change running now, or a scene type without
// a scene, refuse it; false then (one line logged).
bool CanStartSceneChange(SceneType sceneType) {
    const Core::CurrentLoadingStatus status = State().status;
    if (status == Core::CurrentLoadingStatus::SceneNotLoaded || status == Core::CurrentLoadingStatus::SceneLoaded) {
        Engine::Log::Warning("SceneLoader: a scene change is running; the change to " +
                             std::string(Engine::EnumName(sceneType)) + " is refused");
        return false;
    }
    // Refusing here is what lets LoadSceneWithoutScreen dereference the index without a test of
    // its own.
    if (!SceneLoader::SceneIndex(sceneType)) {
        Engine::Log::Error("SceneLoader: the scene type " + std::to_string(static_cast<int>(sceneType)) +
                           " has no scene");
        return false;
    }
    return true;
}

}  // namespace

void SceneLoader::SetSources(Sources sources) { State().sources = std::move(sources); }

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
    // The sources are read at this point, so they must be set before Initialize for the base scene
    // to be chosen.
    LoadFirstSceneController::SetFirstSceneIndex(IsOnBase() ? BASE_SCENE_INDEX : GAME_SCENE_INDEX);
}

std::optional<int> SceneLoader::SceneIndex(SceneType sceneType) {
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

// The inverse of SceneIndex. A new scene type has to be added to this list as well as to that
// switch, or its scene is reported as None.
SceneType SceneLoader::GetSceneType(Engine::Scene scene) {
    const int index = scene.buildIndex();
    for (SceneType type : {SceneType::Game, SceneType::Map, SceneType::PlayerBase, SceneType::Cartoon})
        if (SceneIndex(type) == index) return type;
    return SceneType::None;
}

SceneType SceneLoader::GetCurrentScene() { return GetSceneType(Engine::SceneManager::GetActiveScene()); }

Engine::Task<void> SceneLoader::LoadSceneWithoutScreen(SceneType sceneType) {
    if (!CanStartSceneChange(sceneType)) co_return;
    // Set before the first co_await, with no suspension since the check, so a second call made
    // while this one waits is refused.
    State().status = Core::CurrentLoadingStatus::SceneNotLoaded;
    Lock();
    std::shared_ptr<Engine::AsyncOperation> unload =
        Engine::SceneManager::UnloadSceneAsync(Engine::SceneManager::GetActiveScene());
    // The predicate holds its own shared pointer, which keeps the operation alive while it is
    // polled.
    co_await Engine::WaitUntil([unload] { return unload->isDone(); });
    // Raised only once the unload is done, so listeners hear of the new scene after the old one
    // has finished unloading.
    OnNewSceneStartLoading().Raise(sceneType);
    std::shared_ptr<Engine::AsyncOperation> load =
        Engine::SceneManager::LoadSceneAsync(*SceneIndex(sceneType), Engine::LoadSceneMode::Single);
    co_await Engine::WaitUntil([load] { return load->isDone(); });
    // The lock, the status and the input are restored before the failure test, so a failed load
    // still leaves the loader ready for another change. It also comes before the events, so a
    // listener may start the next change from its handler.
    Unlock();
    State().status = Core::CurrentLoadingStatus::VisualHidden;
    TouchManager::ForceEnableInput();
    // On failure neither event below is raised although start-loading was, so a listener cannot
    // count on the events coming in pairs.
    if (load->failed()) {
        Engine::Log::Error("SceneLoader: the scene " + std::string(Engine::EnumName(sceneType)) +
                           " could not be loaded");
        co_return;
    }
    OnNewSceneLoaded().Raise(sceneType);
    // No loading screen has to go away here, so showed follows loaded at once.
    OnNewSceneShowed().Raise(sceneType);
}

Engine::Task<void> SceneLoader::LoadMapSceneByStart() {
    co_await LoadSceneWithoutScreen(SceneType::Map);
    // Also covers a refused change, where LoadSceneWithoutScreen returns before it reaches its own
    // call.
    TouchManager::ForceEnableInput();
}

}  // namespace Core
