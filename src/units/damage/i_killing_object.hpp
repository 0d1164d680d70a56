#pragma once
// IKillingObject: what dealt a hit (a weapon, a modificator, a damage zone,
// a death explosion, self damage), with the death tuning it applies and the
// slicing and part-sticking objects it offers (each may be none). The death
// of units reads them; their records and interfaces are completed there.
namespace Units {

class AppliedDeathOnUnitInfo;

// A weapon that may slice a body.
class ICanSlice {
public:
    virtual ~ICanSlice() = default;
};

// A weapon that sticks a broken body part to itself.
class IStickBodyBreakingPartObject {
public:
    virtual ~IStickBodyBreakingPartObject() = default;
};

class IKillingObject {
public:
    virtual ~IKillingObject() = default;
    virtual const ::Units::AppliedDeathOnUnitInfo* AppliedDeathOnUnitInfo() const = 0;
    virtual IStickBodyBreakingPartObject* StickBodyBreakingPartObject() const = 0;
    virtual ICanSlice* SlicingObject() const = 0;
};

}  // namespace Units
