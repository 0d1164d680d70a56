#pragma once
// ForcableVirtualCharacter: drives the death forces of one body. Given a
// hit, it enables the ragdoll and runs each bone's force sequence of a
// preset, one physics step at a time (FixedUpdate); ProcessForce and
// StopForce drop the sequences already running.
//
// The hit side: unless Left or Right is given, the hit direction's part
// along the transform's right axis gives Right when negative and Left when
// positive (neither at 0); Front (negative) or Back (positive) is then added
// from its part along the forward axis.
//
// No allocation per physics step: the sequences are made by ProcessForce
// into a list that keeps its storage.
#include <glm/vec3.hpp>
#include <vector>

#include "platform/object/object.hpp"
#include "platform/object/transform.hpp"
#include "units/apply_force_sequence_handler.hpp"
#include "units/model/force_info.hpp"

namespace Units {

class ObjectRagdoll;

class ForcableVirtualCharacter {
public:
    // A mass multiplier that is no positive number is taken as 1 (logged).
    ForcableVirtualCharacter(float massMultiplier, Engine::Transform* transform);

    void ProcessForce(ObjectRagdoll& ragdoll, const ForcePresetInfo& preset, float forceMultiplier,
                      const glm::vec3& direction, const glm::vec3& additionalForwardForce, SideType side);
    void StopForce() { applyForceSequenceHandlers_.clear(); }
    void FixedUpdate(float deltaTime);

    // The side of the hit as ProcessForce takes it (see above).
    SideType HitSide(const glm::vec3& direction, SideType side) const;
    float MassMultiplier() const { return massMultiplier_; }
    const std::vector<ApplyForceSequenceHandler>& Sequences() const { return applyForceSequenceHandlers_; }

private:
    std::vector<ApplyForceSequenceHandler> applyForceSequenceHandlers_;
    float massMultiplier_;
    Engine::Ref<Engine::Transform> transform_;
};

}  // namespace Units
