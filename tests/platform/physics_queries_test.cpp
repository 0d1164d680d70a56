// Rays, overlaps and sphere casts: layer masks, trigger handling and shapes.
#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "physics_fixture.hpp"
#include "platform/object/layer_mask.hpp"
#include "platform/object/object_api.hpp"

namespace {

using Engine::Collider;
using Engine::GameObject;
using Engine::LayerMask;
using Engine::Physics;
using Engine::QueryTriggerInteraction;
using Engine::RaycastHit;
using Strings = std::vector<std::string>;

// A closed cube of edge 1 around the origin, faces wound outwards.
void CubeMesh(Engine::MeshCollider& mesh) {
    std::vector<glm::vec3> v;
    // Bit 0 of the corner number picks the sign of x, bit 1 that of y and bit 2 that of z, so
    // corner 5 (binary 101) is (0.5, -0.5, 0.5). The triangle table below counts on this
    // numbering; change one and the other has to follow, or faces end up misplaced or wound
    // inwards.
    for (int i = 0; i < 8; ++i)
        v.emplace_back((i & 1) != 0 ? 0.5f : -0.5f, (i & 2) != 0 ? 0.5f : -0.5f, (i & 4) != 0 ? 0.5f : -0.5f);
    // Each face as two triangles whose (b - a) x (c - a) points out.
    std::vector<int> t = {0, 1, 5, 0, 5, 4,   // y-
                          2, 6, 7, 2, 7, 3,   // y+
                          0, 4, 6, 0, 6, 2,   // x-
                          1, 3, 7, 1, 7, 5,   // x+
                          0, 2, 3, 0, 3, 1,   // z-
                          4, 5, 7, 4, 7, 6};  // z+
    mesh.SetMesh(std::move(v), std::move(t));
}

// Lineup gives tests a shared scene, and the two Names overloads turn what a query wrote into a
// buffer into a list that can be compared with plain names.
class PhysicsQueriesTest : public PhysicsTesting::PhysicsTest {
protected:
    // Along the x axis: a trigger zone at -2, a crate at 0, an enemy at 2;
    // off the axis, an object on the Ignore Raycast layer.
    void Lineup() {
        // Sizes are full edge lengths, so along x the zone fills -2.5 to -1.5, the crate -0.5 to
        // 0.5 and the goblin 1.5 to 2.5. The ghost fills z 1.5 to 2.5, out of the way of a ray
        // along the x axis whatever its mask. The distances expected in the ray and sphere cast
        // tests come from these faces.
        AddBox(Make("Zone", {-2.0f, 0.0f, 0.0f}), {1.0f, 1.0f, 1.0f}, true);
        AddBox(Make("Crate", {0.0f, 0.0f, 0.0f}), {1.0f, 1.0f, 1.0f});
        AddSphere(Make("Goblin", {2.0f, 0.0f, 0.0f}, LayerMask::NameToLayer("Enemy")), 0.5f);
        AddBox(Make("Ghost", {0.0f, 0.0f, 2.0f}, LayerMask::NameToLayer("Ignore Raycast")), {1.0f, 1.0f, 1.0f});
    }
    // Reads only the first count entries, since the callers' buffers are not initialised and the
    // rest holds nothing usable. Sorting makes the comparison independent of the order in which a
    // query reports, so expected lists have to be written in alphabetical order.
    static Strings Names(std::span<Collider*> found, int count) {
        Strings names;
        for (int i = 0; i < count; ++i) names.push_back(found[static_cast<std::size_t>(i)]->gameObject()->name());
        std::sort(names.begin(), names.end());
        return names;
    }
    static Strings Names(std::span<RaycastHit> hits, int count) {
        Strings names;
        for (int i = 0; i < count; ++i)
            names.push_back(hits[static_cast<std::size_t>(i)].collider->gameObject()->name());
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(PhysicsQueriesTest, OverlapsHonourLayerMaskAndTriggerMode) {
    Lineup();
    struct Case {
        const char* label;
        int mask;
        QueryTriggerInteraction mode;
        bool globalHitsTriggers;
        Strings expected;
    };
    const int enemy = LayerMask::GetMask({"Enemy"});
    const Case cases[] = {
        {"all layers, triggers by the global default",
         Physics::AllLayers,
         QueryTriggerInteraction::UseGlobal,
         true,
         {"Crate", "Ghost", "Goblin", "Zone"}},
        {"triggers ignored", Physics::AllLayers, QueryTriggerInteraction::Ignore, true, {"Crate", "Ghost", "Goblin"}},
        {"global default off",
         Physics::AllLayers,
         QueryTriggerInteraction::UseGlobal,
         false,
         {"Crate", "Ghost", "Goblin"}},
        {"collide overrides the global default",
         Physics::AllLayers,
         QueryTriggerInteraction::Collide,
         false,
         {"Crate", "Ghost", "Goblin", "Zone"}},
        {"enemy layer only", enemy, QueryTriggerInteraction::UseGlobal, true, {"Goblin"}},
        {"default raycast layers skip Ignore Raycast",
         Physics::DefaultRaycastLayers,
         QueryTriggerInteraction::Ignore,
         true,
         {"Crate", "Goblin"}},
        {"an unknown layer's empty mask",
         LayerMask::GetMask({"NoSuchLayer"}),
         QueryTriggerInteraction::Collide,
         true,
         {}},
    };
    for (const Case& c : cases) {
        // The default is global state, so each case sets it for itself and does not depend on the
        // case before. Cases with Ignore run with it on and the Collide override with it off,
        // which shows the explicit mode winning.
        Physics::SetQueriesHitTriggers(c.globalHitsTriggers);
        // Eight entries for four colliders: a full buffer can't hide a missing filter here.
        Collider* found[8];
        int n = Physics::OverlapSphereNonAlloc({0.0f, 0.0f, 0.0f}, 3.0f, found, c.mask, c.mode);
        EXPECT_EQ(Names(found, n), c.expected) << c.label;
        // The second argument holds half extents: 3 along x and z reaches past the zone, the
        // goblin and the ghost alike, so the expected names are those of the sphere.
        n = Physics::OverlapBoxNonAlloc({0.0f, 0.0f, 0.0f}, {3.0f, 1.0f, 3.0f}, found, glm::quat(1, 0, 0, 0), c.mask,
                                        c.mode);
        EXPECT_EQ(Names(found, n), c.expected) << c.label << " (box)";
        // The capsule's axis runs at z 1, halfway between the row and the ghost: the crate's face
        // at z 0.5 and the ghost's at z 1.5 are both 0.5 away, well within the radius of 1.5. All
        // three shapes therefore cover the whole lineup, and only mask and mode decide the result.
        n = Physics::OverlapCapsuleNonAlloc({-2.0f, 0.0f, 1.0f}, {2.0f, 0.0f, 1.0f}, 1.5f, found, c.mask, c.mode);
        EXPECT_EQ(Names(found, n), c.expected) << c.label << " (capsule)";
    }
}

TEST_F(PhysicsQueriesTest, OverlapsStopAtTheBufferSize) {
    Lineup();
    Collider* found[2];
    // Four colliders of the lineup lie within radius 3, yet the count returned is what was written
    // to the buffer, so it can serve as a loop bound over it.
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({0.0f, 0.0f, 0.0f}, 3.0f, found), 2);
    // The goblin's radius and the probe's add up to 0.75: centres 0.7 apart touch, centres 0.9
    // apart do not.
    EXPECT_TRUE(Physics::CheckSphere({2.0f, 0.7f, 0.0f}, 0.25f));
    EXPECT_FALSE(Physics::CheckSphere({2.0f, 0.9f, 0.0f}, 0.25f));
}

TEST_F(PhysicsQueriesTest, OverlapsTestTheRealShapeNotItsBounds) {
    // One target at the origin per case: a probe just inside reach, then just out.
    struct Case {
        const char* label;
        Engine::ColliderShape shape;
        bool convex;
        glm::vec3 inside, outside;  // probe centres, radius 0.1
    };
    // The diagonal cases tell a real shape from its bounds. The probe at (0.58, 0.58) is 0.113
    // from the box's edge at (0.5, 0.5) and misses with radius 0.1, although its own bounds start
    // at 0.48 and overlap the box's; at 0.55 the gap is 0.071 and it hits. For the sphere, (0.42,
    // 0.42) is 0.594 from the centre, just under the summed radii of 0.6, while (0.5, 0.5) is
    // 0.707 away.
    const Case cases[] = {
        {"box face", Engine::ColliderShape::Box, false, {0.55f, 0, 0}, {0.65f, 0, 0}},
        {"box edge, not its bounds", Engine::ColliderShape::Box, false, {0.55f, 0.55f, 0}, {0.58f, 0.58f, 0}},
        {"sphere", Engine::ColliderShape::Sphere, false, {0.55f, 0, 0}, {0.65f, 0, 0}},
        {"sphere, diagonal", Engine::ColliderShape::Sphere, false, {0.42f, 0.42f, 0}, {0.5f, 0.5f, 0}},
        {"capsule side", Engine::ColliderShape::Capsule, false, {0.55f, 0.8f, 0}, {0.65f, 0.8f, 0}},
        {"capsule cap", Engine::ColliderShape::Capsule, false, {0, 1.55f, 0}, {0, 1.65f, 0}},
        {"convex mesh", Engine::ColliderShape::Mesh, true, {0.57f, 0, 0}, {0.67f, 0, 0}},
        {"triangle mesh", Engine::ColliderShape::Mesh, false, {0.55f, 0.1f, 0.1f}, {0.65f, 0.1f, 0.1f}},
    };
    for (const Case& c : cases) {
        GameObject* target = Make("Target", {0.0f, 0.0f, 0.0f});
        switch (c.shape) {
            case Engine::ColliderShape::Box:
                AddBox(target, {1.0f, 1.0f, 1.0f});
                break;
            case Engine::ColliderShape::Sphere:
                AddSphere(target, 0.5f);
                break;
            // Height counts the caps: 3 with radius 0.5 leaves a straight part from y -1 to 1 and
            // a top at 1.5. The side probes at y 0.8 thus meet the straight part, and the cap
            // probes, centred at 1.55 and 1.65, reach down to 1.45 and 1.55.
            case Engine::ColliderShape::Capsule: {
                auto* capsule = target->AddComponent<Engine::CapsuleCollider>();
                capsule->radius = 0.5f;
                capsule->height = 3.0f;
                break;
            }
            case Engine::ColliderShape::Mesh: {
                auto* mesh = target->AddComponent<Engine::MeshCollider>();
                mesh->convex = c.convex;
                CubeMesh(*mesh);
                break;
            }
        }
        // No step runs between building the target and probing it, so the capsule's radius and
        // height, written after AddComponent, already have to count in this query.
        EXPECT_TRUE(Physics::CheckSphere(c.inside, 0.1f)) << c.label;
        EXPECT_FALSE(Physics::CheckSphere(c.outside, 0.1f)) << c.label;
        // Every target stands at the origin; one left over would answer the next case's probes.
        Engine::DestroyImmediate(target);
    }
}

TEST_F(PhysicsQueriesTest, BoxAndCapsuleOverlapsFollowOrientationAndRadius) {
    AddBox(Make("Bar", {0.0f, 0.0f, 0.0f}), {2.0f, 1.0f, 1.0f});  // x from -1 to 1
    Collider* found[2];
    const glm::vec3 half(0.5f);
    // Unturned, the box reaches from 1.6 down to 1.1 and stays clear of the bar's end at 1.
    EXPECT_EQ(Physics::OverlapBoxNonAlloc({1.6f, 0.0f, 0.0f}, half, found), 0);
    // Turned 45 degrees about z, the box reaches 0.707 along x.
    glm::quat turned = glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 0, 1));
    // The turned box reaches down to 1.6 - 0.707 = 0.893, inside the bar.
    EXPECT_EQ(Physics::OverlapBoxNonAlloc({1.6f, 0.0f, 0.0f}, half, found, turned), 1);
    // The upright capsule's axis is 0.2 from the bar's end, so a radius of 0.1 falls short and
    // 0.25 overlaps.
    EXPECT_EQ(Physics::OverlapCapsuleNonAlloc({1.2f, -2.0f, 0.0f}, {1.2f, 2.0f, 0.0f}, 0.1f, found), 0);
    EXPECT_EQ(Physics::OverlapCapsuleNonAlloc({1.2f, -2.0f, 0.0f}, {1.2f, 2.0f, 0.0f}, 0.25f, found), 1);
}

