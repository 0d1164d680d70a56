// Meshes, materials and renderers as data: read from content, made and
// destroyed at run time.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "fixtures/platform_test.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/render/material.hpp"
#include "platform/render/mesh.hpp"
#include "platform/render/skinned_mesh_renderer.hpp"
#include "platform/render/skinning.hpp"
#include "platform/resources/resources.hpp"

namespace Testing {
namespace {

class RenderDataTest : public PlatformTest {};

// Reads one mesh asset field by field. A wrong type or a missing asset would give null, so the
// first assertion stops the test before the pointer is used.
TEST_F(RenderDataTest, AMeshIsReadWithSubMeshesBoneWeightsBindPosesAndBounds) {
    auto* mesh = Engine::Resources::Load<Engine::Mesh>("units/ZombieMesh");
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->vertexCount(), 8);
    ASSERT_EQ(mesh->subMeshCount(), 1);
    // GetTriangles gives corner indices, not triangles: 36 indices are 12 triangles, the six sides
    // of a box over the 8 vertices.
    EXPECT_EQ(mesh->GetTriangles(0).size(), 36u);
    // Sub mesh 3 is past the single sub mesh 0 and reads as an empty list instead of failing.
    EXPECT_TRUE(mesh->GetTriangles(3).empty());
    ASSERT_EQ(mesh->boneWeights.size(), 8u);
    EXPECT_EQ(mesh->boneWeights[2].boneIndex0, 1);
    EXPECT_FLOAT_EQ(mesh->boneWeights[2].weight0, 1);
    ASSERT_EQ(mesh->bindposes.size(), 2u);
    // glm indexes a matrix by column, then row, so [1][3][1] is bone 1, column 3, row 1: the y of
    // its translation.
    EXPECT_FLOAT_EQ(mesh->bindposes[1][3][1], -1.1f) << "column by column: the last column is the translation";
    EXPECT_EQ(mesh->bounds.center, glm::vec3(0, 0.9f, 0));
    // The size is the full extent, not half of it: a height of 1.8 about a center at 0.9 spans y
    // from 0 to 1.8, which puts the lowest point at 0.
    EXPECT_EQ(mesh->bounds.size(), glm::vec3(0.6f, 1.8f, 0.4f));
}

TEST_F(RenderDataTest, ASkinnedRendererIsReadWithItsBonesAndMaterials) {
    Engine::GameObject* zombie = Engine::Instantiate(Engine::Resources::LoadTemplate("units/Zombie"));
    auto* renderer = zombie->GetComponentInChildren<Engine::SkinnedMeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    ASSERT_EQ(renderer->bones.size(), 2u);
    EXPECT_EQ(renderer->bones[0]->gameObject()->name(), "Pelvis");
    // The root bone and bone 0 must be the same object inside the new copy; a reference still
    // leading into the template would fail the parent check below.
    EXPECT_EQ(renderer->rootBone.Get(), renderer->bones[0].Get());
    EXPECT_TRUE(renderer->bones[1]->IsChildOf(zombie->transform())) << "the copy's own bones";
    EXPECT_EQ(renderer->sharedMaterial(), Engine::Resources::Load<Engine::Material>("units/ZombieSkin"));
    EXPECT_EQ(renderer->sharedMesh.Get(), Engine::Resources::Load<Engine::Mesh>("units/ZombieMesh"));
}

// A unit fresh from its template stands in its rest pose: skinned by its
// bones, its body shows exactly as the mesh is authored in the renderer's
// space, so its feet are on the ground its root stands on.
TEST_F(RenderDataTest, ASkinnedBodyAtRestStandsOnTheGround) {
    const char* const kUnits[] = {"units/Zombie", "units/SliceableZombie", "units/ZombieBoss", "units/Player",
                                  "units/PlayerPreview"};
    for (const char* name : kUnits) {
        SCOPED_TRACE(name);
        Engine::GameObject* unit = Engine::Instantiate(Engine::Resources::LoadTemplate(name));
        ASSERT_NE(unit, nullptr);
        // Away from the origin, a skinning result that left out the unit's own transform would
        // miss the authored places, and y = 2 is the ground height checked at the end.
        unit->transform()->SetPosition({4, 2, -3});
        auto* renderer = unit->GetComponentInChildren<Engine::SkinnedMeshRenderer>();
        ASSERT_NE(renderer, nullptr);
        const Engine::Mesh* mesh = renderer->sharedMesh.Get();
        ASSERT_NE(mesh, nullptr);
        std::vector<glm::mat4> bones;
        std::vector<glm::vec3> world;
        ASSERT_TRUE(Engine::Skinning::Skin(*renderer, *mesh, bones, world));
        const glm::mat4 pose = renderer->transform()->localToWorldMatrix();
        // Starts from a real vertex, not from 0, which would hide a body standing above the
        // ground. With no vertices, at(0) throws instead of reading past the end.
        float lowest = world.at(0).y;
        for (std::size_t v = 0; v < world.size(); ++v) {
            // The expected place takes the renderer's matrix alone, without bones. Skinning may
            // match it only if bind poses and bone poses cancel out at rest.
            const glm::vec3 authored(pose * glm::vec4(mesh->vertices[v], 1.0f));
            EXPECT_NEAR(glm::distance(world[v], authored), 0.0f, 1e-4f) << "vertex " << v;
            lowest = std::min(lowest, world[v].y);
        }
        EXPECT_NEAR(lowest, 2.0f, 1e-4f) << "the feet on the unit's ground";
        Engine::DestroyImmediate(unit);
    }
}

TEST_F(RenderDataTest, SkinningFailsOnBonesThatDoNotFitTheMesh) {
    Engine::GameObject* zombie = Engine::Instantiate(Engine::Resources::LoadTemplate("units/Zombie"));
    auto* renderer = zombie->GetComponentInChildren<Engine::SkinnedMeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    const Engine::Mesh& source = *renderer->sharedMesh.Get();
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas below capture nothing; each gets
        // the mesh to damage as its argument.
        void (*spoil)(Engine::Mesh&);
    };
    const Case kCases[] = {
        {"weights not one per vertex", [](Engine::Mesh& m) { m.boneWeights.pop_back(); }},
        {"fewer bind poses than bones", [](Engine::Mesh& m) { m.bindposes.pop_back(); }},
        {"a vertex without weight", [](Engine::Mesh& m) { m.boneWeights[3].weight0 = 0; }},
        {"a vertex on a bone the renderer lacks", [](Engine::Mesh& m) { m.boneWeights[3].boneIndex0 = 7; }},
    };
    std::vector<glm::mat4> bones;
    std::vector<glm::vec3> world;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // A new mesh per case keeps one case's damage out of the next, and spoiling this copy
        // leaves the loaded asset as it is. Just the three arrays under test are filled.
        Engine::Mesh mesh;
        mesh.vertices = source.vertices;
        mesh.boneWeights = source.boneWeights;
        mesh.bindposes = source.bindposes;
        c.spoil(mesh);
        EXPECT_FALSE(Engine::Skinning::Skin(*renderer, mesh, bones, world));
    }
}

