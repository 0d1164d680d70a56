#include "behaviour/find_nearest_unit_component.hpp"

#include "units/base_object.hpp"

namespace Behaviour {

void NearestUnitActivator::SetUnit(Units::BaseObject* owner) { unit = owner; }

void NearestUnitActivator::Block(const void* id) {
    calls.push_back("block");
    if (!blockers.insert(id).second) return;
    if (unit) unit->SetNearestUnit(nullptr, shouldFight);
}

void NearestUnitActivator::Unblock(const void* id) {
    calls.push_back("unblock");
    blockers.erase(id);
}

void FindNearestUnitComponent::Initialize(Units::BaseObject* model) {
    Units::UnitComponent<Units::BaseObject>::Initialize(model);
    aimActivator.SetUnit(model);
    fireActivator.SetUnit(model);
}

void FindNearestUnitComponent::BlockActivators(const void* blockerId) {
    aimActivator.Block(blockerId);
    fireActivator.Block(blockerId);
}

void FindNearestUnitComponent::UnblockActivators(const void* blockerId) {
    aimActivator.Unblock(blockerId);
    fireActivator.Unblock(blockerId);
}

}  // namespace Behaviour
