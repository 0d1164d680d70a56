// The navigation mesh: building from a scene's colliders, paths around a
// wall and towards a separate island, ends off the mesh, sampling, the
// corner buffer's cut, and the bad builds.
#include <cmath>
#include <glm/geometric.hpp>
#include <vector>

#include "physics_fixture.hpp"
#include "platform/navigation/nav_mesh.hpp"
#include "platform/navigation/nav_mesh_build_settings.hpp"
#include "platform/navigation/nav_mesh_path.hpp"
#include "platform/scene/scene.hpp"

namespace {

using Engine::NavMesh;
using Engine::NavMeshHit;
using Engine::NavMeshPath;
using Engine::NavMeshPathStatus;

constexpr int kWalkableLayer = 8;

class NavigationTest : public PhysicsTesting::PhysicsTest {
protected:
    Engine::NavMeshBuildSettings* Settings() {
        if (settings == nullptr) {
            settings = Engine::GameObject::Create("NavSettings")->AddComponent<Engine::NavMeshBuildSettings>();
            settings->agentRadius = 0.5f;
            settings->agentHeight = 2.0f;
            settings->agentClimb = 0.4f;
            settings->cellSize = 0.2f;
            settings->cellHeight = 0.1f;
            settings->walkableLayers = Engine::LayerMask(1 << kWalkableLayer);
        }
        return settings;
    }
    static Engine::GameObject* Block(const std::string& name, const glm::vec3& center, const glm::vec3& size,
                                     int layer = kWalkableLayer) {
        Engine::GameObject* go = Make(name, center, layer);
        AddBox(go, size);
        return go;
    }
    // A 20 x 20 floor (top at y = 0) with a wall across x = 0 from z = -6 to
    // z = 6, and an island of 4 x 4 at x = 16, three units off the floor.
    void FloorWithWallAndIsland() {
        Block("Floor", {0.0f, -0.5f, 0.0f}, {20.0f, 1.0f, 20.0f});
        Block("Wall", {0.0f, 1.0f, 0.0f}, {1.0f, 2.0f, 12.0f});
        Block("Island", {16.0f, -0.5f, 0.0f}, {4.0f, 1.0f, 4.0f});
        ASSERT_TRUE(NavMesh::Build(*Settings()));
    }
    static std::vector<glm::vec3> Corners(const NavMeshPath& path) {
        std::vector<glm::vec3> out(static_cast<std::size_t>(path.cornerCount()));
        out.resize(static_cast<std::size_t>(path.GetCornersNonAlloc(out)));
        return out;
    }
    static float Flat(const glm::vec3& a, const glm::vec3& b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

    Engine::NavMeshBuildSettings* settings = nullptr;
};

TEST_F(NavigationTest, PathAroundTheWallIsCompleteAndPassesTheWallsEnd) {
    FloorWithWallAndIsland();
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-4.0f, 0.0f, 0.0f}, {4.0f, 0.0f, 0.0f}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
    const std::vector<glm::vec3> corners = Corners(path);
    ASSERT_GE(corners.size(), 3u);
    EXPECT_LT(Flat(corners.front(), {-4.0f, 0.0f, 0.0f}), 0.1f);
    EXPECT_LT(Flat(corners.back(), {4.0f, 0.0f, 0.0f}), 0.1f);
    // The path goes round an end of the wall, never through it.
    bool passesAnEnd = false;
    for (const glm::vec3& c : corners) {
        passesAnEnd = passesAnEnd || std::abs(c.z) >= 6.0f;
        EXPECT_FALSE(std::abs(c.x) < 0.9f && std::abs(c.z) < 6.0f) << c.x << " " << c.z;
    }
    EXPECT_TRUE(passesAnEnd);
}

TEST_F(NavigationTest, PathToTheIslandIsPartialAndEndsAtTheFloorsEdge) {
    FloorWithWallAndIsland();
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({4.0f, 0.0f, 0.0f}, {16.0f, 0.0f, 0.0f}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathPartial);
    const std::vector<glm::vec3> corners = Corners(path);
    ASSERT_GE(corners.size(), 2u);
    EXPECT_NEAR(corners.back().x, 9.5f, 0.3f);
    EXPECT_NEAR(corners.back().z, 0.0f, 0.3f);
}

TEST_F(NavigationTest, EndsOffTheMeshGiveInvalidWithoutCorners) {
    FloorWithWallAndIsland();
    struct Case {
        const char* name;
        glm::vec3 source;
        glm::vec3 target;
    };
    const Case cases[] = {
        {"target far beside the floor", {4.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 30.0f}},
        {"target high above the floor", {4.0f, 0.0f, 0.0f}, {4.0f, 8.0f, 0.0f}},
        {"source in the gap", {12.0f, 0.0f, 0.0f}, {4.0f, 0.0f, 0.0f}},
        {"target inside the wall", {4.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        NavMeshPath path;
        EXPECT_FALSE(NavMesh::CalculatePath(c.source, c.target, NavMesh::AllAreas, path)) << c.name;
        EXPECT_EQ(path.status(), NavMeshPathStatus::PathInvalid) << c.name;
        glm::vec3 buffer[4];
        EXPECT_EQ(path.GetCornersNonAlloc(buffer), 0) << c.name;
    }
}

TEST_F(NavigationTest, AnAreaMaskWithoutTheWalkableAreaFindsNothing) {
    FloorWithWallAndIsland();
    NavMeshPath path;
    EXPECT_FALSE(NavMesh::CalculatePath({-4.0f, 0.0f, 0.0f}, {4.0f, 0.0f, 0.0f}, 1 << 3, path));
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition({-4.0f, 0.0f, 0.0f}, hit, 1.0f, 1 << 3));
}

TEST_F(NavigationTest, SamplingFindsTheNearestPointWithinTheDistance) {
    FloorWithWallAndIsland();
    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::SamplePosition({0.0f, 0.0f, 30.0f}, hit, Engine::Physics::Infinity, NavMesh::AllAreas));
    EXPECT_TRUE(hit.hit);
    // The floor's edge less the agent radius, to the build's cells.
    EXPECT_NEAR(hit.position.z, 9.3f, 0.35f);
    EXPECT_NEAR(hit.distance, 30.0f - hit.position.z, 0.01f);

    EXPECT_FALSE(NavMesh::SamplePosition({0.0f, 0.0f, 30.0f}, hit, 5.0f, NavMesh::AllAreas));
    EXPECT_FALSE(hit.hit);
    ASSERT_TRUE(NavMesh::SamplePosition({0.0f, 0.0f, 30.0f}, hit, 25.0f, NavMesh::AllAreas));
    EXPECT_NEAR(hit.position.z, 9.3f, 0.35f);

    // A point on the mesh samples itself.
    ASSERT_TRUE(NavMesh::SamplePosition({3.0f, 0.0f, 2.0f}, hit, 1.0f, NavMesh::AllAreas));
    EXPECT_LT(Flat(hit.position, {3.0f, 0.0f, 2.0f}), 0.01f);
    EXPECT_FALSE(NavMesh::SamplePosition({3.0f, 0.0f, 2.0f}, hit, -1.0f, NavMesh::AllAreas));
}

TEST_F(NavigationTest, AZigZagLongerThanTheBufferIsCutAtItsSize) {
    Block("Floor", {0.0f, -0.5f, 0.0f}, {30.0f, 1.0f, 20.0f});
    // Walls alternately from the near and the far side.
    for (int i = 0; i < 5; ++i) {
        const float x = -10.0f + 5.0f * static_cast<float>(i);
        const float z = (i % 2 == 0) ? -3.0f : 3.0f;
        Block("Wall" + std::to_string(i), {x, 1.0f, z}, {1.0f, 2.0f, 14.0f});
    }
    ASSERT_TRUE(NavMesh::Build(*Settings()));
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-13.0f, 0.0f, 0.0f}, {13.0f, 0.0f, 0.0f}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
    const std::vector<glm::vec3> all = Corners(path);
    ASSERT_GT(all.size(), 6u);
    glm::vec3 buffer[4];
    ASSERT_EQ(path.GetCornersNonAlloc(buffer), 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(buffer[i], all[static_cast<std::size_t>(i)]) << i;
}

TEST_F(NavigationTest, TheSameQueryGivesTheSameCornersTwice) {
    FloorWithWallAndIsland();
    NavMeshPath first;
    NavMeshPath second;
    ASSERT_TRUE(NavMesh::CalculatePath({-4.0f, 0.0f, 3.0f}, {5.0f, 0.0f, -2.0f}, NavMesh::AllAreas, first));
    // Another query in between leaves nothing behind in the shared query.
    NavMeshPath other;
    NavMesh::CalculatePath({4.0f, 0.0f, 0.0f}, {16.0f, 0.0f, 0.0f}, NavMesh::AllAreas, other);
    ASSERT_TRUE(NavMesh::CalculatePath({-4.0f, 0.0f, 3.0f}, {5.0f, 0.0f, -2.0f}, NavMesh::AllAreas, second));
    EXPECT_EQ(first.status(), second.status());
    EXPECT_EQ(Corners(first), Corners(second));
}

TEST_F(NavigationTest, OnlyStaticSolidCollidersOfTheWalkableLayersBuild) {
    Block("Floor", {0.0f, -0.5f, 0.0f}, {20.0f, 1.0f, 20.0f});
    // None of these stands in the way: a wall on another layer, a trigger
    // wall and a wall moved by a dynamic rigidbody.
    Block("OtherLayerWall", {-3.0f, 1.0f, 0.0f}, {1.0f, 2.0f, 18.0f}, 0);
    AddBox(Make("TriggerWall", {0.0f, 1.0f, 0.0f}, kWalkableLayer), {1.0f, 2.0f, 18.0f}, true);
    Engine::GameObject* moving = Block("DynamicWall", {3.0f, 1.0f, 0.0f}, {1.0f, 2.0f, 18.0f});
    moving->AddComponent<Engine::Rigidbody>()->useGravity = false;
    ASSERT_TRUE(NavMesh::Build(*Settings()));
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-6.0f, 0.0f, 0.0f}, {6.0f, 0.0f, 0.0f}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
    EXPECT_EQ(path.cornerCount(), 2);

