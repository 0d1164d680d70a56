#pragma once
// FlyingItem: one item's flight of a fly animation, abstract over how a
// position and a scale are applied (InGameFlyingItem applies them to a
// transform).
//
// Made with its index i in the batch, the source S and the target T: its
// gathering spot G = S + a random offset from startFlyPositionOffsets, its
// landing point E = T + a random offset from endPositionOffsets, and the
// middle control point M = (T + G) / 2 + a random offset from
// minMaxBezierOffset (each axis drawn in its own range, from the shared
// random source).
//
// StartFly(onFlew) runs one tween sequence: the item appears at S at
// startScale; waits delayBeforeSetStartPosition + i x
// delayBetweenItemsToSetStartPosition; gathers at G (at once with
// shouldSetStartPositionImmediately, else a tween over
// moveToStartFlyPositionAnimationInfo) while, when the two scales differ,
// its scale goes to beforeFlyToEndScale over
// beforeFlyToEndScaleAnimationInfo; waits i x delayBetweenItemsToEndFly and
// delayBeforeFlyToEnd (each when above 0); then flies along the quadratic
// curve G, M, E over moveToEndPositionAnimationInfo while, when they
// differ, its scale goes to endScale over endScaleAnimationInfo. When the
// sequence completes, onFlew(i) runs. StopFly kills the sequence: nothing
// more runs. An item that is destroyed stops its flight.
#include <functional>
#include <glm/vec3.hpp>
#include <vector>

#include "platform/tween/sequence.hpp"
#include "ui/model/fly_animation_config.hpp"

namespace UI {

class FlyingItem {
public:
    FlyingItem(int itemIndex, const glm::vec3& startPosition, const glm::vec3& endPosition,
               const FlyAnimationConfig& config);
    FlyingItem(const FlyingItem&) = delete;
    FlyingItem& operator=(const FlyingItem&) = delete;
    virtual ~FlyingItem();

    virtual void SetPositionToItem(const glm::vec3& position) = 0;
    virtual void SetScale(float scale) = 0;

    void StartFly(std::function<void(int)> onFlew);
    void StopFly();

    int ItemIndex() const { return itemIndex; }
    const glm::vec3& StartPosition() const { return startPosition; }
    const glm::vec3& BeforeStartToEndPosition() const { return beforeStartToEndPostion; }
    const glm::vec3& ResultEndPosition() const { return resultEndPosition; }
    const glm::vec3& MiddlePosition() const { return middlePosition; }
    const std::vector<glm::vec3>& BezierPoints() const { return bezierPoints; }
    const glm::vec3& CurrentPosition() const { return currentPosition; }
    bool IsFlying() const { return mainSequence && mainSequence->IsActive(); }

protected:
    void Place(const glm::vec3& position);

    glm::vec3 startPosition;
    glm::vec3 beforeStartToEndPostion;
    glm::vec3 resultEndPosition;
    FlyAnimationConfig config;
    int itemIndex;
    glm::vec3 middlePosition;
    std::vector<glm::vec3> bezierPoints;
    glm::vec3 currentPosition;
    Engine::SequencePtr mainSequence;
};

}  // namespace UI
