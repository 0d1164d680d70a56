#pragma once
// ModificatorsManager: the weapon modificators of the game (burning,
// bleeding, shock, stun). It records each request to put a modificator on a
// unit (TryAddModificatorOnUnit) and applies none; DisposeStatic forgets
// the record.
#include <vector>

#include "combat/model/apply_modificator_data.hpp"
#include "platform/object/object.hpp"
#include "units/model/vocabulary/modificator_type.hpp"

namespace Units {
class BaseObject;
}

namespace Combat {

class ModificatorsManager {
public:
    struct Request {
        Engine::Ref<Units::BaseObject> target;
        Engine::Ref<Units::BaseObject> owner;
        Units::ModificatorType modificator = Units::ModificatorType::None;
        ApplyModificatorData data;
    };

    // False: no modificator is applied yet.
    static bool TryAddModificatorOnUnit(Units::BaseObject* target, Units::BaseObject* owner,
                                        Units::ModificatorType modificator, const ApplyModificatorData& data);
    static const std::vector<Request>& Requests();
    static void DisposeStatic();
};

}  // namespace Combat
