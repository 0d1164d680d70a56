/*
 * Turns hits into damage sequences on a unit, and the ticks of those sequences back into damage
 * and effects. ApplyModificator starts or restarts sequences, which run in the update loop and
 * call back through DoDamageFromController and OnSequenceEnded. The sequences and the idle effects
 * sit together in a ModificatorOnUnitInfo, made at the first hit. ClearUnitModificator empties it
 * and raises the handler's end, while Dispose drops it and raises nothing. The fire and bleeding
 * classes supply the stacking choice, the effect point and the target of the damage.
 */
#include "combat/modificators/damage_in_period_handlers.hpp"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "core/visual/material_mixer.hpp"
#include "persistence/remote/ab_test_controller.hpp"
#include "platform/object/transform.hpp"
#include "platform/pool/object_pool.hpp"
#include "platform/util/format.hpp"
#include "ui/effects/effect_handler.hpp"
#include "units/base_object.hpp"

namespace Combat {

namespace {

// The effect is stopped before it goes back to the pool. Null is skipped, since a reference to an
// effect may no longer lead to one.
void StopAndDespawn(UI::EffectHandler* effect) {
    if (effect == nullptr) return;
    effect->StopEffect();
    Engine::ObjectPool::Despawn(effect->gameObject());
}

}  // namespace

// ModificatorOnUnitInfo.

DealDamageInPeriodController* ModificatorOnUnitInfo::CreateDamageController(
    const DamageInPeriodModificatorConfig& config, float damage, float damageMultiplier, IDamageSequenceOwner* owner) {
    // The list holds pointers, so the address returned here stays valid when the vector grows. It
    // ends with the sequence's disposal.
    damageControllers.push_back(
        std::make_unique<DealDamageInPeriodController>(config, damage, damageMultiplier, owner));
    return damageControllers.back().get();
}

void ModificatorOnUnitInfo::DisposeDamageController(DealDamageInPeriodController* controller) {
    for (auto it = damageControllers.begin(); it != damageControllers.end(); ++it) {
        if (it->get() != controller) continue;
        // The sequence leaves the list before it is disposed and is destroyed on return, so the
        // caller's pointer is dead afterwards. A controller that is not in the list is ignored.
        std::unique_ptr<DealDamageInPeriodController> taken = std::move(*it);
        damageControllers.erase(it);
        taken->Dispose();
        return;
    }
}

void ModificatorOnUnitInfo::DisposeAllDamageControllers() {
    // The whole list is taken first, so the count is already 0 while the sequences are disposed.
    // They are destroyed together when the local vector goes.
    std::vector<std::unique_ptr<DealDamageInPeriodController>> taken = std::move(damageControllers);
    damageControllers.clear();
    for (auto& controller : taken) controller->Dispose();
}

void ModificatorOnUnitInfo::ResetDamageTime() {
    for (auto& controller : damageControllers) controller->ResetTime();
}

// Picks the sequence with the most time left, not the one with the longest duration, and divides
// by that sequence's own duration. With 3 of 5 seconds left against 2 of 2, the result is 3 / 5 =
// 0.6. A duration of 0 or less gives 0 instead of a division.
float ModificatorOnUnitInfo::GetMaxLostDurationFactor() const {
    const DealDamageInPeriodController* longest = nullptr;
    for (const auto& controller : damageControllers)
        if (longest == nullptr || controller->LeftTime() > longest->LeftTime()) longest = controller.get();
    if (longest == nullptr || longest->MaxTime() <= 0) return 0;
    return longest->LeftTime() / longest->MaxTime();
}

std::string ModificatorOnUnitInfo::GetDebugInfo() const {
    std::string text;
    for (const auto& controller : damageControllers)
        text += Engine::Format("{0}/{1}\n", controller->LeftTime(), controller->MaxTime());
    return text;
}

// DamageInPeriodHandlerWithInfo.

template <class TConfig>
DamageInPeriodHandlerWithInfo<TConfig>::~DamageInPeriodHandlerWithInfo() {
    // Sequences hold a raw pointer to this handler, so they must leave the update loop before it
    // is gone. Dispose does nothing the second time, so an earlier explicit call does no harm.
    DamageInPeriodHandlerWithInfo::Dispose();
}

template <class TConfig>
void DamageInPeriodHandlerWithInfo<TConfig>::ApplyModificator(const ApplyModificatorData& data) {
    if (modificatorOnUnitInfo == nullptr) modificatorOnUnitInfo = std::make_unique<ModificatorOnUnitInfo>();
    ModificatorOnUnitInfo& info = *modificatorOnUnitInfo;
    // Running sequences keep the base damage they started with: a stronger hit only renews their
    // time, and its own damage is not used.
    if (!ShouldStackDamageSequence() && info.DamageControllersCount() > 0) {
        info.ResetDamageTime();
        return;
    }
    const float a = this->config.DamageMultiplierByAttackCount(data.attackCount);
    const float b = this->damageMultiplyFactor;
    const float d = static_cast<float>(data.appliedDamageableInfo.damage);
    UI::EffectHandler* idle = nullptr;
    // The new sequence starts even when no effect could be made; its idleEffect is then none, as
    // it is when an effect already runs without stacking.
    if (ShouldStackIdleEffect() || info.idleEffects.empty()) {
        idle = CreateIdleEffect();
        if (idle != nullptr) info.idleEffects.emplace_back(idle);
    }
    // With a = 1.5, b = 2 and d = 10 the sequence gets base damage 30 and multiplier 3. It keeps a
    // reference to the config and ticks first in the update loop, so no damage is dealt inside
    // this call.
    DealDamageInPeriodController* sequence = info.CreateDamageController(this->config, a * b * d, a * b, this);
    sequence->idleEffect = idle;
}

template <class TConfig>
UI::EffectHandler* DamageInPeriodHandlerWithInfo<TConfig>::CreateIdleEffect() {
    const DamageInPeriodModificatorVisualData* visual = this->visualData.get();
    Engine::Transform* point = GetEffectTransform();
    // Without visual data, a template or an effect point there is no idle effect; callers must
    // accept null.
    if (visual == nullptr || !visual->idleEffectTemplate || point == nullptr) return nullptr;
    UI::EffectHandler* effect = Engine::ObjectPool::Spawn(visual->idleEffectTemplate.Get(), point);
    if (effect == nullptr) return nullptr;
    effect->PlayLoopingEffect(true);
    effect->transform()->SetParent(point, true);
    // Set after the parenting, so that the effect ends up exactly on the point.
    effect->transform()->SetPosition(point->position());
    return effect;
}

template <class TConfig>
void DamageInPeriodHandlerWithInfo<TConfig>::DoDamageFromController(int damage, float multiplier) {
    Units::BaseObject* unit = this->appliedOnUnit.Get();
    Engine::Transform* point = GetEffectTransform();
    const DamageInPeriodModificatorVisualData* visual = this->visualData.get();
    if (unit != nullptr && unit->IsAlive && visual != nullptr && visual->everyDamageEffectTemplate && point != nullptr)
        if (UI::EffectHandler* effect = Engine::ObjectPool::Spawn(visual->everyDamageEffectTemplate.Get(), point))
            effect->PlayEffect(true, true);
    // When the unit object is gone, position and direction fall back to zero, and the record is
    // still built and passed on.
    const glm::vec3 position = unit != nullptr ? unit->TransformPosition() : glm::vec3(0.0f);
    const glm::vec3 direction = unit != nullptr ? -unit->Transform()->forward() : glm::vec3(0.0f);
    Units::DamageableInfo record(damage, false, this->shooter, position, direction, multiplier, this,
                                 this->ShouldPlayDefaultHitEffect(), this->ModificatorType(), Units::DamageType::Base);
    // Stored before the damage is dealt, so LastDamageableInfo already gives this record to code
    // that asks during DealDamage. DealDamage stays last because it may lead to the end of this
    // sequence.
    lastDamageableInfo = record;
    DealDamage(record);
}

template <class TConfig>
void DamageInPeriodHandlerWithInfo<TConfig>::OnSequenceEnded(DealDamageInPeriodController* sequence) {
    if (modificatorOnUnitInfo == nullptr) return;
    ModificatorOnUnitInfo& info = *modificatorOnUnitInfo;
    // The effect is read from the sequence now, because DisposeDamageController below destroys the
    // sequence. It also leaves the list before it is despawned, so that ClearUnitModificator
    // cannot despawn it again.
    if (UI::EffectHandler* idle = sequence->idleEffect.Get(); idle != nullptr && ShouldStackIdleEffect()) {
        for (auto it = info.idleEffects.begin(); it != info.idleEffects.end(); ++it)
            if (it->Get() == idle) {
                info.idleEffects.erase(it);
                break;
            }
        StopAndDespawn(idle);
    }
    info.DisposeDamageController(sequence);
    if (info.DamageControllersCount() == 0) ClearUnitModificator();
}

template <class TConfig>
void DamageInPeriodHandlerWithInfo<TConfig>::ClearUnitModificator() {
    if (modificatorOnUnitInfo != nullptr) {
        // Both lists are emptied before the end is raised, so whoever reacts to the end finds
        // nothing running. The info object itself stays and serves the next hit. The end is raised
        // even if no hit ever made one.
        std::vector<Engine::Ref<UI::EffectHandler>> idle = std::move(modificatorOnUnitInfo->idleEffects);
        modificatorOnUnitInfo->idleEffects.clear();
        for (const auto& effect : idle) StopAndDespawn(effect.Get());
        modificatorOnUnitInfo->DisposeAllDamageControllers();
    }
    this->RaiseModificatorEnded();
}

template <class TConfig>
void DamageInPeriodHandlerWithInfo<TConfig>::ObjectDeath() {
    Engine::Transform* point = GetEffectTransform();
    const DamageInPeriodModificatorVisualData* visual = this->visualData.get();
    if (point == nullptr || visual == nullptr) return;
    // The effect starts at the point in world space with no rotation, then is attached so that it
    // follows the body.
    if (UI::EffectHandler* effect =
            visual->deathEffectInfo.CreateAndPlayEffect(point->position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f)))
        effect->transform()->SetParent(point, true);
}

