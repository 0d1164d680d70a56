#pragma once
// Transition: a full-screen cover animation with an optional touch hold.
//
// Show plays the show of `animations` (the list operation of
// ui/animations/animation_list.hpp) with the callback as its completion,
// after holding touch input off with the transition as requester when
// isNeedDisableTouches; Hide plays their hide and, on completion, runs the
// callback and then releases that hold. Play shows, runs shownCallback
// once shown (a caller swaps the content under the cover there), then
// hides without a callback. With an empty list each completion runs at
// once. A transition destroyed while it may hold touch releases its hold
// when the touch gate exists.
#include <boost/describe/class.hpp>
#include <functional>
#include <vector>

#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "ui/animations/base_animation.hpp"

namespace UI {

class Transition : public Engine::Behaviour {
public:
    using Callback = std::function<void()>;

    std::vector<Engine::Ref<BaseAnimation>> animations;
    bool isNeedDisableTouches = false;

    void Show(Callback callback);
    void Hide(Callback callback);
    void Play(Callback shownCallback);

    void OnDestroy() override;

    BOOST_DESCRIBE_CLASS(Transition, (), (animations, isNeedDisableTouches), (), ())
};

}  // namespace UI
