/*
 * Keeps cut meshes for reuse: one method reads the pool, the other runs a cut and files its pieces
 * there when the result arrives. SliceWithPool does not look in the pool itself, so a caller that
 * wants reuse has to ask IsSlicedMeshInPool first.
 */
#include "units/slicable_manager.hpp"

#include <utility>

namespace Units {

bool SlicableManager::IsSlicedMeshInPool(const Engine::Mesh& mesh, const SlicePlaneKey& key,
                                         SlicedMeshInfos& slicedMeshInfos, const std::vector<glm::vec3>*& vertexes) {
    slicedMeshInfos = nullptr;
    vertexes = nullptr;
    SliceableMeshPoolInfo* entry = sliceableMeshesPool_.TryGetSlicedMeshInfo(mesh);
    if (entry == nullptr) return false;
    // Set before the key is looked up, so a mesh known under another plane still gives its
    // vertices. The pointer refers to the pool's data, not to a copy.
    vertexes = &entry->MeshVertices();
    slicedMeshInfos = entry->TryGetSlicedMeshInfo(key);
    return slicedMeshInfos != nullptr;
}

void SlicableManager::SliceWithPool(Engine::SkinnedMeshRenderer& renderer, const SlicePlaneKey& poolKey,
                                    Engine::Material* infillMaterial, const glm::vec3& position,
                                    const glm::vec3& normal, std::vector<std::uint8_t> overridenVertexSides,
                                    OnSliced onSliced, OnFailed onFailed) {
    // Taken at request time, because the renderer may show another mesh by the time the cut
    // completes and the pieces must be filed under the mesh that was cut.
    Engine::Ref<Engine::Mesh> baseMesh = renderer.sharedMesh;
    Engine::Ref<SlicableManager> self(this);
    Cut(Engine::MeshCutTarget::FromSkinnedRenderer(renderer, infillMaterial, std::move(overridenVertexSides)), position,
        normal,
        [self, baseMesh, poolKey, onSliced = std::move(onSliced),
         onFailed = std::move(onFailed)](const Engine::MeshCutResult& result) {
            if (!result.success) {
                if (onFailed) onFailed();
                return;
            }
            SlicedMeshInfos pieces;
            // The manager or the mesh may be gone by now, so both are resolved again. If either is
            // null, the pieces are built without the pool and still delivered.
            SlicableManager* manager = self.Get();
            const Engine::Mesh* mesh = baseMesh.Get();
            if (manager != nullptr && mesh != nullptr)
                pieces = manager->sliceableMeshesPool_.AddSlicedMeshInfo(*mesh).AddSlicedMeshInfo(
                    poolKey, result.pieces, result.bindposes);
            else
                pieces = SliceableMeshPoolInfo::MakeInfos(result.pieces, result.bindposes);
            if (onSliced) onSliced(pieces);
        });
}

}  // namespace Units
