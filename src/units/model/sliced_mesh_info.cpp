/*
 * Turns the pieces of a mesh cut into shared arrays, stores them per source mesh and per cut, and
 * builds engine meshes from them on request. A lookup takes two steps: the mesh's address leads to
 * its own cache, then the plane key leads to the pieces. A miss at either step gives null, after
 * which the caller cuts and adds the result.
 */
#include "units/model/sliced_mesh_info.hpp"

#include <tuple>

namespace Units {

// The empty list is static because the result is a reference and must outlive the call. With two
// lists, index 2 or -1 gives that empty list.
const std::vector<int>& SlicedMeshInfo::GetIndices(int subMeshIndex) const {
    static const std::vector<int> kNone;
    if (subMeshIndex < 0 || subMeshIndex >= static_cast<int>(subMeshIndices.size())) return kNone;
    return subMeshIndices[static_cast<std::size_t>(subMeshIndex)];
}

std::unique_ptr<Engine::Mesh> SlicedMeshInfo::CreateMesh(const std::string& name) const {
    auto mesh = std::make_unique<Engine::Mesh>();
    mesh->SetName(name);
    mesh->vertices = vertices;
    mesh->SetTriangles(triangles, 0);
    mesh->normals = normals;
    mesh->uv = uv;
    // The count must be set before the loop below, which gives each sub-mesh its own list,
    // sub-mesh 0 included.
    mesh->subMeshes.resize(static_cast<std::size_t>(subMeshCount));
    mesh->boneWeights = boneWeights;
    if (bindposes) mesh->bindposes = *bindposes;
    for (int i = 0; i < subMeshCount; ++i) mesh->SetTriangles(GetIndices(i), i);
    mesh->RecalculateBounds();
    return mesh;
}

bool SlicePlaneKey::operator<(const SlicePlaneKey& other) const {
    auto tie = [](const SlicePlaneKey& k) {
        // Whether a border range exists is compared ahead of its ends, so no range (false, 0, 0)
        // and a range from 0 to 0 (true, 0, 0) remain different keys.
        return std::make_tuple(std::cref(k.presetKey), k.offset.x, k.offset.y, k.offset.z, k.rotateOffset.x,
                               k.rotateOffset.y, k.rotateOffset.z, k.borderSide, k.borderRange.has_value(),
                               k.borderRange ? k.borderRange->first : 0.0f,
                               k.borderRange ? k.borderRange->second : 0.0f);
    };
    return tie(*this) < tie(other);
}

SlicedMeshInfos SliceableMeshPoolInfo::TryGetSlicedMeshInfo(const SlicePlaneKey& key) const {
    auto it = slicedMeshesByInfoKey_.find(key);
    return it != slicedMeshesByInfoKey_.end() ? it->second : nullptr;
}

SlicedMeshInfos SliceableMeshPoolInfo::MakeInfos(const std::vector<Engine::MeshCutPiece>& pieces,
                                                 const std::vector<glm::mat4>& bindposes) {
    // The matrices are copied once per cut, however many pieces there are, and live as long as any
    // piece holds them.
    auto shared = std::make_shared<const std::vector<glm::mat4>>(bindposes);
    auto infos = std::make_shared<std::vector<SlicedMeshInfo>>();
    infos->reserve(pieces.size());
    for (const Engine::MeshCutPiece& piece : pieces) {
        SlicedMeshInfo info;
        info.vertices = piece.vertices;
        info.triangles = piece.triangles();
        info.normals = piece.normals;
        info.uv = piece.uv;
        info.subMeshCount = piece.subMeshCount();
        info.boneWeights = piece.boneWeights;
        info.bindposes = shared;
        info.subMeshIndices = piece.subMeshes;
        infos->push_back(std::move(info));
    }
    return infos;
}

SlicedMeshInfos SliceableMeshPoolInfo::AddSlicedMeshInfo(const SlicePlaneKey& key,
                                                         const std::vector<Engine::MeshCutPiece>& pieces,
                                                         const std::vector<glm::mat4>& bindposes) {
    SlicedMeshInfos infos = MakeInfos(pieces, bindposes);
    // If the key is present, the map keeps its earlier array, so the one returned here may differ
    // from the cached one.
    slicedMeshesByInfoKey_.try_emplace(key, infos);
    return infos;
}

SliceableMeshPoolInfo* SliceableMeshesPool::TryGetSlicedMeshInfo(const Engine::Mesh& mesh) {
    auto it = sliceableMeshesPool_.find(&mesh);
    if (it == sliceableMeshesPool_.end()) return nullptr;
    // The address alone proves nothing, since a new mesh can take a freed one's place; the
    // reference tells them apart. This lookup can therefore remove an entry and the cache it owns.
    if (it->second.mesh.Get() != &mesh) {  // the cached mesh was destroyed
        sliceableMeshesPool_.erase(it);
        return nullptr;
    }
    return it->second.info.get();
}

SliceableMeshPoolInfo& SliceableMeshesPool::AddSlicedMeshInfo(const Engine::Mesh& mesh) {
    if (SliceableMeshPoolInfo* existing = TryGetSlicedMeshInfo(mesh)) return *existing;
    Entry entry;
    entry.mesh = Engine::Ref<Engine::Mesh>(const_cast<Engine::Mesh*>(&mesh));
    entry.info = std::make_unique<SliceableMeshPoolInfo>(mesh.vertices);
    // The info is held by pointer, so its address stays the same when the entry moves into the
    // map.
    return *sliceableMeshesPool_.insert_or_assign(&mesh, std::move(entry)).first->second.info;
}

}  // namespace Units