TEST_F(RenderDataTest, RunTimeMeshesAreTheirOwnObjects) {
    auto mesh = std::make_unique<Engine::Mesh>();
    mesh->vertices = {{0, 0, 0}, {1, 2, 0}, {-1, 0, 3}};
    // Filling sub mesh 1 first makes sub mesh 0 as well, so the count is 2, and triangles() still
    // finds the indices although sub mesh 0 is empty.
    mesh->SetTriangles({0, 1, 2}, 1);
    EXPECT_EQ(mesh->subMeshCount(), 2);
    EXPECT_EQ(mesh->triangles(), (std::vector<int>{0, 1, 2}));
    mesh->RecalculateBounds();
    // Taken axis by axis over the three vertices: -1 comes from the third, x = 1 and y = 2 from
    // the second, z = 3 from the third.
    EXPECT_EQ(mesh->bounds.min(), glm::vec3(-1, 0, 0));
    EXPECT_EQ(mesh->bounds.max(), glm::vec3(1, 2, 3));
    auto twin = std::make_unique<Engine::Mesh>();
    twin->vertices = mesh->vertices;
    Engine::Ref<Engine::Mesh> ref(mesh.get());
    EXPECT_FALSE(ref == Engine::Ref<Engine::Mesh>(twin.get())) << "same data, different meshes";
    // The unique_ptr is the owner; the Ref does not keep the mesh alive and turns empty once it is
    // destroyed.
    mesh.reset();
    EXPECT_FALSE(ref) << "a destroyed mesh reads as none";
}

}  // namespace
}  // namespace Testing
