#pragma once
// A closed box mesh of eight shared vertices between two corners, weighted
// to bone 0, with one identity bind pose per bone asked for.
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <memory>

#include "platform/render/mesh.hpp"

namespace Testing {

inline std::unique_ptr<Engine::Mesh> BoxMesh(const glm::vec3& min, const glm::vec3& max, int bones = 1) {
    auto mesh = std::make_unique<Engine::Mesh>();
    const glm::vec3 centre = (min + max) * 0.5f;
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 p((i & 1) ? max.x : min.x, (i >> 1) & 1 ? max.y : min.y, (i >> 2) & 1 ? max.z : min.z);
        mesh->vertices.push_back(p);
        mesh->normals.push_back(glm::normalize(p - centre));
        mesh->uv.push_back({i & 1, (i >> 1) & 1});
        mesh->boneWeights.push_back({0, 0, 0, 0, 1, 0, 0, 0});
    }
    mesh->SetTriangles(
        {0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6, 0, 1, 5, 0, 5, 4, 2, 6, 7, 2, 7, 3, 0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5},
        0);
    mesh->bindposes.assign(static_cast<std::size_t>(bones), glm::mat4(1.0f));
    return mesh;
}

}  // namespace Testing