    // A kinematic rigidbody's wall does stand in the way.
    moving->GetComponent<Engine::Rigidbody>()->isKinematic = true;
    ASSERT_TRUE(NavMesh::Rebuild());
    ASSERT_TRUE(NavMesh::CalculatePath({-6.0f, 0.0f, 0.0f}, {6.0f, 0.0f, 0.0f}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathPartial);
}

TEST_F(NavigationTest, TheSettingsBuildTheSceneWhenTheyStart) {
    Block("Floor", {0.0f, -0.5f, 0.0f}, {20.0f, 1.0f, 20.0f});
    Settings();
    EXPECT_FALSE(NavMesh::HasMesh());
    Steps(1);
    EXPECT_TRUE(NavMesh::HasMesh());
    EXPECT_GT(NavMesh::PolygonCount(), 0);
}

// Settings a level built from as it was made build nothing again when they
// start: a refused build is reported once.
TEST_F(NavigationTest, SettingsThatHaveBuiltDoNotBuildAgainWhenTheyStart) {
    Block("Floor", {0.0f, -0.5f, 0.0f}, {20.0f, 1.0f, 20.0f});
    Settings()->cellSize = 0.001f;
    EXPECT_FALSE(NavMesh::Build(*settings));
    EXPECT_TRUE(settings->HasBuilt());
    Steps(1);
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 1);
}

