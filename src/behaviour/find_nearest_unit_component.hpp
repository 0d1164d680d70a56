#pragma once
// FindNearestUnitComponent: finds the nearest unit to aim at and to attack
// and reports them through BaseObject::SetNearestUnit. This is its first
// form, with what the unit root calls: blocking its two activators. Each
// activator records its blocks.
//
// NearestUnitActivator.Block(id): when the id is not yet a blocker, it is
// added and the unit's candidate of the activator's kind is cleared
// (SetNearestUnit(none, shouldFight)). Unblock(id) removes the id.
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/object/object.hpp"
#include "units/base_object.hpp"
#include "units/model/i_nearest_unit_finder.hpp"
#include "units/unit_component.hpp"

namespace Behaviour {

class NearestUnitActivator {
public:
    explicit NearestUnitActivator(bool shouldFight) : shouldFight(shouldFight) {}

    void SetUnit(Units::BaseObject* owner);
    void Block(const void* id);
    void Unblock(const void* id);
    bool IsBlocked() const { return !blockers.empty(); }
    bool ShouldFight() const { return shouldFight; }
    const std::vector<std::string>& Calls() const { return calls; }

private:
    bool shouldFight;
    Engine::Ref<Units::BaseObject> unit;
    std::unordered_set<const void*> blockers;
    std::vector<std::string> calls;
};

class FindNearestUnitComponent : public Units::UnitComponent<Units::BaseObject>, public Units::INearestUnitFinder {
public:
    NearestUnitActivator aimActivator{false};
    NearestUnitActivator fireActivator{true};

    using Units::UnitComponent<Units::BaseObject>::Initialize;
    void Initialize(Units::BaseObject* model) override;
    void BlockActivators(const void* blockerId) override;
    void UnblockActivators(const void* blockerId) override;
};

}  // namespace Behaviour
