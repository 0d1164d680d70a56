#pragma once
// The death-side parts of a weapon: the slicing object (the slice presets
// the weapon allows; the remote weapon configuration may replace them) and
// the part-sticking object, which takes a body part the weapon tore off and
// keeps it. The sticking object holds the piece it was given; it copies
// the parts to break from
// StickBreakingPartsToWeaponConfig when it wakes, unless its own list is
// set.
#include <boost/describe/class.hpp>
#include <vector>

#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "units/body_part_bone.hpp"
#include "units/model/i_killing_object.hpp"

namespace Combat {

class SlicingObject : public Engine::Behaviour, public Units::ICanSlice {
public:
    std::vector<Units::SlicePresetKey> availableSlicePresetKeys;

    const std::vector<Units::SlicePresetKey>& AvailableSlicePresetKeys() const override {
        return availableSlicePresetKeys;
    }
    void SetAvailableSlicePresetKeys(std::vector<Units::SlicePresetKey> keys) override {
        availableSlicePresetKeys = std::move(keys);
    }

    BOOST_DESCRIBE_CLASS(SlicingObject, (), (availableSlicePresetKeys), (), ())
};

class StickBodyBreakingPartObject : public Engine::Behaviour, public Units::IStickBodyBreakingPartObject {
public:
    std::vector<Units::SkeletonBoneType> bonesToBreakOnStick;

    bool IsPartSticked() const override { return static_cast<bool>(stickedPart_); }
    const std::vector<Units::SkeletonBoneType>& BonesToBreakOnStick() const override { return bonesToBreakOnStick; }
    void StickPart(Units::BodyPartBone* part) override;
    Units::BodyPartBone* StickedPart() const { return stickedPart_.Get(); }
    // Lets the piece go (it is hidden by its holder).
    void ReleasePart() { stickedPart_.Reset(); }

    void Awake() override;

    BOOST_DESCRIBE_CLASS(StickBodyBreakingPartObject, (), (bonesToBreakOnStick), (), ())

private:
    Engine::Ref<Units::BodyPartBone> stickedPart_;
};

}  // namespace Combat
