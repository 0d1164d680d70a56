/*
 * Runs the exits of a level: an exit may stay hidden until the level is completed, and it reacts
 * once when the main character enters it. The entry passes through the level's saver, then the
 * exit's static event, then the scene loader. Handlers along the way may destroy the exit, so it
 * checks that it still exists before each further use of its members.
 */
#include "world_map/go_to_collider.hpp"

#include <string>

#include "core/runtime/scene_loading/scene_loader.hpp"
#include "level/base_level_manager.hpp"
#include "level/level.hpp"
#include "level/saving/level_saver.hpp"
#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "platform/physics/collider.hpp"
#include "platform/util/static_reset.hpp"
#include "units/main_character.hpp"
#include "world_map/map_controller.hpp"

namespace WorldMap {
namespace {

// Each tag type gets its own event, created on first use. The clearing callback is registered once
// along with it, so a static reset drops the subscribers and keeps the event object.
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
    // The subscription is made before the object is switched off, and it is what brings the exit
    // back.
    levelCompleted_ =
        Level::BaseLevelManager::OnLevelCompleted().Subscribe([this](const std::string&) { Level_OnCompleted(); });
    gameObject()->SetActive(false);
}

void GoToCollider::OnDestroy() { levelCompleted_.Reset(); }

void GoToCollider::Level_OnCompleted() {
    // Released first, so only the first completion is handled, whether or not the exit is then
    // shown.
    levelCompleted_.Reset();
    if (!ShouldShowOnCompleted()) return;
    Engine::Log::Info("Exit " + gameObject()->name() + " shown: the level is completed");
    gameObject()->SetActive(true);
}

void GoToCollider::OnTriggerEnter(Engine::Collider* other) {
    if (!shouldTrackCharacterEnter || other == nullptr) return;
    if (other->gameObject()->GetComponent<Units::MainCharacter>() == nullptr) return;
    // Cleared before any handler runs, so a second collider of the character, or a repeated entry,
    // can't start the exit twice.
    shouldTrackCharacterEnter = false;
    Engine::Ref<GoToCollider> self(this);
    // Copied now, so a handler that changes the field doesn't affect this exit.
    const bool changesLevel = shouldChangeLevelOnExit;
    Engine::Log::Info("Exit " + gameObject()->name() + ": the player leaves the level");
    if (Level::BaseLevelManager::IsInstanceExist()) {
        if (Level::Level* level = Level::BaseLevelManager::Instance()->CurrentLevel())
            if (Level::LevelSaver* saver = level->GetLevelSaver()) saver->ExitCollider_OnExit();
    }
    if (!self) return;
    RaiseOnExit();
    if (!self || !changesLevel) return;
    // NextScene is asked only here, so its answer reflects what the saver and the event's handlers
    // have done.
    Core::SceneLoader::LoadScene(NextScene(), Core::LoadingViewType::Hint);
}

}  // namespace WorldMap
