#include "platform/render/mesh.hpp"

namespace Engine {

const std::vector<int>& Mesh::GetTriangles(int subMesh) const {
    static const std::vector<int> kNone;
    if (subMesh < 0 || subMesh >= subMeshCount()) return kNone;
    return subMeshes[static_cast<std::size_t>(subMesh)].triangles;
}

void Mesh::SetTriangles(std::vector<int> newTriangles, int subMesh) {
    if (subMesh < 0) return;
    if (subMesh >= subMeshCount()) subMeshes.resize(static_cast<std::size_t>(subMesh) + 1);
    subMeshes[static_cast<std::size_t>(subMesh)].triangles = std::move(newTriangles);
}

std::vector<int> Mesh::triangles() const {
    std::vector<int> all;
    for (const SubMesh& s : subMeshes) all.insert(all.end(), s.triangles.begin(), s.triangles.end());
    return all;
}

void Mesh::RecalculateBounds() {
    bounds = Bounds();
    if (vertices.empty()) return;
    bounds.center = vertices[0];
    for (const glm::vec3& v : vertices) bounds.Encapsulate(v);
}

void Mesh::Clear() {
    vertices.clear();
    normals.clear();
    uv.clear();
    subMeshes.clear();
    boneWeights.clear();
    bindposes.clear();
    bounds = Bounds();
}

}  // namespace Engine
