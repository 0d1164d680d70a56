#pragma once
// DeathExplosionUnitComponent: makes a unit explode when it dies. It is the
// killing object of what its blast kills (with its own death tuning, no
// slicing, no part sticking).
//
// At the death: after startAnimationDelay the animator's "Explode" trigger
// (when there is an animator and shouldPlayAnimation); the warning effects
// and the warning loop sound at once; after explodeDelay the blast: its
// effects and sound, the loop stopped, the area damage with the killer as
// the hits' owner (so the killer gets the kills), and the explosion
// analytics event. Both waits are delayed calls of the paused delayed
// calls manager (they stop while the update loop is locked), linked to the
// component's object; a destroyed object drops them.
//
// The area damage finds up to 50 colliders within explosionDamageRadius of
// the blast centre (explosionDamagePosition when isOverridenExplosionPosition,
// else the component's own transform) on layerMask, and handles each target
// kind once per blast, in result order, leaving out ignoreColliders:
// IDamageable (a hit of the damage by distance, the direction from the
// centre, the multiply factor 1 - the distance share, the contact point the
// component's own position), IExplosive (Explode with the centre) and
// IPushable (ExplosionPush with the centre, explosionForce and the radius).
//
// The damage by distance: d = the horizontal distance from the blast centre
// to the point; share t = d / radius, at most 1 (0 for a radius of 0);
// damage = ceil(damageCurve(t) x damage).
//
// Rules of a blast:
// - With an overridden blast centre the fall-off is measured from that
//   centre, as the query and the directions are; without an override, from
//   the component's own position.
// - The found colliders are copied out of the one buffer that all blasts
//   share before any target is handled, so a hit, chain explosion or push
//   that sets off another blast at once cannot overwrite the walk.
// No allocation per blast: the buffer, the copy and the three sets of
// handled targets hold at most 50 each and live in fixed storage.
#include <array>
#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "core/sound/sound_key.hpp"
#include "platform/animation/animator.hpp"
#include "platform/di/container.hpp"
#include "platform/object/layer_mask.hpp"
#include "platform/object/object.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics_types.hpp"
#include "platform/tween/animation_curve.hpp"
#include "platform/tween/tween.hpp"
#include "ui/effects/effect_generation_info.hpp"
#include "units/model/applied_death_on_unit_info.hpp"
#include "units/model/i_killing_object.hpp"
#include "units/unit_component.hpp"

namespace Core {
class PausedDelayedCallsManager;
}
namespace FyrnCommon::SoundManager {
class AudioSourceWrapper;
class SoundManager;
}  // namespace FyrnCommon::SoundManager

namespace Units {

class BaseObject;

class DeathExplosionUnitComponent : public UnitComponent<BaseObject>,
                                    public IKillingObject,
                                    public Engine::DI::IInjectable {
public:
    // At most kMaxColliders targets of each kind (damaged, exploded, pushed)
    // per explosion. The query itself reads up to kMaxQueryColliders
    // colliders, so that colliders which are no target (a dead unit's
    // ragdoll bones, props) cannot crowd a target in range out of it.
    static constexpr int kMaxColliders = 50;
    static constexpr int kMaxQueryColliders = 512;
    static constexpr const char* kExplodeTrigger = "Explode";

    // Settings of the unit's template.
    ::Units::AppliedDeathOnUnitInfo appliedDeathOnUnitInfo;
    float explodeDelay = 0.0f;
    float startAnimationDelay = 0.0f;
    bool shouldPlayAnimation = false;
    Engine::Ref<Engine::Animator> animator;
    float damage = 0.0f;
    float explosionDamageRadius = 0.0f;
    bool isOverridenExplosionPosition = false;
    Engine::Ref<Engine::Transform> explosionDamagePosition;
    Engine::AnimationCurve damageCurve = Engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 1.0f);
    Engine::LayerMask layerMask = Engine::LayerMask(~0);
    std::vector<Engine::Ref<Engine::Collider>> ignoreColliders;
    std::vector<UI::EffectGenerationInfo> preExplodeEffects;
    std::vector<UI::EffectGenerationInfo> explodeEffects;
    FYRNCommon::SoundManager::SoundKey preExplodeLoopSound;
    FYRNCommon::SoundManager::SoundKey explodeSound;
    float explosionForce = 0.0f;
    Engine::ForceMode explosionForceMode = Engine::ForceMode::Force;

    ~DeathExplosionUnitComponent() override;

    // Dependency injection, asked for by the component at its initialisation
    // (a service the scene's container lacks keeps the one given before).
    void Construct(FyrnCommon::SoundManager::SoundManager* soundManager,
                   Core::PausedDelayedCallsManager* pausedDelayedCallsManager);
    void Inject(const Engine::DI::DiContainer& container) override;

    using UnitComponent<BaseObject>::Initialize;
    void Initialize(BaseObject* model) override;
    void OnDestroy() override;

    void Explode(BaseObject* killer);
    void DealAreaDamage(BaseObject* killer);
    // The damage at `point` and the distance share behind it (see above).
    int CalculateDamageByDistance(const glm::vec3& point, float baseDamage, float& factor) const;
    glm::vec3 BlastCenter() const;

    ::Units::AppliedDeathOnUnitInfo* AppliedDeathOnUnitInfo() override { return &appliedDeathOnUnitInfo; }
    IStickBodyBreakingPartObject* StickBodyBreakingPartObject() const override { return nullptr; }
    ICanSlice* SlicingObject() const override { return nullptr; }

    BOOST_DESCRIBE_CLASS(DeathExplosionUnitComponent, (),
                         (appliedDeathOnUnitInfo, explodeDelay, startAnimationDelay, shouldPlayAnimation, animator,
                          damage, explosionDamageRadius, isOverridenExplosionPosition, explosionDamagePosition,
                          damageCurve, layerMask, ignoreColliders, preExplodeEffects, explodeEffects,
                          preExplodeLoopSound, explodeSound, explosionForce, explosionForceMode),
                         (), ())

private:
    void OnUnitKilled(BaseObject* unit, BaseObject* killer);
    void Blast(const Engine::Ref<BaseObject>& killer);
    Engine::TweenPtr Later(float delay, std::function<void()> call);
    void PlayEffects(const std::vector<UI::EffectGenerationInfo>& effects);
    void StopWarningSound();
    void Unsubscribe();

    // The one result buffer of every blast's query.
    static std::array<Engine::Collider*, kMaxQueryColliders>& SharedResults();

    Engine::Ref<Engine::Transform> explosionTransform;
    Engine::Ref<FyrnCommon::SoundManager::SoundManager> soundManager;
    Core::PausedDelayedCallsManager* pausedDelayedCallsManager = nullptr;
    Engine::Ref<FyrnCommon::SoundManager::AudioSourceWrapper> playingWarningSound;
    Engine::TweenPtr animationCall;
    Engine::TweenPtr explodeCall;
    Engine::Ref<BaseObject> subscribedUnit;
    bool reportedNoDelayedCalls = false;
};

}  // namespace Units
