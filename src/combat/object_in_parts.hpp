#pragma once
// ObjectInParts: the broken copy of an object, made of physical pieces
// (infos), which flies apart, fades its outline, sinks into the ground and
// is destroyed.
//
// Creation (Awake, or the first Break of a copy that never woke): every
// piece's body turns kinematic and the outline sequence is built over the
// renderers on the pieces' bodies: one outline animator on the maximum
// width towards 0, ANIMATE_OUTLINE_DURATION seconds after
// ANIMATE_OUTLINE_DELAY, linear.
//
// Break(mainPartRoot): the outline runs forwards; the object leaves its
// parent (keeping its pose); the main pieces go under mainPartRoot and stop
// detecting collisions; the ordinary pieces are pushed. After
// hideAnimationInfo's delay the ordinary pieces turn kinematic and hide.
// After mainPartDelay the main pieces go to the scene root, detect
// collisions again, are pushed, OnMainPartsDrop is raised, and after the
// hide delay they hide too. After destroyDelay the object is destroyed.
//
// A push: the body stops being kinematic and gets the force
// (d.x * side, up, d.z * side) in the plain force mode; d is a uniform point
// in the unit sphere (the shared random source) for an ordinary piece and
// the world X axis for a main one. Hiding a piece: it moves down by
// HIDE_DEPTH in world space over hideAnimationInfo's duration (no delay),
// then it goes back under the object at its origin with no rotation and is
// deactivated. Every step is linked to the object; a piece still away from
// the object (a main piece whose hide outlasts destroyDelay) is destroyed
// with it, so no piece outlives its copy.
//
// Content: a copy without pieces, or with a piece without its body, is a
// content error naming its template.
#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "behaviour/unit_ui/material_animation_sequence.hpp"
#include "combat/model/object_in_parts_info.hpp"
#include "platform/events/event.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "ui/model/tween_animation_info.hpp"

namespace Combat {

class ObjectInParts : public Engine::Behaviour {
public:
    static constexpr float ANIMATE_OUTLINE_DELAY = 0.7f;
    static constexpr float ANIMATE_OUTLINE_DURATION = 0.4f;
    static constexpr float HIDE_DEPTH = 2.0f;

    std::vector<ObjectInPartsInfo> infos;
    float upForce = 0;
    float sideForce = 0;
    UI::TweenAnimationInfo hideAnimationInfo;
    float destroyDelay = 10.0f;
    float mainPartDelay = 0;

    // The main pieces were dropped from where the object was held.
    Engine::Event<> OnMainPartsDrop;

    bool HasMainPart() const;
    void Break(Engine::Transform* mainPartRoot);
    bool IsBroken() const { return isBroken_; }
    const ::Behaviour::MaterialAnimationSequence& MaterialAnimator() const { return materialAnimator; }

    std::string CheckContent() const;

    void Awake() override;
    void OnDestroy() override;

    BOOST_DESCRIBE_CLASS(ObjectInParts, (), (infos, upForce, sideForce, hideAnimationInfo, destroyDelay, mainPartDelay),
                         (), ())

private:
    void Build();
    void Push(const ObjectInPartsInfo& info);
    void HideParts(bool mainParts);
    void DropMainParts();

    ::Behaviour::MaterialAnimationSequence materialAnimator;
    bool isBuilt_ = false;
    bool isBroken_ = false;
};

}  // namespace Combat
