#pragma once
// Skinning: a skinned renderer's mesh deformed by its bones, as plain math
// (no drawing). A vertex lands at the weighted sum over its bones of
//     bone's local-to-world * bind pose * vertex,
// so a mesh whose bind poses are the inverses of its bones' rest matrices
// in the mesh's space shows at rest exactly where its vertices are authored,
// relative to the renderer's object.
//
// Skin fails (false, `world` unspecified) when the bones do not fit the mesh:
// bone weights not one per vertex, no bones, fewer bind poses than bones, a
// missing bone, or a vertex without a positive weight on an existing bone.
// `bones` is scratch space, kept by the caller so a frame allocates nothing
// once the sizes have been seen.
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace Engine {

class Mesh;
class SkinnedMeshRenderer;

namespace Skinning {

bool Skin(const SkinnedMeshRenderer& renderer, const Mesh& mesh, std::vector<glm::mat4>& bones,
          std::vector<glm::vec3>& world);

}  // namespace Skinning
}  // namespace Engine