template <class TConfig>
void DamageInPeriodHandlerWithInfo<TConfig>::UnitKilled() {
    // A virtual call, so fire's version with the material blend runs here. It comes before the
    // clearing, which raises the handler's end.
    ObjectDeath();
    if (ShouldDespawnEffectOnUnitKilled()) ClearUnitModificator();
}

template <class TConfig>
void DamageInPeriodHandlerWithInfo<TConfig>::UnitHidden() {
    // Tests the same flag as UnitKilled the other way round, so for a given handler just one of
    // the two events clears it.
    if (!ShouldDespawnEffectOnUnitKilled()) ClearUnitModificator();
}

template <class TConfig>
float DamageInPeriodHandlerWithInfo<TConfig>::GetMaxLostDurationFactor() const {
    return modificatorOnUnitInfo != nullptr ? modificatorOnUnitInfo->GetMaxLostDurationFactor() : 0.0f;
}

template <class TConfig>
std::optional<Units::DamageableInfo> DamageInPeriodHandlerWithInfo<TConfig>::GetDamageableInfoForDeathNotification(
    Units::BaseObject* shooter, const ApplyModificatorData& data) {
    const float a = this->config.DamageMultiplierByAttackCount(data.attackCount);
    const float b = this->damageMultiplyFactor;
    const float d = static_cast<float>(data.appliedDamageableInfo.damage);
    // Draws its own percentage, so the result need not match a real tick. With a = 1.5, b = 2, d =
    // 10 and 25 percent it is ceil(7.5) = 8. Nothing is dealt, and lastDamageableInfo stays as it
    // was.
    const float percent = this->config.damagePercent.RandomValue(false);
    const int damage = static_cast<int>(std::ceil(b * (a * d * percent * 0.01f)));
    Units::BaseObject* unit = this->appliedOnUnit.Get();
    const glm::vec3 position = unit != nullptr ? unit->TransformPosition() : glm::vec3(0.0f);
    return Units::DamageableInfo(damage, false, shooter, position, glm::vec3(0.0f), a, this,
                                 this->ShouldPlayDefaultHitEffect(), this->ModificatorType(), Units::DamageType::Base);
}

