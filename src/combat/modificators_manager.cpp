/*
 * Records requests to put a modificator on a unit in one static list, which the methods append to,
 * expose and clear.
 */
#include "combat/modificators_manager.hpp"

#include "platform/util/static_reset.hpp"
#include "units/base_object.hpp"

namespace Combat {
namespace {

std::vector<ModificatorsManager::Request>& Store() {
    static std::vector<ModificatorsManager::Request> requests;
    static const bool registered = [] {
        Engine::StaticReset::Register([] { Store().clear(); });
        return true;
    }();
    (void)registered;
    return requests;
}

}  // namespace

bool ModificatorsManager::TryAddModificatorOnUnit(Units::BaseObject* target, Units::BaseObject* owner,
                                                  Units::ModificatorType modificator,
                                                  const ApplyModificatorData& data) {
    // Each call adds a record, with no test for duplicates. The units are held as Ref, so a record
    // does not keep a bare pointer to a destroyed unit.
    Store().push_back(
        Request{Engine::Ref<Units::BaseObject>(target), Engine::Ref<Units::BaseObject>(owner), modificator, data});
    return false;
}

// This is the live list, not a snapshot: a later request may reallocate it and invalidate
// iterators.
const std::vector<ModificatorsManager::Request>& ModificatorsManager::Requests() { return Store(); }

void ModificatorsManager::DisposeStatic() { Store().clear(); }

}  // namespace Combat
