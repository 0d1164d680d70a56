/*
 * Watches the unit's health and, once it is used up, kills the unit, plays out the death and later
 * sinks and hides the body. Control runs from the health event through the unit's Kill into this
 * component's Kill, then to TryHideBody, a delayed call into StartHide, and a tween whose
 * completion ends the hide. isDead and the set of blockers gate the hide; hideCall and hideTween
 * hold its two stages, and CancelHide ends either. Calls along the way can run handlers that
 * destroy the component or the unit, so references to both are checked again before work goes on.
 */
#include "units/death_unit_component.hpp"

#include "behaviour/interaction/loot_body_unit_component.hpp"
#include "behaviour/outline_unit_component.hpp"
#include "core/logging/custom_debug.hpp"
#include "level/layer_changer.hpp"
#include "persistence/analytic_manager/analytic_manager.hpp"
#include "platform/log/log.hpp"
#include "platform/object/game_object.hpp"
#include "platform/tween/shortcuts.hpp"
#include "ui/bubbles/text_bubbles_manager.hpp"
#include "units/base_object.hpp"
#include "units/character_death_applier.hpp"
#include "units/damageable_unit_component.hpp"
#include "units/health_unit_component.hpp"
#include "units/model/death_overriding_data.hpp"
#include "units/unit_weapon_component.hpp"

