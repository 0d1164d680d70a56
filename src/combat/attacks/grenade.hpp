#pragma once
// GrenadeThrowComponent and Grenade: a thrower that, timeToThrow seconds
// after it is given an enemy, lobs one grenade at it on a ballistic arc.
// Both run on the engine's per-frame callback and frame time, so the game's
// update lock does not stop them.
//
// SetEnemy: an enemy given while no fight has started becomes the target
// and starts the wait; anything else is ignored. A thrower throws once in
// its lifetime. A launch angle outside (0, 90) degrees, or a lost target,
// throws nothing and logs one error.
//
// The flight (a Task): the aim-area effect at the target; with d the
// distance to the target and a the launch angle, v = sqrt(d / (sin 2a / g)),
// vX = v cos a, vY = v sin a, flight = d / vX; the grenade faces the target
// and each frame moves in its own frame by dt (vY - g t) up and vX dt
// forward until the flight time, then the effect goes and Explode runs. The
// model spins about its local X axis once per rotationTime, endlessly, by a
// tween linked to the grenade.
//
// ExplodingGrenade: its explosion deals `damage` once to each damageable
// within damageRadius of explosionLayerMask (an overlap into a buffer it
// keeps), plays its effect and destroys the grenade.
#include <array>
#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>
#include <memory>

#include "platform/async/task.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/layer_mask.hpp"
#include "platform/object/object.hpp"
#include "platform/tween/tween.hpp"
#include "ui/effects/effect_generation_info.hpp"

namespace Engine {
class Collider;
}

namespace Units {
class BaseObject;
}

namespace UI {
class EffectHandler;
}

class Grenade : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Transform> model;
    float rotationTime = 1;
    float damageRadius = 0;
    Engine::Ref<UI::EffectHandler> aimAreaEffectTemplate;

    ~Grenade() override;
    void OnDestroy() override;

    // Starts the flight towards the target.
    void StartThrow(Units::BaseObject* target, float firingAngle, float gravity);
    virtual void Explode() = 0;

    bool IsFlying() const { return isFlying; }
    float FlightDuration() const { return flightDuration; }

    // The launch speeds and the flight time of a throw over `distance`.
    struct Arc {
        float vX = 0;
        float vY = 0;
        float flightDuration = 0;
    };
    static Arc ComputeArc(float distance, float firingAngle, float gravity);

    BOOST_DESCRIBE_CLASS(Grenade, (), (model, rotationTime, damageRadius, aimAreaEffectTemplate), (), ())

private:
    Engine::Task<void> Fly(glm::vec3 target, float firingAngle, float gravity);
    void Spin();

    bool isFlying = false;
    float flightDuration = 0;
    Engine::TweenPtr spin;
    Engine::Ref<UI::EffectHandler> aimArea;
};

class ExplodingGrenade : public Grenade {
public:
    static constexpr int kMaxColliders = 20;
    int damage = 0;
    Engine::LayerMask explosionLayerMask;
    UI::EffectGenerationInfo explodeEffect;

    void Explode() override;

    BOOST_DESCRIBE_CLASS(ExplodingGrenade, (Grenade), (damage, explosionLayerMask, explodeEffect), (), ())

private:
    std::array<Engine::Collider*, kMaxColliders> caught{};
};

class GrenadeThrowComponent : public Engine::Behaviour {
public:
    float firingAngle = 45;
    float gravity = 9.8f;
    Engine::Ref<Grenade> grenadeTemplate;
    float timeToThrow = 0;

    void SetEnemy(Units::BaseObject* enemy);
    void Update() override;

    bool IsFightStarted() const { return isFightStarted; }
    bool IsGrenadeThrown() const { return isGrenadeThrown; }
    Units::BaseObject* CharacterToShoot() const;
    Grenade* ThrownGrenade() const { return thrown.Get(); }

    BOOST_DESCRIBE_CLASS(GrenadeThrowComponent, (), (firingAngle, gravity, grenadeTemplate, timeToThrow), (), ())

private:
    void Throw();

    Engine::Ref<Units::BaseObject> characterToShoot;
    float currentTimeToThrow = 0;
    bool isFightStarted = false;
    bool isGrenadeThrown = false;
    Engine::Ref<Grenade> thrown;
};
