#pragma once
// Update listeners: scene components that follow the update loop's lock
// state. When enabled they are told of every change of OnCanUpdateChange
// and take the current state; when disabled (or destroyed) they are told no
// more. The enabled listeners share one handler of OnCanUpdateChange, which
// tells each of them in turn: a listener joins and leaves in constant time,
// where a handler of its own would be looked for among every listener's
// handlers each time one is disabled (hundreds of bullets a second).
#include <boost/describe/class.hpp>
#include <cstddef>

#include "platform/animation/animator.hpp"
#include "platform/object/behaviour.hpp"

namespace Core {

class BaseUpdateListener : public Engine::Behaviour {
public:
    ~BaseUpdateListener() override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void Initialize(bool canUpdate) = 0;
    virtual void UpdateManager_OnCanUpdateChange(bool canUpdate) = 0;

private:
    class LockRelay;
    static constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);

    std::size_t lockSlot_ = kNoSlot;  // in the lock relay's list while enabled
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
