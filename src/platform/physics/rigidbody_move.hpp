#pragma once
// RigidbodyMove: the eased move of a body to a point over a duration, made
// in the physics step: at each fixed step the body is moved with
// MovePosition to the point along the ease (a library ease, or the curve
// for the custom-curve ease) from where it stood when the move began. The
// time is the scaled fixed step, or real time when ignoreTimeScale. The
// move lives on the body's object, so destroying the object ends it
// silently; OnStart runs at the first step, OnComplete once the body is
// at the point (after which the move removes itself). A duration of 0 or
// less moves there at the first step.
#include <functional>
#include <glm/vec3.hpp>

#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/tween/animation_curve.hpp"
#include "platform/tween/ease.hpp"

namespace Engine {

class Rigidbody;

class RigidbodyMove final : public Behaviour {
public:
    using Callback = std::function<void()>;

    // Starts a move of the body (none for no body).
    static RigidbodyMove* Start(Rigidbody* body, const glm::vec3& target, float duration, Ease ease,
                                const AnimationCurve* curve = nullptr, bool ignoreTimeScale = false);

    RigidbodyMove& OnStart(Callback callback) {
        onStart = std::move(callback);
        return *this;
    }
    RigidbodyMove& OnComplete(Callback callback) {
        onComplete = std::move(callback);
        return *this;
    }

    void FixedUpdate() override;

    glm::vec3 Target() const { return target; }
    bool IsStarted() const { return started; }

private:
    float Progress() const;

    Ref<Rigidbody> body;
    glm::vec3 from{0.0f};
    glm::vec3 target{0.0f};
    float duration = 0;
    float elapsed = 0;
    float startUnscaledTime = 0;
    Ease ease = Ease::Linear;
    AnimationCurve curve;
    bool hasCurve = false;
    bool ignoreTimeScale = false;
    bool started = false;
    bool done = false;
    Callback onStart;
    Callback onComplete;
};

}  // namespace Engine
