#pragma once
// DamageZone: the base of the areas that hurt what stays inside them (the
// overlap zones and the collider zones). A zone is the killing object of
// the units it kills: its death tuning is the authored record, which never
// breaks a bone; it offers no slicing and no part sticking.
#include <boost/describe/class.hpp>

#include "platform/object/behaviour.hpp"
#include "units/model/applied_death_on_unit_info.hpp"
#include "units/model/i_killing_object.hpp"

namespace Combat {

class DamageZone : public Engine::Behaviour, public Units::IKillingObject {
public:
    Units::AppliedDeathOnUnitInfo appliedDeathOnUnitInfo;

    ::Units::AppliedDeathOnUnitInfo* AppliedDeathOnUnitInfo() override {
        appliedDeathOnUnitInfo.SetShouldDisableBreakBone(true);
        return &appliedDeathOnUnitInfo;
    }
    Units::IStickBodyBreakingPartObject* StickBodyBreakingPartObject() const override { return nullptr; }
    Units::ICanSlice* SlicingObject() const override { return nullptr; }

    BOOST_DESCRIBE_CLASS(DamageZone, (), (appliedDeathOnUnitInfo), (), ())
};

}  // namespace Combat
