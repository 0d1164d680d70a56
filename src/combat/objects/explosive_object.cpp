/*
 * Turns an intact prop into its wreck, either live through a blast or silently from a saved
 * record. Both paths set the same flag and share the step that swaps the visible parts. Only the
 * live path pushes the bodies, and it hands each pushed body to a delayed call that later sinks it
 * and switches it off. That call works from its own copies, so it doesn't need the prop to stay
 * alive.
 */
#include "combat/objects/explosive_object.hpp"

#include <glm/geometric.hpp>

#include "platform/object/game_object.hpp"
#include "platform/object/transform.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/physics/rigidbody_move.hpp"
#include "platform/tween/tween.hpp"

namespace ExplosiveObjects {

// Needs a live rigidbody, which Explode checks before calling.
glm::vec3 ExplosiveObject::ExplodeBody::Position() const { return rigidbody->transform()->position(); }

Engine::GameObject* ExplosiveObject::ExplodeBody::SceneObject() const {
    const Engine::Rigidbody* body = rigidbody.Get();
    return body != nullptr ? body->gameObject() : nullptr;
}

std::shared_ptr<Level::ExplosiveObjectSavedData> ExplosiveObject::GetDefaultData() const {
    return std::make_shared<Level::ExplosiveObjectSavedData>(saveKey);
}

void ExplosiveObject::ShowState(bool exploded) {
    for (const Engine::Ref<Engine::GameObject>& object : disableOnExplodeObjects)
        if (Engine::GameObject* part = object.Get()) part->SetActive(!exploded);
    for (const Engine::Ref<Engine::GameObject>& object : enableOnExplodeObjects)
        if (Engine::GameObject* part = object.Get()) part->SetActive(exploded);
}

void ExplosiveObject::SetupSavedData(const Level::ExplosiveObjectSavedData* savedData,
                                     Level::LevelSaver* /*levelSaver*/) {
    // A null record counts as not exploded, so it brings the intact parts back.
    const bool exploded = savedData != nullptr && savedData->isExploded;
    isExploded = exploded;
    ShowState(exploded);
    if (!exploded) return;
    // Gives the bodies the end state that sinking leads to, without any delay or movement.
    for (const ExplodeBody& body : explodeBodies)
        if (Engine::GameObject* object = body.SceneObject()) object->SetActive(false);
}

void ExplosiveObject::Explode(const glm::vec3& explodePoint) {
    if (isExploded) return;
    isExploded = true;
    Engine::Ref<ExplosiveObject> self(this);
    ShowState(true);
    // self is tested before the size, because the list can be read only while this object lives.
    for (std::size_t i = 0; self && i < explodeBodies.size(); ++i) {
        const ExplodeBody& body = explodeBodies[i];
        Engine::Rigidbody* rigidbody = body.rigidbody.Get();
        if (rigidbody == nullptr) continue;
        const glm::vec3 offset = body.Position() - explodePoint;
        const float distance = glm::length(offset);
        // A blast at the origin and a body at (3, 0, 4) give distance 5 and direction (0.6, 0,
        // 0.8). Below the threshold the division could yield NaN, so the direction becomes zero.
        const glm::vec3 direction = distance > 1e-5f ? offset / distance : glm::vec3(0.0f);
        // A kinematic body ignores forces, so this must come before the impulse.
        rigidbody->isKinematic = false;
        rigidbody->AddForce(direction * body.explodeForce, Engine::ForceMode::Impulse);
        ScheduleSinking(body);
    }
    for (std::size_t i = 0; self && i < explodeEffects.size(); ++i) explodeEffects[i].CreateAndPlayEffect();
    if (!self) return;
    OnExploded.Raise(this);
}

void ExplosiveObject::ScheduleSinking(const ExplodeBody& body) {
    Engine::Ref<Engine::Rigidbody> rigidbody = body.rigidbody;
    const UI::TweenAnimationInfo info = fallBodiesAnimationInfo;
    const float amplitude = fallBodiesAmplitude;
    Engine::TweenPtr call = Engine::Tweens::DelayedCall(
        info.Delay(),
        [rigidbody, info, amplitude] {
            Engine::Rigidbody* sinking = rigidbody.Get();
            if (sinking == nullptr) return;
            // Measured when the delay ends, so the body sinks from where the throw has left it.
            const glm::vec3 target = sinking->position() + glm::vec3(0.0f, -amplitude, 0.0f);
            Engine::RigidbodyMove* move = Engine::RigidbodyMove::Start(sinking, target, info.Duration(), info.ease,
                                                                       &info.Curve(), info.IsNeedIgnoreTimeScale());
            move->OnStart([rigidbody] {
                Engine::Rigidbody* started = rigidbody.Get();
                if (started == nullptr) return;
                started->isKinematic = true;
                // The body leaves every contact while it sinks.
                for (Engine::Collider* collider :
                     started->gameObject()->GetComponentsInChildren<Engine::Collider>(true))
                    collider->SetEnabled(false);
            });
            move->OnComplete([rigidbody] {
                if (Engine::Rigidbody* sunk = rigidbody.Get()) sunk->gameObject()->SetActive(false);
            });
        },
        true);
    call->SetLink(body.SceneObject());
}

}  // namespace ExplosiveObjects
