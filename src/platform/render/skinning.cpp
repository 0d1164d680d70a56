/*
 * Deforms a mesh on the CPU in two passes: one matrix per bone first, then a weighted blend of up
 * to four bones for each vertex. Keeping the matrices in the caller's vector means each is
 * computed once, however many vertices use it.
 */
#include "platform/render/skinning.hpp"

#include "platform/object/transform.hpp"
#include "platform/render/mesh.hpp"
#include "platform/render/skinned_mesh_renderer.hpp"

namespace Engine::Skinning {

bool Skin(const SkinnedMeshRenderer& renderer, const Mesh& mesh, std::vector<glm::mat4>& bones,
          std::vector<glm::vec3>& world) {
    // Extra bind poses are accepted; only the first renderer.bones.size() are read.
    if (mesh.boneWeights.size() != mesh.vertices.size() || renderer.bones.empty() ||
        mesh.bindposes.size() < renderer.bones.size())
        return false;
    bones.resize(renderer.bones.size());
    for (std::size_t i = 0; i < renderer.bones.size(); ++i) {
        const Transform* bone = renderer.bones[i].Get();
        if (bone == nullptr) return false;
        bones[i] = bone->localToWorldMatrix() * mesh.bindposes[i];
    }
    const int count = static_cast<int>(bones.size());
    world.resize(mesh.vertices.size());
    for (std::size_t v = 0; v < mesh.vertices.size(); ++v) {
        const BoneWeight& w = mesh.boneWeights[v];
        glm::vec4 p(0.0f);
        float total = 0;
        const int index[4] = {w.boneIndex0, w.boneIndex1, w.boneIndex2, w.boneIndex3};
        const float weight[4] = {w.weight0, w.weight1, w.weight2, w.weight3};
        for (int k = 0; k < 4; ++k) {
            if (weight[k] <= 0 || index[k] < 0 || index[k] >= count) continue;
            p += weight[k] * (bones[static_cast<std::size_t>(index[k])] * glm::vec4(mesh.vertices[v], 1.0f));
            total += weight[k];
        }
        if (total <= 0) return false;
        // Dividing by the weight actually used makes up for skipped bones: with weights 0.5, 0.25
        // and 0.25, the last on an index out of range, the sum is divided by 0.75.
        world[v] = glm::vec3(p) / total;
    }
    return true;
}

}  // namespace Engine::Skinning
