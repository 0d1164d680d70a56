#pragma once
// IWeaponOverridingData: a record that a weapon hands to whichever of its
// parts owns that kind of record (the weapon's model record, the attack
// records, the records of the weapon components). Lists hold them by
// reference, each element naming its concrete class; a list read from
// remote text leaves out, with one error line, an element naming a class
// that is no registered weapon record, and keeps the others
// (LenientRecordKinds).
#include "platform/serialization/lenient_record_kinds.hpp"

namespace Combat {

class IWeaponOverridingData {
public:
    virtual ~IWeaponOverridingData() = default;
};

}  // namespace Combat

template <>
struct Engine::LenientRecordKinds<Combat::IWeaponOverridingData> : std::true_type {};