TEST_F(NavigationTest, NoWalkableColliderBuildsAnEmptyMeshWithOneWarning) {
    Block("Floor", {0.0f, -0.5f, 0.0f}, {20.0f, 1.0f, 20.0f}, 0);
    EXPECT_FALSE(NavMesh::Build(*Settings()));
    EXPECT_EQ(CountLogs(Engine::LogType::Warning), 1);
    EXPECT_EQ(CountLogsContaining("Test"), 1);
    NavMeshPath path;
    EXPECT_FALSE(NavMesh::CalculatePath({-4.0f, 0.0f, 0.0f}, {4.0f, 0.0f, 0.0f}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathInvalid);
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition({0.0f, 0.0f, 0.0f}, hit, Engine::Physics::Infinity, NavMesh::AllAreas));
}

// Settings that cannot build, with their neighbours that can: an error
// naming the scene and the settings' object, and no mesh.
TEST_F(NavigationTest, SettingsThatCannotBuildAreAnErrorNamingTheScene) {
    struct Case {
        const char* name;
        float radius;
        float cellSize;
        float cellHeight;
        float climb;
        bool builds;
    };
    const float nan = std::nanf("");
    const Case cases[] = {
        {"zero radius", 0.0f, 0.2f, 0.1f, 0.4f, false},
        {"negative radius", -1.0f, 0.2f, 0.1f, 0.4f, false},
        {"a radius not finite", nan, 0.2f, 0.1f, 0.4f, false},
        {"a radius past 100 m (its cells overflow an int)", 1e30f, 0.2f, 0.1f, 0.4f, false},
        {"zero cell size", 0.5f, 0.0f, 0.1f, 0.4f, false},
        {"negative cell height", 0.5f, 0.2f, -0.1f, 0.4f, false},
        {"the smallest cell size", 0.5f, 0.01f, 0.1f, 0.4f, true},
        {"a cell size below 1 cm", 0.5f, 0.0099f, 0.1f, 0.4f, false},
        {"the smallest cell height", 0.5f, 0.2f, 0.01f, 0.4f, true},
        {"a cell height below 1 cm", 0.5f, 0.2f, 0.0099f, 0.4f, false},
        {"the highest climb", 0.5f, 0.2f, 0.1f, 100.0f, true},
        {"a climb past 100 m", 0.5f, 0.2f, 0.1f, 100.5f, false},
    };
    Block("Floor", {0.0f, -0.5f, 0.0f}, {4.0f, 1.0f, 4.0f});
    ASSERT_TRUE(NavMesh::Build(*Settings()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearLogs();
        settings->agentRadius = c.radius;
        settings->cellSize = c.cellSize;
        settings->cellHeight = c.cellHeight;
        settings->agentClimb = c.climb;
        EXPECT_EQ(NavMesh::Build(*settings), c.builds);
        EXPECT_EQ(CountLogs(Engine::LogType::Error), c.builds ? 0 : 1);
        if (!c.builds) {
            EXPECT_EQ(CountLogsContaining("'NavSettings' in scene 'Test'"), 1);
            EXPECT_FALSE(NavMesh::HasMesh());
        }
    }
}

// A collider whose geometry is not finite or lies outside the world is left
// out with one error naming it; the rest of the scene builds. Its
// neighbour, a box whose far corner lies on the world's edge, builds.
TEST_F(NavigationTest, ACollidersGeometryOutsideTheWorldIsLeftOutWithOneErrorNamingIt) {
    struct Case {
        const char* name;
        glm::vec3 center;
        glm::vec3 size;
        bool inWorld;
    };
    const float nan = std::nanf("");
    const Case cases[] = {
        {"a corner on the world's edge", {4995.0f, -0.5f, 0.0f}, {10.0f, 1.0f, 10.0f}, true},
        {"a corner past it", {4995.1f, -0.5f, 0.0f}, {10.0f, 1.0f, 10.0f}, false},
        {"a size of 3.4e38", {0.0f, -0.5f, 30.0f}, {3.4e38f, 1.0f, 10.0f}, false},
        {"a position not finite", {nan, -0.5f, 30.0f}, {10.0f, 1.0f, 10.0f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        settings = nullptr;
        if (!c.inWorld) Block("Floor", {0.0f, -0.5f, 0.0f}, {20.0f, 1.0f, 20.0f});
        Block("Hostile", c.center, c.size);
        ClearLogs();
        EXPECT_TRUE(NavMesh::Build(*Settings()));
        EXPECT_EQ(CountLogs(Engine::LogType::Error), c.inWorld ? 0 : 1);
        EXPECT_EQ(CountLogsContaining("the collider Hostile of 'NavSettings' in scene 'Test'"), c.inWorld ? 0 : 1);
        glm::vec3 min, max;
        ASSERT_TRUE(NavMesh::Bounds(min, max));
        EXPECT_EQ(max.x, c.inWorld ? 5000.0f : 10.0f) << "the mesh is the floor's alone";
    }
}

// Geometry whose heightfield would need more cells than a build takes gives
// one error and no mesh (its memory would grow without bound); the largest
// heightfield and the longest side that are taken build.
TEST_F(NavigationTest, AHeightfieldPastItsLimitsIsAnErrorAndNoMesh) {
    struct Case {
        const char* name;
        float cellSize;
        float farCorner;  // of the geometry along x, from 0; z spans `across`
        float across;
        bool fits;
    };
    const Case cases[] = {
        {"2048 x 2048 cells", 1.0f, 2048.0f, 2048.0f, true},
        {"2049 x 2048 cells", 1.0f, 2049.0f, 2048.0f, false},
        {"65535 cells along a side", 0.1f, 6553.5f, 0.1f, true},
        {"65536 cells along a side", 0.1f, 6553.6f, 0.1f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        settings = nullptr;
        // Two small boxes at opposite corners of the geometry's box.
        Block("Near", {-3000.0f + 0.05f, -0.5f, 0.05f}, {0.1f, 1.0f, 0.1f});
        Block("Far", {-3000.0f + c.farCorner - 0.05f, -0.5f, c.across - 0.05f}, {0.1f, 1.0f, 0.1f});
        Settings()->cellSize = c.cellSize;
        ClearLogs();
        NavMesh::Build(*settings);
        EXPECT_EQ(CountLogsContaining("the heightfield"), c.fits ? 0 : 1);
        EXPECT_EQ(CountLogs(Engine::LogType::Error), c.fits ? 0 : 1);
        if (!c.fits) {
            EXPECT_FALSE(NavMesh::HasMesh());
        }
    }
}

TEST_F(NavigationTest, WithoutAMeshEveryQueryMisses) {
    NavMeshPath path;
    EXPECT_FALSE(NavMesh::CalculatePath({0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, NavMesh::AllAreas, path));
    EXPECT_FALSE(NavMesh::Rebuild());
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition({0.0f, 0.0f, 0.0f}, hit, 1.0f, NavMesh::AllAreas));
}

}  // namespace