template <class TConfig>
std::string DamageInPeriodHandlerWithInfo<TConfig>::GetDebugInfo() const {
    return modificatorOnUnitInfo != nullptr ? modificatorOnUnitInfo->GetDebugInfo() : std::string();
}

template <class TConfig>
void DamageInPeriodHandlerWithInfo<TConfig>::Dispose() {
    if (modificatorOnUnitInfo == nullptr) return;
    modificatorOnUnitInfo->DisposeAllDamageControllers();
    modificatorOnUnitInfo.reset();
}

// The template bodies live in this source file, so a further config type needs its line here and
// an extern line in the header.
template class DamageInPeriodHandlerWithInfo<FireModificatorConfig>;
template class DamageInPeriodHandlerWithInfo<BleedingModificatorConfig>;

// Fire.

FireModificationHandlerWithInfo::FireModificationHandlerWithInfo(
    Units::BaseObject* appliedOnUnit, Units::BaseObject* shooter, float damageMultiplyFactor,
    const FireModificatorConfig& config, std::shared_ptr<DamageInPeriodModificatorVisualData> visualData,
    Units::IFireDamageable* fireDamageable)
    : DamageInPeriodHandlerWithInfo(appliedOnUnit, shooter, damageMultiplyFactor, config, std::move(visualData)),
      fireDamageable(fireDamageable) {}

