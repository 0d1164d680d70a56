#pragma once
// Slice presets: how a body is cut in two (settings/SlicePresetsConfig.json)
// and which presets a unit supports (AvailablePreset, on the unit's
// slicing component, with its own additions to the preset's plane and
// borders).
//
// A preset's plane: its point is `offset` and its normal the skeleton
// root's right axis turned by `rotateOffset` (degrees: about z, then x,
// then y, axes fixed), both in the skeleton root's space. Side 0 is the
// half the normal points to. With a border kind, the limited side (0 for
// ByDirection, 1 for AgainstDirection) keeps only vertices whose x lies
// within xBorders (when set; mesh space); the others go to the other side.
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <glm/vec3.hpp>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/custom_types/min_max_type.hpp"
#include "core/singleton/settings_asset_singleton.hpp"
#include "units/model/force_info.hpp"
#include "units/model/ragdoll_bone_type.hpp"
#include "units/model/slice_preset_key.hpp"
#include "units/object_ragdoll.hpp"

namespace Units {

enum class SliceDirectionType : int { None = 0, ByDirection = 1, AgainstDirection = 2 };
BOOST_DESCRIBE_ENUM(SliceDirectionType, None, ByDirection, AgainstDirection)

struct SlicePresetInfo {
    std::string key;
    std::map<RagdollBoneType, ObjectRagdoll::EnabledBoneInfo> byDirectionPartBones;
    std::map<RagdollBoneType, ObjectRagdoll::EnabledBoneInfo> againstDirectionPartBones;
    RagdollBoneType byDirectionLootingBone = RagdollBoneType::SpineMid;
    RagdollBoneType againstDirectionLootingBone = RagdollBoneType::SpineMid;
    ForcePresetKey byDirectionForcePresetKey;
    ForcePresetKey againstDirectionForcePresetKey;
    glm::vec3 offset{0.0f};
    glm::vec3 rotateOffset{0.0f};
    SliceDirectionType borderSliceDirectionType = SliceDirectionType::None;
    std::optional<FyrnCommon::CustomTypes::MinMaxType::MinMaxValue> xBorders;

    BOOST_DESCRIBE_CLASS(SlicePresetInfo, (),
                         (key, byDirectionPartBones, againstDirectionPartBones, byDirectionLootingBone,
                          againstDirectionLootingBone, byDirectionForcePresetKey, againstDirectionForcePresetKey,
                          offset, rotateOffset, borderSliceDirectionType, xBorders),
                         (), ())
};

class SlicePresetsConfig : public FyrnCommon::Singleton::SettingsAssetSingleton<SlicePresetsConfig> {
public:
    std::vector<SlicePresetInfo> sliceInfos;

    // The first entry with the key (ordinal equality), else none.
    const SlicePresetInfo* GetSliceInfo(const std::string& key) const;
    std::vector<std::string> GetKeys() const;

    BOOST_DESCRIBE_CLASS(SlicePresetsConfig, (), (sliceInfos), (), ())
};

struct AvailablePreset {
    SlicePresetKey key;
    bool isDrawPreset = false;
    bool isDrawOnCurrentMesh = false;
    glm::vec3 additionalOffset{0.0f};
    glm::vec3 additionalRotateOffset{0.0f};
    FyrnCommon::CustomTypes::MinMaxType::MinMaxValue additionalXBorders{0.0f, 0.0f};

    BOOST_DESCRIBE_CLASS(AvailablePreset, (),
                         (key, isDrawPreset, isDrawOnCurrentMesh, additionalOffset, additionalRotateOffset,
                          additionalXBorders),
                         (), ())
};

}  // namespace Units
