#pragma once
// WeaponModificator: the base of the modificator objects that weapons take
// by type (fire, electric chain, bleeding, stun). Lists hold them by
// reference, each element naming its concrete class; a remote list leaves
// out, with one error line, an element naming a class this build does not
// know as a modificator (LenientRecordKinds). Type is the kind a weapon
// asks for.
#include "platform/serialization/lenient_record_kinds.hpp"
#include "units/model/vocabulary/modificator_type.hpp"

namespace Combat {

class WeaponModificator {
public:
    virtual ~WeaponModificator() = default;
    virtual Units::ModificatorType Type() const = 0;
};

}  // namespace Combat

template <>
struct Engine::LenientRecordKinds<Combat::WeaponModificator> : std::true_type {};
