/*
 * Turns authored references, delays and angles into walk orders, a look tween and delayed turns.
 * Handlers resolve their references when the event runs and pass over what no longer resolves. The
 * delayed turn resolves its unit again once its delay is over.
 */
#include "level/events/unit_events.hpp"

#include "behaviour/ai/move_by_nav_mesh_component.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/transform.hpp"
#include "platform/tween/tween.hpp"
#include "units/base_object.hpp"
#include "units/main_character.hpp"

namespace Level {

void MoveByNavMeshToPointEvent::HandleEvent() {
    for (const NavMeshPath& path : paths) {
        ::Behaviour::MoveByNavMeshComponent* move = path.moveComponent.Get();
        const Engine::Transform* destination = path.destination.Get();
        if (move != nullptr && destination != nullptr) move->Move(destination->position(), false);
    }
}

void RotateUnitAndShotEvent::HandleEvent() {
    Units::BaseObject* turned = unit.Get();
    const Engine::Transform* looked = target.Get();
    if (turned == nullptr || looked == nullptr) return;
    // The target's position is read once here, so the tween aims at that spot even if the target
    // moves on.
    auto tween = Engine::TweenLookAt(*turned->transform(), looked->position(), rotateInfo.Duration(),
                                     lookAtAxisConstraint, glm::vec3(0.0f, 1.0f, 0.0f));
    rotateInfo.Setup(tween, gameObject());
}

void RotateUnitEvent::HandleEvent() {
    if (hasPlayer) Rotate(Player(), playerRotationModel);
    for (const UnitRotationModel& entry : rotationModels) Rotate(entry.unit.Get(), entry.rotationModel);
}

void RotateUnitEvent::Rotate(Units::BaseObject* unit, const RotationModel& model) {
    if (unit == nullptr) return;
    // The callback gets its own copies, because model refers to data inside the event, which may
    // be gone when the delay ends.
    Engine::Ref<Units::BaseObject> turned(unit);
    Engine::Ref<Engine::Transform> lookTarget = model.lookTarget;
    const bool isDirectional = model.isDirectional;
    const glm::vec3 angles = model.rotationEulerAngles;
    Engine::Tweens::DelayedCall(
        model.rotationDelay,
        [turned, lookTarget, isDirectional, angles] {
            Units::BaseObject* alive = turned.Get();
            if (alive == nullptr) return;
            if (isDirectional) {
                // With zero angles the unit looks along (0, 0, 1).
                alive->SetLookDirection(Engine::EulerToQuaternion(angles) * glm::vec3(0.0f, 0.0f, 1.0f));
            } else if (const Engine::Transform* look = lookTarget.Get()) {
                // Positions are read after the delay: a unit at (1, 0, 1) and a target at (4, 0,
                // 1) give (3, 0, 0), not normalised here.
                alive->SetLookDirection(look->position() - alive->transform()->position());
            }
        },
        true)
        ->SetLink(unit->gameObject());
}

}  // namespace Level
