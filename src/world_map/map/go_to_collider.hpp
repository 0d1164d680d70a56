#pragma once
// The level's exit triggers. GoToCollider: a trigger that the level's main
// character leaves the level through. The first time one of the main
// character's colliders enters it (while shouldTrackCharacterEnter holds,
// and the character has its camera target), in order:
// 1. the leave-location haptic plays, shouldTrackCharacterEnter is
//    cleared and the character's camera point leaves the game camera's
//    watch;
// 2. the current level's saver handles the exit
//    (LevelSaver::ExitCollider_OnExit) and the trigger's static OnExit is
//    raised;
// 3. with shouldChangeLevelOnExit the level's location moves on to its next
//    level (LevelLocationsDataHandler::TrySetNextLevelKey), unless the
//    saver's exit handling already did (a finished level) or the location
//    is time-limited (which the saver leaves on purpose): one exit moves a
//    location on once at most;
// 4. "location_exit" is reported for the current level, and the scene
//    changes with the hint loading window:
//    - GoToMapCollider: to the map scene;
//    - ExitGameLevelCollider: to the map scene when MapController::CanGoToMap
//      holds, else to the game scene (the next level the saver chose).
// Other colliders, and a trigger destroyed by the exit's handlers, change
// nothing more.
//
// Until the level is completed (Level::BaseLevelManager::OnLevelCompleted)
// an exit may be hidden (its object inactive):
// - GoToMapCollider: hidden when created while MapController::CanGoToMap
//   does not hold; at the completion it stops waiting and shows itself when
//   CanGoToMap holds then (else it stays hidden);
// - ExitGameLevelCollider: hidden when created, shown at the completion.
#include <boost/describe/class.hpp>

#include "core/scene_loading/scene_type.hpp"
#include "platform/events/event.hpp"
#include "platform/object/behaviour.hpp"

namespace WorldMap {

class GoToCollider : public Engine::Behaviour {
public:
    bool shouldChangeLevelOnExit = true;
    bool shouldTrackCharacterEnter = true;

    void Awake() override;
    void OnDestroy() override;
    void OnTriggerEnter(Engine::Collider* other) override;
    // Waiting for the level's completion to show itself.
    bool IsWaitingForCompletion() const { return levelCompleted_.IsActive(); }

    BOOST_DESCRIBE_CLASS(GoToCollider, (), (shouldChangeLevelOnExit, shouldTrackCharacterEnter), (), ())

protected:
    virtual void RaiseOnExit() = 0;
    virtual Core::SceneType NextScene() const = 0;
    // Whether the exit hides itself when created; whether it shows itself
    // when the level is completed.
    virtual bool ShouldHideUntilCompleted() const = 0;
    virtual bool ShouldShowOnCompleted() const = 0;

private:
    void Level_OnCompleted();

    Engine::Subscription levelCompleted_;
};

class GoToMapCollider : public GoToCollider {
public:
    static Engine::Event<>& OnExit();

    BOOST_DESCRIBE_CLASS(GoToMapCollider, (GoToCollider), (), (), ())

protected:
    void RaiseOnExit() override { OnExit().Raise(); }
    Core::SceneType NextScene() const override { return Core::SceneType::Map; }
    bool ShouldHideUntilCompleted() const override;
    bool ShouldShowOnCompleted() const override;
};

class ExitGameLevelCollider : public GoToCollider {
public:
    static Engine::Event<>& OnExit();

    BOOST_DESCRIBE_CLASS(ExitGameLevelCollider, (GoToCollider), (), (), ())

protected:
    void RaiseOnExit() override { OnExit().Raise(); }
    Core::SceneType NextScene() const override;
    bool ShouldHideUntilCompleted() const override { return true; }
    bool ShouldShowOnCompleted() const override { return true; }
};

}  // namespace WorldMap
