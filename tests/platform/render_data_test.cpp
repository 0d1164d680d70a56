// Meshes, materials and renderers as data: read from content, made and
// destroyed at run time.
#include <gtest/gtest.h>

#include <memory>

#include "fixtures/platform_test.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/render/material.hpp"
#include "platform/render/mesh.hpp"
#include "platform/render/skinned_mesh_renderer.hpp"
#include "platform/resources/resources.hpp"

namespace Testing {
namespace {

class RenderDataTest : public PlatformTest {};

TEST_F(RenderDataTest, AMeshIsReadWithSubMeshesBoneWeightsBindPosesAndBounds) {
    auto* mesh = Engine::Resources::Load<Engine::Mesh>("units/ZombieMesh");
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->vertexCount(), 8);
    ASSERT_EQ(mesh->subMeshCount(), 1);
    EXPECT_EQ(mesh->GetTriangles(0).size(), 36u);
    EXPECT_TRUE(mesh->GetTriangles(3).empty());
    ASSERT_EQ(mesh->boneWeights.size(), 8u);
    EXPECT_EQ(mesh->boneWeights[2].boneIndex0, 1);
    EXPECT_FLOAT_EQ(mesh->boneWeights[2].weight0, 1);
    ASSERT_EQ(mesh->bindposes.size(), 2u);
    EXPECT_FLOAT_EQ(mesh->bindposes[1][3][1], -0.9f) << "column by column: the last column is the translation";
    EXPECT_EQ(mesh->bounds.center, glm::vec3(0, 0.9f, 0));
    EXPECT_EQ(mesh->bounds.size(), glm::vec3(0.6f, 1.8f, 0.4f));
}

TEST_F(RenderDataTest, ASkinnedRendererIsReadWithItsBonesAndMaterials) {
    Engine::GameObject* zombie = Engine::Instantiate(Engine::Resources::LoadTemplate("units/Zombie"));
    auto* renderer = zombie->GetComponentInChildren<Engine::SkinnedMeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    ASSERT_EQ(renderer->bones.size(), 2u);
    EXPECT_EQ(renderer->bones[0]->gameObject()->name(), "Pelvis");
    EXPECT_EQ(renderer->rootBone.Get(), renderer->bones[0].Get());
    EXPECT_TRUE(renderer->bones[1]->IsChildOf(zombie->transform())) << "the copy's own bones";
    EXPECT_EQ(renderer->sharedMaterial(), Engine::Resources::Load<Engine::Material>("units/ZombieSkin"));
    EXPECT_EQ(renderer->sharedMesh.Get(), Engine::Resources::Load<Engine::Mesh>("units/ZombieMesh"));
}

TEST_F(RenderDataTest, RunTimeMeshesAreTheirOwnObjects) {
    auto mesh = std::make_unique<Engine::Mesh>();
    mesh->vertices = {{0, 0, 0}, {1, 2, 0}, {-1, 0, 3}};
    mesh->SetTriangles({0, 1, 2}, 1);
    EXPECT_EQ(mesh->subMeshCount(), 2);
    EXPECT_EQ(mesh->triangles(), (std::vector<int>{0, 1, 2}));
    mesh->RecalculateBounds();
    EXPECT_EQ(mesh->bounds.min(), glm::vec3(-1, 0, 0));
    EXPECT_EQ(mesh->bounds.max(), glm::vec3(1, 2, 3));
    auto twin = std::make_unique<Engine::Mesh>();
    twin->vertices = mesh->vertices;
    Engine::Ref<Engine::Mesh> ref(mesh.get());
    EXPECT_FALSE(ref == Engine::Ref<Engine::Mesh>(twin.get())) << "same data, different meshes";
    mesh.reset();
    EXPECT_FALSE(ref) << "a destroyed mesh reads as none";
}

}  // namespace
}  // namespace Testing
