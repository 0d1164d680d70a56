/*
 * Draws the map's fog at the level the player last saw and, when a higher level has been reached,
 * plays its retreat once. Initialize reads the remote levels and the savings, sets the fog
 * material and locks the camera controls if a rise is due. The rise waits for the scene to be
 * shown and for blocking windows to close, then IncreaseFog flies a camera while tweens change the
 * fog radii and the marker heights. EndRise gives the controls and hints back, and OnDestroy does
 * the same if the object goes in the middle.
 */
#include "world_map/map/map_fog_controller.hpp"

#include <algorithm>

#include "core/architecture/game_extensions.hpp"
#include "core/logging/custom_debug.hpp"
#include "core/runtime/scene_loading/scene_loader.hpp"
#include "core/sound/sound_manager.hpp"
#include "persistence/remote/ab_test_controller.hpp"
#include "persistence/saving/save_manager.hpp"
#include "platform/camera_rig/camera_blend.hpp"
#include "platform/camera_rig/virtual_camera.hpp"
#include "platform/object/game_object.hpp"
#include "platform/render/material.hpp"
#include "platform/render/renderer.hpp"
#include "platform/tween/value_tween.hpp"
#include "platform/ui/rect_transform.hpp"
#include "progression/mission_announcer_controller.hpp"
#include "ui/windows/window_manager.hpp"
#include "windows/level_map_element.hpp"
#include "world_map/map/level_map_element_holder.hpp"
#include "world_map/map/map_camera_controller.hpp"
#include "world_map/map/map_controller.hpp"
#include "world_map/model/map_fog_savings.hpp"

