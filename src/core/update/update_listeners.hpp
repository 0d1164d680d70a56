#pragma once
// Update listeners: scene components that follow the update loop's lock
// state. When enabled they subscribe to OnCanUpdateChange and take the
// current state; when disabled they unsubscribe.
#include <boost/describe/class.hpp>

#include "platform/animation/animator.hpp"
#include "platform/object/behaviour.hpp"

namespace Core {

class BaseUpdateListener : public Engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
    virtual void Initialize(bool canUpdate) = 0;
    virtual void UpdateManager_OnCanUpdateChange(bool canUpdate) = 0;
};

// Holds an animator while the game is paused. An animator that was already
// stopped when the lock came stays stopped after the unlock.
class AnimatorUpdateListener : public BaseUpdateListener {
public:
    void OnDisable() override;
    void Initialize(bool canUpdate) override;
    void UpdateManager_OnCanUpdateChange(bool canUpdate) override;

    Engine::Ref<Engine::Animator> animator;  // found on the same object when not set
    bool wasPaused = false;
    float speed = 0.0f;

private:
    void ApplyPauseState(bool canUpdate);

    BOOST_DESCRIBE_CLASS(AnimatorUpdateListener, (), (animator), (), ())
};

}  // namespace Core
