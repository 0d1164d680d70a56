// Box and capsule casts: rotated shapes swept against boxes and spheres, the
// colliders they start in, masks, buffers and degenerate arguments.
#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "physics_fixture.hpp"
#include "platform/object/layer_mask.hpp"

namespace {

using Engine::Physics;
using Engine::QueryTriggerInteraction;
using Engine::RaycastHit;

constexpr float kPi = 3.14159265f;

class PhysicsCastsTest : public PhysicsTesting::PhysicsTest {
protected:
    // A wall box of edge 1 at x = 5 and a ball of radius 0.5 at x = 10, both
    // on the x axis; a trigger box at x = 15.
    void Targets() {
        AddBox(Make("Wall", {5.0f, 0.0f, 0.0f}), {1.0f, 1.0f, 1.0f});
        AddSphere(Make("Ball", {10.0f, 0.0f, 0.0f}, Engine::LayerMask::NameToLayer("Enemy")), 0.5f);
        AddBox(Make("Zone", {15.0f, 0.0f, 0.0f}), {1.0f, 1.0f, 1.0f}, true);
        Physics::SyncTransforms();
    }

    // The hit on the named collider's object, or null.
    static const RaycastHit* Find(std::span<RaycastHit> hits, int count, const std::string& name) {
        for (int i = 0; i < count; ++i)
            if (hits[static_cast<std::size_t>(i)].collider->gameObject()->name() == name)
                return &hits[static_cast<std::size_t>(i)];
        return nullptr;
    }
};

const glm::vec3 kAlongX{1.0f, 0.0f, 0.0f};

// Each cast meets the wall first and the ball behind it; the distance is the
// travel of the shape's centre until it touches.
TEST_F(PhysicsCastsTest, RotatedBoxAndCapsuleCastsMeetBoxesAndSpheresAtTheirDistance) {
    Targets();
    struct Case {
        const char* name;
        bool box;
        glm::quat rotation;  // of the box, or of the capsule's axis (from y)
        float wallDistance;  // the centre's travel to the wall's face at x = 4.5
        float ballDistance;  // and to the ball's surface
    };
    const float halfDiagonal = 0.5f * std::sqrt(2.0f);
    const Case cases[] = {
        // A box of half extents (0.5, 0.25, 0.25): its front face at +0.5.
        {"box, not rotated", true, glm::quat(1, 0, 0, 0), 4.0f, 9.0f},
        // Turned 90 degrees about y: its front is the z half extent, 0.25.
        {"box, turned about y", true, glm::angleAxis(kPi / 2, glm::vec3(0, 1, 0)), 4.25f, 9.25f},
        // Turned 45 degrees about z: its corner leads. The ball meets the
        // rounded-off side, which lies farther back than the corner.
        {"box, turned about z", true, glm::angleAxis(kPi / 4, glm::vec3(0, 0, 1)), 4.5f - 0.75f * halfDiagonal, -1.0f},
        // A capsule of radius 0.25 between (0, -0.5, 0) and (0, 0.5, 0): its side leads.
        {"capsule upright", false, glm::quat(1, 0, 0, 0), 4.25f, 9.25f},
        // Lying along x: its end cap leads, 0.75 ahead of its centre.
        {"capsule along x", false, glm::angleAxis(-kPi / 2, glm::vec3(0, 0, 1)), 3.75f, 8.75f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RaycastHit hits[8];
        int n = 0;
        if (c.box) {
            n = Physics::BoxCastNonAlloc({0, 0, 0}, {0.5f, 0.25f, 0.25f}, kAlongX, hits, c.rotation, 20.0f,
                                         Physics::AllLayers, QueryTriggerInteraction::Ignore);
        } else {
            glm::vec3 half = c.rotation * glm::vec3(0.0f, 0.5f, 0.0f);
            n = Physics::CapsuleCastNonAlloc(-half, half, 0.25f, kAlongX, hits, 20.0f, Physics::AllLayers,
                                             QueryTriggerInteraction::Ignore);
        }
        ASSERT_EQ(n, 2);
        const RaycastHit* wall = Find(hits, n, "Wall");
        const RaycastHit* ball = Find(hits, n, "Ball");
        ASSERT_NE(wall, nullptr);
        ASSERT_NE(ball, nullptr);
        EXPECT_NEAR(wall->distance, c.wallDistance, 0.02f);
        EXPECT_NEAR(wall->normal.x, -1.0f, 0.02f);
        if (c.ballDistance >= 0.0f) {
            EXPECT_NEAR(ball->distance, c.ballDistance, 0.02f);
        }
        EXPECT_GT(ball->distance, wall->distance);
    }
}

TEST_F(PhysicsCastsTest, CastsReportWhatTheyStartInAtDistanceZero) {
    Targets();
    RaycastHit hits[8];
    // The box starts in the wall; the capsule's lower end reaches into it.
    int n = Physics::BoxCastNonAlloc({5.2f, 0, 0}, {0.5f, 0.5f, 0.5f}, kAlongX, hits, glm::quat(1, 0, 0, 0), 20.0f,
                                     Physics::AllLayers, QueryTriggerInteraction::Ignore);
    ASSERT_EQ(n, 2);
    const RaycastHit* wall = Find(hits, n, "Wall");
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->distance, 0.0f);
    EXPECT_EQ(wall->point, glm::vec3(0.0f));
    EXPECT_EQ(wall->normal, -kAlongX);
    ASSERT_NE(Find(hits, n, "Ball"), nullptr);

    // Cast sideways out of the wall, away from the rest.
    n = Physics::CapsuleCastNonAlloc({5.0f, 0.4f, 0}, {5.0f, 2.0f, 0}, 0.25f, {0, 0, 1}, hits, 20.0f);
    ASSERT_EQ(n, 1);
    EXPECT_EQ(hits[0].collider->gameObject()->name(), "Wall");
    EXPECT_EQ(hits[0].distance, 0.0f);
    EXPECT_EQ(hits[0].normal, glm::vec3(0, 0, -1));
}

TEST_F(PhysicsCastsTest, CastsFollowTheMaskTheTriggerModeTheDistanceAndTheBuffer) {
    Targets();
    RaycastHit hits[8];
    const glm::quat none(1, 0, 0, 0);
    // Only the enemy layer: the wall is passed through.
    int n = Physics::BoxCastNonAlloc({0, 0, 0}, {0.25f, 0.25f, 0.25f}, kAlongX, hits, none, 20.0f,
                                     Engine::LayerMask::GetMask({"Enemy"}));
    ASSERT_EQ(n, 1);
    EXPECT_EQ(hits[0].collider->gameObject()->name(), "Ball");
    // The trigger counts with the global default (queries hit triggers).
    EXPECT_EQ(Physics::CapsuleCastNonAlloc({0, -0.5f, 0}, {0, 0.5f, 0}, 0.25f, kAlongX, hits, 20.0f), 3);
    EXPECT_EQ(Physics::CapsuleCastNonAlloc({0, -0.5f, 0}, {0, 0.5f, 0}, 0.25f, kAlongX, hits, 20.0f, Physics::AllLayers,
                                           QueryTriggerInteraction::Ignore),
              2);
    Physics::SetQueriesHitTriggers(false);
    EXPECT_EQ(Physics::CapsuleCastNonAlloc({0, -0.5f, 0}, {0, 0.5f, 0}, 0.25f, kAlongX, hits, 20.0f), 2);
    Physics::SetQueriesHitTriggers(true);
    // Too short to reach the ball; a buffer of one holds one hit.
    EXPECT_EQ(Physics::BoxCastNonAlloc({0, 0, 0}, {0.25f, 0.25f, 0.25f}, kAlongX, hits, none, 6.0f), 1);
    EXPECT_EQ(Physics::BoxCastNonAlloc({0, 0, 0}, {0.25f, 0.25f, 0.25f}, kAlongX, std::span(hits, 1), none, 20.0f), 1);
    EXPECT_EQ(Physics::BoxCastNonAlloc({0, 0, 0}, {0.25f, 0.25f, 0.25f}, kAlongX, std::span<RaycastHit>(), none), 0);
}

TEST_F(PhysicsCastsTest, DegenerateCastsGiveNothingOrTheShapeAtItsStart) {
    Targets();
    RaycastHit hits[8];
    const glm::quat none(1, 0, 0, 0);
    // No direction, or a negative radius or distance: nothing, even from inside the wall.
    EXPECT_EQ(Physics::BoxCastNonAlloc({5, 0, 0}, {0.25f, 0.25f, 0.25f}, glm::vec3(0.0f), hits, none), 0);
    EXPECT_EQ(Physics::CapsuleCastNonAlloc({5, 0, 0}, {5, 1, 0}, 0.25f, glm::vec3(0.0f), hits), 0);
    EXPECT_EQ(Physics::CapsuleCastNonAlloc({5, 0, 0}, {5, 1, 0}, -0.25f, kAlongX, hits), 0);
    EXPECT_EQ(Physics::BoxCastNonAlloc({5, 0, 0}, {0.25f, 0.25f, 0.25f}, kAlongX, hits, none, -1.0f), 0);
    // A distance of 0 reports only what the shape starts in; a capsule whose
    // two points coincide is a sphere.
    EXPECT_EQ(Physics::BoxCastNonAlloc({5, 0, 0}, {0.25f, 0.25f, 0.25f}, kAlongX, hits, none, 0.0f), 1);
    int n = Physics::CapsuleCastNonAlloc({0, 0, 0}, {0, 0, 0}, 0.5f, kAlongX, hits, 20.0f, Physics::AllLayers,
                                         QueryTriggerInteraction::Ignore);
    ASSERT_EQ(n, 2);
    EXPECT_NEAR(Find(hits, n, "Wall")->distance, 4.0f, 0.02f);
    EXPECT_NEAR(Find(hits, n, "Ball")->distance, 9.0f, 0.02f);
}

}  // namespace
