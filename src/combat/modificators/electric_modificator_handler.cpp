/*
 * Times the chains, picks their targets and turns a shock into damage and effects. Control runs in
 * a circle: the handler builds a chain, the chain calls back through IElectricShockDealer, and the
 * handler damages the target. That damage can kill the carrier and so destroy chains and handler
 * while their methods are still on the stack, so code that goes on afterwards asks a
 * DestructionWatch scope before it touches a member. A chain holds the config by reference and the
 * dealer by plain pointer, so both must outlive it.
 */
#include "combat/modificators/electric_modificator_handler.hpp"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "core/update/update_manager.hpp"
#include "core/visual/material_mixer.hpp"
#include "platform/object/transform.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/pool/object_pool.hpp"
#include "platform/util/format.hpp"
#include "ui/effects/effect_handler.hpp"
#include "units/base_object.hpp"

namespace Combat {

// ElectricityAttackController.

std::array<Engine::Collider*, ElectricityAttackController::kHitCollidersCount>&
ElectricityAttackController::HitColliders() {
    // The contents hold until the next query. ApplyDamageToNearest copies its candidates out
    // before it deals damage and does not read the buffer afterwards, so a query made from within
    // a shock may overwrite it.
    static std::array<Engine::Collider*, kHitCollidersCount> colliders{};
    return colliders;
}

ElectricityAttackController::ElectricityAttackController(Units::IElectricityDamageable* firstDamageable,
                                                         Engine::GameObject* firstObject,
                                                         const ElectricModificatorConfig& config, int layerMask,
                                                         float damageMultiplier, IElectricShockDealer* doDamage)
    : damageMultiplier(damageMultiplier),
      config(config),
      doDamage(doDamage),
      firstDamageable(firstDamageable),
      firstDamageableObject(firstObject),
      layerMask(layerMask),
      lastDamageable(firstDamageable),
      lastDamageableObject(firstObject) {
    // Room for one full query, and for the carrier plus ten targets; a chain that shocks more
    // units just reallocates.
    closestTargets.reserve(kHitCollidersCount);
    alreadyDamaged.reserve(kHitCollidersCount + 1);
    // Registration comes before the first shock, so that a Dispose during or after that shock
    // knows to leave the update loop.
    Core::UpdateManager::AddToUpdate(static_cast<Core::IUpdate*>(this));
    registered_ = true;
    // Stays the last statement: the shock calls out of the chain and may end the handler that is
    // building it.
    ApplyDamage(firstDamageable, firstObject);
}

ElectricityAttackController::~ElectricityAttackController() { Dispose(); }

// Can be called repeatedly: the handler calls it and the destructor calls it again, and
// registered_ lets the removal happen once. It does not raise OnEnded, and ShockedCount is 0
// afterwards.
void ElectricityAttackController::Dispose() {
    alreadyDamaged.clear();
    if (!registered_) return;
    registered_ = false;
    Core::UpdateManager::RemoveFromUpdate(static_cast<Core::IUpdate*>(this));
}

// Compares instance ids instead of pointers, so the entry of a destroyed object is never
// dereferenced.
bool ElectricityAttackController::IsDamaged(const Engine::GameObject* object) const {
    const int id = object->GetInstanceID();
    for (int damaged : alreadyDamaged)
        if (damaged == id) return true;
    return false;
}

void ElectricityAttackController::ApplyDamage(Units::IElectricityDamageable* damageable,
                                              Engine::GameObject* sceneObject) {
    // All bookkeeping precedes DealDamage, which may destroy this chain; no member is touched
    // after it.
    if (sceneObject != nullptr) alreadyDamaged.push_back(sceneObject->GetInstanceID());
    // Added to the old due time, not to currentTime. With a delay of 0.5 the first shock sets 0.5,
    // and an update that then lands both jumps moves it to 1.0 and 1.5. A chain that found nobody
    // until 2.0 goes from 0.5 to 1.0 or 1.5, so it is due again at the next update and catches up.
    nextDamageTime += config.delayToHitNext;
    // A hit from the carrier also lands here, so after two hits in one update the next jump starts
    // at the unit hit second.
    lastDamageable = damageable;
    lastDamageableObject = sceneObject;
    if (damageable != nullptr && doDamage != nullptr) doDamage->DealDamage(damageable, damageMultiplier);
}

void ElectricityAttackController::CustomUpdate(float deltaTime) {
    // The time is tested before it is advanced: with maxDuration 1 and steps of 0.4, updates run
    // at 0, 0.4 and 0.8, and the one at 1.2 ends the chain.
    if (currentTime >= config.maxDuration) {
        const Engine::DestructionWatch::Scope scope(watch_);
        OnEnded.Raise(this);
        // OnChainEnded destroys the chain inside Raise, so currentTime below may no longer exist.
        if (scope.Destroyed()) return;
    } else if (currentTime >= nextDamageTime) {
        const Engine::DestructionWatch::Scope scope(watch_);
        Units::IElectricityDamageable* last = lastDamageable.Get();
        // Before the first jump the unit shocked last is the carrier itself, so both jumps of that
        // update start there and can reach two units.
        if (last != nullptr && last->IsAlive())
            if (Engine::GameObject* from = lastDamageableObject.Get())
                if (!ApplyDamageToNearest(from) || scope.Destroyed()) return;
        // Unlike the last unit, the carrier needs to exist here but is not asked whether it is
        // alive.
        if (Engine::GameObject* first = firstDamageableObject.Get())
            if (!ApplyDamageToNearest(first) || scope.Destroyed()) return;
    }
    currentTime += deltaTime;
}

// Also returns true when nobody was in reach: the result tells whether the chain still exists, not
// whether it hit. The caller must pass a non-null object.
bool ElectricityAttackController::ApplyDamageToNearest(Engine::GameObject* from) {
    const glm::vec3 position = from->transform()->position();
    auto& colliders = HitColliders();
    // Colliders beyond the buffer's size are left out, so the choice below is the nearest of those
    // returned. A unit with several colliders takes several slots.
    const int count = Engine::Physics::OverlapSphereNonAlloc(position, config.radius, colliders, layerMask);
    closestTargets.clear();
    for (int i = 0; i < count; ++i) {
        Engine::Collider* collider = colliders[static_cast<std::size_t>(i)];
        Engine::Rigidbody* body = collider != nullptr ? collider->attachedRigidbody() : nullptr;
        if (body == nullptr) continue;
        Engine::GameObject* object = body->gameObject();
        // A unit with two colliders may be listed twice; since one target is picked per call, that
        // costs just a repeated comparison.
        if (IsDamaged(object)) continue;
        auto* damageable = object->GetComponent<Units::IElectricityDamageable>();
        if (damageable == nullptr || !damageable->IsAlive()) continue;
        closestTargets.push_back({object, damageable});
    }
    if (closestTargets.empty()) return true;
    const ElectricityAttackTargetsInfo* nearest = nullptr;
    float nearestDistance = 0;
    for (const ElectricityAttackTargetsInfo& target : closestTargets) {
        const glm::vec3 offset = target.sceneObject->transform()->position() - position;
        // The squared distance is enough for comparing and saves the root: an offset of (3, 0, 4)
        // gives 25.
        const float distance = glm::dot(offset, offset);
        if (nearest == nullptr || distance < nearestDistance) {
            nearest = &target;
            nearestDistance = distance;
        }
    }
    const Engine::DestructionWatch::Scope scope(watch_);
    // nearest points into closestTargets, which dies with the chain; both pointers are passed by
    // value, so ApplyDamage does not depend on it.
    ApplyDamage(nearest->damageable, nearest->sceneObject);
    return !scope.Destroyed();
}

// With maxDuration 2 and 1.25 elapsed the text begins "0.75/2.00".
std::string ElectricityAttackController::GetDebugInfo() const {
    const Engine::GameObject* last = lastDamageableObject.Get();
    return Engine::Format("{0:F2}/{1:F2} + lastDamageable: {2}", LeftDuration(), config.maxDuration,
                          last != nullptr ? last->name() : std::string("none"));
}

// ElectricModificatorHandlerWithInfo.

ElectricModificatorHandlerWithInfo::ElectricModificatorHandlerWithInfo(
    Units::BaseObject* appliedOnUnit, Units::BaseObject* shooter, float damageMultiplyFactor,
    const ElectricModificatorConfig& config, std::shared_ptr<ElectricModificatorVisualData> visualData,
    Units::IElectricityDamageable* electricityDamageable)
    : WeaponModificatorHandlerWithInfo(appliedOnUnit, shooter, damageMultiplyFactor, config, std::move(visualData)),
      electricityDamageable(electricityDamageable) {}

ElectricModificatorHandlerWithInfo::~ElectricModificatorHandlerWithInfo() { Dispose(); }

// Starts a chain for this hit beside those already running; it does nothing once the unit or its
// electric receiver is gone.
void ElectricModificatorHandlerWithInfo::ApplyModificator(const ApplyModificatorData& data) {
    Units::BaseObject* unit = appliedOnUnit.Get();
    Units::IElectricityDamageable* carrier = electricityDamageable.Get();
    if (unit == nullptr || carrier == nullptr) return;
    const float a = config.DamageMultiplierByAttackCount(data.attackCount);
    const float b = damageMultiplyFactor;
    const Engine::DestructionWatch::Scope scope(watch_);
    // Two different outcomes are watched: the scope tells that the handler was destroyed, the
    // counter that it ended but is still allocated, as when the manager keeps it until its walk is
    // over.
    const int endedBefore = endedCount_;
    // The chain is not in the list while its constructor shocks the carrier, so a Dispose during
    // that shock cannot reach it. On the early return below the local pointer destroys it, which
    // takes it out of the update loop.
    auto chain =
        std::make_unique<ElectricityAttackController>(carrier, unit->gameObject(), config, data.layerMask, a * b, this);
    // The first shock may have killed the carrier, which ends the handler.
    if (scope.Destroyed() || endedCount_ != endedBefore) return;
    // OnEnded is raised by CustomUpdate, not by the constructor, so subscribing this late misses
    // nothing.
    chain->OnEnded.Add(this, &ElectricModificatorHandlerWithInfo::OnChainEnded);
    currentElectricityAttackControllers.push_back(std::move(chain));
}

// Runs inside the chain's own update. The chain is destroyed when taken goes out of scope, and its
// CustomUpdate learns of that from its scope.
void ElectricModificatorHandlerWithInfo::OnChainEnded(ElectricityAttackController* chain) {
    for (auto it = currentElectricityAttackControllers.begin(); it != currentElectricityAttackControllers.end(); ++it) {
        if (it->get() != chain) continue;
        // Moved out before the erase, which would otherwise destroy the chain while it still has
        // to be unsubscribed.
        std::unique_ptr<ElectricityAttackController> taken = std::move(*it);
        currentElectricityAttackControllers.erase(it);
        taken->OnEnded.Remove(this, &ElectricModificatorHandlerWithInfo::OnChainEnded);
        taken->Dispose();
        break;
    }
    if (currentElectricityAttackControllers.empty()) {
        ++endedCount_;
        // Kept last, because the listener may destroy this handler.
        RaiseModificatorEnded();
    }
}

void ElectricModificatorHandlerWithInfo::DealDamage(Units::IElectricityDamageable* target, float multiplier) {
    // Position and direction come from the carrier, not from the target; without a carrier both
    // are zero.
    Units::BaseObject* unit = appliedOnUnit.Get();
    const glm::vec3 position = unit != nullptr ? unit->TransformPosition() : glm::vec3(0.0f);
    const glm::vec3 direction = unit != nullptr ? -unit->Transform()->forward() : glm::vec3(0.0f);
    // Rounded up: a roll of 7 with multiplier 1.5 gives 10.5 and deals 11.
    const int damage = static_cast<int>(std::ceil(config.damage.RandomValue(false) * multiplier));
    Units::DamageableInfo record(damage, false, shooter, position, direction, multiplier, this, true,
                                 Units::ModificatorType::Electric, Units::DamageType::Base);
    // Stored before the damage is dealt, since the handler may not exist afterwards.
    lastDamageableInfo = record;
    Engine::Transform* point = target->ElectricityEffectSpawnPoint();
    const Engine::Ref<UI::EffectHandler> hitEffect =
        visualData != nullptr ? visualData->hitEffectTemplate : Engine::Ref<UI::EffectHandler>();
    {
        const Engine::DestructionWatch::Scope scope(watch_);
        // The target may be destroyed by its own damage. Its effect point is therefore fetched
        // beforehand and held by handle, and target is not used again.
        const Engine::Ref<Engine::Transform> pointRef(point);
        target->TryDealDamage(record);
        if (scope.Destroyed()) return;
        point = pointRef.Get();
    }
    if (hitEffect && point != nullptr)
        if (UI::EffectHandler* effect = Engine::ObjectPool::Spawn(hitEffect.Get(), point)) {
            effect->transform()->SetParent(point, true);
            effect->PlayEffect(true, true);
        }
}

// A carrier that is already gone just skips the visuals; the handler ends either way.
void ElectricModificatorHandlerWithInfo::UnitKilled() {
    if (Units::IElectricityDamageable* carrier = electricityDamageable.Get()) {
        if (visualData != nullptr)
            if (Core::MaterialMixer* mixer = carrier->MaterialMixer())
                mixer->BlendMaterials(visualData->deathMaterialMixingInfo);
        Engine::Transform* point = carrier->ElectricityEffectSpawnPoint();
        if (point != nullptr && visualData != nullptr)
            if (UI::EffectHandler* effect = visualData->deathEffectInfo.CreateAndPlayEffect(
                    point->position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f)))
                effect->transform()->SetParent(point, true);
    }
    // Destroys the chains too, possibly the one whose shock was the killing one and whose update
    // is still running.
    Dispose();
    // Counted before the event, so that an ApplyModificator still waiting on its first shock sees
    // the end.
    ++endedCount_;
    RaiseModificatorEnded();
}

