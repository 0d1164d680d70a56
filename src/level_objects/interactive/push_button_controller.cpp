/*
 * Turns the part's distance into single pushed and released changes, flipping isPushed_ before Act
 * so that Act can pick its tweens by the new state.
 */
#include "level_objects/interactive/push_button_controller.hpp"

#include <glm/geometric.hpp>

namespace LevelObjects {

void PushButtonController::Awake() {
    if (Engine::Transform* part = pushObject.Get()) startPoint_ = part->position();
}

void PushButtonController::Update() {
    Engine::Transform* part = pushObject.Get();
    if (part == nullptr) return;
    const float distance = glm::length(part->position() - startPoint_);
    if (isPushed_ && distance <= maxDistance) {
        isPushed_ = false;
        Act();
    } else if (!isPushed_ && distance > maxDistance) {
        isPushed_ = true;
        Act();
    }
}

void PushButtonController::Act() {
    // Starting tweens may end this object's life, so the event is raised only while self still
    // resolves.
    const Engine::Ref<PushButtonController> self(this);
    ObjectTweens* tweens = isPushed_ ? openObjectTweens.Get() : closeObjectTweens.Get();
    if (tweens != nullptr) tweens->StartTweens(false);
    if (self) OnPushedChanged.Raise(this);
}

}  // namespace LevelObjects
