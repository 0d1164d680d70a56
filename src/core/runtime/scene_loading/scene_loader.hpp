#pragma once
// SceneLoader: every change of scene after the splash.
//
// LoadScene(scene, view) covers the change with a loading window (the hint
// window with the destination and a gameplay hint, or a plain fade), asks
// the SDK for an interstitial, locks the update loop while the new scene
// loads (the single load replaces the old scene as it activates), measures
// the change for analytics and raises, in this order, OnNewSceneStartLoading
// (at once), OnNewSceneLoaded (the window judged the loading complete and
// begins to hide; updates run again) and OnNewSceneShowed (the window has
// hidden). A window with no hide animation and no hide delay hides inside
// its hide call, so then OnNewSceneShowed and the analytics come before
// OnNewSceneLoaded.
//
// LoadSceneWithoutScreen changes scene with no window, ad or analytics:
// the old scene is unloaded, then OnNewSceneStartLoading is raised and the
// new scene loaded; OnNewSceneLoaded and OnNewSceneShowed follow one after
// the other in the frame it is loaded.
//
// A change asked for while one is running is refused with a warning (it
// would start a second window, unload and load); every completed change
// forces the touch gate open; an
// unknown scene type or view type is an error logged before anything is
// locked or changed; and a scene that cannot be loaded (its file is bad)
// ends the change with one error: the loop is unlocked, the window hides
// and the touch gate opens, and neither OnNewSceneLoaded nor
// OnNewSceneShowed is raised nor the change reported. When the loading
// controller has no template for the view, the change is made without a
// window (one error logged).
//
// Initialize (a start hook) chooses the first scene (LoadFirstSceneController)
// and follows the splash: when the SDK's configuration arrives the intro
// cartoon may be chosen, and when the splash ends OnNewSceneLoaded is raised
// for the first scene.
//
// What it reads of the game: whether the player was last on the base and
// whether the intro cartoon is to be shown (the saved level to load and
// cartoon flag of the level savings, the remote cartoon switch of
// AbTestController); the current level's key for the analytics (the scene's
// level manager's current level; empty without one); and what the hint
// window shows: the saved current location's name, picture and difficulty
// (the location catalogue; an empty text and white without a difficulty)
// and the hint of the current story chapter's hint key, else a random hint
// (the loading hints; none without them).
#include <memory>
#include <optional>
#include <string>

#include "core/scene_loading/current_loading_status.hpp"
#include "core/scene_loading/loading_view_type.hpp"
#include "core/scene_loading/scene_type.hpp"
#include "platform/async/task.hpp"
#include "platform/events/event.hpp"
#include "platform/scene/scene.hpp"

namespace Core {

class SceneLoader {
public:
    static constexpr int MAP_SCENE_INDEX = 1;
    static constexpr int GAME_SCENE_INDEX = 2;
    static constexpr int BASE_SCENE_INDEX = 3;
    static constexpr int CARTOON_SCENE_INDEX = 4;
    static constexpr const char* GO_TO_LOCATION_PLACEMENT = "ad_interstitial_go_to_location";
    static constexpr const char* GO_TO_MAP_PLACEMENT = "ad_interstitial_go_to_map";
    static constexpr const char* FROM_START = "from_start";

    static Engine::Event<SceneType>& OnNewSceneShowed();
    static Engine::Event<SceneType>& OnNewSceneStartLoading();
    static Engine::Event<SceneType>& OnNewSceneLoaded();

    // False from Initialize until the first LoadScene of the run.
    static bool IsLoaderFirstLaunched();
    static Core::CurrentLoadingStatus CurrentLoadingStatus();

    static void Initialize();
    static void LoadScene(SceneType sceneType, LoadingViewType loadingViewType);
    static Engine::Task<void> LoadSceneWithoutScreen(SceneType sceneType);
    // The map without a window, then the touch gate forced open.
    static Engine::Task<void> LoadMapSceneByStart();
    // The base when the player was last on it, else the game level, with the
    // hint window; then the touch gate forced open.
    static void ReloadGame();

    // The build index of a scene type; none for None and unknown values.
    static std::optional<int> SceneIndex(SceneType sceneType);
    // The type whose build index is the scene's; None (the boot scene) when
    // there is none.
    static SceneType GetSceneType(Engine::Scene scene);
    static SceneType GetCurrentScene();
    static bool IsCurrentBaseScene() { return GetCurrentScene() == SceneType::PlayerBase; }
    static bool IsCurrentMapScene() { return GetCurrentScene() == SceneType::Map; }
    static bool IsCurrentSceneLoading() { return CurrentLoadingStatus() == Core::CurrentLoadingStatus::SceneNotLoaded; }
};

}  // namespace Core
