#pragma once
// MapFogController: the fog of the world map, in the fog version of the map
// model (with "map_fog_remote_info"'s fog logic on).
//
// Initialize (when the model is placed, before the holders are set up):
// the fog renderer's object is active only with the logic on; with it on,
// the fog level last shown ("previous_map_fog_level") and the level reached
// ("map_fog_level") are taken, each held within the remote list (a list
// without levels switches the logic off, with one error line); the fog
// material gets the radii of the level last shown; the locations of levels 0
// to it are uncovered. A level reached above the one shown is a rise: the
// mission announcer's hints and the map camera's moves and show breaks are
// off until the rise is over.
//
// The rise plays once, when the map scene is shown (SceneLoader's
// OnNewSceneShowed), at once without a non-overlay window open, else at the
// first hidden window after which none is open: the rise camera goes to the
// level's place; the markers of every map holder rise to the level's marker
// height over the blend from any camera to the rise camera (its curve); the
// camera shows the rise and, arrived, starts the fog's radii animation (its
// sound with it) and, after delayToShowLocationsUi, shows the markers of the
// newly uncovered locations; when the hold ends the markers go back to their
// height over the blend back; once the camera is back the camera's moves,
// its show breaks and the hints are on again and the announcer is asked for
// its automatic hint. The level reached is stored as the level shown.
//
// GetSpawnTemporaryLocationsPoints: the time-limited locations' points of
// fog levels 0 to the level shown (levels beyond the list add none), in
// level order.
//
// Destroyed, it stops listening, kills its animations and switches the
// hints (and the camera's moves) back on.
#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "core/custom_types/min_max_type.hpp"
#include "core/sound/sound_key.hpp"
#include "platform/di/container.hpp"
#include "platform/events/event.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/tween/tween.hpp"
#include "ui/model/tween_animation_info.hpp"
#include "world_map/model/map_fog_remote_info.hpp"
#include "world_map/model/spawn_points.hpp"
#include "world_map/model/vocabulary/location_type.hpp"

namespace Engine {
class Material;
class Renderer;
namespace CameraRig {
class VirtualCamera;
}
}  // namespace Engine

namespace FyrnCommon::SoundManager {
class SoundManager;
}

namespace Windows {
class LevelMapElement;
}

namespace WorldMap {

class MapFogController : public Engine::Behaviour, public Engine::DI::IInjectable {
public:
    using Radiuses = FyrnCommon::CustomTypes::MinMaxType::MinMaxValue;
    static constexpr const char* MIN_RADIUS = "_MinRadius";
    static constexpr const char* MAX_RADIUS = "_MaxRadius";

    Engine::Ref<Engine::Renderer> increaseFogRenderer;
    Engine::Ref<Engine::CameraRig::VirtualCamera> fogIncreaseVirtualCamera;
    float fogIncreaseCameraHoldTime = 2;
    float delayToShowLocationsUi = 0.5f;
    UI::TweenAnimationInfo fogIncreaseAnimation;
    FYRNCommon::SoundManager::SoundKey forIncreaseSound;
    std::vector<SpawnPoints> temporaryLocationsSpawnPoints;

    void Construct(FyrnCommon::SoundManager::SoundManager* soundManager);
    void Inject(const Engine::DI::DiContainer& container) override;

    void Initialize();
    std::vector<Engine::Ref<Engine::Transform>> GetSpawnTemporaryLocationsPoints() const;
    void ChangeFogRadiuses(float minRadius, float maxRadius);
    void IncreaseFog();
    void PlayIncreaseFogAnimation(const Radiuses& from, const Radiuses& to, std::function<void()> callback);
    void PlayUiLocationsHeightAnimation(float startHeight, float endHeight, float duration,
                                        std::function<float(float)> curve);

    bool IsIncreaseFogLogic() const { return isIncreaseFogLogic; }
    const std::vector<LocationType>& UnlockedByFogLocations() const { return unlockedByFogLocations; }
    int PreviousLevel() const { return previousLevel; }
    int CurrentLevel() const { return currentLevel; }
    bool IsLevelUpped() const { return isLevelUpped; }
    // The fog material's radii now (0, 0 without a material).
    Radiuses CurrentRadiuses() const;

    BOOST_DESCRIBE_CLASS(MapFogController, (),
                         (increaseFogRenderer, fogIncreaseVirtualCamera, fogIncreaseCameraHoldTime,
                          delayToShowLocationsUi, fogIncreaseAnimation, forIncreaseSound,
                          temporaryLocationsSpawnPoints),
                         (), ())

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ListenToSceneShowed();
    void OnSceneShowed();
    void SetControlsLocked(bool isLocked);
    void EndRise();

    FyrnCommon::SoundManager::SoundManager* soundManager = nullptr;
    bool isIncreaseFogLogic = false;
    Engine::Material* fogMaterial = nullptr;
    std::vector<MapFogLevelData> mapFogLevelDatas;
    std::vector<LocationType> unlockedByFogLocations;
    std::vector<Engine::Ref<Windows::LevelMapElement>> levelMapElements;
    float startLevelMapElementHeight = 0;
    int previousLevel = 0;
    int currentLevel = 0;
    bool isLevelUpped = false;
    bool areControlsLocked = false;
    Engine::Subscription sceneShowed;
    Engine::Subscription windowHided;
    Engine::TweenPtr fogTween;
    Engine::TweenPtr heightTween;
    Engine::TweenPtr showLocationsCall;
    Engine::TweenPtr holdEndCall;
};

}  // namespace WorldMap
