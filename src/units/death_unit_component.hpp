#pragma once
// DeathUnitComponent: turns a health of 0 into the unit's death, presents
// it and hides the body afterwards.
//
// The kill: on every change of the unit's health to 0 or below while the
// component is alive, the unit is killed (BaseObject::Kill) with the
// damageable component's last attacker, its key as the killer's name and
// its last hit record (without a damageable component: the name "", the
// killer held from an earlier death, an empty record).
//
// The death (Kill, in component order):
//   1. not alive;
//   2. KilledBy = the killer's name, KillPosition = the unit's position;
//   3. the unit's collider off, the layer changes applied;
//   4. with shouldApplyDeathPreset, the death applier (made at the first
//      death, stopped at the next) presents the death with deathForce as
//      the plain ragdoll's force (character_death_applier.hpp);
//   5. the loot-body component starts looting, and once the looted object
//      is ready the outline plays its kill animation, with loot or not;
//      without a loot-body component the outline plays it without loot;
//   6. the death remark over the main character (an empty key shows none);
//   7. the unit stops (StopMovement);
//   8. the death effect;
//   9. dead; the body's hiding is tried;
//  10. with shouldTrackDeathEvent, the death analytics event.
//
// Hiding: while the unit is dead and no blocker holds the body, a delayed
// call of delayBeforeHide seconds of game time starts, linked to the
// component's object; when it fires the applier stops, the weapon's physics
// goes off, the ragdoll is disabled, OnStartHide is raised (the weapon
// component drops the hand weapon at it) and the model sinks to the component's position plus hideOffset
// with bodyHideAnimationInfo; at its end the unit is hidden (UnitHidden)
// and OnEndHide raised. Respawn cancels a running hide step (OnEndHide is then
// not raised); the applier stays for the next death. Blockers survive death
// and respawn; their owners remove them.
//
// Rules of a death:
// - A unit is killed only while its death component is alive: a later
//   health change of a dead unit (a second hit at 0, a heal and a new
//   write below 0 before the respawn) does not kill it again, so its kill
//   is paid and counted once.
// - A hide starts only when none is pending or running: two unblocks in a
//   row start one hide, with its events once.
#include <boost/describe/class.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>

#include "platform/events/event.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/tween/tween.hpp"
#include "ui/effects/effect_generation_info.hpp"
#include "ui/model/tween_animation_info.hpp"
#include "ui/model/vocabulary/bubble_text_key.hpp"
#include "units/model/death_overriding_data.hpp"
#include "units/model/i_base_overridable_component.hpp"
#include "units/unit_component.hpp"

namespace Behaviour {
class LootBodyUnitComponent;
class OutlineUnitComponent;
}  // namespace Behaviour

namespace Level {
class LayerChanger;
}

namespace Units {

class BaseObject;
class CharacterDeathApplier;
class HealthUnitComponent;
class DamageableUnitComponent;

class DeathUnitComponent : public UnitComponent<BaseObject>,
                           public IBaseOverridableComponent<Character::Components::Death::DeathOverridingData> {
public:
    // Settings of the unit's template.
    bool shouldApplyDeathPreset = true;
    float delayBeforeHide = 5.0f;
    float deathForce = 100.0f;
    UI::TweenAnimationInfo bodyHideAnimationInfo;
    glm::vec3 hideOffset{0.0f, -1.0f, 0.0f};
    UI::EffectGenerationInfo deathEffect;
    // A Level::LayerChanger, or none.
    Engine::Ref<Engine::Behaviour> layerChanger;
    UI::BubbleTextKey deathBubbleTextKey;
    bool shouldTrackDeathEvent = false;

    Engine::Event<> OnStartHide;
    Engine::Event<DeathUnitComponent*> OnEndHide;

    DeathUnitComponent();
    ~DeathUnitComponent() override;

    using UnitComponent<BaseObject>::Initialize;
    void Initialize(BaseObject* model) override;
    void UnitSpawned() override;
    void Kill(const std::string& killerName, const DamageableInfo& killedAttackInfo) override;
    void Respawn() override;
    void OnDestroy() override;

    void BlockBodyHiding(const void* id);
    void UnblockBodyHiding(const void* id);

    const glm::vec3& KillPosition() const { return killPosition; }
    BaseObject* Killer() const;
    const std::string& KilledBy() const { return killedBy; }
    BaseObject* Unit() const { return AttachedObject(); }
    bool IsDead() const { return isDead; }
    bool IsBodyHidingBlocked() const { return !bodyHideBlock.empty(); }
    // Whether a hide is waiting for its delay or sinking.
    bool IsHiding() const { return static_cast<bool>(hideCall) || static_cast<bool>(hideTween); }
    CharacterDeathApplier* DeathApplier() const { return characterDeathApplier.get(); }
    // The override when it is present and not empty, else the template's key.
    const UI::BubbleTextKey& CurrentDeathBubbleTextKey() const;

    using IBaseOverridableComponent<Character::Components::Death::DeathOverridingData>::TryApplyOverridingData;
    void TryApplyOverridingData(const Character::Components::Death::DeathOverridingData& overridingData) override;
    std::shared_ptr<IOverridingData> GetCurrentOverridingData(UnitType unitType) override;

    BOOST_DESCRIBE_CLASS(DeathUnitComponent, (),
                         (shouldApplyDeathPreset, delayBeforeHide, deathForce, bodyHideAnimationInfo, hideOffset,
                          deathEffect, layerChanger, deathBubbleTextKey, shouldTrackDeathEvent),
                         (), ())

private:
    void OnHealthCountChanged(HealthUnitComponent* health);
    void TryHideBody();
    void StartHide();
    void CancelHide();
    void Unsubscribe();

    std::unordered_set<const void*> bodyHideBlock;
    bool isDead = false;
    std::optional<UI::BubbleTextKey> currentDeathBubbleTextKey;
    Engine::Ref<HealthUnitComponent> health;
    Engine::Ref<DamageableUnitComponent> damageable;
    Engine::Ref<::Behaviour::LootBodyUnitComponent> lootBody;
    Engine::Ref<::Behaviour::OutlineUnitComponent> outline;
    std::unique_ptr<CharacterDeathApplier> characterDeathApplier;
    Engine::TweenPtr hideCall;
    Engine::TweenPtr hideTween;
    glm::vec3 killPosition{0.0f};
    Engine::Ref<BaseObject> killer;
    std::string killedBy;
    bool reportedBadLayerChanger = false;
};

}  // namespace Units
