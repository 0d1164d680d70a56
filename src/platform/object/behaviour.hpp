#pragma once
#include <array>
#include <vector>

#include "platform/object/component.hpp"

namespace Engine {

class TaskState;
class Collider;
class Collision;

// A component with an enabled flag and the engine's callbacks. A class gets
// the per-frame callbacks it overrides (Update, FixedUpdate, LateUpdate);
// the others cost nothing. Routines started with StartRoutine stop when the
// behaviour is disabled or destroyed.
//
// Order of the lifecycle: Awake when the object first becomes active in a
// loaded scene (at creation, or at the first activation of an inactive one);
// OnEnable and OnDisable on every change of isActiveAndEnabled; Start once,
// before the first frame in which the behaviour is active and enabled;
// OnDestroy when destroyed, for behaviours that had their Awake.
//
// Physics callbacks (platform/physics) come during the fixed step, right
// after the physics step, to the behaviours of a collider's object and of its
// attached rigidbody's object, enabled or not. Trigger callbacks get the
// other collider; collision callbacks get the collision as seen from this
// side (its collider is the other one). The pointers and the collision are
// valid during the call only.
class Behaviour : public Component {
public:
    ~Behaviour() override;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const { return enabledCalled_; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}

    virtual void OnTriggerEnter(Collider* /*other*/) {}
    virtual void OnTriggerStay(Collider* /*other*/) {}
    virtual void OnTriggerExit(Collider* /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

    // Routines: see platform/async/task.hpp.
    void AddRoutine(std::shared_ptr<TaskState> routine);
    void StopAllRoutines();

    // Engine use.
    bool WasStarted() const { return started_; }

protected:
    Behaviour() = default;
    // For framework base classes (singletons): called right before OnEnable,
    // so derived classes need not chain their own OnEnable.
    virtual void OnEnableFramework() {}

private:
    friend struct ComponentAccess;
    friend struct Lifecycle;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not
    bool startQueued_ = false;
    // The behaviour's place in each frame-callback list (-1: not listed).
    std::array<int, kFrameCallbackListCount> frameSlots_{-1, -1, -1};
    int& FrameSlot(FrameCallbackList list) { return frameSlots_[IndexOf(list)]; }
    std::vector<std::shared_ptr<TaskState>> routines_;
};

// Whether a component takes part in what its object does now: a behaviour
// when it is active and enabled, any other component always.
inline bool IsActiveAndEnabled(const Component& component) {
    const auto* behaviour = dynamic_cast<const Behaviour*>(&component);
    return behaviour == nullptr || behaviour->isActiveAndEnabled();
}

}  // namespace Engine
