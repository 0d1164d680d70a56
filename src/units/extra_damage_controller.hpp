#pragma once
// ExtraDamageController: the playable character's extra hits. While the
// extra-damage skill has set it up (SetExtraDamage), an attack of the unit
// may deal a second, Extra hit to everything it hit.
//
// On the unit's OnHit: nothing unless some hit, in list order, has a
// damage receiver that CanReceiveDamage. For the first such hit, an
// undecided attack is decided by one count of the interval random. When
// decided yes, every hit of the list with a receiver (also those that
// cannot take damage: they refuse themselves) gets a new record copied from
// its own, with damage ceil(factor × weapon damage × the hit's multiply
// factor), not critical, damage type Extra, target empty. The weapon damage
// is the current weapon's GetIntDamage(true, true) (at least 1; 1 without a
// weapon).
//
// On OnAttackDamaged: when decided yes, the executed callbacks run; then
// the attack is undecided again. An attack that hits but deals no damage
// keeps its decision for the next one.
//
// Dispose (also run by the destructor) stops following the unit; a second
// call does nothing. A callback may remove itself or others while running.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "combat/model/hit_info.hpp"
#include "core/random/interval_random.hpp"
#include "platform/events/event.hpp"
#include "platform/object/object.hpp"

namespace Units {

class BaseUnit;

class ExtraDamageController {
public:
    using Callback = std::function<void()>;
    using CallbackId = std::size_t;

    explicit ExtraDamageController(BaseUnit* unit);
    ~ExtraDamageController() { Dispose(); }
    ExtraDamageController(const ExtraDamageController&) = delete;
    ExtraDamageController& operator=(const ExtraDamageController&) = delete;

    // The controller keeps the interval random.
    void SetExtraDamage(std::shared_ptr<Core::IntervalRandom> intervalRandom, float extraDamageFactor);
    void ChangeExtraDamageFactor(float factor) { addedDamageFactor = factor; }
    CallbackId AddExtraDamageExecutedCallback(Callback callback);
    void RemoveExtraDamageExecutedCallback(CallbackId id);
    void Dispose();

    float AddedDamageFactor() const { return addedDamageFactor; }
    std::optional<bool> ShouldExecuteExtraDamage() const { return shouldExecuteExtraDamage; }

private:
    void OnHit(const std::vector<Combat::HitInfo>& hits);
    void OnAttackDamaged();

    Engine::Ref<BaseUnit> unit;
    std::optional<bool> shouldExecuteExtraDamage;
    std::shared_ptr<Core::IntervalRandom> intervalRandom;
    float addedDamageFactor = 0;
    std::vector<std::pair<CallbackId, Callback>> onExtraDamageExecuted;
    CallbackId nextCallbackId = 1;
    Engine::Subscription hit_;
    Engine::Subscription attackDamaged_;
};

}  // namespace Units
