#pragma once
// FixableObjectsConnector: plays a joint effect once every fixable object of
// a set is fixed (the lights of a room, the parts of a machine). At creation
// it follows each listed object's opening, switches the show's virtual
// camera off and initialises its material animations. On its first frame,
// when every listed object is already open (also for an empty list), the
// effect plays as a restore; otherwise the live opening of the last one
// plays it live, once.
//
// The effect: a live one shows openedCameraSettings and then the speech
// bubble fixBubbleTextKey; in both cases the tweens play animated, the
// animator's "Fix" trigger is set, every effect of effectInfosAfterFix is
// made and played, and the material animations start. The connector then
// stops following the objects, as it does at its destruction.
#include <boost/describe/class.hpp>
#include <vector>

#include "behaviour/unit_ui/material_animation_sequence.hpp"
#include "level/model/show_something_camera_settings.hpp"
#include "level_objects/interactive/fixable_object.hpp"
#include "level_objects/interactive/object_tweens.hpp"
#include "platform/animation/animator.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "ui/effects/effect_generation_info.hpp"
#include "ui/model/vocabulary/bubble_text_key.hpp"

namespace LevelObjects {

class FixableObjectsConnector : public Engine::Behaviour {
public:
    static constexpr const char* FIX_TRIGGER_NAME = "Fix";

    // Authored.
    UI::BubbleTextKey fixBubbleTextKey;
    std::vector<Engine::Ref<FixableObject>> fixableObjects;
    Level::ShowSomethingCameraSettings openedCameraSettings;
    Engine::Ref<ObjectTweens> objectTweens;
    Engine::Ref<Engine::Animator> fixObjectAnimator;
    std::vector<UI::EffectGenerationInfo> effectInfosAfterFix;
    std::vector<::Behaviour::MaterialAnimationSequence> materialAnimationSequences;

    ~FixableObjectsConnector() override;

    static int FixTriggerHash() { return Engine::Animator::StringToHash(FIX_TRIGGER_NAME); }
    // Whether the joint effect has played.
    bool IsAllFixed() const { return isAllFixed_; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    BOOST_DESCRIBE_CLASS(FixableObjectsConnector, (),
                         (fixBubbleTextKey, fixableObjects, openedCameraSettings, objectTweens, fixObjectAnimator,
                          effectInfosAfterFix, materialAnimationSequences),
                         (), ())

private:
    bool AreAllOpened() const;
    void ObjectOpened(IOpenedObject& opened);
    void AllObjectsFixed(bool isFromSave);
    void UnfollowAll();

    std::vector<Engine::Ref<FixableObject>> followed_;
    bool isAllFixed_ = false;
};

}  // namespace LevelObjects
