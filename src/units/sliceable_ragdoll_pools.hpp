#pragma once
// SliceableRagdollPools: the pooled pieces of sliced bodies, one scene
// object ("SliceableRagdollPools") made on first use and made again when
// it was destroyed with its scene. Pairs of half ragdolls are pooled per
// unit key and slice preset key; rest-pose copies per unit key (the
// skeletons of a unit kind are identical; meshes and materials are set at
// each use). Pooled objects are inactive under the pool's object; the pool
// never destroys them (they go with its scene). Taking parents the object
// under `parent` (the scene root for none), keeping its world placement.
#include <deque>
#include <map>
#include <string>
#include <unordered_map>

#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/object/transform.hpp"
#include "platform/render/skinned_mesh_renderer.hpp"
#include "units/model/ragdoll_bone_type.hpp"
#include "units/object_ragdoll.hpp"

namespace Units {

class SliceableRagdollPools : public Engine::Behaviour {
public:
    struct RagdollsByParts {
        Engine::Ref<ObjectRagdoll> firstPartRagdoll;
        Engine::Ref<ObjectRagdoll> secondPartRagdoll;
        std::unordered_map<Engine::Transform*, int> firstPartTransformInfos;
        std::unordered_map<Engine::Transform*, int> secondPartTransformInfos;
    };

    struct FakeRagdollHierarchy {
        Engine::Ref<Engine::Transform> root;
        Engine::Ref<Engine::SkinnedMeshRenderer> skinnedMeshRenderer;
        std::map<RagdollBoneType, Engine::Ref<Engine::Transform>> bonesByTypes;
    };

    // The live pool, made when there is none.
    static SliceableRagdollPools& Instance();

    bool TryGetObjectRagdoll(const std::string& unitKey, const std::string& poolKey, Engine::Transform* parent,
                             RagdollsByParts& pair);
    void AddObjectRagdoll(const std::string& unitKey, const std::string& poolKey, RagdollsByParts pair);
    bool TryGetFakeRagdollHierarchy(const std::string& unitKey, Engine::Transform* parent, FakeRagdollHierarchy& copy);
    void AddFakeRagdollHierarchy(const std::string& unitKey, FakeRagdollHierarchy copy);

    int PooledPairs(const std::string& unitKey, const std::string& poolKey) const;
    int PooledHierarchies(const std::string& unitKey) const;

private:
    std::map<std::string, std::map<std::string, std::deque<RagdollsByParts>>> objectRagdollsByUnitKey_;
    std::map<std::string, std::deque<FakeRagdollHierarchy>> fakeRagdollHierarchies_;
};

}  // namespace Units