TEST_F(PhysicsQueriesTest, RaycastFindsTheNearestAcceptedCollider) {
    Lineup();
    struct Case {
        const char* label;
        int mask;
        QueryTriggerInteraction mode;
        float maxDistance;
        const char* expected;  // null: no hit
        float distance;
    };
    // From x -10 the near faces at -2.5, -0.5 and 1.5 give 7.5, 9.5 and 11.5. The limit of 9 in
    // the short case ends half a unit before the crate.
    const Case cases[] = {
        {"the trigger first", Physics::DefaultRaycastLayers, QueryTriggerInteraction::UseGlobal, Physics::Infinity,
         "Zone", 7.5f},
        {"triggers ignored", Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore, Physics::Infinity, "Crate",
         9.5f},
        {"enemies only", LayerMask::GetMask({"Enemy"}), QueryTriggerInteraction::Collide, Physics::Infinity, "Goblin",
         11.5f},
        {"too short", Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore, 9.0f, nullptr, 0.0f},
        {"empty mask", 0, QueryTriggerInteraction::Collide, Physics::Infinity, nullptr, 0.0f},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        // The direction has length 2 on purpose: distances must still come out in world units.
        // Measured in multiples of the direction, the zone would be reported at 3.75 instead of
        // 7.5. The overload without a hit gets a unit direction and has to agree.
        bool found = Physics::Raycast({-10.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}, hit, c.maxDistance, c.mask, c.mode);
        EXPECT_EQ(Physics::Raycast({-10.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, c.maxDistance, c.mask, c.mode), found)
            << c.label;
        // An assertion rather than an expectation, because the lines after it read hit.collider,
        // which means something only after a hit.
        ASSERT_EQ(found, c.expected != nullptr) << c.label;
        if (!found) continue;
        EXPECT_EQ(hit.collider->gameObject()->name(), c.expected) << c.label;
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f) << c.label;
        EXPECT_NEAR(hit.point.x, -10.0f + c.distance, 1e-3f) << c.label;
        EXPECT_NEAR(hit.normal.x, -1.0f, 1e-3f) << c.label;
        // These colliders belong to no rigidbody, so the hit's transform is the collider's own;
        // for a body's child collider it is the body's.
        EXPECT_EQ(hit.transform(), hit.collider->transform()) << c.label;
    }
}

