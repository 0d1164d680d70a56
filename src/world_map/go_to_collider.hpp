#pragma once
// The level's exit triggers. GoToCollider: a trigger that the level's main
// character leaves the level through. The first time one of the main
// character's colliders enters it (while shouldTrackCharacterEnter holds;
// it is cleared then), the current level's saver handles the exit
// (LevelSaver::ExitCollider_OnExit), the trigger's static OnExit is
// raised, and, with shouldChangeLevelOnExit, the scene changes with the
// hint loading window:
// - GoToMapCollider: to the map scene;
// - ExitGameLevelCollider: to the map scene when MapController::CanGoToMap
//   holds, else to the game scene (the next level the saver chose).
// Other colliders, and a trigger destroyed by the exit's handlers, change
// nothing.
#include <boost/describe/class.hpp>

#include "core/scene_loading/scene_type.hpp"
#include "platform/events/event.hpp"
#include "platform/object/behaviour.hpp"

namespace WorldMap {

class GoToCollider : public Engine::Behaviour {
public:
    bool shouldChangeLevelOnExit = true;
    bool shouldTrackCharacterEnter = true;

    void OnTriggerEnter(Engine::Collider* other) override;

    BOOST_DESCRIBE_CLASS(GoToCollider, (), (shouldChangeLevelOnExit, shouldTrackCharacterEnter), (), ())

protected:
    virtual void RaiseOnExit() = 0;
    virtual Core::SceneType NextScene() const = 0;
};

class GoToMapCollider : public GoToCollider {
public:
    static Engine::Event<>& OnExit();

    BOOST_DESCRIBE_CLASS(GoToMapCollider, (GoToCollider), (), (), ())

protected:
    void RaiseOnExit() override { OnExit().Raise(); }
    Core::SceneType NextScene() const override { return Core::SceneType::Map; }
};

class ExitGameLevelCollider : public GoToCollider {
public:
    static Engine::Event<>& OnExit();

    BOOST_DESCRIBE_CLASS(ExitGameLevelCollider, (GoToCollider), (), (), ())

protected:
    void RaiseOnExit() override { OnExit().Raise(); }
    Core::SceneType NextScene() const override;
};

}  // namespace WorldMap
