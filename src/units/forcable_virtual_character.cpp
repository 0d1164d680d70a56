/*
 * Turns a force preset into a list of running sequences, one per bone found, and steps them until
 * they report completion. ProcessForce replaces the list and FixedUpdate shrinks it, so an empty
 * list means that no force is running. The hit side is worked out once per hit and shared by its
 * sequences.
 */
#include "units/forcable_virtual_character.hpp"

#include <cmath>
#include <glm/geometric.hpp>
#include <string>

#include "platform/log/log.hpp"
#include "platform/object/transform.hpp"
#include "units/object_ragdoll.hpp"

namespace Units {

ForcableVirtualCharacter::ForcableVirtualCharacter(float massMultiplier, Engine::Transform* transform)
    : massMultiplier_(massMultiplier), transform_(transform) {
    // The negated comparison also catches NaN, which fails every > test; infinity passes it and
    // needs the second check.
    if (!(massMultiplier > 0.0f) || !std::isfinite(massMultiplier)) {
        Engine::Log::Error("ForcableVirtualCharacter: the mass multiplier " + std::to_string(massMultiplier) +
                           " is no positive number; 1 is used");
        massMultiplier_ = 1.0f;
    }
}

SideType ForcableVirtualCharacter::HitSide(const glm::vec3& direction, SideType side) const {
    const Engine::Transform* t = transform_.Get();
    // Without a transform there are no axes to measure against, so the given side comes back
    // unchanged, even None.
    if (t == nullptr) return side;
    if (side == SideType::None) {
        float d = glm::dot(direction, t->right());
        if (d < 0.0f)
            side = SideType::Right;
        else if (d > 0.0f)
            side = SideType::Left;
    }
    // This part is added to the side found above: with right (1, 0, 0) and forward (0, 0, 1), the
    // direction (-0.6, 0, -0.8) turns None into Right | Front.
    float f = glm::dot(direction, t->forward());
    if (f < 0.0f)
        side = side | SideType::Front;
    else if (f > 0.0f)
        side = side | SideType::Back;
    return side;
}

void ForcableVirtualCharacter::ProcessForce(ObjectRagdoll& ragdoll, const ForcePresetInfo& preset,
                                            float forceMultiplier, const glm::vec3& direction,
                                            const glm::vec3& additionalForwardForce, SideType side) {
    ragdoll.EnableRagdoll();
    applyForceSequenceHandlers_.clear();
    side = HitSide(direction, side);
    for (const BoneAppliedForceInfo& bone : preset.bonesAppliedForceInfos) {
        Engine::Rigidbody* body = ragdoll.GetBone(bone.boneType);
        // A preset may name a bone that this ragdoll lacks; the other bones still get their
        // forces.
        if (body == nullptr) continue;
        applyForceSequenceHandlers_.emplace_back(bone.forceSequence, body, side, forceMultiplier, massMultiplier_,
                                                 direction, additionalForwardForce);
    }
}

void ForcableVirtualCharacter::FixedUpdate(float deltaTime) {
    // Runs from the last index down, so an erase shifts only entries already stepped. Going
    // upwards would skip the entry that moves into the gap.
    for (std::size_t i = applyForceSequenceHandlers_.size(); i-- > 0;) {
        ApplyForceSequenceHandler& sequence = applyForceSequenceHandlers_[i];
        sequence.FixedUpdate(deltaTime);
        if (sequence.IsCompleted())
            applyForceSequenceHandlers_.erase(applyForceSequenceHandlers_.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

}  // namespace Units
