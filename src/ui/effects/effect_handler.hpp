#pragma once
// EffectHandler: a particle effect in the world. This is its first form,
// with what units use: playing and stopping. Headless nothing is emitted;
// the handler keeps its state. The quality options, trails and the pool
// return rules come with the effects' own work.
//
// A one-shot effect (not looping) that came from an EffectGenerationInfo
// goes back to the pool `lifetime` seconds (game time) after it plays.
#include <boost/describe/class.hpp>

#include "platform/object/behaviour.hpp"

namespace UI {

class EffectHandler : public Engine::Behaviour {
public:
    bool isLooping = false;
    bool canStop = true;
    float lifetime = 1.0f;

    bool IsLooping() const { return isLooping; }
    bool IsPlaying() const { return isPlaying_; }
    int PlayCount() const { return playCount_; }

    void PlayEffect();
    // Unless isForce, an effect that may not be stopped keeps playing.
    void StopEffect(bool isImmediate = false, bool isForce = false);
    void OnDisable() override { isPlaying_ = false; }

    // Engine use: the effect returns itself to the pool after one play.
    void SetReturnsToPool(bool value) { returnsToPool_ = value; }

    BOOST_DESCRIBE_CLASS(EffectHandler, (), (isLooping, canStop, lifetime), (), ())

private:
    bool isPlaying_ = false;
    bool returnsToPool_ = false;
    int playCount_ = 0;
};

}  // namespace UI
