#pragma once
// EnemySkins: the enemy skins settings (settings/EnemySkins.json). The
// position of a skin in the list is its index; presets and spawners choose
// skins by index (EnemySkinIndex).
//
// SkinInfo: one skin: its editor label, the enemy's analytics key while it
// wears the skin, the main mesh and its materials, and the meshes of the
// body parts it breaks into.
#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "core/singleton/settings_asset_singleton.hpp"
#include "platform/object/object.hpp"
#include "platform/render/material.hpp"
#include "platform/render/mesh.hpp"
#include "units/model/skeleton_bone_type.hpp"

namespace Units {

struct BrokenSkeletonMeshPair {
    SkeletonBoneType skeletonBoneType = SkeletonBoneType::None;
    Engine::Ref<Engine::Mesh> mesh;
    std::vector<Engine::Ref<Engine::Material>> materials;
};
BOOST_DESCRIBE_STRUCT(BrokenSkeletonMeshPair, (), (skeletonBoneType, mesh, materials))

struct SkinInfo {
    std::string previewName;
    std::string keyForAnalytic;
    Engine::Ref<Engine::Mesh> mainMesh;
    std::vector<Engine::Ref<Engine::Material>> materials;
    std::vector<BrokenSkeletonMeshPair> brokenSkeletonMeshes;

    // The serialisation hooks do nothing.
    void OnBeforeSerialize() {}
    void OnAfterDeserialize() {}
};
BOOST_DESCRIBE_STRUCT(SkinInfo, (), (previewName, keyForAnalytic, mainMesh, materials, brokenSkeletonMeshes))

class EnemySkins : public FyrnCommon::Singleton::SettingsAssetSingleton<EnemySkins> {
public:
    std::vector<SkinInfo> skins;

    // The skin at the index when the settings exist and 0 <= index <
    // their count, else none.
    static const SkinInfo* GetSkinByIndex(int index);
    // The skins, an empty list without the settings.
    static const std::vector<SkinInfo>& SkinsForEnemy();

    BOOST_DESCRIBE_CLASS(EnemySkins, (), (skins), (), ())
};

}  // namespace Units
