#pragma once
// BreakableObject: a damageable level prop with a small health pool. Each
// hit lowers its health by the hit's damage; when the health reaches 0 or
// less it breaks: its collider is switched off, a BrokenObject is made from
// brokenObjectTemplate at its pose and every body of that copy gets an
// explosion force of explosionForce from explosionPosition (the object
// itself when none) within explosionRadius, its intact model is hidden,
// its effect plays and OnBreak is raised. It breaks once (Break() on a
// broken object does nothing) and refuses hits once broken; the broken
// copy stays in the scene. explosionDelay is authored but not used.
//
// BrokenObject: the pieces of a broken prop, their bodies listed.
#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "platform/events/event.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "ui/effects/effect_generation_info.hpp"
#include "units/model/i_damageable.hpp"

namespace Engine {
class Collider;
class Rigidbody;
class Transform;
}  // namespace Engine

namespace BreakableObject {

class BrokenObject : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<Engine::Rigidbody>> rigidbodies;

    BOOST_DESCRIBE_CLASS(BrokenObject, (), (rigidbodies), (), ())
};

class BreakableObject : public Engine::Behaviour, public Units::IDamageable {
public:
    Engine::Event<BreakableObject*> OnBreak;

    float health = 15;
    Engine::Ref<Engine::Transform> model;
    Engine::Ref<Engine::Collider> collider;
    Engine::Ref<BrokenObject> brokenObjectTemplate;
    float explosionForce = 0;
    float explosionRadius = 0;
    Engine::Ref<Engine::Transform> explosionPosition;
    UI::EffectGenerationInfo effectGenerateInfo;
    float explosionDelay = 0;

    bool TryDealDamage(const Units::DamageableInfo& damageableInfo) override;
    bool CanReceiveDamage() const override { return !isBroken; }
    glm::vec3 Forward() const override;
    virtual void Break();

    bool IsBroken() const { return isBroken; }
    // The copy made by the break, or none.
    BrokenObject* Broken() const { return broken.Get(); }

    BOOST_DESCRIBE_CLASS(BreakableObject, (),
                         (health, model, collider, brokenObjectTemplate, explosionForce, explosionRadius,
                          explosionPosition, effectGenerateInfo, explosionDelay),
                         (), ())

private:
    bool isBroken = false;
    Engine::Ref<BrokenObject> broken;
};

}  // namespace BreakableObject
