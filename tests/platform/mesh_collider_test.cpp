// Mesh colliders on a shared mesh: one hull (or triangle tree) per mesh
// whatever the number of colliders, the mesh's geometry in the world and in
// ClosestPoint, a change of mesh, a destroyed mesh and bad indices.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "physics_fixture.hpp"
#include "platform/object/object_api.hpp"
#include "platform/render/mesh.hpp"

namespace {

using Engine::MeshCollider;
using Engine::Physics;
using Engine::RaycastHit;

// A closed box from `min` to `max`, faces wound outwards, its triangles in
// two sub-meshes (the bottom and top faces in the second).
std::unique_ptr<Engine::Mesh> BoxMesh(const glm::vec3& min, const glm::vec3& max) {
    auto mesh = std::make_unique<Engine::Mesh>();
    for (int i = 0; i < 8; ++i)
        mesh->vertices.emplace_back((i & 1) != 0 ? max.x : min.x, (i & 2) != 0 ? max.y : min.y,
                                    (i & 4) != 0 ? max.z : min.z);
    mesh->SetTriangles({0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5, 0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6}, 0);
    mesh->SetTriangles({0, 1, 5, 0, 5, 4, 2, 6, 7, 2, 7, 3}, 1);
    return mesh;
}

class MeshColliderTest : public PhysicsTesting::PhysicsTest {
protected:
    MeshCollider* Collider(const std::string& name, const glm::vec3& position, Engine::Mesh* mesh, bool convex,
                           bool body = false) {
        Engine::GameObject* go = Make(name, position);
        auto* collider = go->AddComponent<MeshCollider>();
        collider->convex = convex;
        collider->sharedMesh = mesh;
        if (body) go->AddComponent<Engine::Rigidbody>()->isKinematic = true;
        return collider;
    }
    // The distance a downward ray from (x, 10, 0) travels to a hit, or -1.
    static float DropDistance(float x) {
        RaycastHit hit;
        return Physics::Raycast({x, 10.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, hit) ? hit.distance : -1.0f;
    }
};

TEST_F(MeshColliderTest, CollidersOfOneMeshShareOneHullOrTriangleTree) {
    struct Row {
        const char* name;
        bool convex;
        bool body;
    };
    const Row rows[] = {
        {"convex, static", true, false},
        {"on a rigidbody (always convex)", false, true},
        {"concave, static", false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A 1 m box whose top is 1 m above its object.
        std::unique_ptr<Engine::Mesh> mesh = BoxMesh({-0.5f, 0.0f, -0.5f}, {0.5f, 1.0f, 0.5f});
        const std::uint64_t before = MeshCollider::GeometryBuildCount();
        std::vector<MeshCollider*> colliders;
        for (int i = 0; i < 3; ++i)
            colliders.push_back(Collider("Piece", {i * 3.0f, 0.0f, 0.0f}, mesh.get(), row.convex, row.body));
        Physics::SyncTransforms();
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(DropDistance(i * 3.0f), 9.0f, 0.02f) << "collider " << i;
        if (row.convex || row.body) {
            EXPECT_NEAR(colliders[2]->ClosestPoint({6.0f, 5.0f, 0.0f}).y, 1.0f, 1e-4f);
        }
        EXPECT_EQ(MeshCollider::GeometryBuildCount() - before, 1u) << "one build for the mesh";
        for (MeshCollider* c : colliders) Engine::DestroyImmediate(c->gameObject());
    }
}

TEST_F(MeshColliderTest, AnotherMeshADestroyedMeshAndOwnListsReachTheWorld) {
    std::unique_ptr<Engine::Mesh> low = BoxMesh({-0.5f, 0.0f, -0.5f}, {0.5f, 1.0f, 0.5f});
    std::unique_ptr<Engine::Mesh> high = BoxMesh({-0.5f, 0.0f, -0.5f}, {0.5f, 3.0f, 0.5f});
    MeshCollider* collider = Collider("Rock", {0.0f, 0.0f, 0.0f}, low.get(), false);
    Physics::SyncTransforms();
    EXPECT_NEAR(DropDistance(0.0f), 9.0f, 0.02f);

    collider->sharedMesh = high.get();
    Steps(1);
    EXPECT_NEAR(DropDistance(0.0f), 7.0f, 0.02f) << "a new mesh at the next step";

    collider->SetMesh({{-1, 0, -1}, {1, 0, -1}, {0, 5, 1}}, {0, 2, 1, 0, 1, 2});
    EXPECT_FALSE(collider->sharedMesh) << "own lists drop the shared mesh";
    Steps(1);
    RaycastHit hit;
    EXPECT_TRUE(Physics::Raycast({0.0f, 2.0f, -5.0f}, {0.0f, 0.0f, 1.0f}, hit));

    collider->sharedMesh = high.get();
    Steps(1);
    high.reset();  // destroyed while a collider uses it
    Steps(1);
    EXPECT_LT(DropDistance(0.0f), 0.0f) << "no geometry left, not the own lists";
}

TEST_F(MeshColliderTest, BadIndicesOfASharedMeshAreReportedOncePerMesh) {
    std::unique_ptr<Engine::Mesh> mesh = BoxMesh({-0.5f, 0.0f, -0.5f}, {0.5f, 1.0f, 0.5f});
    mesh->SetTriangles({0, 1, 99, 2, 6, 7, 2, 7, 3}, 1);  // one triangle out of range; the top stays
    Collider("A", {0.0f, 0.0f, 0.0f}, mesh.get(), false);
    Collider("B", {3.0f, 0.0f, 0.0f}, mesh.get(), false);
    Physics::SyncTransforms();
    EXPECT_EQ(CountLogsContaining("indices outside the vertex list"), 1);
    EXPECT_NEAR(DropDistance(3.0f), 9.0f, 0.02f) << "the other triangles are kept";
}

}  // namespace