namespace Units {

using Character::Components::Death::DeathOverridingData;

DeathUnitComponent::DeathUnitComponent() = default;

DeathUnitComponent::~DeathUnitComponent() {
    Unsubscribe();
    CancelHide();
}

void DeathUnitComponent::Initialize(BaseObject* model) {
    UnitComponent<BaseObject>::Initialize(model);
    // Runs before health is replaced: Unsubscribe works on the stored reference, so a second
    // Initialize would otherwise leave the handler on the former health component.
    Unsubscribe();
    health = model->GetUnitComponent<HealthUnitComponent>();
    if (HealthUnitComponent* h = health.Get())
        h->OnHealthCountChanged.Add(this, &DeathUnitComponent::OnHealthCountChanged);
    damageable = model->GetUnitComponent<DamageableUnitComponent>();
    lootBody = model->GetUnitComponent<::Behaviour::LootBodyUnitComponent>();
    outline = model->GetUnitComponent<::Behaviour::OutlineUnitComponent>();
}

void DeathUnitComponent::UnitSpawned() {
    UnitComponent<BaseObject>::UnitSpawned();
    isDead = false;
}

void DeathUnitComponent::Respawn() {
    UnitComponent<BaseObject>::Respawn();
    CancelHide();
    isDead = false;
}

void DeathUnitComponent::OnDestroy() {
    Unsubscribe();
    CancelHide();
}

void DeathUnitComponent::Unsubscribe() {
    if (HealthUnitComponent* h = health.Get())
        h->OnHealthCountChanged.Remove(this, &DeathUnitComponent::OnHealthCountChanged);
}

BaseObject* DeathUnitComponent::Killer() const { return killer.Get(); }

void DeathUnitComponent::OnHealthCountChanged(HealthUnitComponent* changed) {
    // Only the living die: a dead unit's later health changes kill it no more.
    if (!IsAlive() || changed == nullptr || changed->CurrentHealth() > 0.0f) return;
    BaseObject* unit = AttachedObject();
    if (unit == nullptr) return;
    if (DamageableUnitComponent* d = damageable.Get()) {
        // The killer is stored before the unit is killed, so Killer() already answers for this
        // death while the components handle it. The name and the hit record are local copies and
        // stay valid through the whole kill.
        killer = d->LastAttackObject();
        std::string killerName = d->LastAttackObjectKey();
        DamageableInfo lastHit = d->LastDamageableInfo();
        unit->Kill(killerName, killer.Get(), lastHit);
    } else {
        unit->Kill("", killer.Get(), DamageableInfo());
    }
}

void DeathUnitComponent::Kill(const std::string& killerName, const DamageableInfo& killedAttackInfo) {
    // The base call comes first because it ends the alive state: a health change raised by a later
    // step then returns early in OnHealthCountChanged instead of killing the unit again.
    UnitComponent<BaseObject>::Kill(killerName, killedAttackInfo);
    BaseObject* unit = AttachedObject();
    if (unit == nullptr) return;
    Engine::Ref<DeathUnitComponent> self(this);
    Engine::Ref<BaseObject> unitRef(unit);
    killedBy = killerName;
    killPosition = unit->Position();
    unit->DisableCollider();
    if (Engine::Behaviour* changer = layerChanger.Get()) {
        if (auto* layers = dynamic_cast<Level::LayerChanger*>(changer)) {
            layers->ChangeLayers();
        } else if (!reportedBadLayerChanger) {
            reportedBadLayerChanger = true;
            FyrnCommon::FyrnApplication::Debug::CustomDebug::LogError("DeathUnitComponent of " +
                                                                      Engine::Log::Printable(gameObject()->name()) +
                                                                      ": its layer changer is no layer changer");
        }
    }
    if (!self || !unitRef) return;
    if (shouldApplyDeathPreset) {
        if (!characterDeathApplier)
            characterDeathApplier = std::make_unique<CharacterDeathApplier>(*unit);
        else
            characterDeathApplier->Stop();
        characterDeathApplier->TryProcessDeath(killedAttackInfo, deathForce);
        if (!self || !unitRef) return;
    }
    if (::Behaviour::LootBodyUnitComponent* loot = lootBody.Get()) {
        // The callback may come after this method has returned, so it captures a reference and
        // looks up the outline at that time rather than holding a raw pointer.
        loot->TryStartLooting([self](bool hasLootObjects) {
            if (!self) return;
            if (::Behaviour::OutlineUnitComponent* o = self->outline.Get()) o->StartKillAnimation(hasLootObjects);
        });
    } else if (::Behaviour::OutlineUnitComponent* o = outline.Get()) {
        o->StartKillAnimation(false);
    }
    if (!self || !unitRef) return;
    UI::TextBubblesManager::Instance()->TryShowBubble(CurrentDeathBubbleTextKey(), nullptr);
    if (!self || !unitRef) return;
    unit->StopMovement();
    deathEffect.CreateAndPlayEffect();
    // Set only after the presentation steps and right before TryHideBody, which does nothing while
    // it is false. An unblock during the steps above therefore starts no hide; the call below
    // picks it up.
    isDead = true;
    TryHideBody();
    if (shouldTrackDeathEvent)
        Persistence::AnalyticManager::TrackDeath(unit->GetUnitType(), killerName, unit->Position());
}

void DeathUnitComponent::BlockBodyHiding(const void* id) { bodyHideBlock.insert(id); }

// Blockers are a set of ids, so an id blocked twice is released by one unblock, and an unknown id
// changes nothing. With two ids held, the first unblock leaves one and TryHideBody returns; the
// second empties the set and starts the delay.
void DeathUnitComponent::UnblockBodyHiding(const void* id) {
    bodyHideBlock.erase(id);
    TryHideBody();
}

void DeathUnitComponent::TryHideBody() {
    // One hide at a time: a second unblock while one waits or sinks starts
    // no other.
    if (!isDead || !bodyHideBlock.empty() || IsHiding()) return;
    Engine::Ref<DeathUnitComponent> self(this);
    hideCall = Engine::Tweens::DelayedCall(
        delayBeforeHide,
        [self] {
            if (self) self->StartHide();
        },
        false);
    hideCall->SetLink(gameObject());
}

void DeathUnitComponent::StartHide() {
    hideCall.reset();
    BaseObject* unit = AttachedObject();
    if (unit == nullptr) return;
    Engine::Ref<DeathUnitComponent> self(this);
    Engine::Ref<BaseObject> unitRef(unit);
    if (characterDeathApplier) characterDeathApplier->Stop();
    if (UnitWeaponComponent* weapon = unit->GetUnitWeaponComponent()) weapon->DisableWeaponPhysics();
    unit->DisableRagdoll();
    // The end point is fixed before OnStartHide, so handlers that move the object do not shift it.
    // It starts from this component's position, not the model's: at (2, 0, 5) with an offset of
    // (0, -1, 0) the model sinks to (2, -1, 5).
    glm::vec3 target = transform()->position() + hideOffset;
    OnStartHide.Raise();
    if (!self || !unitRef) return;
    // Shared by the tween's completion and the case without a model. hideTween is cleared first,
    // so IsHiding() is already false for OnEndHide handlers, and self is tested again because
    // UnitHidden may destroy the component.
    auto finish = [self, unitRef] {
        if (!self) return;
        self->hideTween.reset();
        if (BaseObject* u = unitRef.Get()) u->UnitHidden();
        if (self) self->OnEndHide.Raise(self.Get());
    };
    UnitModel* model = unit->GetUnitModel();
    // With nothing to sink, the hide ends at once, so the unit is still hidden and OnEndHide still
    // raised.
    if (model == nullptr) {
        finish();
        return;
    }
    hideTween = bodyHideAnimationInfo.Setup(
        Engine::TweenMove(*model->transform(), target, bodyHideAnimationInfo.Duration()), gameObject());
    hideTween->OnComplete(finish);
}

void DeathUnitComponent::CancelHide() {
    if (hideCall) {
        hideCall->Kill();
        hideCall.reset();
    }
    if (hideTween) {
        hideTween->Kill();
        hideTween.reset();
    }
}

const UI::BubbleTextKey& DeathUnitComponent::CurrentDeathBubbleTextKey() const {
    // An override with an empty key counts as none, so it cannot silence the template's remark.
    if (currentDeathBubbleTextKey && !currentDeathBubbleTextKey->IsKeyEmpty()) return *currentDeathBubbleTextKey;
    return deathBubbleTextKey;
}

void DeathUnitComponent::TryApplyOverridingData(const DeathOverridingData& data) {
    currentDeathBubbleTextKey = data.deathBubbleTextKey;
}

std::shared_ptr<IOverridingData> DeathUnitComponent::GetCurrentOverridingData(UnitType /*unitType*/) {
    return std::make_shared<DeathOverridingData>(CurrentDeathBubbleTextKey());
}

}  // namespace Units
