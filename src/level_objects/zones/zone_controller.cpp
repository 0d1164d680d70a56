/*
 * Ties the end of a ring zone to the deaths of its enemies. Start dresses the ring and subscribes
 * to the enemies; each kill event lowers zoneEnemies, and the one that brings it to zero completes
 * the zone and asks for its object's destruction. Forget takes back the subscriptions and pulses,
 * from both OnDestroy and the destructor, so that no event calls a controller that is gone.
 */
#include "level_objects/zones/zone_controller.hpp"

#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/tween/sprite_renderer_tweens.hpp"
#include "units/enemy.hpp"
#include "units/respawn_unit_component.hpp"

namespace LevelObjects {

ZoneController::~ZoneController() { Forget(); }

void ZoneController::Start() {
    zoneEnemies = static_cast<int>(enemies.size());
    Engine::SpriteRenderer* outline = outlineSpriteRenderer.Get();
    Engine::SpriteRenderer* inner = inlineSpriteRenderer.Get();
    if (outline != nullptr) outline->color = startOutlineColor;
    if (inner != nullptr) {
        inner->color = startInlineColor;
        if (outline != nullptr) inner->size = outline->size;
    }
    // The sprite's height becomes the collider's depth, as the ring lies flat: an outline of 4 by
    // 6 and a box of height 2 give (4, 2, 6).
    if (Engine::BoxCollider* box = collider.Get(); box != nullptr && outline != nullptr)
        box->size = glm::vec3(outline->size.x, box->size.y, outline->size.y);
    if (outline != nullptr) outlineSequence = Pulse(*outline, startOutlineColor, endOutlineColor);
    if (inner != nullptr) inlineSequence = Pulse(*inner, startInlineColor, endInlineColor);
    for (const Engine::Ref<Units::Enemy>& entry : enemies) {
        Units::Enemy* enemy = entry.Get();
        if (enemy == nullptr) continue;
        if (auto* respawn = enemy->GetUnitComponent<Units::RespawnUnitComponent>()) respawn->CanRespawn = false;
        enemy->OnUnitKilled.Add(this, &ZoneController::OnEnemyKilled);
        // Holds just the enemies subscribed to, so Forget does not depend on the public list
        // staying unchanged.
        followed.push_back(entry);
    }
    if (CollisionChecker* checker = collisionChecker.Get()) {
        checker->OnTriggerEnterEvent.Add(this, &ZoneController::OnCheckerEnter);
        checker->OnTriggerExitEvent.Add(this, &ZoneController::OnCheckerExit);
    }
}

Engine::SequencePtr ZoneController::Pulse(Engine::SpriteRenderer& renderer, const Engine::Color& start,
                                          const Engine::Color& end) {
    Engine::SequencePtr sequence = Engine::NewSequence();
    auto there = Engine::TweenColor(renderer, end, colorChangeDuration);
    there->SetDelay(startColorDelay);
    auto back = Engine::TweenColor(renderer, start, colorChangeDuration);
    back->SetDelay(endColorDelay);
    sequence->Append(there);
    sequence->Append(back);
    sequence->SetLoops(-1);
    sequence->SetLink(gameObject());
    sequence->Play();
    return sequence;
}

void ZoneController::OnEnemyKilled(Units::BaseObject* killed, Units::BaseObject*) {
    // Kill events that arrive after completion must not complete the zone twice.
    if (completed) return;
    if (auto* enemy = dynamic_cast<Units::Enemy*>(killed))
        enemy->OnUnitKilled.Remove(this, &ZoneController::OnEnemyKilled);
    std::erase_if(followed, [killed](const Engine::Ref<Units::Enemy>& e) {
        return !e || static_cast<Units::BaseObject*>(e.Get()) == killed;
    });
    if (--zoneEnemies > 0) return;
    completed = true;
    // The pulses end before the fades begin; otherwise two tweens would write the same colour.
    if (outlineSequence) outlineSequence->Kill();
    if (inlineSequence) inlineSequence->Kill();
    outlineSequence.reset();
    inlineSequence.reset();
    if (Engine::SpriteRenderer* outline = outlineSpriteRenderer.Get())
        Engine::TweenColor(*outline, startOutlineColor, colorChangeDuration);
    if (Engine::SpriteRenderer* inner = inlineSpriteRenderer.Get())
        Engine::TweenColor(*inner, startInlineColor, colorChangeDuration);
    // A listener of OnComplete may destroy this controller, so the Ref is tested before gameObject
    // is used.
    Engine::Ref<ZoneController> self(this);
    OnComplete.Raise();
    if (self) Engine::Destroy(gameObject());
}

void ZoneController::OnDestroy() { Forget(); }

// Clearing the list and resetting the sequences leaves a second call no enemy to unsubscribe from
// and no pulse to kill.
void ZoneController::Forget() {
    for (const Engine::Ref<Units::Enemy>& entry : followed)
        if (Units::Enemy* enemy = entry.Get()) enemy->OnUnitKilled.Remove(this, &ZoneController::OnEnemyKilled);
    followed.clear();
    if (CollisionChecker* checker = collisionChecker.Get()) {
        checker->OnTriggerEnterEvent.Remove(this, &ZoneController::OnCheckerEnter);
        checker->OnTriggerExitEvent.Remove(this, &ZoneController::OnCheckerExit);
    }
    if (outlineSequence) outlineSequence->Kill();
    if (inlineSequence) inlineSequence->Kill();
    outlineSequence.reset();
    inlineSequence.reset();
}

}  // namespace LevelObjects
