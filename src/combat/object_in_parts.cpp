/*
 * Breaks an object into physical pieces and takes them through push, sinking and removal. Break
 * starts everything: it pushes the ordinary pieces at once, hands the main ones to a holder and
 * schedules HideParts, DropMainParts and the destruction. DropMainParts later pushes the main
 * pieces and schedules their own HideParts. The delayed steps hold the object through a Ref and
 * are linked to it, since it may be destroyed before they run.
 */
#include "combat/object_in_parts.hpp"

#include <glm/gtc/quaternion.hpp>
#include <memory>

#include "behaviour/unit_ui/material_animators.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/render/renderer.hpp"
#include "platform/tween/shortcuts.hpp"
#include "platform/util/random.hpp"

namespace Combat {

bool ObjectInParts::HasMainPart() const {
    for (const ObjectInPartsInfo& info : infos)
        if (info.isMainPart) return true;
    return false;
}

// Reports the first problem found; an empty string means there was none.
std::string ObjectInParts::CheckContent() const {
    if (infos.empty()) return "the object in parts has no pieces (infos)";
    for (const ObjectInPartsInfo& info : infos)
        if (!info.rigidbody.IsSet()) return "a piece of the object in parts has no rigidbody";
    return {};
}

void ObjectInParts::Awake() { Build(); }

void ObjectInParts::Build() {
    if (isBuilt_) return;
    isBuilt_ = true;
    std::vector<Engine::Ref<Engine::Renderer>> renderers;
    for (const ObjectInPartsInfo& info : infos) {
        Engine::Rigidbody* body = info.rigidbody.Get();
        if (body == nullptr) continue;
        // Holds the piece still until Push releases it.
        body->isKinematic = true;
        if (auto* renderer = body->gameObject()->GetComponent<Engine::Renderer>()) renderers.emplace_back(renderer);
    }
    ::Behaviour::OutlineAnimatorInfo outline;
    outline.shouldUseMaxWidth = true;
    outline.targetFloat = 0.0f;
    UI::TweenAnimationInfo timing(ANIMATE_OUTLINE_DURATION, ANIMATE_OUTLINE_DELAY);
    timing.curve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    materialAnimator = ::Behaviour::MaterialAnimationSequence(
        {}, {std::make_shared<::Behaviour::OutlineWidthMaterialAnimator>(outline)}, timing);
    materialAnimator.SetRenderers(renderers);
    materialAnimator.Initialize();
}

void ObjectInParts::Push(const ObjectInPartsInfo& info) {
    Engine::Rigidbody* body = info.rigidbody.Get();
    if (body == nullptr) return;
    // Only x and z of d are used, so the lift does not depend on the random point: d = (0.5, 0.9,
    // -0.2) with a side force of 100 and an up force of 300 gives (50, 300, -20).
    const glm::vec3 d = info.isMainPart ? glm::vec3(1.0f, 0.0f, 0.0f) : Engine::Random::insideUnitSphere();
    const float side = info.GetSideForce(sideForce);
    const float up = info.GetUpForce(upForce);
    // Has to come before AddForce, because forces do not move a kinematic body.
    body->isKinematic = false;
    body->AddForce(glm::vec3(d.x * side, up, d.z * side), Engine::ForceMode::Force);
}

void ObjectInParts::HideParts(bool mainParts) {
    Engine::Ref<ObjectInParts> self(this);
    for (const ObjectInPartsInfo& info : infos) {
        if (info.isMainPart != mainParts) continue;
        Engine::Rigidbody* body = info.rigidbody.Get();
        if (body == nullptr) continue;
        // Takes the piece away from the physics simulation, which would otherwise compete with the
        // tween for its position.
        body->isKinematic = true;
        Engine::Transform* piece = body->transform();
        glm::vec3 target = piece->position();
        target.y -= HIDE_DEPTH;
        auto sink = Engine::TweenMove(*piece, target, hideAnimationInfo.Duration());
        hideAnimationInfo.Setup(sink, gameObject());
        // The delay has already been spent in the DelayedCall that led here, so it is zeroed after
        // Setup; otherwise the piece could wait twice.
        sink->SetDelay(0);
        Engine::Ref<Engine::Transform> pieceRef(piece);
        sink->OnComplete([self, pieceRef] {
            ObjectInParts* owner = self.Get();
            Engine::Transform* t = pieceRef.Get();
            // Either one may be destroyed while the piece sinks, hence the two references and this
            // test.
            if (owner == nullptr || t == nullptr) return;
            t->SetParent(owner->transform(), false);
            t->SetLocalPosition(glm::vec3(0.0f));
            t->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
            t->gameObject()->SetActive(false);
        });
    }
}

void ObjectInParts::DropMainParts() {
    // Break has detached the object, so unless it was given a parent since, this is null and the
    // pieces land at the scene root.
    Engine::Transform* root = transform()->parent();
    for (const ObjectInPartsInfo& info : infos) {
        if (!info.isMainPart) continue;
        Engine::Rigidbody* body = info.rigidbody.Get();
        if (body == nullptr) continue;
        body->transform()->SetParent(root, true);
        // Undoes the switch-off made in Break, so the dropped piece can hit the ground and other
        // bodies.
        body->detectCollisions = true;
        Push(info);
    }
    Engine::Ref<ObjectInParts> self(this);
    OnMainPartsDrop.Raise();
    // A listener may have destroyed the object, and the code below still uses it.
    if (!self) return;
    Engine::TweenPtr hide = Engine::Tweens::DelayedCall(
        hideAnimationInfo.Delay(),
        [self] {
            if (ObjectInParts* owner = self.Get()) owner->HideParts(true);
        },
        false);
    hide->SetLink(gameObject());
}

void ObjectInParts::Break(Engine::Transform* mainPartRoot) {
    if (isBroken_) return;
    isBroken_ = true;
    // Must precede the pushes: building turns each body kinematic, which would stop pieces already
    // released.
    Build();
    materialAnimator.StartAnimation(false, false, nullptr);
    transform()->SetParent(nullptr, true);
    for (const ObjectInPartsInfo& info : infos) {
        Engine::Rigidbody* body = info.rigidbody.Get();
        if (body == nullptr) continue;
        if (info.isMainPart) {
            // With no holder given, the main piece stays under the object. Either way it remains
            // kinematic from Build and moves with its parent until DropMainParts.
            if (mainPartRoot != nullptr) body->transform()->SetParent(mainPartRoot, true);
            body->detectCollisions = false;
        } else {
            Push(info);
        }
    }
    Engine::Ref<ObjectInParts> self(this);
    // Example with a hide delay of 2, a hide duration of 1, mainPartDelay 3 and destroyDelay 10:
    // ordinary pieces sink from 2 to 3, main pieces drop at 3 and sink from 5 to 6, and the object
    // goes at 10.
    Engine::TweenPtr hide = Engine::Tweens::DelayedCall(
        hideAnimationInfo.Delay(),
        [self] {
            if (ObjectInParts* owner = self.Get()) owner->HideParts(false);
        },
        false);
    hide->SetLink(gameObject());
    if (HasMainPart()) {
        Engine::TweenPtr drop = Engine::Tweens::DelayedCall(
            mainPartDelay,
            [self] {
                if (ObjectInParts* owner = self.Get()) owner->DropMainParts();
            },
            false);
        drop->SetLink(gameObject());
    }
    // Counts from the break, not from the end of the hiding, so a short destroyDelay cuts the
    // later steps off.
    Engine::Destroy(gameObject(), destroyDelay);
}

void ObjectInParts::OnDestroy() {
    // A piece away from the object goes with it.
    for (const ObjectInPartsInfo& info : infos) {
        Engine::Transform* piece = info.Transform();
        // Pieces still below the object are destroyed with its hierarchy; only those under a
        // holder or at the scene root need their own Destroy.
        if (piece == nullptr || piece->IsChildOf(transform())) continue;
        Engine::Destroy(piece->gameObject());
    }
    materialAnimator.DeInitialize();
}

}  // namespace Combat
