/*
 * Adds a second blow to an attack by way of two of the unit's events: the hit event makes the
 * decision and deals the damage, the attack-damaged event reports it and clears it. Both handlers
 * share shouldExecuteExtraDamage, whose empty state means that the current attack is undecided, so
 * several hit events of one attack count once at the interval random. The handlers run only after
 * SetExtraDamage has subscribed them.
 */
#include "units/extra_damage_controller.hpp"

#include <algorithm>
#include <cmath>

#include "units/base_unit.hpp"
#include "units/model/i_weapon.hpp"

namespace Units {

ExtraDamageController::ExtraDamageController(BaseUnit* owner) : unit(owner) {}

void ExtraDamageController::SetExtraDamage(std::shared_ptr<Core::IntervalRandom> random, float extraDamageFactor) {
    // Read before the member is overwritten: when a random is already held, the call only swaps
    // the random and the factor and does not subscribe a second time.
    bool isFirst = intervalRandom == nullptr;
    intervalRandom = std::move(random);
    addedDamageFactor = extraDamageFactor;
    BaseUnit* owner = unit.Get();
    if (!isFirst || owner == nullptr) return;
    // Both handlers capture this, so the subscriptions must end before the controller does; the
    // destructor sees to that through Dispose.
    hit_ = owner->OnHit.Subscribe([this](const std::vector<Combat::HitInfo>& hits) { OnHit(hits); });
    attackDamaged_ = owner->OnAttackDamaged.Subscribe([this] { OnAttackDamaged(); });
}

ExtraDamageController::CallbackId ExtraDamageController::AddExtraDamageExecutedCallback(Callback callback) {
    CallbackId id = nextCallbackId++;
    onExtraDamageExecuted.emplace_back(id, std::move(callback));
    return id;
}

void ExtraDamageController::RemoveExtraDamageExecutedCallback(CallbackId id) {
    std::erase_if(onExtraDamageExecuted, [id](const auto& entry) { return entry.first == id; });
}

void ExtraDamageController::Dispose() {
    hit_.Reset();
    attackDamaged_.Reset();
}

void ExtraDamageController::OnHit(const std::vector<Combat::HitInfo>& hits) {
    auto live = std::find_if(hits.begin(), hits.end(), [](const Combat::HitInfo& hit) {
        return hit.damageable && hit.damageable->CanReceiveDamage();
    });
    if (live == hits.end()) return;
    if (!shouldExecuteExtraDamage.has_value()) {
        int executed = 0;
        // Without a random the answer is no, and it is stored all the same, so further hits of the
        // attack skip this block.
        shouldExecuteExtraDamage = intervalRandom != nullptr && intervalRandom->AddCount(1, executed);
    }
    if (!*shouldExecuteExtraDamage) return;
    BaseUnit* owner = unit.Get();
    IWeapon* weapon = owner != nullptr ? owner->CurrentWeapon() : nullptr;
    int baseDamage = std::max(1, weapon != nullptr ? weapon->GetIntDamage(true, true) : 1);
    // A copy: a receiver may change the list's owner while it takes its hit.
    std::vector<Combat::HitInfo> targets = hits;
    for (const Combat::HitInfo& hit : targets) {
        // Resolved per hit, as damage dealt earlier in the loop may have removed this receiver.
        IDamageable* damageable = hit.damageable.Get();
        if (damageable == nullptr) continue;
        DamageableInfo extra = hit.damageableInfo;
        // Fractions round up: factor 0.25, weapon damage 10 and multiply factor 1 give 2.5, so 3
        // is dealt.
        extra.damage = static_cast<int>(
            std::ceil(addedDamageFactor * static_cast<float>(baseDamage) * hit.damageableInfo.damageMultiplyFactor));
        extra.isCritical = false;
        extra.damageType = DamageType::Extra;
        extra.target = nullptr;
        damageable->TryDealDamage(extra);
    }
}

void ExtraDamageController::OnAttackDamaged() {
    if (shouldExecuteExtraDamage.value_or(false)) {
        // A copy: a callback may remove callbacks (or add some) while they run.
        auto callbacks = onExtraDamageExecuted;
        for (const auto& [id, callback] : callbacks)
            if (callback) callback();
    }
    shouldExecuteExtraDamage.reset();
}

}  // namespace Units
