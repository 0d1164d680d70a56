#pragma once
// EffectGenerationInfo: an effect that a caller's settings describe: its
// template, where it goes, whether it loops, comes from the object pool,
// returns to it, starts late or collides with a plane.
//
// CreateEffect(position, rotation, parentOverride), with none for a record
// without a template:
// 1. Position: `position` when given; else the template's position, read
//    as a point local to `parent` when there is one.
// 2. Rotation: `rotation` when given; else the template's rotation, after
//    the parent's when there is one.
// 3. The spawn parent: parentOverride when given, else `parent` when
//    isNeedSetItsParent, else none.
// 4. With isFromPool: spawned from the object pool at that position and
//    rotation without a spawn parent, under the spawn parent at the
//    template's own local placement with one (then 1 and 2 do not apply),
//    asking for the screen bounds when the template does; when the
//    template's poolCapacity is above 0 its pool then recycles its oldest
//    copies and holds at most poolCapacity. Without isFromPool a new copy
//    is made under the spawn parent at the position and rotation. The pool
//    may give none (off screen, or full without recycling): then so does
//    this.
// 5. With shouldSetCollisionPlane every system of the effect collides with
//    collisionPlane.
// 6. The effect's canStop is the record's; it is returned, not playing.
//
// CreateAndPlayEffect: the looping form with loopAll when isLoop, else the
// one-shot form. Both first stop (not forced) and clear the new effect, so
// a reused copy starts clean, then play it looping (PlayLoopingEffect) or
// once with its removal (PlayEffect(true, isStoreInPool)): at once when
// `delay` is 0 within float tolerance, else after `delay` seconds of real
// time by a delayed call linked to the effect and handed to it as its
// delayTween, which plays unless the effect was stopped immediately
// meanwhile.
#include <boost/describe/class.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <optional>

#include "platform/object/object.hpp"
#include "platform/object/transform.hpp"
#include "ui/effects/effect_handler.hpp"

namespace UI {

class EffectGenerationInfo {
public:
    float delay = 0.0f;
    bool isLoop = false;
    bool canStop = true;
    bool loopAll = false;
    bool isStoreInPool = false;
    bool shouldSetCollisionPlane = false;
    Engine::Ref<Engine::Transform> collisionPlane;
    bool isFromPool = false;
    Engine::Ref<EffectHandler> effect;
    Engine::Ref<Engine::Transform> parent;
    bool isNeedSetItsParent = true;

    bool HasEffect() const { return static_cast<bool>(effect); }

    EffectHandler* CreateEffect(std::optional<glm::vec3> position = std::nullopt,
                                std::optional<glm::quat> rotation = std::nullopt,
                                Engine::Transform* parentOverride = nullptr) const;
    EffectHandler* CreateAndPlayEffect(std::optional<glm::vec3> position = std::nullopt,
                                       std::optional<glm::quat> rotation = std::nullopt,
                                       Engine::Transform* parentOverride = nullptr) const;
    EffectHandler* CreateAndPlayLoopingEffect(bool isAllLoop, std::optional<glm::vec3> position = std::nullopt,
                                              std::optional<glm::quat> rotation = std::nullopt,
                                              Engine::Transform* parentOverride = nullptr) const;
    EffectHandler* CreateAndPlayEffectNonLooping(std::optional<glm::vec3> position = std::nullopt,
                                                 std::optional<glm::quat> rotation = std::nullopt,
                                                 Engine::Transform* parentOverride = nullptr) const;

    BOOST_DESCRIBE_CLASS(EffectGenerationInfo, (),
                         (delay, isLoop, canStop, loopAll, isStoreInPool, shouldSetCollisionPlane, collisionPlane,
                          isFromPool, effect, parent, isNeedSetItsParent),
                         (), ())

private:
    // Stops, clears and plays the new effect, at once or after `delay`.
    EffectHandler* Start(EffectHandler* handler, bool looping, bool isAllLoop) const;
};

}  // namespace UI