namespace WorldMap {
namespace {

// Having no window manager counts as having no open window, so the rise is not held up.
bool IsNonOverlayWindowOpen() {
    return UI::WindowManager::IsInstanceExist() && UI::WindowManager::Instance()->IsAnyNonOverlayWindowActive();
}

// Progress is clamped, so the result never leaves the two ends: from 10 to 30, t of 0.25 gives 15
// and t of 1.2 gives 30.
float Lerp(float from, float to, float t) { return from + std::clamp(t, 0.0f, 1.0f) * (to - from); }

}  // namespace

void MapFogController::Construct(FyrnCommon::SoundManager::SoundManager* manager) { soundManager = manager; }

void MapFogController::Inject(const Engine::DI::DiContainer& container) {
    // The sound manager may be null; the rise then plays without sound.
    Construct(container.TryResolve<FyrnCommon::SoundManager::SoundManager>());
}

void MapFogController::Awake() { ListenToSceneShowed(); }

// Called from both Awake and Initialize in either order. The check keeps the second call from
// replacing a live subscription.
void MapFogController::ListenToSceneShowed() {
    if (!sceneShowed.IsActive())
        sceneShowed = Core::SceneLoader::OnNewSceneShowed().Subscribe([this](Core::SceneType) { OnSceneShowed(); });
}

void MapFogController::OnDestroy() {
    sceneShowed.Reset();
    windowHided.Reset();
    // Iterates over the fields' addresses so that reset empties the members themselves and not
    // copies.
    for (Engine::TweenPtr* tween : {&fogTween, &heightTween, &showLocationsCall, &holdEndCall})
        if (*tween) {
            (*tween)->Kill();
            tween->reset();
        }
    // Puts shared state back in case the object goes before EndRise ran. The camera part does
    // nothing if this controller holds no lock.
    SetControlsLocked(false);
    Progression::MissionAnnouncerController::SetIsShowHintEnabled(true);
}

// Must run before the uncovered locations or the spawn points are read, since both follow from the
// previousLevel set here.
void MapFogController::Initialize() {
    // The model may be placed inactive: the rise still follows the scene.
    ListenToSceneShowed();
    const auto remote = Persistence::AbTestController::MapFogRemoteInfo();
    isIncreaseFogLogic = remote != nullptr && remote->isIncreaseFogLogic;
    mapFogLevelDatas = remote != nullptr ? remote->mapFogLevelDatas : std::vector<MapFogLevelData>{};
    // Cleared so that a repeated Initialize does not list locations twice.
    unlockedByFogLocations.clear();
    if (isIncreaseFogLogic && mapFogLevelDatas.empty()) {
        FyrnCommon::FyrnApplication::Debug::CustomDebug::LogError(
            "map_fog_remote_info: the fog logic is on without fog levels; the map shows no fog");
        // An empty list would make the last index below -1 and leave no level to read, so the fog
        // is treated as switched off.
        isIncreaseFogLogic = false;
    }
    // Done before the early return, so that the fog object is also hidden when the logic is off.
    if (Engine::Renderer* renderer = increaseFogRenderer.Get()) renderer->gameObject()->SetActive(isIncreaseFogLogic);
    if (!isIncreaseFogLogic) return;

    Core::GameExtensions::InjectSelf(this);
    const int last = static_cast<int>(mapFogLevelDatas.size()) - 1;
    const WorldMap::MapFogSavings& savings = Persistence::SaveManager::MapFogSavings();
    // Saved levels may lie outside the remote list. With three levels the last index is 2, so a
    // saved 5 becomes 2; if both saved values end up equal, no rise is due.
    previousLevel = std::clamp(savings.PreviousMapFogLevel(), 0, last);
    currentLevel = std::clamp(savings.MapFogLevel(), 0, last);

    if (Engine::Renderer* renderer = increaseFogRenderer.Get()) fogMaterial = renderer->material();
    // Starts from the previous level's radii, not the current one's, so that the rise has a
    // visible change to play. The material has to be fetched first, or the radii would go nowhere.
    const Radiuses& shown = mapFogLevelDatas[static_cast<std::size_t>(previousLevel)].shaderRadiuses;
    ChangeFogRadiuses(shown.minValue, shown.maxValue);

    // Levels add up: with previousLevel 1, the locations of levels 0 and 1 count as uncovered.
    // Those of a newly reached level 2 are left for the rise to reveal.
    for (int level = 0; level <= previousLevel; ++level)
        for (LocationType location : mapFogLevelDatas[static_cast<std::size_t>(level)].unlockLocationTypes)
            unlockedByFogLocations.push_back(location);

    isLevelUpped = previousLevel < currentLevel;
    if (isLevelUpped) {
        Progression::MissionAnnouncerController::SetIsShowHintEnabled(false);
        // Locked already here, well before the rise starts, so that nothing moves the camera to a
        // location in the meantime. EndRise unlocks it.
        SetControlsLocked(true);
    }
}

void MapFogController::SetControlsLocked(bool isLocked) {
    // Acts only on a change, so an unlock without an earlier lock leaves the camera's two flags as
    // others set them.
    if (areControlsLocked == isLocked) return;
    areControlsLocked = isLocked;
    if (MapCameraController* camera = MapCameraController::CameraInstance()) {
        camera->CanSetCameraToLocation = !isLocked;
        camera->CanInterruptCurrentShowTarget = !isLocked;
    }
}

std::vector<Engine::Ref<Engine::Transform>> MapFogController::GetSpawnTemporaryLocationsPoints() const {
    std::vector<Engine::Ref<Engine::Transform>> points;
    // Takes whole levels up to and including previousLevel, limited by the points that are set up.
    // With previousLevel 1, a list of three entries gives the first two and a list of one gives
    // just that one.
    const int levels = std::min(previousLevel + 1, static_cast<int>(temporaryLocationsSpawnPoints.size()));
    for (int level = 0; level < levels; ++level)
        for (const Engine::Ref<Engine::Transform>& point :
             temporaryLocationsSpawnPoints[static_cast<std::size_t>(level)].points)
            points.push_back(point);
    return points;
}

void MapFogController::ChangeFogRadiuses(float minRadius, float maxRadius) {
    if (fogMaterial == nullptr) return;
    fogMaterial->SetFloat(MIN_RADIUS, minRadius);
    fogMaterial->SetFloat(MAX_RADIUS, maxRadius);
}

// Reads the values back from the material, so during a rise it gives the radii of the moment.
// Without a material it gives default ones.
MapFogController::Radiuses MapFogController::CurrentRadiuses() const {
    if (fogMaterial == nullptr) return {};
    return {fogMaterial->GetFloat(MIN_RADIUS), fogMaterial->GetFloat(MAX_RADIUS)};
}

void MapFogController::OnSceneShowed() {
    // An active windowHided means a rise is already waiting for windows to close, so a second
    // scene event must not queue another.
    if (!isIncreaseFogLogic || !isLevelUpped || windowHided.IsActive()) return;
    if (!IsNonOverlayWindowOpen()) {
        IncreaseFog();
        return;
    }
    windowHided = UI::WindowManager::OnWindowHided().Subscribe([this](UI::BaseWindow*) {
        // Closing one window can leave another open, so the check is repeated each time one is
        // hidden.
        if (IsNonOverlayWindowOpen()) return;
        windowHided.Reset();
        IncreaseFog();
    });
}

void MapFogController::IncreaseFog() {
    if (!isIncreaseFogLogic || !isLevelUpped) return;
    // Cleared first, so that the rise runs at most once for each Initialize.
    isLevelUpped = false;
    const MapFogLevelData& from = mapFogLevelDatas[static_cast<std::size_t>(previousLevel)];
    const MapFogLevelData& to = mapFogLevelDatas[static_cast<std::size_t>(currentLevel)];
    const Radiuses fromRadiuses = from.shaderRadiuses;
    const Radiuses toRadiuses = to.shaderRadiuses;
    const float riseHeight = to.showFogLocationUiHeight;
    Engine::CameraRig::VirtualCamera* riseCamera = fogIncreaseVirtualCamera.Get();
    if (riseCamera != nullptr) {
        // The camera is posed for the new level before it is shown, so that the flight ends at the
        // right place.
        riseCamera->transform()->SetPosition(to.showFogCameraPosition);
        riseCamera->transform()->SetEulerAngles(to.showFogCameraRotation);
    }

    std::vector<LocationType> uncovered;
    // Covers skipped levels too: going from 1 to 3 collects the locations of levels 2 and 3.
    for (int level = previousLevel + 1; level <= currentLevel; ++level)
        for (LocationType location : mapFogLevelDatas[static_cast<std::size_t>(level)].unlockLocationTypes)
            uncovered.push_back(location);

    levelMapElements.clear();
    if (MapController::IsInstanceExist())
        for (LevelMapElementHolder* holder : MapController::Instance()->AllHolders())
            if (Windows::LevelMapElement* marker = holder->SpawnedUiLocationMarker())
                levelMapElements.emplace_back(marker);
    MapCameraController* camera = MapCameraController::CameraInstance();
    const std::string riseName = riseCamera != nullptr ? riseCamera->gameObject()->name() : std::string();
    if (!levelMapElements.empty()) {
        Engine::UI::RectTransform* first = levelMapElements.front()->RectTransform();
        // The first marker's height stands for all of them, and the return animation brings every
        // marker back to this value.
        startLevelMapElementHeight = first != nullptr ? first->sizeDelta().y : 0.0f;
        // Borrows the duration and curve of the flight towards the rise camera, so that the
        // markers change height in step with it.
        const Engine::CameraRig::CameraBlendDefinition blend =
            camera != nullptr ? camera->GetCameraBlendDefinition(Engine::CameraRig::ANY_CAMERA, riseName)
                              : Engine::CameraRig::CameraBlendDefinition{};
        PlayUiLocationsHeightAnimation(startLevelMapElementHeight, riseHeight, blend.Duration(),
                                       [blend](float t) { return blend.Weight(t); });
    }

    // Recorded before the flight and not after it, so that leaving the map midway does not replay
    // the rise on the next visit.
    previousLevel = currentLevel;
    Persistence::SaveManager::MapFogSavings().SetPreviousMapFogLevel(currentLevel);

    if (camera == nullptr || riseCamera == nullptr) {
        // No camera to fly: the fog and the markers change at once.
        if (MapController::IsInstanceExist()) MapController::Instance()->ShowLocationsUi(uncovered);
        ChangeFogRadiuses(toRadiuses.minValue, toRadiuses.maxValue);
        EndRise();
        return;
    }
    // The callbacks run later and may outlive the controller, so each one tests this reference
    // before using it.
    Engine::Ref<MapFogController> self(this);
    // The first callback starts the marker reveal, the fog tween and the hold timer together; the
    // second ends the rise.
    camera->ShowCamera(
        riseCamera, true, fogIncreaseCameraHoldTime, nullptr,
        [self, uncovered, fromRadiuses, toRadiuses, riseHeight, riseName] {
            if (!self) return;
            MapFogController* fog = self.Get();
            fog->showLocationsCall = Engine::Tweens::DelayedCall(fog->delayToShowLocationsUi, [self, uncovered] {
                if (self && MapController::IsInstanceExist()) MapController::Instance()->ShowLocationsUi(uncovered);
            });
            fog->showLocationsCall->SetLink(fog->gameObject());
            fog->PlayIncreaseFogAnimation(fromRadiuses, toRadiuses, nullptr);
            // Waits as long as the camera holds, then plays the heights in reverse using the blend
            // that leaves the rise camera, so that markers and camera return together.
            fog->holdEndCall =
                Engine::Tweens::DelayedCall(fog->fogIncreaseCameraHoldTime, [self, riseHeight, riseName] {
                    if (!self) return;
                    MapCameraController* shown = MapCameraController::CameraInstance();
                    const Engine::CameraRig::CameraBlendDefinition back =
                        shown != nullptr ? shown->GetCameraBlendDefinition(riseName, Engine::CameraRig::ANY_CAMERA)
                                         : Engine::CameraRig::CameraBlendDefinition{};
                    self->PlayUiLocationsHeightAnimation(riseHeight, self->startLevelMapElementHeight, back.Duration(),
                                                         [back](float t) { return back.Weight(t); });
                });
            fog->holdEndCall->SetLink(fog->gameObject());
        },
        [self] {
            if (self) self->EndRise();
        },
        nullptr);
}

void MapFogController::EndRise() {
    SetControlsLocked(false);
    // Hints were switched off in Initialize, so they are enabled again before one is asked for.
    Progression::MissionAnnouncerController::SetIsShowHintEnabled(true);
    Progression::MissionAnnouncerController::ShowAutoHint();
}

void MapFogController::PlayIncreaseFogAnimation(const Radiuses& from, const Radiuses& to,
                                                std::function<void()> callback) {
    // An older tween is stopped first, or both would write the same radii.
    if (fogTween) fogTween->Kill();
    Engine::Ref<MapFogController> self(this);
    // Tweens plain progress from 0 to 1 and derives both radii from it, which keeps them in step.
    // A minimum going from 2 to 6 is 4 halfway.
    auto tween = Engine::TweenTo<float>([] { return 0.0f; },
                                        [self, from, to](const float& t) {
                                            if (self)
                                                self->ChangeFogRadiuses(Lerp(from.minValue, to.minValue, t),
                                                                        Lerp(from.maxValue, to.maxValue, t));
                                        },
                                        1.0f, fogIncreaseAnimation.Duration());
    // Linked to the fog's own object when there is one, otherwise to this one.
    Engine::GameObject* link = increaseFogRenderer ? increaseFogRenderer->gameObject() : gameObject();
    fogIncreaseAnimation.Setup(tween, link);
    // The sound is tied to the tween's start and not to this call, and is skipped when there is no
    // manager or no key.
    tween->OnStart([self] {
        if (self && self->soundManager != nullptr && !self->forIncreaseSound.IsKeyEmpty())
            self->soundManager->Play(self->forIncreaseSound);
    });
    if (callback) tween->OnComplete(std::move(callback));
    fogTween = tween;
}

// Changes the height of every collected marker and leaves its width alone. From 100 to 60, an
// eased progress of 0.5 gives 80; without a curve the progress is used as it is.
void MapFogController::PlayUiLocationsHeightAnimation(float startHeight, float endHeight, float duration,
                                                      std::function<float(float)> curve) {
    if (heightTween) heightTween->Kill();
    Engine::Ref<MapFogController> self(this);
    auto tween = Engine::TweenTo<float>(
        [] { return 0.0f; },
        [self, startHeight, endHeight, curve](const float& t) {
            if (!self) return;
            const float eased = curve ? curve(std::clamp(t, 0.0f, 1.0f)) : t;
            for (const Engine::Ref<Windows::LevelMapElement>& marker : self->levelMapElements)
                if (marker)
                    if (Engine::UI::RectTransform* rect = marker->RectTransform())
                        rect->SetSizeDelta({rect->sizeDelta().x, Lerp(startHeight, endHeight, eased)});
        },
        1.0f, duration);
    tween->SetLink(gameObject());
    heightTween = tween;
}

}  // namespace WorldMap
