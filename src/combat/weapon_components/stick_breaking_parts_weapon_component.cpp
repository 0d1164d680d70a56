/*
 * Holds a body part on the weapon for a time, then lets it go and hides it. StickPart parents the
 * part to the weapon, moves it into place and starts the hold timer. TryReleaseBone ends the hold,
 * whether the timer, a drop, the weapon's destruction or an unequip comes first. HideBone then
 * works on the part without needing this component, and ends by returning the part to the object
 * pool.
 */
#include "combat/weapon_components/stick_breaking_parts_weapon_component.hpp"

#include "combat/weapon.hpp"
#include "platform/pool/object_pool.hpp"
#include "platform/render/mesh.hpp"
#include "platform/render/renderer.hpp"
#include "platform/tween/shortcuts.hpp"
#include "units/model/stick_breaking_parts_to_weapon_config.hpp"

namespace Combat {

// The move and hold callbacks capture this, so neither may outlive the component.
StickBreakingPartsWeaponComponent::~StickBreakingPartsWeaponComponent() { KillHoldSteps(); }

void StickBreakingPartsWeaponComponent::Initialize(Weapon* owner) {
    WeaponBaseComponent::Initialize(owner);
    const auto* config = Units::StickBreakingPartsToWeaponConfig::Instance();
    // With a config present its values replace the component's own; without one the fields keep
    // what they hold.
    if (config != nullptr) {
        movePartToConnectPoint = config->movePartToConnectPointAnimationInfo;
        stickHoldTime = config->stickHoldTime;
        delayBeforeHide = config->delayBeforeHide;
        hideAnimationInfo = config->hidePartAnimationInfo;
        hideOffset = config->hideOffset;
    }
    // The component's own list wins when the override is set or no config exists, so currentBones
    // is filled in either case.
    if (shouldOverrideBonesToBreak || config == nullptr)
        currentBones = bonesToBreakOnStick;
    else
        currentBones = config->bonesToBreakOnStick;
    dropped_.Reset();
    destroyed_.Reset();
    if (owner == nullptr) return;
    dropped_ = owner->OnDrop.Subscribe([this](Weapon*) { TryReleaseBone(); });
    destroyed_ = owner->OnDestroyed.Subscribe([this](Weapon*) { TryReleaseBone(); });
}

void StickBreakingPartsWeaponComponent::UnEquip() {
    WeaponBaseComponent::UnEquip();
    TryReleaseBone();
}

void StickBreakingPartsWeaponComponent::StickPart(Units::BodyPartBone* part) {
    if (part == nullptr) return;
    part->StopEffects(true);
    connectedBone = part;
    // Keeps physics from moving the part while it follows the weapon; TryReleaseBone turns this
    // back.
    if (Engine::Rigidbody* body = part->Body()) body->isKinematic = true;
    Engine::Transform* point = connectPoint.Get();
    Engine::Transform* partTransform = part->transform();
    if (point == nullptr) point = transform();
    partTransform->SetParent(point, true);

    // The part moves so that its mesh centre lands on the connect point.
    glm::vec3 centre = partTransform->position();
    if (const Engine::Mesh* mesh = part->Mesh()) {
        const Engine::Renderer* renderer = part->Renderer();
        const Engine::Transform* meshTransform = renderer != nullptr ? renderer->transform() : partTransform;
        centre = meshTransform->TransformPoint(mesh->bounds.center);
    }
    // Shifts the part by the gap between mesh centre and point: with the part at x 2, its centre
    // at 3 and the point at 10, the shift is 7 and the part goes to 9. The target is local to the
    // point, so the move stays right while the weapon swings. Without a mesh the part's own
    // position is used as the centre.
    const glm::vec3 target = point->InverseTransformPoint(partTransform->position() + (point->position() - centre));
    // Otherwise the timer of an earlier part could release this one too soon.
    KillHoldSteps();
    moveTween = movePartToConnectPoint.Setup(
        Engine::TweenLocalMove(*partTransform, target, movePartToConnectPoint.Duration()), gameObject());
    // The hold is counted from the end of the move: a move of 0.3 and a hold of 2 release the part
    // at about 2.3.
    moveTween->OnComplete([this] {
        moveTween.reset();
        holdCall = Engine::Tweens::DelayedCall(
            stickHoldTime,
            [this] {
                // Cleared first so that KillHoldSteps, reached through TryReleaseBone, does not
                // kill the call that is now running.
                holdCall.reset();
                TryReleaseBone();
            },
            false);
        holdCall->SetLink(gameObject());
    });
}

void StickBreakingPartsWeaponComponent::TryReleaseBone() {
    Units::BodyPartBone* part = connectedBone.Get();
    // Emptied before the release, so a drop followed by an unequip does not hide the same part
    // twice.
    connectedBone.Reset();
    KillHoldSteps();
    if (part == nullptr) return;
    part->transform()->SetParent(nullptr, true);
    if (Engine::Rigidbody* body = part->Body()) body->isKinematic = false;
    HideBone(part);
}

// The settings are copied and the part is held by a checked reference, so the delayed steps never
// touch this component, which may be gone by then.
void StickBreakingPartsWeaponComponent::HideBone(Units::BodyPartBone* part) {
    Engine::Ref<Units::BodyPartBone> bone(part);
    const UI::TweenAnimationInfo hide = hideAnimationInfo;
    const glm::vec3 offset = hideOffset;
    Engine::TweenPtr call = Engine::Tweens::DelayedCall(
        delayBeforeHide,
        [bone, hide, offset] {
            Units::BodyPartBone* piece = bone.Get();
            if (piece == nullptr) return;
            piece->StartHide(false);
            Engine::Transform* t = piece->transform();
            // The offset starts from where the part lies after the delay, not from where it was
            // released, as it may have fallen meanwhile.
            auto sink = hide.Setup(Engine::TweenMove(*t, t->position() + offset, hide.Duration()), piece->gameObject());
            sink->OnComplete([bone] {
                if (Units::BodyPartBone* done = bone.Get()) Engine::ObjectPool::Despawn(done);
            });
        },
        false);
    call->SetLink(part->gameObject());
}

void StickBreakingPartsWeaponComponent::KillHoldSteps() {
    if (moveTween) moveTween->Kill();
    moveTween.reset();
    if (holdCall) holdCall->Kill();
    holdCall.reset();
}

void StickBreakingPartsWeaponComponent::OnDestroy() {
    // A part still held is under the connect point and goes with this
    // object; the weapon's OnDestroyed (before its object goes) released
    // it already when the weapon was destroyed as a weapon.
    connectedBone.Reset();
    KillHoldSteps();
    dropped_.Reset();
    destroyed_.Reset();
}

}  // namespace Combat
