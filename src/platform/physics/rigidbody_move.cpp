/*
 * Each move is a component that feeds its body one point per fixed step, then calls onComplete and
 * destroys itself. Since either callback may destroy the move or its body, both are checked again
 * after user code has run.
 */
#include "platform/physics/rigidbody_move.hpp"

#include <algorithm>

#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/time/time.hpp"

namespace Engine {

RigidbodyMove* RigidbodyMove::Start(Rigidbody* body, const glm::vec3& target, float duration, Ease ease,
                                    const AnimationCurve* curve, bool ignoreTimeScale) {
    if (body == nullptr) return nullptr;
    auto* move = body->gameObject()->AddComponent<RigidbodyMove>();
    move->body = body;
    move->target = target;
    move->duration = duration;
    move->ease = ease;
    if (curve != nullptr) {
        move->curve = *curve;
        move->hasCurve = true;
    }
    move->ignoreTimeScale = ignoreTimeScale;
    return move;
}

float RigidbodyMove::Progress() const {
    // Written as a negation so that NaN counts as finished too, and the division below never sees
    // zero.
    if (!(duration > 0)) return 1.0f;
    const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
    if (ease == Ease::Custom && hasCurve) return curve.Evaluate(t);
    return EvaluateEase(ease, t);
}

void RigidbodyMove::FixedUpdate() {
    Rigidbody* rigidbody = body.Get();
    if (done || rigidbody == nullptr) return;
    Ref<RigidbodyMove> self(this);
    if (!started) {
        started = true;
        from = rigidbody->position();
        startUnscaledTime = Time::unscaledTime();
        if (onStart) {
            // The copy keeps the function alive if the call destroys this component or replaces
            // onStart.
            Callback call = onStart;
            call();
            if (!self) return;
        }
    } else {
        // The first step leaves elapsed at 0, so a duration of 0.04 with steps of 0.02 gives the
        // start, the halfway time, then the target.
        elapsed = ignoreTimeScale ? Time::unscaledTime() - startUnscaledTime : elapsed + Time::fixedDeltaTime();
    }
    const bool finished = !(duration > 0) || elapsed >= duration;
    // The last point is the target itself, whatever value the curve ends on.
    const glm::vec3 point = finished ? target : from + (target - from) * Progress();
    if (!body) return;
    // A body outside the world (no shape taking part) follows its transform.
    if (body->State() != nullptr)
        body->MovePosition(point);
    else
        body->transform()->SetPosition(point);
    if (!finished) return;
    // Set before the callback, so a further FixedUpdate cannot complete the move twice.
    done = true;
    if (onComplete) {
        Callback call = onComplete;
        call();
        if (!self) return;
    }
    Destroy(this);
}

}  // namespace Engine
