#pragma once
// ValueItem: one flying item of a value fly animation
// (fly_value_ui_controller.hpp), a component of the item template. Other
// subsystems may derive from it to dress the item.
//
// Initialize(position, parent, info, share, isUIAnimation, relativeCamera,
// speedUpMultiply): the item starts at P = position + a random offset from
// minMaxEndPositionOffset (UI mode: its anchored position, or its world
// position without a rectangle; world-space mode: P is in the local frame
// of relativeCamera and the item stands at its world image), is parented
// to `parent` keeping its world placement, shrinks to 0.001 and then pops
// up to info.normalScale (scaleAnimationInfo) while it scatters to Q, drawn
// by endPositionType: Normal adds a random offset from startMinMaxOffset;
// CircleY and CircleZ a random point of the disc of `radius` in the X-Y or
// X-Z plane, outside innerRadius. In UI mode the scatter is a tween of the
// world position; in world-space mode a progress tween that repeats without
// end (incremental), so the item keeps its spot in the moving frame until
// its flight starts.
//
// StartAnimation(end, onStartFly, onEndFly): onStartFly(share), the hold
// ends, and the item flies from where it stands along a quadratic curve
// through a middle point bent by a random offset between the info's
// minBezierOffset and maxBezierOffset. Every frame (also before the
// flight) a press of the primary pointer speeds the item up once
// (SpeedUp: the hold jumps to its end, the multiplier becomes
// speedUpMultiply, and the scatter and pop run that many times faster).
// While flying the flight time grows by the frame's time x CurrentMultiply;
// the curve of moveAnimationInfo eases the progress (0 for a flight of no
// duration). At the end the hide animations hide as a list and then the
// item is destroyed, and onEndFly(share) runs.
//
// UpdateAnimation() is a plain flight step for callers that drive items
// themselves: frame time without the multiplier, the curve point as a
// world position without any frame conversion, and at the end onEndFly
// without hiding.
//
// The item's tweens are identified by its own ids and die with it.
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <functional>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "core/custom_types/min_max_type.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/object/transform.hpp"
#include "platform/tween/tween.hpp"
#include "platform/ui/rect_transform.hpp"
#include "ui/animations/base_animation.hpp"
#include "ui/model/fly_animation_info.hpp"
#include "ui/model/tween_animation_info.hpp"

namespace UI {

enum class RandomEndPositionType { Normal = 0, CircleY = 1, CircleZ = 2 };
BOOST_DESCRIBE_ENUM(RandomEndPositionType, Normal, CircleY, CircleZ)

class ValueItem : public Engine::Behaviour {
public:
    using MinMaxVector3 = FyrnCommon::CustomTypes::MinMaxType::MinMaxVector3;

    RandomEndPositionType endPositionType = RandomEndPositionType::Normal;
    MinMaxVector3 startMinMaxOffset;
    float radius = 0.0f;
    float innerRadius = 0.0f;
    MinMaxVector3 minMaxEndPositionOffset;
    TweenAnimationInfo scaleAnimationInfo;
    std::vector<Engine::Ref<BaseAnimation>> hideAnimations;
    Engine::Ref<Engine::UI::RectTransform> rectTransform;

    ~ValueItem() override;

    virtual void Initialize(const glm::vec3& position, Engine::Transform* parent, const FlyAnimationInfo& flyInfo,
                            int coinCount, bool isUIAnimation, Engine::Transform* relativeCamera,
                            float speedUpMultiply);
    void StartAnimation(const glm::vec3& endPosition, const std::function<void(int)>& onStartFly,
                        std::function<void(int)> onEndFly);
    void SpeedUp();
    void UpdateAnimation();

    bool IsMoveAvailable() const { return isMoveAvailable; }
    float CurrentMultiply() const { return currentMultiply; }
    int CoinsCount() const { return coinsCount; }
    const std::vector<glm::vec3>& Points() const { return points; }
    // The scatter point, in the item's frame (world, or the local frame).
    const glm::vec3& ScatterPoint() const { return scatterPoint; }

    void Update() override;
    void OnDestroy() override;

    BOOST_DESCRIBE_CLASS(ValueItem, (),
                         (endPositionType, startMinMaxOffset, radius, innerRadius, minMaxEndPositionOffset,
                          scaleAnimationInfo, hideAnimations, rectTransform),
                         (), ())

private:
    glm::vec3 ToWorld(const glm::vec3& local);
    glm::vec3 ToLocal(const glm::vec3& world);
    glm::vec3 DrawScatterPoint(const glm::vec3& from) const;
    glm::vec3 CurvePoint() const;
    void KillTweens();
    void EndFlight(bool hide);

    int coinsCount = 0;
    FlyAnimationInfo info;
    Engine::Ref<Engine::Transform> relativeCamera;
    bool isUIAnimation = true;
    std::function<void()> endMoveCallback;
    bool isMoveAvailable = false;
    float bezierTime = 0.0f;
    float currentTime = 0.0f;
    float speedUpMultiply = 1.0f;
    glm::mat4 localToWorldMatrix{1.0f};
    glm::mat4 worldToLocalMatrix{1.0f};
    bool isNeedSpeedUp = false;
    std::vector<glm::vec3> points;
    // Identities of the world-space hold and of the pop.
    int stayOnOnePlaceAnimatioinId = 0;
    int scaleAnimationId = 0;
    Engine::TweenPtr moveTween;
    Engine::TweenPtr scaleTween;
    float currentMultiply = 1.0f;
    glm::vec3 startPoint{0.0f};
    glm::vec3 scatterPoint{0.0f};
};

}  // namespace UI
