/*
 * Moves a single item through pop-up, scatter and curved flight, with tweens for the first two and
 * per-frame steps for the last. Initialize must come first: it sets the frame, the share and the
 * tweens. StartAnimation then fills the curve points and raises isMoveAvailable, and Update
 * advances currentTime until EndFlight reports the landing. In world-space mode the start, scatter
 * and curve points stay in the local frame of relativeCamera; the hold and Update turn them into
 * world positions anew each time, so the item follows that frame as it moves.
 */
#include "ui/animations/value_fly/value_item.hpp"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "core/geometry/bezier_curve_helper.hpp"
#include "platform/input/input.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/time/time.hpp"
#include "platform/tween/value_tween.hpp"
#include "platform/util/random.hpp"
#include "ui/animations/animation_list.hpp"

namespace UI {
namespace {

// A uniform random point of the unit disc.
glm::vec2 InsideUnitCircle() {
    // Draws from the square around the disc until a point falls inside, which keeps the spread
    // uniform: (0.9, 0.9) has a squared length of 1.62 and is drawn again. About four draws in
    // five are kept.
    while (true) {
        glm::vec2 p(Engine::Random::Range(-1.0f, 1.0f), Engine::Random::Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

// A random point of the disc of `radius` outside `innerRadius`.
glm::vec2 RingPoint(float radius, float innerRadius) {
    glm::vec2 p = InsideUnitCircle() * radius;
    float length = glm::length(p);
    // A point too near the centre keeps its direction but gets a new distance: with innerRadius 2
    // and radius 5, a point at distance 1 moves to a random distance from 2 to 5. The length test
    // avoids dividing by a value close to 0.
    if (length < innerRadius) {
        glm::vec2 direction = length > 0.00001f ? p / length : glm::vec2(0.0f);
        p = direction * Engine::Random::Range(innerRadius, radius);
    }
    return p;
}

}  // namespace

ValueItem::~ValueItem() { KillTweens(); }

void ValueItem::OnDestroy() { KillTweens(); }

// The tween lambdas hold raw pointers to the item or its transform, so the tweens must end before
// the item does. Resetting the pointers lets Initialize, OnDestroy and the destructor all call
// this: a repeated call finds nothing to kill.
void ValueItem::KillTweens() {
    if (moveTween) moveTween->Kill();
    if (scaleTween) scaleTween->Kill();
    moveTween.reset();
    scaleTween.reset();
}

glm::vec3 ValueItem::ToWorld(const glm::vec3& local) {
    // The matrix is read again on each call because the frame may have moved since the last one.
    // Without a frame the last matrix read stays in use, or the identity if there was none.
    if (relativeCamera) localToWorldMatrix = relativeCamera->localToWorldMatrix();
    return glm::vec3(localToWorldMatrix * glm::vec4(local, 1.0f));
}

glm::vec3 ValueItem::ToLocal(const glm::vec3& world) {
    if (relativeCamera) worldToLocalMatrix = relativeCamera->worldToLocalMatrix();
    return glm::vec3(worldToLocalMatrix * glm::vec4(world, 1.0f));
}

glm::vec3 ValueItem::DrawScatterPoint(const glm::vec3& from) const {
    switch (endPositionType) {
        case RandomEndPositionType::CircleY: {
            glm::vec2 p = RingPoint(radius, innerRadius);
            return from + glm::vec3(p.x, p.y, 0.0f);
        }
        case RandomEndPositionType::CircleZ: {
            glm::vec2 p = RingPoint(radius, innerRadius);
            return from + glm::vec3(p.x, 0.0f, p.y);
        }
        case RandomEndPositionType::Normal:
        default:
            return from + startMinMaxOffset.RandomValue();
    }
}

void ValueItem::Initialize(const glm::vec3& position, Engine::Transform* parent, const FlyAnimationInfo& flyInfo,
                           int coinCount, bool isUI, Engine::Transform* frame, float speedUp) {
    KillTweens();
    info = flyInfo;
    isUIAnimation = isUI;
    relativeCamera = frame;
    speedUpMultiply = speedUp;
    points.clear();
    isMoveAvailable = false;
    isNeedSpeedUp = false;
    currentTime = 0.0f;
    bezierTime = 0.0f;
    endMoveCallback = nullptr;
    currentMultiply = 1.0f;

    Engine::Transform* self = transform();
    startPoint = position + minMaxEndPositionOffset.RandomValue();
    if (!isUIAnimation) {
        self->SetPosition(ToWorld(startPoint));
    } else if (rectTransform) {
        rectTransform->SetAnchoredPosition(glm::vec2(startPoint.x, startPoint.y));
    } else {
        self->SetPosition(startPoint);
    }
    self->SetParent(parent, true);
    coinsCount = coinCount;
    // Set before the pop tween is made, whose getter reads this scale as its starting value.
    self->SetLocalScale(glm::vec3(0.001f));

    scatterPoint = DrawScatterPoint(startPoint);
    float scatterDuration = info.moveToStartFlyPositionAnimationInfo.Duration();
    if (isUIAnimation) {
        auto scatter = Engine::TweenTo<glm::vec3>([self] { return self->position(); },
                                                  [self](const glm::vec3& p) { self->SetPosition(p); }, scatterPoint,
                                                  scatterDuration);
        scatter->SetEase(info.moveToStartFlyPositionAnimationInfo.Curve()).SetId(this).SetLink(gameObject());
        moveTween = scatter;
    } else {
        // The tween runs over a progress number instead of a position, so every step can go
        // through ToWorld with the current frame. The first pass goes from 0 to 1; with
        // incremental loops the next goes from 1 to 2, which the clamp holds at 1. The item
        // therefore stays at the scatter point while its world position is still refreshed.
        auto hold = Engine::TweenTo<float>(
            [] { return 0.0f; },
            [this](const float& p) {
                float progress = std::clamp(p, 0.0f, 1.0f);
                transform()->SetPosition(ToWorld(startPoint + (scatterPoint - startPoint) * progress));
            },
            1.0f, scatterDuration);
        hold->ChangeStartValue(0.0f);
        hold->SetEase(info.moveToStartFlyPositionAnimationInfo.Curve())
            .SetLoops(-1, Engine::LoopType::Incremental)
            .SetId(&stayOnOnePlaceAnimatioinId)
            .SetLink(gameObject());
        moveTween = hold;
    }
    auto pop = Engine::TweenTo<glm::vec3>([self] { return self->localScale(); },
                                          [self](const glm::vec3& s) { self->SetLocalScale(s); },
                                          glm::vec3(info.normalScale), scaleAnimationInfo.Duration());
    pop->SetEase(scaleAnimationInfo.Curve()).SetId(&scaleAnimationId).SetLink(gameObject());
    scaleTween = pop;
}

void ValueItem::StartAnimation(const glm::vec3& endPosition, const std::function<void(int)>& onStartFly,
                               std::function<void(int)> onEndFly) {
    if (onStartFly) onStartFly(coinsCount);
    // The hold would otherwise keep writing the position and compete with the flight in Update.
    Engine::Tweens::Kill(&stayOnOnePlaceAnimatioinId);
    // The share is copied into the callback, so the landing reports the value the item had when
    // its flight began.
    int share = coinsCount;
    endMoveCallback = [onEndFly = std::move(onEndFly), share] {
        if (onEndFly) onEndFly(share);
    };
    // The flight starts from the current position, not from scatterPoint, so an item whose scatter
    // is cut short does not jump.
    glm::vec3 from = transform()->position();
    if (!isUIAnimation) from = ToLocal(from);
    glm::vec3 offset(Engine::Random::Range(info.minBezierOffset.x, info.maxBezierOffset.x),
                     Engine::Random::Range(info.minBezierOffset.y, info.maxBezierOffset.y),
                     Engine::Random::Range(info.minBezierOffset.z, info.maxBezierOffset.z));
    // With from.x = 0, endPosition.x = 10 and a drawn offset of 4, the middle point has x = 9,
    // which bends the path towards the end.
    glm::vec3 middle = (from + endPosition) / 2.0f + offset;
    points = {from, middle, endPosition};
    currentTime = 0.0f;
    // Update and UpdateAnimation do nothing until this is set, so it comes after the points and
    // the time are ready.
    isMoveAvailable = true;
}

void ValueItem::SpeedUp() {
    // The world-space hold jumps to its end: the item stands at the scatter
    // point's world image.
    if (!isUIAnimation && moveTween && moveTween->IsActive()) {
        // StartAnimation has already killed the hold of a flying item, so a press in mid-flight
        // changes only the speed and does not put the item back at the scatter point.
        moveTween->Kill();
        transform()->SetPosition(ToWorld(scatterPoint));
    }
    currentMultiply = speedUpMultiply;
    if (moveTween && moveTween->IsActive()) moveTween->SetTimeScale(speedUpMultiply);
    if (scaleTween && scaleTween->IsActive()) scaleTween->SetTimeScale(speedUpMultiply);
}

glm::vec3 ValueItem::CurvePoint() const {
    return Core::BezierCurveHelper::GetBezierPositionForTime(bezierTime, points);
}

void ValueItem::Update() {
    // After SpeedUp both multipliers are equal, so later presses are ignored. With speedUpMultiply
    // at 1 they are equal from the start and a press has no effect at all.
    if (Engine::Input::GetMouseButtonDown(0) && currentMultiply != speedUpMultiply) SpeedUp();
    if (!isMoveAvailable) return;
    currentTime += Engine::Time::deltaTime() * currentMultiply;
    float duration = info.moveAnimationInfo.Duration();
    // At a duration of 2 and a currentTime of 0.5 the curve is evaluated at 0.25. A duration of 0
    // skips the division, and the flight ends in this same call because currentTime is already at
    // or past it.
    float t = duration > 0.0f ? std::clamp(currentTime / duration, 0.0f, 1.0f) : 0.0f;
    bezierTime = info.moveAnimationInfo.Curve().Evaluate(t);
    glm::vec3 point = CurvePoint();
    transform()->SetPosition(isUIAnimation ? point : ToWorld(point));
    if (currentTime >= duration) EndFlight(true);
}

// This advances the same currentTime as Update, so a frame in which both run moves the flight on
// twice.
void ValueItem::UpdateAnimation() {
    if (!isMoveAvailable) return;
    currentTime += Engine::Time::deltaTime();
    float duration = info.moveAnimationInfo.Duration();
    float t = duration > 0.0f ? std::clamp(currentTime / duration, 0.0f, 1.0f) : 0.0f;
    bezierTime = info.moveAnimationInfo.Curve().Evaluate(t);
    transform()->SetPosition(CurvePoint());
    if (currentTime >= duration) EndFlight(false);
}

void ValueItem::EndFlight(bool hide) {
    isMoveAvailable = false;
    // The callback is moved to a local and the member emptied first, so it runs once and the last
    // line needs no member of the item, whose destruction may already have been asked for by then.
    std::function<void()> landed = std::move(endMoveCallback);
    endMoveCallback = nullptr;
    if (hide) {
        Engine::Ref<Engine::GameObject> self(gameObject());
        Hide(hideAnimations, false, [self] {
            if (self) Engine::Destroy(self.Get());
        });
    }
    if (landed) landed();
}

}  // namespace UI
