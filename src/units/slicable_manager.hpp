#pragma once
// SlicableManager: the game's one mesh cutter (the platform's MeshCutter)
// with the cache of cut meshes (sliced_mesh_info.hpp). Instance() is the
// live cutter, made on first use from the default-objects asset (or a new
// object; core/singleton/singleton.hpp). The cache lives as long as the
// cutter's object and is never trimmed.
//
// IsSlicedMeshInPool(mesh, key, infos, vertexes): both outs start empty;
// when the mesh has an entry, vertexes is its captured vertex array and
// infos the entry's pieces for the key (none when absent). True exactly
// when pieces exist, so vertexes may be set while the answer is false (the
// mesh was cut before with another key).
//
// SliceWithPool(renderer, key, infill, position, normal, sides, onSliced,
// onFailed) cuts the renderer's shared mesh at the world plane. On success
// the pieces are cached under (the mesh, key) unless that key has pieces
// already, and onSliced gets this request's own fresh pieces; on failure
// the cache is unchanged and onFailed (when given) is called instead. The
// completion comes in a later frame.
//
// Every request keeps its own key, callbacks and source mesh: a second
// request made before the first completes neither takes the first's result
// nor caches under the first's mesh. A request whose source mesh was
// destroyed before it completed still reports its pieces but caches
// nothing.
#include <cstdint>
#include <functional>
#include <glm/vec3.hpp>
#include <vector>

#include "core/singleton/singleton.hpp"
#include "platform/render/material.hpp"
#include "platform/render/mesh_cutter.hpp"
#include "platform/render/skinned_mesh_renderer.hpp"
#include "units/model/sliced_mesh_info.hpp"

namespace Units {

class SlicableManager : public FyrnCommon::Singleton::Singleton<SlicableManager, Engine::MeshCutter> {
public:
    using OnSliced = std::function<void(const SlicedMeshInfos& pieces)>;
    using OnFailed = std::function<void()>;

    bool IsSlicedMeshInPool(const Engine::Mesh& mesh, const SlicePlaneKey& key, SlicedMeshInfos& slicedMeshInfos,
                            const std::vector<glm::vec3>*& vertexes);
    void SliceWithPool(Engine::SkinnedMeshRenderer& renderer, const SlicePlaneKey& poolKey,
                       Engine::Material* infillMaterial, const glm::vec3& position, const glm::vec3& normal,
                       std::vector<std::uint8_t> overridenVertexSides, OnSliced onSliced, OnFailed onFailed = {});

    SliceableMeshesPool& Pool() { return sliceableMeshesPool_; }

private:
    SliceableMeshesPool sliceableMeshesPool_;
};

}  // namespace Units
