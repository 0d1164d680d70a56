/*
 * Gives checked access to a mesh's sub-meshes and texture coordinate sets, and rebuilds, empties
 * or copies its data. Getters return a reference to a shared static empty list for an index out of
 * range, so callers need no null test.
 */
#include "platform/render/mesh.hpp"

#include "platform/object/object_remap.hpp"
#include "platform/serialization/field_copy.hpp"

namespace Engine {

const std::vector<int>& Mesh::GetTriangles(int subMesh) const {
    static const std::vector<int> kNone;
    if (subMesh < 0 || subMesh >= subMeshCount()) return kNone;
    return subMeshes[static_cast<std::size_t>(subMesh)].triangles;
}

void Mesh::SetTriangles(std::vector<int> newTriangles, int subMesh) {
    if (subMesh < 0) return;
    // Sub-meshes skipped over are created empty: setting index 3 on a mesh with one sub-mesh
    // leaves 1 and 2 without triangles.
    if (subMesh >= subMeshCount()) subMeshes.resize(static_cast<std::size_t>(subMesh) + 1);
    subMeshes[static_cast<std::size_t>(subMesh)].triangles = std::move(newTriangles);
}

std::vector<int> Mesh::triangles() const {
    std::vector<int> all;
    // Indices are joined unshifted, since every sub-mesh indexes the same vertex list.
    for (const SubMesh& s : subMeshes) all.insert(all.end(), s.triangles.begin(), s.triangles.end());
    return all;
}

std::vector<glm::vec2>* Mesh::UvSet(int channel) {
    switch (channel) {
        case 0:
            return &uv;
        case 1:
            return &uv2;
        case 2:
            return &uv3;
        case 3:
            return &uv4;
        case 4:
            return &uv5;
        case 5:
            return &uv6;
        case 6:
            return &uv7;
        case 7:
            return &uv8;
        default:
            return nullptr;
    }
}

const std::vector<glm::vec2>& Mesh::GetUVs(int channel) const {
    static const std::vector<glm::vec2> kNone;
    // The cast lets the const getter share UvSet's switch; the set is only read through it.
    const std::vector<glm::vec2>* set = const_cast<Mesh*>(this)->UvSet(channel);
    return set != nullptr ? *set : kNone;
}

void Mesh::SetUVs(int channel, std::vector<glm::vec2> values) {
    if (std::vector<glm::vec2>* set = UvSet(channel)) *set = std::move(values);
}

void Mesh::RecalculateBounds() {
    bounds = Bounds();
    if (vertices.empty()) return;
    // Starting at the first vertex keeps the origin out of the box when the mesh lies away from
    // it.
    bounds.center = vertices[0];
    for (const glm::vec3& v : vertices) bounds.Encapsulate(v);
}

void Mesh::Clear() {
    vertices.clear();
    normals.clear();
    // UvSet's result is used without a null test, so kUvSetCount must not exceed the channels its
    // switch handles.
    for (int channel = 0; channel < kUvSetCount; ++channel) UvSet(channel)->clear();
    subMeshes.clear();
    boneWeights.clear();
    bindposes.clear();
    bounds = Bounds();
}

std::unique_ptr<Mesh> Mesh::Copy() const {
    auto copy = std::make_unique<Mesh>();
    copy->SetName(name() + " Instance");
    CopySerializedFields(*this, *copy, ObjectRemap());
    return copy;
}

}  // namespace Engine
