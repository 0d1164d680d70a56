#pragma once
// SpriteAnimationSequence: a frame-by-frame animation on the UI image of its
// object. Play runs one tween sequence linked to the object: wait
// startDelay, then for each sprite in order show it and wait `interval`;
// the whole repeats forever when shouldLoop (the start delay too). Playing
// again starts over; Stop and the object's destruction stop it. When
// created it takes its object's image; when started it plays if
// shouldPlayOnStart.
#include <boost/describe/class.hpp>
#include <vector>

#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/tween/sequence.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/sprite.hpp"

namespace Core {

class SpriteAnimationSequence : public Engine::Behaviour {
public:
    bool shouldPlayOnStart = false;
    bool shouldLoop = false;
    float startDelay = 0.0f;
    float interval = 0.1f;
    std::vector<Engine::Ref<Engine::Sprite>> spriteSequence;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Play();
    void Stop();
    bool IsPlaying() const { return sequence && sequence->IsActive(); }

    BOOST_DESCRIBE_CLASS(SpriteAnimationSequence, (),
                         (shouldPlayOnStart, shouldLoop, startDelay, interval, spriteSequence), (), ())

private:
    Engine::Ref<Engine::UI::Image> image;
    Engine::SequencePtr sequence;
};

}  // namespace Core
