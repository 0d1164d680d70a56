#pragma once
// BaseAnimationSequence: plays authored groups of show and hide animations
// one group after another; each group waits its own delay (real time) and
// then calls its members; the next group starts when the slowest member of
// the current one has called back. After the last group the callback runs
// and, with isLoop, the sequence starts again (without callback).
//
// Playing again while a run is under way ends the earlier run: its
// animations still playing are completed, and their completion no longer
// advances anything. A looping pass that finishes inside the call that
// started it (no delays, no tweens) starts its next pass on the next frame,
// not from inside itself.
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/tween/tween.hpp"
#include "platform/ui/text.hpp"
#include "ui/animations/base_animation.hpp"

namespace UI {

enum class InvokeMethodType { None = 0, Show = 1, Hide = 2, Play = 3 };
BOOST_DESCRIBE_ENUM(InvokeMethodType, None, Show, Hide, Play)

struct AnimationInfo {
    Engine::Ref<BaseAnimation> animation;
    InvokeMethodType invokeMethodType = InvokeMethodType::None;
};
BOOST_DESCRIBE_STRUCT(AnimationInfo, (), (animation, invokeMethodType))

struct AnimationsGroup {
    float delay = 0;
    std::vector<AnimationInfo> animations;
};
BOOST_DESCRIBE_STRUCT(AnimationsGroup, (), (delay, animations))

class BaseAnimationSequence : public Engine::Behaviour {
public:
    std::vector<AnimationsGroup> animationSequence;
    Engine::Ref<Engine::UI::Text> text;
    bool isLoop = false;
    bool shouldSetInBegin = false;

    void PlaySequence(std::function<void()> callback, bool isImmediately);
    void TrySetText(const std::string& info);
    void EditorPlaySequence() { PlaySequence(nullptr, false); }
    void OnDestroy() override;

    int CurrentGroupIndex() const { return currentGroupIndex; }
    const std::vector<Engine::Ref<BaseAnimation>>& CurrentPlayingAnimations() const { return currentPlayingAnimations; }

    BOOST_DESCRIBE_CLASS(BaseAnimationSequence, (), (animationSequence, text, isLoop, shouldSetInBegin), (), ())

private:
    void PlayGroup(int index, const std::function<void()>& callback, bool isImmediately, std::uint64_t run);
    void StartGroup(int index, const std::function<void()>& callback, bool isImmediately, std::uint64_t run);

    int currentGroupIndex = 0;
    std::vector<Engine::Ref<BaseAnimation>> currentPlayingAnimations;
    std::uint64_t run_ = 0;
    int playDepth_ = 0;
    Engine::TweenPtr delayTween_;
};

}  // namespace UI
