#pragma once
// DisabledByCameraObject: objects shown only while this object is inside
// the camera's bounds (camera_bounds.hpp). Enter activates every object of
// triggeredObjects, Exit deactivates them; Awake runs Exit, so they start
// hidden. Objects that are gone are skipped.
#include <boost/describe/class.hpp>
#include <vector>

#include "level/model/i_triggered_by_camera_bounds.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object.hpp"

namespace Level {

class DisabledByCameraObject : public Engine::Behaviour, public ITriggeredByCameraBounds {
public:
    std::vector<Engine::Ref<Engine::GameObject>> triggeredObjects;

    void Awake() override { Exit(); }
    void Enter() override { SetObjectsActive(true); }
    void Exit() override { SetObjectsActive(false); }

    BOOST_DESCRIBE_CLASS(DisabledByCameraObject, (), (triggeredObjects), (), ())

private:
    void SetObjectsActive(bool active) {
        for (const Engine::Ref<Engine::GameObject>& object : triggeredObjects)
            if (Engine::GameObject* alive = object.Get()) alive->SetActive(active);
    }
};

}  // namespace Level
