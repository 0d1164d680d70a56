#pragma once
// IDeathTypeConfig: a remote death tuning record that a weapon applies to
// itself when its remote configuration is applied: death presets, force
// multipliers or slice presets (the three records of
// units/damage/death_type_configs.hpp). The remote list names each
// element's class; an element of another kind is left out with one error
// line, the others stay (LenientRecordKinds).
#include "platform/serialization/lenient_record_kinds.hpp"

namespace Units {

class IKillingObject;

class IDeathTypeConfig {
public:
    virtual ~IDeathTypeConfig() = default;
    virtual void ApplyConfig(IKillingObject& killingObject) const = 0;
};

}  // namespace Units

template <>
struct Engine::LenientRecordKinds<Units::IDeathTypeConfig> : std::true_type {};
