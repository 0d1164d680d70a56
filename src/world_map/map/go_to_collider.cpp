/*
 * Runs the exit from a level when the main character touches a trigger, and keeps the trigger
 * hidden until completion where its subclass asks for that. The base class owns the sequence,
 * while the subclasses supply the event, the next scene and the visibility conditions. The level
 * saver acts before the location is moved on here, because its exit handling may already have done
 * so. Handlers called on the way can destroy the trigger or the level, so both are held through
 * references that are tested again.
 */
#include "world_map/map/go_to_collider.hpp"

#include <string>

#include "core/haptics/haptic_settings.hpp"
#include "core/haptics/haptics_manager.hpp"
#include "core/runtime/scene_loading/scene_loader.hpp"
#include "level/base_level_manager.hpp"
#include "level/camera/game_camera_controller.hpp"
#include "level/level.hpp"
#include "level/saving/level_saver.hpp"
#include "persistence/analytic_manager/analytic_manager.hpp"
#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "platform/physics/collider.hpp"
#include "platform/util/static_reset.hpp"
#include "units/camera_target_unit_component.hpp"
#include "units/main_character.hpp"
#include "world_map/locations/level_locations_data_handler.hpp"
#include "world_map/map/map_controller.hpp"

namespace WorldMap {
namespace {

// Each tag type gets its own function-local event, so the two exits don't share subscribers. The
// reset is registered once, on first use, and clears the event in place, which keeps references to
// it valid.
template <class Tag>
Engine::Event<>& StaticEvent() {
    static Engine::Event<> event;
    static const bool registered = Engine::StaticReset::Register([] { event.Clear(); });
    (void)registered;
    return event;
}

struct GoToMapTag {};
struct ExitGameLevelTag {};

}  // namespace

Engine::Event<>& GoToMapCollider::OnExit() { return StaticEvent<GoToMapTag>(); }

Engine::Event<>& ExitGameLevelCollider::OnExit() { return StaticEvent<ExitGameLevelTag>(); }

bool GoToMapCollider::ShouldHideUntilCompleted() const { return !MapController::CanGoToMap(); }

bool GoToMapCollider::ShouldShowOnCompleted() const { return MapController::CanGoToMap(); }

Core::SceneType ExitGameLevelCollider::NextScene() const {
    return MapController::CanGoToMap() ? Core::SceneType::Map : Core::SceneType::Game;
}

void GoToCollider::Awake() {
    if (!ShouldHideUntilCompleted()) return;
    // The completion event calls this object directly, so it can wake a trigger that is inactive
    // by then.
    levelCompleted_ =
        Level::BaseLevelManager::OnLevelCompleted().Subscribe([this](const std::string&) { Level_OnCompleted(); });
    gameObject()->SetActive(false);
}

void GoToCollider::OnDestroy() { levelCompleted_.Reset(); }

void GoToCollider::Level_OnCompleted() {
    // Ending the subscription before the check makes the wait one-shot: an exit whose condition
    // fails now isn't reconsidered at a later completion.
    levelCompleted_.Reset();
    if (!ShouldShowOnCompleted()) return;
    Engine::Log::Info("Exit " + gameObject()->name() + " shown: the level is completed");
    gameObject()->SetActive(true);
}

void GoToCollider::OnTriggerEnter(Engine::Collider* other) {
    if (!shouldTrackCharacterEnter || other == nullptr) return;
    auto* character = other->gameObject()->GetComponent<Units::MainCharacter>();
    if (character == nullptr) return;
    auto* cameraTarget = character->gameObject()->GetComponentInChildren<Units::CameraTargetUnitComponent>(true);
    if (cameraTarget == nullptr) return;
    FyrnCommon::Managers::HapticsManager::Haptic(Haptics::HapticSettings::LeaveLocationHaptic());
    // Cleared after the checks, so a rejected collider leaves the trigger armed, and before any
    // handler runs, so a second collider of the character can't start the exit again.
    shouldTrackCharacterEnter = false;
    Engine::Ref<GoToCollider> self(this);
    Engine::Log::Info("Exit " + gameObject()->name() + ": the player leaves the level");
    if (Level::GameCameraController::IsCameraInstanceExist())
        Level::GameCameraController::CameraInstance()->RemoveFromCameraWatch(cameraTarget->Target());
    Level::Level* level =
        Level::BaseLevelManager::IsInstanceExist() ? Level::BaseLevelManager::Instance()->CurrentLevel() : nullptr;
    Engine::Ref<Level::Level> levelRef(level);
    bool saverRotated = false;
    if (level != nullptr)
        if (Level::LevelSaver* saver = level->GetLevelSaver()) {
            saver->ExitCollider_OnExit();
            // Read before OnExit is raised, because the saver is held by a plain pointer that its
            // handlers could leave dangling.
            saverRotated = saver->HasRotatedLocation();
        }
    if (!self) return;
    RaiseOnExit();
    if (!self) return;
    // The saver's exit handling has already moved a finished level's
    // location on (and leaves time-limited locations as they are on
    // purpose); rotating again would skip a level.
    if (shouldChangeLevelOnExit && levelRef && !saverRotated) {
        const std::string key = levelRef->LevelKey();
        if (!LevelLocationsDataHandler::IsTimeLimitedLocation(LevelLocationsDataHandler::GetLocationByLevel(key)))
            LevelLocationsDataHandler::TrySetNextLevelKey(key);
    }
    if (levelRef) Persistence::AnalyticManager::TrackLocationExit(*levelRef);
    if (!self) return;
    Core::SceneLoader::LoadScene(NextScene(), Core::LoadingViewType::Hint);
}

}  // namespace WorldMap
