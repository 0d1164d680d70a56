// The game's sliceable zombie: its body mesh (a box per bone) and the six
// part meshes, which must show the same boxes on the same bones (a part
// renderer shares the body's bones), and the template's breaking mesh.
#include <gtest/gtest.h>

#include <glm/mat4x4.hpp>
#include <string>
#include <vector>

#include "fixtures/platform_test.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/render/mesh.hpp"
#include "platform/render/skinned_mesh_renderer.hpp"
#include "platform/resources/resources.hpp"
#include "units/breaking_skeleton_skinned_mesh.hpp"
#include "units/unit_model.hpp"

namespace Testing {
namespace {

// Checks that the six part meshes, taken together, rebuild the body mesh vertex by vertex, and
// that the zombie template refers to the parts in a fixed order. The first test loads the meshes
// directly, moves vertices into bone space with InBoneSpace and pairs each part vertex with an
// unclaimed body vertex on the same bone index. The second instantiates the template and follows
// it from the unit model to the breaking component and its renderer. Both expect 13 bones and end
// by requiring that no error was logged.
const char* const kParts[] = {"Body", "Head", "LeftArm", "RightArm", "LeftLeg", "RightLeg"};

class SampleHumanoidTest : public PlatformTest {};

// A vertex in the space of its bone, from the mesh's own bind poses.
glm::vec3 InBoneSpace(const Engine::Mesh& mesh, int vertex) {
    // Reads just the first influence, so the result places a vertex properly when it follows a
    // single bone. The mesh needs a weight entry for the vertex and a bind pose for that bone.
    const int bone = mesh.boneWeights[static_cast<std::size_t>(vertex)].boneIndex0;
    return glm::vec3(mesh.bindposes[static_cast<std::size_t>(bone)] *
                     glm::vec4(mesh.vertices[static_cast<std::size_t>(vertex)], 1.0f));
}

TEST_F(SampleHumanoidTest, ThePartMeshesShowTheBodysBoxesOnTheSameBones) {
    const auto* body = Engine::Resources::Load<Engine::Mesh>("units/HumanoidMesh");
    ASSERT_NE(body, nullptr);
    ASSERT_EQ(body->bindposes.size(), 13u);
    // Shared by the six parts, so a body vertex claimed by one part can't satisfy another, and
    // coincident vertices at a box corner have to be paired one to one.
    std::vector<bool> matched(body->vertices.size(), false);
    std::size_t partVertices = 0;
    for (const char* name : kParts) {
        SCOPED_TRACE(name);
        const auto* part = Engine::Resources::Load<Engine::Mesh>(std::string("units/parts/Humanoid") + name);
        ASSERT_NE(part, nullptr);
        ASSERT_EQ(part->bindposes.size(), body->bindposes.size()) << "a part renderer shares the body's bones";
        ASSERT_EQ(part->boneWeights.size(), part->vertices.size());
        ASSERT_EQ(part->normals.size(), part->vertices.size());
        partVertices += part->vertices.size();
        for (int v = 0; v < part->vertexCount(); ++v) {
            const Engine::BoneWeight& w = part->boneWeights[static_cast<std::size_t>(v)];
            EXPECT_FLOAT_EQ(w.weight0 + w.weight1 + w.weight2 + w.weight3, 1.0f);
            const glm::vec3 local = InBoneSpace(*part, v);
            bool found = false;
            for (int b = 0; b < body->vertexCount() && !found; ++b) {
                if (matched[static_cast<std::size_t>(b)] ||
                    body->boneWeights[static_cast<std::size_t>(b)].boneIndex0 != w.boneIndex0)
                    continue;
                const glm::vec3 d = InBoneSpace(*body, b) - local;
                // The squared distance is compared, so 1e-8 means a gap under 0.0001. The chained
                // assignment claims the body vertex and also ends the search through the loop
                // condition.
                if (glm::dot(d, d) < 1e-8f) found = matched[static_cast<std::size_t>(b)] = true;
            }
            EXPECT_TRUE(found) << "vertex " << v << " lies on no box of its bone";
        }
    }
    // The loop proves that part vertices exist on the body, not the reverse. A part lacking one
    // box would pass it, and the short sum shows up here.
    EXPECT_EQ(partVertices, body->vertices.size()) << "the parts cover the body once";
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 0);
}

TEST_F(SampleHumanoidTest, TheSliceableZombieHasEveryPartOnItsSkeleton) {
    Engine::GameObject* zombie = Engine::Instantiate(Engine::Resources::LoadTemplate("units/SliceableZombie"));
    ASSERT_NE(zombie, nullptr);
    auto* model = zombie->GetComponentInChildren<Units::UnitModel>();
    ASSERT_NE(model, nullptr);
    Units::BreakingSkeletonSkinnedMesh* breaking = model->breakingSkeletonSkinnedMesh.Get();
    ASSERT_NE(breaking, nullptr);
    ASSERT_NE(breaking->MainRenderer(), nullptr);
    EXPECT_EQ(breaking->MainRenderer()->bones.size(), 13u);
    for (const auto& bone : breaking->MainRenderer()->bones) EXPECT_TRUE(bone);
    std::vector<Units::SkeletonBoneType> types;
    for (const Units::BodyPartConnection& c : breaking->BodyPartConnections()) {
        types.push_back(c.boneType);
        EXPECT_TRUE(c.mesh);
        EXPECT_TRUE(c.connectedTransform);
    }
    using T = Units::SkeletonBoneType;
    // Compares order as well as content: the connections must follow the same sequence as kParts.
    EXPECT_EQ(types, (std::vector<T>{T::Body, T::Head, T::LeftArm, T::RightArm, T::LeftLeg, T::RightLeg}));
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 0);
}

}  // namespace
}  // namespace Testing
