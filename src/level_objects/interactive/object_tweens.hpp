#pragma once
// ObjectTweens: a level object's authored movement (a door sliding open, a
// gate rising) played as one sequence of steps, each of which switches
// colliders and scene objects at its start or its end, silences loop
// sounds at its end and plays a sound at its start.
//
// At creation the component injects its sound manager and switches off the
// automatic creation and play of every step's tween, so nothing moves until
// StartTweens. StartTweens(isImmediate) builds a new sequence on every
// call: a step without a tween runs its start and end actions at the call;
// a step with one has its tween made anew, paused, with the actions on its
// start and completion, and joins the sequence (run alongside the step
// before it when isParallel, else after everything placed so far; the first
// step is always appended). With isImmediate every step jumps to its end at
// the call: start actions (no sound), the tween completed, end actions; the
// sequence then holds nothing. The sequence is linked to the object, so
// destroying the object kills it and nothing is called afterwards.
//
// A step's colliders switch only when shouldEnableColliders: the listed
// ones off, then the others on; its objects: the listed ones off, then the
// others on.
#include <boost/describe/class.hpp>
#include <vector>

#include "core/sound/sound_key.hpp"
#include "platform/di/container.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object.hpp"
#include "platform/physics/collider.hpp"
#include "platform/tween/sequence.hpp"
#include "platform/tween/tween_animation.hpp"
#include "units/sounds/player_entrance_loop_sound_controller.hpp"

namespace FyrnCommon::SoundManager {
class SoundManager;
}

namespace LevelObjects {

class ObjectTweens : public Engine::Behaviour, public Engine::DI::IInjectable {
public:
    struct TweenSettings {
        Engine::Ref<Engine::TweenAnimation> tweenAnimation;
        bool isParallel = false;
        bool shouldEnableColliders = false;
        bool shouldAffectCollidersOnStart = false;
        std::vector<Engine::Ref<Engine::Collider>> disableColliders;
        std::vector<Engine::Ref<Engine::Collider>> enableColliders;
        bool shouldAffectSceneObjectsOnStart = false;
        std::vector<Engine::Ref<Engine::GameObject>> disableObjects;
        std::vector<Engine::Ref<Engine::GameObject>> enableObjects;
        std::vector<Engine::Ref<Units::PlayerEntranceLoopSoundController>> disableLoopSoundControllers;
        FYRNCommon::SoundManager::SoundKey playSoundKey;
    };

    std::vector<TweenSettings> tweenSettings;

    void StartTweens(bool isImmediate);
    // The sequence the last StartTweens built (none before).
    const Engine::SequencePtr& Sequence() const { return sequence_; }

    void Inject(const Engine::DI::DiContainer& container) override;
    void Awake() override;
    void OnDestroy() override;

    BOOST_DESCRIBE_CLASS(ObjectTweens, (), (tweenSettings), (), ())

private:
    void StartActions(const TweenSettings& step, bool isImmediate);
    static void CompleteActions(const TweenSettings& step);
    static void TryAffectColliders(const TweenSettings& step);
    static void AffectSceneObjects(const TweenSettings& step);

    Engine::Ref<FyrnCommon::SoundManager::SoundManager> soundManager_;
    Engine::SequencePtr sequence_;
};
BOOST_DESCRIBE_STRUCT(ObjectTweens::TweenSettings, (),
                      (tweenAnimation, isParallel, shouldEnableColliders, shouldAffectCollidersOnStart,
                       disableColliders, enableColliders, shouldAffectSceneObjectsOnStart, disableObjects,
                       enableObjects, disableLoopSoundControllers, playSoundKey))

}  // namespace LevelObjects