TEST_F(PhysicsQueriesTest, RaycastAllReportsEveryColliderOnceAndNotTheOneItStartsIn) {
    Lineup();
    RaycastHit hits[8];
    int n = Physics::RaycastNonAlloc({-10.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, hits, Physics::Infinity,
                                     Physics::AllLayers, QueryTriggerInteraction::Collide);
    EXPECT_EQ(Names(hits, n), (Strings{"Crate", "Goblin", "Zone"}));
    // The span offers two of the eight entries, and the count stops there.
    EXPECT_EQ(Physics::RaycastNonAlloc({-10.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, std::span(hits, 2)), 2);

    std::vector<RaycastHit> all;
    // The ray starts at the crate's centre: the crate is left out, the zone lies behind, and only
    // the goblin remains.
    Physics::RaycastAll({0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, all);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].collider->gameObject()->name(), "Goblin");
    // Normalising a zero vector would divide by zero, so the cast has to answer with no hit.
    EXPECT_FALSE(Physics::Raycast({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}));  // no direction
}

TEST_F(PhysicsQueriesTest, RaycastHitsTheFrontOfATriangleMesh) {
    auto* mesh = Make("Rock", {0.0f, 0.0f, 5.0f})->AddComponent<Engine::MeshCollider>();
    // The outward winding matters here: rays meet front faces only, so a near face wound the other
    // way would let the ray through.
    CubeMesh(*mesh);
    RaycastHit hit;
    // The offset keeps the ray off the diagonal x = y shared by the near face's two triangles, so
    // it crosses exactly one of them. That face lies at z 5 - 0.5 = 4.5.
    ASSERT_TRUE(Physics::Raycast({0.1f, 0.2f, 0.0f}, {0.0f, 0.0f, 1.0f}, hit));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    EXPECT_GE(hit.triangleIndex, 0);
    // From inside only back faces are in the way.
    EXPECT_FALSE(Physics::Raycast({0.0f, 0.0f, 5.0f}, {0.0f, 0.0f, 1.0f}));
}

TEST_F(PhysicsQueriesTest, SphereCastSkipsWhatItStartsInButTheNonAllocFormReportsIt) {
    Lineup();
    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast({-10.0f, 0.0f, 0.0f}, 0.25f, {1.0f, 0.0f, 0.0f}, hit, Physics::Infinity,
                                    Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider->gameObject()->name(), "Crate");
    // The distance is how far the sphere's centre travels, not how far away the contact is: the
    // centre stops at -0.75, one radius before the face at -0.5, which is the hit point.
    EXPECT_NEAR(hit.distance, 9.25f, 1e-2f);
    EXPECT_NEAR(hit.point.x, -0.5f, 1e-2f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-2f);

    // Starting in the crate: the cast goes on to the goblin.
    ASSERT_TRUE(Physics::SphereCast({0.6f, 0.0f, 0.0f}, 0.25f, {1.0f, 0.0f, 0.0f}, hit));
    EXPECT_EQ(hit.collider->gameObject()->name(), "Goblin");
    // The goblin's surface starts at 1.5, so the centre stops at 1.25, having moved 0.65 from 0.6.
    EXPECT_NEAR(hit.distance, 0.65f, 1e-2f);

    RaycastHit hits[4];
    int n = Physics::SphereCastNonAlloc({0.6f, 0.0f, 0.0f}, 0.25f, {1.0f, 0.0f, 0.0f}, hits);
    ASSERT_EQ(n, 2);
    EXPECT_EQ(Names(hits, n), (Strings{"Crate", "Goblin"}));
    // The order of the hits is not relied on, so the crate's entry is found by name.
    const RaycastHit& first = hits[0].collider->gameObject()->name() == "Crate" ? hits[0] : hits[1];
    // A collider the sphere overlaps at its start has no contact to report: it gets distance 0, a
    // zero point and a normal against the cast direction.
    EXPECT_EQ(first.distance, 0.0f);
    EXPECT_EQ(first.point, glm::vec3(0.0f));
    EXPECT_EQ(first.normal, glm::vec3(-1.0f, 0.0f, 0.0f));
    // A limit of 0.5 ends before the goblin at 0.65 and leaves the overlapped crate alone.
    EXPECT_EQ(Physics::SphereCastNonAlloc({0.6f, 0.0f, 0.0f}, 0.25f, {1.0f, 0.0f, 0.0f}, hits, 0.5f), 1);
}

TEST_F(PhysicsQueriesTest, QueriesSeeMovedTransformsAfterTheNextStepOrASync) {
    GameObject* crate = Make("Crate", {0.0f, 0.0f, 0.0f});
    AddBox(crate, {1.0f, 1.0f, 1.0f});
    EXPECT_TRUE(Physics::CheckSphere({0.0f, 0.0f, 0.0f}, 0.1f));
    crate->transform()->SetPosition({10.0f, 0.0f, 0.0f});
    // Moving the transform does not move the collider yet: the query still finds it at its old
    // place until a sync or a step.
    EXPECT_TRUE(Physics::CheckSphere({0.0f, 0.0f, 0.0f}, 0.1f));
    Physics::SyncTransforms();
    EXPECT_FALSE(Physics::CheckSphere({0.0f, 0.0f, 0.0f}, 0.1f));
    EXPECT_TRUE(Physics::CheckSphere({10.0f, 0.0f, 0.0f}, 0.1f));
    crate->transform()->SetLocalScale({4.0f, 1.0f, 1.0f});
    Steps(1);
    // Scaled by 4, the crate reaches x 12; unscaled it would end at 10.5 and the probe at 11.9
    // would miss. A step takes over scale as well as position.
    EXPECT_TRUE(Physics::CheckSphere({11.9f, 0.0f, 0.0f}, 0.05f));
}

TEST_F(PhysicsQueriesTest, QueriesFindCollidersOfBodiesAndTheirChildren) {
    GameObject* body = Make("Body", {0.0f, 0.0f, 0.0f});
    auto* rb = body->AddComponent<Engine::Rigidbody>();
    rb->useGravity = false;
    AddBox(body, {1.0f, 1.0f, 1.0f});
    GameObject* arm = Make("Arm", {3.0f, 0.0f, 0.0f});
    arm->transform()->SetParent(body->transform());
    AddSphere(arm, 0.5f);
    Collider* found[4];
    ASSERT_EQ(Physics::OverlapSphereNonAlloc({3.0f, 0.0f, 0.0f}, 0.1f, found), 1);
    EXPECT_EQ(found[0]->gameObject(), arm);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({3.0f, 5.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, hit));
    // The hit names the child's collider, but its rigidbody and transform are those of the body
    // that owns it.
    EXPECT_EQ(hit.collider->gameObject(), arm);
    EXPECT_EQ(hit.rigidbody(), rb);
    EXPECT_EQ(hit.transform(), body->transform());
    ASSERT_TRUE(Physics::SphereCast({-5.0f, 0.0f, 0.0f}, 0.2f, {1.0f, 0.0f, 0.0f}, hit));
    EXPECT_EQ(hit.collider->gameObject(), body);
    // The centre stops at -0.7, one radius of 0.2 before the face at -0.5: 4.3 from -5.
    EXPECT_NEAR(hit.distance, 4.3f, 1e-2f);
}

// The queries filter by layers they keep at hand: a layer changed after the
// collider was placed, of a static collider, a body's collider or a body's
// trigger, counts from the very next query, without a step, and so does a
// change back.
TEST_F(PhysicsQueriesTest, AColliderWhoseLayerChangesIsFilteredByItsNewLayerAtTheNextQuery) {
    const int enemy = LayerMask::NameToLayer("Enemy");
    GameObject* crate = Make("Crate", {0.0f, 0.0f, 0.0f});
    AddBox(crate, {1.0f, 1.0f, 1.0f});
    GameObject* body = Make("Body", {3.0f, 0.0f, 0.0f});
    body->AddComponent<Engine::Rigidbody>()->useGravity = false;
    AddBox(body, {1.0f, 1.0f, 1.0f});
    GameObject* sensor = Make("Sensor", {6.0f, 0.0f, 0.0f});
    // Parented to the body, the trigger is one of the body's colliders, yet its layer must be kept
    // apart from the body's: further down one changes back while the other stays.
    sensor->transform()->SetParent(body->transform());
    AddBox(sensor, {1.0f, 1.0f, 1.0f}, true);
    const int enemyMask = LayerMask::GetMask({"Enemy"});
    auto overlap = [&] {
        Collider* found[4];
        // Names receives a view of the buffer, not a copy, so the result is right whichever
        // argument is evaluated first.
        return Names(found,
                     Physics::OverlapBoxNonAlloc({3.0f, 0.0f, 0.0f}, {4.0f, 1.0f, 1.0f}, found, glm::quat(1, 0, 0, 0),
                                                 enemyMask, QueryTriggerInteraction::Collide));
    };
    auto rayHits = [&] {
        RaycastHit hits[4];
        return Names(hits, Physics::RaycastNonAlloc({-2.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, hits, 20.0f, enemyMask,
                                                    QueryTriggerInteraction::Collide));
    };
    ASSERT_EQ(overlap(), Strings{});  // placed on the default layer
    for (GameObject* go : {crate, body, sensor}) go->SetLayer(enemy);
    EXPECT_EQ(overlap(), (Strings{"Body", "Crate", "Sensor"}));
    EXPECT_EQ(rayHits(), (Strings{"Body", "Crate", "Sensor"}));
    crate->SetLayer(0);
    sensor->SetLayer(0);
    EXPECT_EQ(overlap(), Strings{"Body"});
    EXPECT_EQ(rayHits(), Strings{"Body"});
    RaycastHit hit;
    // The ray passes through the crate, now back on layer 0, before it reaches the body, so a
    // stale layer would show as the wrong collider.
    EXPECT_TRUE(Physics::Raycast({-2.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, hit, 20.0f, enemyMask));
    EXPECT_EQ(hit.collider->gameObject(), body);
}

// A ray walks the broadphase's tree of moving objects only when one of
// them has a layer of its mask: a wall is hit whether it was just placed or
// moved (its box then sits among the moving ones) or rests (among the fixed
// ones), and a moving body is hit by a ray for its layer, also when its
// layer becomes the wall's.
TEST_F(PhysicsQueriesTest, ARayForSomeLayersFindsTheirCollidersInEitherBroadphaseTree) {
    const int wallLayer = LayerMask::NameToLayer("OcclusionObject");
    const int wallMask = LayerMask::GetMask({"OcclusionObject"});
    const int enemyMask = LayerMask::GetMask({"Enemy"});
    GameObject* wall = Make("Wall", {0.0f, 0.0f, 0.0f}, wallLayer);
    AddBox(wall, {1.0f, 4.0f, 4.0f});
    GameObject* body = Make("Body", {3.0f, 0.0f, 0.0f}, LayerMask::NameToLayer("Enemy"));
    AddBox(body, {1.0f, 1.0f, 1.0f});
    body->AddComponent<Engine::Rigidbody>()->useGravity = false;
    // A wide trigger, x 0 to 6, that overlaps the wall but is on neither mask: it must not turn up
    // in any result.
    GameObject* sensor = Make("Sensor", {3.0f, 0.0f, 0.0f}, LayerMask::NameToLayer("Ignore Raycast"));
    sensor->transform()->SetParent(body->transform());
    AddSphere(sensor, 3.0f, true);
    auto hits = [](int mask) {
        RaycastHit found[4];
        Strings names;
        const int count = Physics::RaycastNonAlloc({-5.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, found, 20.0f, mask);
        for (int i = 0; i < count; ++i)
            names.push_back(found[static_cast<std::size_t>(i)].collider->gameObject()->name());
        std::sort(names.begin(), names.end());
        return names;
    };
    auto wallAt = [&] {
        RaycastHit hit;
        // A miss gives -1, which no real distance can equal.
        return Physics::Raycast({-5.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, hit, 20.0f, wallMask) ? hit.distance : -1.0f;
    };
    // At rest, the wall among the fixed boxes, the body among the moving.
    Steps(5);
    EXPECT_EQ(hits(wallMask), Strings{"Wall"});
    EXPECT_EQ(hits(enemyMask), Strings{"Body"});
    EXPECT_NEAR(wallAt(), 4.5f, 1e-3f);
    // Moved, the wall's box is among the moving ones for a while.
    wall->transform()->SetPosition({1.0f, 0.0f, 0.0f});
    Steps(1);
    EXPECT_NEAR(wallAt(), 5.5f, 1e-3f);
    Steps(5);
    EXPECT_NEAR(wallAt(), 5.5f, 1e-3f);
    // Just placed, and before any step.
    AddBox(Make("Door", {-1.0f, 0.0f, 0.0f}, wallLayer), {1.0f, 4.0f, 4.0f});
    // The door's face at -1.5 is 3.5 from the start and in front of the wall, whose face is 5.5
    // away.
    EXPECT_NEAR(wallAt(), 3.5f, 1e-3f);
    body->SetLayer(wallLayer);
    EXPECT_EQ(hits(wallMask), (Strings{"Body", "Door", "Wall"}));
    EXPECT_EQ(hits(enemyMask), Strings{});
}

// Hundreds of colliders placed at once, resting through steps, half of them
// destroyed and more placed: the broadphase trees are built anew as they
// grow, and every query still finds exactly the colliders a check of each
// one finds.
TEST_F(PhysicsQueriesTest, QueriesAmongManyCollidersFindWhatACheckOfEachFinds) {
    constexpr float kRadius = 0.4f;
    constexpr float kReach = 0.9f;
    std::vector<GameObject*> objects;
    auto place = [&](int side, const glm::vec3& origin) {
        for (int x = 0; x < side; ++x)
            for (int y = 0; y < side; ++y)
                for (int z = 0; z < side; ++z) {
                    const glm::vec3 at = origin + glm::vec3(x, y, z);
                    // The name is the index in objects. Destroyed entries are set to null instead
                    // of erased, so the list never shrinks and names stay unique when more are
                    // placed.
                    GameObject* go = Make(std::to_string(objects.size()), at);
                    AddSphere(go, kRadius);
                    objects.push_back(go);
                }
    };
    auto expectSameAsEachChecked = [&](const char* when) {
        SCOPED_TRACE(when);
        // The first point is the middle of eight colliders, the third the far corner of the first
        // block, and the last lies beyond that block: it finds nothing until the second block is
        // placed.
        for (const glm::vec3& at : {glm::vec3(0.5f, 0.5f, 0.5f), glm::vec3(4.2f, 3.7f, 5.1f),
                                    glm::vec3(8.0f, 8.0f, 8.0f), glm::vec3(12.5f, 1.0f, 2.0f)}) {
            Strings expected;
            // Two spheres touch when their centres are no further apart than the sum of their
            // radii, here 1.3; this plain check of each live object is the reference for the
            // trees.
            for (GameObject* go : objects)
                if (go != nullptr && glm::distance(go->transform()->position(), at) <= kRadius + kReach)
                    expected.push_back(go->name());
            std::sort(expected.begin(), expected.end());
            Collider* found[64];
            EXPECT_EQ(Names(found, Physics::OverlapSphereNonAlloc(at, kReach, found)), expected);
        }
        // A ray along the first row meets the nearest live collider on it.
        RaycastHit hit;
        const bool hitSomething = Physics::Raycast({-2.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, hit, 40.0f);
        GameObject* nearest = nullptr;
        for (GameObject* go : objects) {
            if (go == nullptr) continue;
            const glm::vec3 p = go->transform()->position();
            if (p.y == 0.0f && p.z == 0.0f && (nearest == nullptr || p.x < nearest->transform()->position().x))
                nearest = go;
        }
        // Inside a lambda a failed assertion leaves only the lambda, so the later stages of the
        // test still run.
        ASSERT_EQ(hitSomething, nearest != nullptr);
        if (nearest != nullptr) {
            EXPECT_EQ(hit.collider->gameObject(), nearest);
        }
    };

    place(9, glm::vec3(0.0f));  // 729 colliders
    expectSameAsEachChecked("placed");
    Steps(3);  // the resting colliders move to the tree of fixed proxies
    expectSameAsEachChecked("stepped");
    // Every even index goes, 365 of 729. Index 0 at x 0 is among them and index 81 at x 1 is not,
    // so the ray along the first row must now pass the gap and meet the next one.
    for (std::size_t i = 0; i < objects.size(); i += 2) {
        Engine::DestroyImmediate(objects[i]);
        objects[i] = nullptr;
    }
    Steps(1);
    expectSameAsEachChecked("half destroyed");
    // The first block ends at x 8.4 and this one starts at 9.6, so the two don't overlap.
    place(10, glm::vec3(10.0f, 0.0f, 0.0f));  // 1,000 more beside them
    expectSameAsEachChecked("more placed");
    Steps(3);
    expectSameAsEachChecked("more stepped");
}

TEST(LayerNames, UnknownNamesGiveMinusOneAndAnEmptyMask) {
    EXPECT_EQ(LayerMask::NameToLayer("Enemy"), 9);
    EXPECT_EQ(LayerMask::NameToLayer("GroundObejct"), 13);
    EXPECT_EQ(LayerMask::NameToLayer("GroundObject"), -1);  // the program's spelling only
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    // Names match case and all.
    EXPECT_EQ(LayerMask::NameToLayer("enemy"), -1);
    EXPECT_EQ(LayerMask::GetMask({"NoSuchLayer"}), 0);
    // An unknown name adds no bit and leaves the others intact; its -1 must not be used as a
    // shift.
    EXPECT_EQ(LayerMask::GetMask({"Enemy", "NoSuchLayer", "Player"}), (1 << 9) | (1 << 17));
    // A layer is a bit of an int mask, so 40 is out of range and gives an empty name.
    EXPECT_EQ(LayerMask::LayerToName(40), "");
}

}  // namespace
