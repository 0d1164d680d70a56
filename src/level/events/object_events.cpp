/*
 * Carries out scripted events that each work through an authored list of objects. An entry whose
 * reference is empty is passed over, so the rest of the list still runs.
 */
#include "level/events/object_events.hpp"

#include "combat/objects/breakable_object.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/object/transform.hpp"
#include "platform/tween/shortcuts.hpp"
#include "platform/tween/tween.hpp"

namespace Level {

void BreakObjectsEvent::HandleEvent() {
    for (const BreakableObjectDelay& entry : breakableObjects) {
        // The reference is captured and checked again when the call fires, since the object may be
        // destroyed during the delay.
        Engine::Ref<BreakableObject::BreakableObject> breakable = entry.breakableObject;
        Engine::Tweens::DelayedCall(
            entry.delay,
            [breakable] {
                if (BreakableObject::BreakableObject* alive = breakable.Get()) alive->Break();
            },
            true)
            ->SetLink(gameObject());
    }
}

void DestroyObjectEvent::HandleEvent() {
    for (const Engine::Ref<Engine::GameObject>& object : objectsToDestroy)
        if (Engine::GameObject* alive = object.Get()) Engine::Destroy(alive);
}

void LocalMoveObjectsEvent::HandleEvent() {
    for (const ObjectToMove& entry : objectsToMove) {
        Engine::Transform* moved = entry.transformToMove.Get();
        if (moved == nullptr) continue;
        // The offset is added to the current local position: from (1, 0, 0) an offset of (0, 2, 0)
        // leads to (1, 2, 0), and handling the event again moves on from there.
        auto tween = Engine::TweenLocalMove(*moved, moved->localPosition() + entry.offsetVector, moveInfo.Duration());
        moveInfo.Setup(tween, Engine::TweenId(moved));
        // Linked to the moved object and not to the event's, so the tween's life follows the
        // transform it writes to.
        tween->SetLink(moved->gameObject());
    }
}

void SpawnEvent::HandleEvent() {
    for (const ObjectToSpawnInfo& entry : objectsToSpawn) {
        const Engine::GameObject* objectTemplate = entry.objectToSpawn.Get();
        const Engine::Transform* point = entry.spawnPoint.Get();
        if (objectTemplate == nullptr || point == nullptr) continue;
        // The quaternion takes w first, so this is the identity: the spawn point gives the
        // position only.
        Engine::Instantiate(objectTemplate, point->position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
}

}  // namespace Level