// The chain with the most time left decides: with maxDuration 4 and chains at 1 and 3, 3 is left
// of 4 and the result is 0.75. A new hit thus refills the icon's timer.
float ElectricModificatorHandlerWithInfo::GetMaxLostDurationFactor() const {
    const ElectricityAttackController* longest = nullptr;
    for (const auto& chain : currentElectricityAttackControllers)
        if (longest == nullptr || chain->LeftDuration() > longest->LeftDuration()) longest = chain.get();
    return longest != nullptr ? longest->LeftDurationFactor() : 0.0f;
}

// Builds a record with a fresh roll but deals nothing and leaves lastDamageableInfo alone. With a
// 2, a roll of 3 and b 1.1 the product 6.6 becomes 7.
std::optional<Units::DamageableInfo> ElectricModificatorHandlerWithInfo::GetDamageableInfoForDeathNotification(
    Units::BaseObject* shooterArgument, const ApplyModificatorData& data) {
    const float a = config.DamageMultiplierByAttackCount(data.attackCount);
    const float b = damageMultiplyFactor;
    const int damage = static_cast<int>(std::ceil(a * config.damage.RandomValue(false) * b));
    Units::BaseObject* unit = appliedOnUnit.Get();
    const glm::vec3 position = unit != nullptr ? unit->TransformPosition() : glm::vec3(0.0f);
    return Units::DamageableInfo(damage, false, shooterArgument, position, glm::vec3(0.0f), a, this, true,
                                 Units::ModificatorType::Electric, Units::DamageType::Base);
}

std::string ElectricModificatorHandlerWithInfo::GetDebugInfo() const {
    std::string text;
    for (const auto& chain : currentElectricityAttackControllers) text += chain->GetDebugInfo() + "\n";
    return text;
}

void ElectricModificatorHandlerWithInfo::Dispose() {
    // The list is moved to a local first, so a nested call finds it empty; the chains are
    // destroyed when the local goes. OnModificatorEnded is not raised here, that is up to the
    // callers.
    std::vector<std::unique_ptr<ElectricityAttackController>> chains = std::move(currentElectricityAttackControllers);
    currentElectricityAttackControllers.clear();
    for (auto& chain : chains) {
        chain->OnEnded.Remove(this, &ElectricModificatorHandlerWithInfo::OnChainEnded);
        chain->Dispose();
    }
}

}  // namespace Combat
