#pragma once
// PushButtonController: a floor button or lever whose movable part
// (pushObject) opens something while it is moved away from where it
// started and closes it when it comes back.
//
// Created, it keeps the part's position as its start. Every frame the
// part's distance from the start is measured against maxDistance, the one
// threshold (no hysteresis): a released button whose distance is above it
// becomes pushed and starts openObjectTweens; a pushed one whose distance is
// at or below it (exactly maxDistance counts as released) becomes released
// and starts closeObjectTweens. OnPushedChanged reports each change.
#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>

#include "level_objects/interactive/object_tweens.hpp"
#include "platform/events/event.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/object/transform.hpp"

namespace LevelObjects {

class PushButtonController : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Transform> pushObject;
    float maxDistance = 0.5f;
    Engine::Ref<ObjectTweens> openObjectTweens;
    Engine::Ref<ObjectTweens> closeObjectTweens;

    Engine::Event<PushButtonController*> OnPushedChanged;

    bool IsPushed() const { return isPushed_; }
    const glm::vec3& StartPoint() const { return startPoint_; }

    void Awake() override;
    void Update() override;

    BOOST_DESCRIBE_CLASS(PushButtonController, (), (pushObject, maxDistance, openObjectTweens, closeObjectTweens), (),
                         ())

private:
    void Act();

    bool isPushed_ = false;
    glm::vec3 startPoint_{0.0f};
};

}  // namespace LevelObjects
