#pragma once
// TweenAnimation: an authored tween on a scene object: what it moves
// (target: a transform for the moves, turns and scale; a UI graphic, canvas
// group or sprite renderer for a fade; none: the object's own transform),
// the kind, the end value (endValue for the vector kinds, endAlpha for a
// fade), duration, ease, delay and loops.
//
// With autoGenerate the tween is made when the component starts and, with
// autoPlay, plays at once; the owner of a tween it drives itself switches
// both off before the start (in its own Awake). CreateTween(play) makes the
// tween anew (an existing one is killed first, silently), linked to the
// component's object, so destroying the object kills it; without play it
// waits paused, for the caller to play it or to place it in a sequence.
// Tween() is the tween last made (none before; a dead tween once it has
// been killed or completed with auto-kill). A target of the wrong kind for
// the tween's kind makes no tween and logs one error naming the object.
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <glm/vec3.hpp>

#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/tween/ease.hpp"
#include "platform/tween/loop_type.hpp"
#include "platform/tween/tween.hpp"

namespace Engine {

enum class TweenAnimationType { Move = 0, LocalMove = 1, Rotate = 2, LocalRotate = 3, Scale = 4, Fade = 5 };
BOOST_DESCRIBE_ENUM(TweenAnimationType, Move, LocalMove, Rotate, LocalRotate, Scale, Fade)

class TweenAnimation : public Behaviour {
public:
    Ref<Component> target;
    TweenAnimationType animationType = TweenAnimationType::Move;
    glm::vec3 endValue{0.0f};
    float endAlpha = 0.0f;
    float duration = 1.0f;
    Ease easeType = Ease::OutQuad;
    float delay = 0.0f;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool autoGenerate = true;
    bool autoPlay = true;

    // The tween made anew; none when the target does not fit the kind.
    const TweenPtr& CreateTween(bool play);
    const TweenPtr& Tween() const { return tween_; }

    void Start() override;
    void OnDestroy() override;

    BOOST_DESCRIBE_CLASS(TweenAnimation, (),
                         (target, animationType, endValue, endAlpha, duration, easeType, delay, loops, loopType,
                          autoGenerate, autoPlay),
                         (), ())

private:
    TweenPtr Make();
    TweenPtr tween_;
};

}  // namespace Engine
