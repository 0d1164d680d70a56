#pragma once
// IKillingObject: what dealt a hit (a weapon, a modificator, a damage zone,
// a death explosion, self damage), with the death tuning it applies
// (applied_death_on_unit_info.hpp; every killing object has one) and the
// slicing and part-sticking objects it offers (each may be none).
#include <vector>

#include "units/model/skeleton_bone_type.hpp"
#include "units/model/slice_preset_key.hpp"

namespace Units {

class AppliedDeathOnUnitInfo;
class BodyPartBone;

// A weapon that may slice a body, with the slice presets it allows (the
// remote weapon configuration may replace them).
class ICanSlice {
public:
    virtual ~ICanSlice() = default;
    virtual const std::vector<SlicePresetKey>& AvailableSlicePresetKeys() const = 0;
    virtual void SetAvailableSlicePresetKeys(std::vector<SlicePresetKey> keys) = 0;
};

// A weapon that sticks a broken body part to itself: the death applier
// breaks one of its parts off a body it kills and hands the piece over
// (the weapon owns it then).
class IStickBodyBreakingPartObject {
public:
    virtual ~IStickBodyBreakingPartObject() = default;
    // It already holds a piece.
    virtual bool IsPartSticked() const = 0;
    virtual const std::vector<SkeletonBoneType>& BonesToBreakOnStick() const = 0;
    virtual void StickPart(BodyPartBone* part) = 0;
};

class IKillingObject {
public:
    virtual ~IKillingObject() = default;
    // The object's own tuning record (never null), which remote death
    // tuning may override.
    virtual ::Units::AppliedDeathOnUnitInfo* AppliedDeathOnUnitInfo() = 0;
    virtual IStickBodyBreakingPartObject* StickBodyBreakingPartObject() const = 0;
    virtual ICanSlice* SlicingObject() const = 0;
};

}  // namespace Units