// If the switch goes off while several sequences run, one that ends leaves its idle effect in the
// list until the last sequence clears them all.
bool FireModificationHandlerWithInfo::ShouldStackIdleEffect() const {
    return Persistence::AbTestController::ShouldStackFireModificator();
}

bool FireModificationHandlerWithInfo::ShouldStackDamageSequence() const {
    return Persistence::AbTestController::ShouldStackFireModificator();
}

Engine::Transform* FireModificationHandlerWithInfo::GetEffectTransform() const {
    Units::IFireDamageable* damageable = fireDamageable.Get();
    return damageable != nullptr ? damageable->FireEffectSpawnPoint() : nullptr;
}

void FireModificationHandlerWithInfo::DealDamage(const Units::DamageableInfo& info) {
    // Once the damageable is gone, ticks go on but their damage is dropped.
    if (Units::IFireDamageable* damageable = fireDamageable.Get()) damageable->TryDealDamage(info);
}

void FireModificationHandlerWithInfo::ObjectDeath() {
    DamageInPeriodHandlerWithInfo::ObjectDeath();
    Units::IFireDamageable* damageable = fireDamageable.Get();
    // Needs no effect point: the materials blend even when the base version returned early for
    // lack of one.
    if (damageable == nullptr || visualData == nullptr) return;
    if (Core::MaterialMixer* mixer = damageable->MaterialMixer())
        mixer->BlendMaterials(visualData->deathMaterialMixingInfo);
}

// Bleeding.

BleedingModificatorHandlerWithInfo::BleedingModificatorHandlerWithInfo(
    Units::BaseObject* appliedOnUnit, Units::BaseObject* shooter, float damageMultiplyFactor,
    const BleedingModificatorConfig& config, std::shared_ptr<DamageInPeriodModificatorVisualData> visualData,
    Units::IBleedingDamageable* bleedingDamageable)
    : DamageInPeriodHandlerWithInfo(appliedOnUnit, shooter, damageMultiplyFactor, config, std::move(visualData)),
      bleedingDamageable(bleedingDamageable) {}

Engine::Transform* BleedingModificatorHandlerWithInfo::GetEffectTransform() const {
    Units::IBleedingDamageable* damageable = bleedingDamageable.Get();
    return damageable != nullptr ? damageable->BleedingEffectSpawnPoint() : nullptr;
}

void BleedingModificatorHandlerWithInfo::DealDamage(const Units::DamageableInfo& info) {
    if (Units::IBleedingDamageable* damageable = bleedingDamageable.Get()) damageable->TryDealDamage(info);
}

UI::EffectHandler* BleedingModificatorHandlerWithInfo::CreateIdleEffect() {
    UI::EffectHandler* effect = DamageInPeriodHandlerWithInfo::CreateIdleEffect();
    // Lines the effect up with the spawn point's own orientation. This must follow the base call,
    // which does the parenting.
    if (effect != nullptr) effect->transform()->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    return effect;
}

}  // namespace Combat
