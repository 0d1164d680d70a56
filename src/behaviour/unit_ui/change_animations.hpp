#pragma once
// Change animations: hide an object's old look, let the caller swap it at
// the turning point, show the new one.
//
// BaseChangeAnimation::Play(onPreviousHidden, onShowed, isIndependent)
// completes and kills a running play, plays the start effect and runs one
// sequence linked to this object: the hide tween (CreateHideTween), a call
// that plays the turning-point effect and calls onPreviousHidden, the show
// tween (CreateShowTween), and a call that plays the end effect and calls
// onShowed. Both tweens are built when Play is called, from the transforms
// as they stand then. Unless independent, the sequence pauses while the
// update loop is locked (paused at once when it is locked already) and
// plays again when it is released. PlayTestAnimation plays it independent,
// without callbacks.
//
// MoveTransformChangeAnimation moves its transforms by their offsets
// (TransformInfo), ScaleChangeAnimation scales them (ScaleInfo); each part
// is a tween of 0..1 over its TweenAnimationInfo, and an empty list gives a
// part that only waits its duration. ScaleLoopAnimation scales its object
// between two local scales, back and forth for ever, from its start.
#include <boost/describe/class.hpp>
#include <functional>
#include <glm/vec3.hpp>
#include <vector>

#include "behaviour/model/change_animation_infos.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/tween/sequence.hpp"
#include "platform/tween/tween.hpp"
#include "ui/effects/effect_generation_info.hpp"
#include "ui/model/tween_animation_info.hpp"

namespace Behaviour {

class BaseChangeAnimation : public Engine::Behaviour {
public:
    using Callback = std::function<void()>;

    UI::EffectGenerationInfo startAnimationEffectGenerationInfo;
    UI::EffectGenerationInfo previousHiddenEffectGenerationInfo;
    UI::EffectGenerationInfo showedEffectGenerationInfo;

    ~BaseChangeAnimation() override;

    void Play(Callback onPreviousHiddenCallback, Callback onShowedCallback, bool isIndependent);
    void PlayTestAnimation() { Play(nullptr, nullptr, true); }
    bool IsPlaying() const;
    // The running sequence, or none.
    const Engine::SequencePtr& CurrentSequence() const { return sequence; }

    void OnDestroy() override;

    BOOST_DESCRIBE_CLASS(BaseChangeAnimation, (),
                         (startAnimationEffectGenerationInfo, previousHiddenEffectGenerationInfo,
                          showedEffectGenerationInfo),
                         (), ())

protected:
    virtual Engine::TweenPtr CreateHideTween() = 0;
    virtual Engine::TweenPtr CreateShowTween() = 0;

    // A tween of v from 0 to 1 over the info, linked to this object: `begin`
    // runs when it starts, `step` with every value.
    Engine::TweenPtr ProgressTween(const UI::TweenAnimationInfo& info, std::function<void()> begin,
                                   std::function<void(float)> step);

private:
    void Subscribe(bool subscribe);
    void OnCanUpdateChange(bool canUpdate);

    Engine::SequencePtr sequence;
    bool isSubScribedOnUpdateManager = false;
};

class MoveTransformChangeAnimation : public BaseChangeAnimation {
public:
    UI::TweenAnimationInfo hideTransformAnimation;
    UI::TweenAnimationInfo showTransformAnimation;
    std::vector<TransformInfo> hideTransformsInfos;
    std::vector<TransformInfo> showTransformsInfos;

    BOOST_DESCRIBE_CLASS(MoveTransformChangeAnimation, (BaseChangeAnimation),
                         (hideTransformAnimation, showTransformAnimation, hideTransformsInfos, showTransformsInfos), (),
                         ())

protected:
    Engine::TweenPtr CreateHideTween() override { return CreatePart(hideTransformsInfos, hideTransformAnimation); }
    Engine::TweenPtr CreateShowTween() override { return CreatePart(showTransformsInfos, showTransformAnimation); }

private:
    Engine::TweenPtr CreatePart(const std::vector<TransformInfo>& infos, const UI::TweenAnimationInfo& info);
};

class ScaleChangeAnimation : public BaseChangeAnimation {
public:
    UI::TweenAnimationInfo hideScalesAnimation;
    UI::TweenAnimationInfo showScalesAnimation;
    std::vector<ScaleInfo> hideScalesInfos;
    std::vector<ScaleInfo> showScalesInfos;

    BOOST_DESCRIBE_CLASS(ScaleChangeAnimation, (BaseChangeAnimation),
                         (hideScalesAnimation, showScalesAnimation, hideScalesInfos, showScalesInfos), (), ())

protected:
    Engine::TweenPtr CreateHideTween() override { return CreatePart(hideScalesInfos, hideScalesAnimation); }
    Engine::TweenPtr CreateShowTween() override { return CreatePart(showScalesInfos, showScalesAnimation); }

private:
    Engine::TweenPtr CreatePart(const std::vector<ScaleInfo>& infos, const UI::TweenAnimationInfo& info);
};

class ScaleLoopAnimation : public Engine::Behaviour {
public:
    UI::TweenAnimationInfo tweenAnimationInfo;
    glm::vec3 from{1.0f};
    glm::vec3 to{1.0f};

    ~ScaleLoopAnimation() override;
    void Start() override;
    void OnDestroy() override;

    BOOST_DESCRIBE_CLASS(ScaleLoopAnimation, (), (tweenAnimationInfo, from, to), (), ())

private:
    Engine::TweenPtr loop_;
};

}  // namespace Behaviour
