/*
 * Draws an item's whole path once, in the constructor, and plays it as one tween sequence each
 * time StartFly is called, so a second flight repeats the same points. Positions go through Place,
 * which records currentPosition before handing it to the derived class, while scales go straight
 * to SetScale. The steps capture the item itself, so its sequence has to be killed before the item
 * is gone.
 */
#include "ui/model/flying_item.hpp"

#include "core/geometry/bezier_curve_helper.hpp"
#include "platform/tween/value_tween.hpp"
#include "platform/util/mathf.hpp"

namespace UI {

FlyingItem::FlyingItem(int index, const glm::vec3& source, const glm::vec3& target, const FlyAnimationConfig& flyConfig)
    : startPosition(source), config(flyConfig), itemIndex(index), currentPosition(source) {
    beforeStartToEndPostion = source + config.startFlyPositionOffsets.RandomValue();
    resultEndPosition = target + config.endPositionOffsets.RandomValue();
    // The midpoint uses the plain target, not the offset landing point: with a target x of 10, a
    // gathering x of 2 and a bend of 1 it is (10 + 2) / 2 + 1 = 7.
    middlePosition = (target + beforeStartToEndPostion) / 2.0f + config.minMaxBezierOffset.RandomValue();
    bezierPoints = {beforeStartToEndPostion, middlePosition, resultEndPosition};
}

FlyingItem::~FlyingItem() { StopFly(); }

void FlyingItem::Place(const glm::vec3& position) {
    currentPosition = position;
    SetPositionToItem(position);
}

void FlyingItem::StartFly(std::function<void(int)> onFlew) {
    // A restart drops a running flight without calling its onFlew.
    StopFly();
    Place(startPosition);
    SetScale(config.startScale);
    auto i = static_cast<float>(itemIndex);
    Engine::SequencePtr sequence = Engine::NewSequence();
    // With i = 3, a base wait of 0.5 and 0.1 per item this waits 0.8; item 0 waits only the base.
    sequence->AppendInterval(config.delayBeforeSetStartPosition + i * config.delayBetweenItemsToSetStartPosition);

    if (config.shouldSetStartPositionImmediately) {
        sequence->AppendCallback([this] { Place(beforeStartToEndPostion); });
    } else {
        auto gather =
            Engine::TweenTo<glm::vec3>([this] { return currentPosition; }, [this](const glm::vec3& p) { Place(p); },
                                       beforeStartToEndPostion, config.moveToStartFlyPositionAnimationInfo.Duration());
        gather->ChangeStartValue(startPosition);
        config.moveToStartFlyPositionAnimationInfo.Setup(gather);
        sequence->Append(gather);
    }
    if (!Engine::Mathf::Approximately(config.startScale, config.beforeFlyToEndScale)) {
        auto grow =
            Engine::TweenTo<float>([this] { return config.startScale; }, [this](const float& s) { SetScale(s); },
                                   config.beforeFlyToEndScale, config.beforeFlyToEndScaleAnimationInfo.Duration());
        grow->ChangeStartValue(config.startScale);
        config.beforeFlyToEndScaleAnimationInfo.Setup(grow);
        sequence->Join(grow);
    }
    if (config.delayBetweenItemsToEndFly > 0.0f) sequence->AppendInterval(i * config.delayBetweenItemsToEndFly);
    if (config.delayBeforeFlyToEnd > 0.0f) sequence->AppendInterval(config.delayBeforeFlyToEnd);

    // Tweens the curve parameter from 0 to 1 rather than a position, so the easing sets the pace
    // along the curve.
    auto fly = Engine::TweenTo<float>(
        [] { return 0.0f; },
        [this](const float& t) { Place(Core::BezierCurveHelper::GetBezierPositionForTime(t, bezierPoints)); }, 1.0f,
        config.moveToEndPositionAnimationInfo.Duration());
    fly->ChangeStartValue(0.0f);
    config.moveToEndPositionAnimationInfo.Setup(fly);
    sequence->Append(fly);
    if (!Engine::Mathf::Approximately(config.beforeFlyToEndScale, config.endScale)) {
        auto shrink = Engine::TweenTo<float>([this] { return config.beforeFlyToEndScale; },
                                             [this](const float& s) { SetScale(s); }, config.endScale,
                                             config.endScaleAnimationInfo.Duration());
        shrink->ChangeStartValue(config.beforeFlyToEndScale);
        config.endScaleAnimationInfo.Setup(shrink);
        sequence->Join(shrink);
    }
    // Copied so that the completion callback reads nothing from the item.
    int index = itemIndex;
    sequence->OnComplete([onFlew = std::move(onFlew), index] {
        if (onFlew) onFlew(index);
    });
    mainSequence = sequence;
}

void FlyingItem::StopFly() {
    if (mainSequence) mainSequence->Kill();
    mainSequence.reset();
}

}  // namespace UI
