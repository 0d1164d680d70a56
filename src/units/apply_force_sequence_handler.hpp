#pragma once
// ApplyForceSequenceHandler: one bone's sequence of force steps for one
// hit. Made with its steps, it starts the first step at once; each physics
// step it updates the running handlers from the last to the first, dropping
// each that completed, and when none remain it starts the next step (whose
// first forces come in the next physics step). It is completed once the
// last step is done.
//
// A step's handlers are made when the step starts, into a list that keeps
// its storage: a physics step allocates nothing.
#include <glm/vec3.hpp>
#include <vector>

#include "platform/object/object.hpp"
#include "platform/physics/rigidbody.hpp"
#include "units/model/force_handler.hpp"
#include "units/model/force_info.hpp"

namespace Units {

class ApplyForceSequenceHandler {
public:
    ApplyForceSequenceHandler(std::vector<ForceInfoList> forceSteps, Engine::Rigidbody* rigidbody, SideType sideType,
                              float forceMultiplier, float massMultiplier, const glm::vec3& direction,
                              const glm::vec3& additionalForwardForce);

    void FixedUpdate(float deltaTime);
    bool IsCompleted() const { return isCompleted_; }

    int CurrentForceIndex() const { return currentForceIndex_; }
    const std::vector<AnyForceHandler>& CurrentForceHandlers() const { return currentForceHandlers_; }
    Engine::Rigidbody* Body() const { return rigidbody_.Get(); }

private:
    void StartNextForce();

    Engine::Ref<Engine::Rigidbody> rigidbody_;
    std::vector<ForceInfoList> forceHandlers_;  // the steps
    std::vector<AnyForceHandler> currentForceHandlers_;
    glm::vec3 direction_;
    float forceMultiplier_;
    float massMultiplier_;
    glm::vec3 additionalForwardForce_;
    SideType sideType_;
    int currentForceIndex_ = -1;
    bool isCompleted_ = false;
};

}  // namespace Units
