// The shape queries: overlaps and casts built from colliders at several
// scales and rotations, hand-typed shapes, the sphere's current radius,
// colliders of no known kind, and hand-typed shapes in content.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <vector>

#include "combat/model/box_physics_overlap.hpp"
#include "combat/model/capsule_physics_overlap.hpp"
#include "combat/model/i_physics_overlaper.hpp"
#include "combat/model/sphere_physics_overlap.hpp"
#include "combat/physics/overlaper_helper.hpp"
#include "combat/physics/raycaster_helper.hpp"
#include "fixtures/platform_test.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/layer_mask.hpp"
#include "platform/object/object_api.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics.hpp"
#include "platform/resources/content_registration.hpp"
#include "platform/resources/resources.hpp"

namespace {

using CustomOverlaps::IPhysicsOverlaper;
using CustomOverlaps::OverlaperHelper;
using CustomRaycasts::RaycasterHelper;
using Engine::GameObject;
using Engine::Physics;
using Engine::QueryTriggerInteraction;
using Engine::RaycastHit;
using Names = std::vector<std::string>;

constexpr float kPi = 3.14159265f;

// What the queries look for: a crate around the origin, a goblin (enemy
// layer) at x = 3, a lamp capsule above the crate, a trigger zone at x = -3.
class ShapeQueriesTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // A default box is 1 m wide, so the crate spans -0.5 to 0.5 on each axis. The goblin's
        // default radius of 0.5 puts it between x = 2.5 and 3.5. The positions in the tests are
        // chosen around these edges.
        Make("Crate", {0, 0, 0})->AddComponent<Engine::BoxCollider>();
        Make("Goblin", {3, 0, 0}, Engine::LayerMask::NameToLayer("Enemy"))->AddComponent<Engine::SphereCollider>();
        Make("Lamp", {0, 3, 0})->AddComponent<Engine::CapsuleCollider>();  // y from 2 to 4
        Make("Zone", {-3, 0, 0})->AddComponent<Engine::SphereCollider>()->isTrigger = true;
        // The queries run without any frame being stepped, so the positions have to be handed to
        // the physics here.
        Physics::SyncTransforms();
    }

    static GameObject* Make(const std::string& name, const glm::vec3& position, int layer = 0) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(position);
        go->SetLayer(layer);
        return go;
    }

    // The object whose collider the query is built from; its collider is
    // switched off, so the queries do not find it.
    static GameObject* Probe(const glm::vec3& position, const glm::quat& rotation, const glm::vec3& scale) {
        GameObject* go = Make("Probe", position);
        go->transform()->SetRotation(rotation);
        go->transform()->SetLocalScale(scale);
        return go;
    }
    // Returns the collider in its own type, so a caller can wrap AddComponent and still set the
    // size or radius afterwards.
    template <class C>
    static C* Switched(C* collider) {
        collider->SetEnabled(false);
        return collider;
    }

    static Names Found(IPhysicsOverlaper& query, int layerMask = Physics::AllLayers,
                       QueryTriggerInteraction mode = QueryTriggerInteraction::Ignore) {
        // Eight slots are more than the four objects in the scene, so a full buffer cannot hide a
        // result.
        Engine::Collider* results[8] = {};
        int n = query.OverlapNonAlloc(results, layerMask, mode);
        Names names;
        for (int i = 0; i < n; ++i) names.push_back(results[i]->gameObject()->name());
        // Sorted because the order of overlap results carries no meaning; expected lists have to
        // be in alphabetical order too.
        std::sort(names.begin(), names.end());
        return names;
    }
};

// The quaternion constructor takes w first, so this is the identity rotation.
const glm::quat kNoTurn(1, 0, 0, 0);
const glm::vec3 kOne(1.0f);

TEST_F(ShapeQueriesTest, ShapesBuiltFromCollidersFollowTheirScaleAndRotation) {
    struct Case {
        const char* name;
        glm::vec3 position;
        glm::quat rotation;
        glm::vec3 scale;
        // A function rather than a collider, because the probe it is added to exists only once the
        // case runs.
        std::function<Engine::Collider*(GameObject*)> collider;
        Names expected;
    };
    auto sphere = [](GameObject* go) { return Switched(go->AddComponent<Engine::SphereCollider>()); };
    auto box = [](float x, float y, float z) {
        // Captured by value: the sizes are parameters of the outer lambda, which has returned long
        // before the case calls this one.
        return [=](GameObject* go) {
            auto* collider = Switched(go->AddComponent<Engine::BoxCollider>());
            collider->size = {x, y, z};
            return collider;
        };
    };
    // A short capsule makes the end points cross: with radius 0.5 scaled by 2 and height 1.5
    // scaled by 1, half the height less the radius is 0.75 - 1 = -0.25.
    auto capsule = [](float radius, float height, int direction) {
        return [=](GameObject* go) {
            auto* collider = Switched(go->AddComponent<Engine::CapsuleCollider>());
            collider->radius = radius;
            collider->height = height;
            collider->direction = direction;
            return collider;
        };
    };
    // A quarter turn about z carries the x axis onto y. The 6 m box at y = 1.5 then spans -1.5 to
    // 4.5 and meets crate and lamp; lying down it fills only 1.4 to 1.6, between the crate's top
    // at 0.5 and the lamp's foot at 2.
    const glm::quat upright = glm::angleAxis(kPi / 2, glm::vec3(0, 0, 1));
    // Most cases come in pairs at one position, where the first finds nothing, so the second owes
    // its finds to scale or rotation alone. The plain sphere at x = 1.5 covers 1 to 2 and misses
    // both neighbours; with radius 1.5 it covers 0 to 3 and touches both.
    const Case cases[] = {
        // A sphere of radius 0.5: scaled (1, 3, 2) its radius is 1.5.
        {"sphere, not scaled", {1.5f, 0, 0}, kNoTurn, kOne, sphere, {}},
        {"sphere, scale (1, 3, 2)", {1.5f, 0, 0}, kNoTurn, {1, 3, 2}, sphere, {"Crate", "Goblin"}},
        // A box scales per axis: x from 0.3 to 3.3 when scaled 3 along x.
        {"box, not scaled", {1.8f, 0, 0}, kNoTurn, kOne, box(1, 1, 1), {}},
        {"box, scale (3, 1, 1)", {1.8f, 0, 0}, kNoTurn, {3, 1, 1}, box(1, 1, 1), {"Crate", "Goblin"}},
        // A long box over the crate, lying or stood up by its rotation.
        {"long box lying", {0, 1.5f, 0}, kNoTurn, kOne, box(6, 0.2f, 0.2f), {}},
        {"long box turned upright", {0, 1.5f, 0}, upright, kOne, box(6, 0.2f, 0.2f), {"Crate", "Lamp"}},
        // A capsule of radius 0.5 and height 4 along x, scaled (2, 5, 1): its
        // radius is 1 (the y scale unused), its points at -/+1 locally, -/+2
        // in the world.
        {"capsule along x, not scaled", {0, 1.4f, 0}, kNoTurn, kOne, capsule(0.5f, 4, 0), {}},
        {"capsule along x, scale (2, 5, 1)", {0, 1.4f, 0}, kNoTurn, {2, 5, 1}, capsule(0.5f, 4, 0), {"Crate", "Lamp"}},
        // Shorter than twice its scaled radius: the points swap, the query holds.
        {"short capsule, scale (2, 1, 2)", {1.4f, 0, 0}, kNoTurn, {2, 1, 2}, capsule(0.5f, 1.5f, 1), {"Crate"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* probe = Probe(c.position, c.rotation, c.scale);
        // The collider is added and sized inside this call, before the helper reads its
        // dimensions.
        std::unique_ptr<IPhysicsOverlaper> query = OverlaperHelper::GetPhysicsOverlaper(c.collider(probe));
        ASSERT_NE(query, nullptr);
        EXPECT_EQ(Found(*query), c.expected);
        // The query is still in scope after this, but it takes its pose from the probe's transform
        // and must not be used once the probe is gone.
        Engine::DestroyImmediate(probe);
    }
}

TEST_F(ShapeQueriesTest, TheQueryTakesItsPoseAtCallTimeAndItsSizeWhenAsked) {
    GameObject* probe = Probe({1.5f, 0, 0}, kNoTurn, kOne);
    auto* box = Switched(probe->AddComponent<Engine::BoxCollider>());
    std::unique_ptr<IPhysicsOverlaper> query = OverlaperHelper::GetPhysicsOverlaper(box);
    EXPECT_EQ(query->HalfBoundsSize(), glm::vec3(0.5f));
    EXPECT_EQ(Found(*query), Names{});
    // The same query object now covers x from 2.3 to 3.3 and meets the goblin: the pose is read
    // from the transform at each call, not stored when the query is built.
    probe->transform()->SetPosition({2.8f, 0, 0});
    EXPECT_EQ(Found(*query), Names{"Goblin"});
    // A bigger scale shows after RecalculateScale only.
    probe->transform()->SetPosition({1.5f, 0, 0});
    probe->transform()->SetLocalScale({2.5f, 1, 1});
    // With the new scale the box would cover 0.25 to 2.75 and meet both neighbours. Finding
    // nothing shows that it still uses the stored half size of 0.5.
    EXPECT_EQ(Found(*query), Names{});
    query->RecalculateScale();
    EXPECT_EQ(query->HalfBoundsSize(), glm::vec3(1.25f, 0.5f, 0.5f));
    EXPECT_EQ(Found(*query), (Names{"Crate", "Goblin"}));
}

TEST_F(ShapeQueriesTest, QueriesPassTheMaskAndTheTriggerModeThrough) {
    GameObject* probe = Probe({-1.5f, 0, 0}, kNoTurn, kOne);
    auto* sphere = Switched(probe->AddComponent<Engine::SphereCollider>());
    // Set before the query is built, because the size is taken at that point. From x = -1.5 the
    // sphere reaches from -3.1 to 0.1, into the zone and the crate.
    sphere->radius = 1.6f;  // reaches the crate and the zone
    std::unique_ptr<IPhysicsOverlaper> query = OverlaperHelper::GetPhysicsOverlaper(sphere);
    EXPECT_EQ(Found(*query, Physics::AllLayers, QueryTriggerInteraction::Collide), (Names{"Crate", "Zone"}));
    EXPECT_EQ(Found(*query, Physics::AllLayers, QueryTriggerInteraction::Ignore), Names{"Crate"});
    // Crate and zone are both within reach but lie on layer 0, so a mask of the enemy layer alone
    // leaves nothing.
    EXPECT_EQ(Found(*query, Engine::LayerMask::GetMask({"Enemy"}), QueryTriggerInteraction::Collide), Names{});
    Physics::SetQueriesHitTriggers(false);
    // With the global switch off, UseGlobal behaves like Ignore and the zone drops out.
    EXPECT_EQ(Found(*query, Physics::AllLayers, QueryTriggerInteraction::UseGlobal), Names{"Crate"});
}

TEST_F(ShapeQueriesTest, AHandTypedBoxKeepsItsValuesAndTurnsWithItsTransform) {
    GameObject* center = Make("Center", {2, 0, 0});
    CustomOverlaps::BoxPhysicsOverlap query(center->transform(), {1.3f, 0, 0}, glm::vec3(0.3f));
    // A stretch along y that would turn the half extent of 0.3 into 1.2 if hand-typed sizes
    // followed the scale as those taken from a collider do.
    center->transform()->SetLocalScale(glm::vec3(1.0f, 4.0f, 1.0f));
    query.RecalculateScale();
    EXPECT_EQ(query.halfExtents, glm::vec3(0.3f));
    // The centre (1.3, 0, 0) lies at x = 3.3, or at 0.7 once turned half round.
    EXPECT_EQ(Found(query), Names{"Goblin"});
    // Only the offset of 1.3 from the transform changes sides. The box then covers x from 0.4 to
    // 1.0 and overlaps the crate, whose face is at 0.5.
    center->transform()->SetRotation(glm::angleAxis(kPi, glm::vec3(0, 1, 0)));
    EXPECT_EQ(Found(query), Names{"Crate"});
}

TEST_F(ShapeQueriesTest, TheSphereKeepsTheFirstRadiusItWasAskedFor) {
    GameObject* probe = Probe({-1.5f, 0, 0}, kNoTurn, kOne);
    auto* collider = Switched(probe->AddComponent<Engine::SphereCollider>());
    CustomOverlaps::SpherePhysicsOverlap query(collider);
    // This first read fixes the current radius at 0.5; later rescaling changes the radius field
    // but not this value.
    EXPECT_EQ(query.CurrentRadius(), 0.5f);
    probe->transform()->SetLocalScale({1, 3, 2});
    query.RecalculateScale();
    // The largest scale axis counts: 0.5 times 3.
    EXPECT_EQ(query.radius, 1.5f);
    EXPECT_EQ(query.HalfBoundsSize(), glm::vec3(1.5f));
    EXPECT_EQ(query.CurrentRadius(), 0.5f);
    // The overlap uses the current radius: 0.5 around x = -1.5 covers -2 to -1 and touches
    // nothing. With the rescaled 1.5 it would have found both the crate and the zone.
    EXPECT_EQ(Found(query, Physics::AllLayers, QueryTriggerInteraction::Collide), Names{});
    query.SetCurrentRadius(1.6f);
    EXPECT_EQ(Found(query, Physics::AllLayers, QueryTriggerInteraction::Collide), (Names{"Crate", "Zone"}));
    // Setting the current radius leaves the bounds alone, so after SetCurrentRadius the two can
    // differ: 1.6 is queried while 1.5 is reported.
    EXPECT_EQ(query.HalfBoundsSize(), glm::vec3(1.5f));

    // Never read: the overlap takes the radius of the latest RecalculateScale.
    CustomOverlaps::SpherePhysicsOverlap fresh(collider);
    // The constructor already takes the scale into account, so no RecalculateScale call is needed
    // before the first query.
    EXPECT_EQ(fresh.radius, 1.5f);
    EXPECT_EQ(Found(fresh, Physics::AllLayers, QueryTriggerInteraction::Collide), (Names{"Crate", "Zone"}));
}

TEST_F(ShapeQueriesTest, AColliderOfNoKnownKindGivesNoQueryAndOneLogLine) {
    GameObject* probe = Probe({20, 0, 0}, kNoTurn, kOne);
    auto* mesh = probe->AddComponent<Engine::MeshCollider>();
    // Emptied so that the exact counts below cover the helper calls alone.
    ClearLogs();
    // An unsupported collider is reported by an error log and a null result, not by an exception,
    // so callers have to check the pointer.
    EXPECT_EQ(OverlaperHelper::GetPhysicsOverlaper(mesh), nullptr);
    ASSERT_EQ(Logs().size(), 1u);
    EXPECT_EQ(Logs()[0].type, Engine::LogType::Error);
    EXPECT_EQ(Logs()[0].message, "Unknown collider type Probe (Engine.MeshCollider)");
    EXPECT_EQ(RaycasterHelper::GetPhysicsRaycaster(mesh), nullptr);
    EXPECT_EQ(RaycasterHelper::GetPhysicsRaycaster(nullptr), nullptr);
    // Each of the two raycaster calls adds one line. A null collider is logged like an unknown
    // kind, with nothing after the prefix, so the message ends in a space.
    ASSERT_EQ(Logs().size(), 3u);
    EXPECT_EQ(Logs()[2].message, "Unknown collider type ");
}

// Casts of a probe's own shape from where it stands toward a point.
TEST_F(ShapeQueriesTest, CastsFindWhatLiesOnTheWayAndWhatTheyStartIn) {
    struct Case {
        const char* name;
        std::function<Engine::Collider*(GameObject*)> collider;
    };
    const Case cases[] = {
        {"box", [](GameObject* go) { return Switched(go->AddComponent<Engine::BoxCollider>()); }},
        {"sphere", [](GameObject* go) { return Switched(go->AddComponent<Engine::SphereCollider>()); }},
        {"capsule", [](GameObject* go) { return Switched(go->AddComponent<Engine::CapsuleCollider>()); }},
    };
    // The same distances hold for all three shapes, because each has the same reach along z and
    // meets the crate head on.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each shape reaches 0.5 ahead of its centre along z.
        GameObject* probe = Probe({0, 0, -5}, kNoTurn, kOne);
        std::unique_ptr<CustomRaycasts::IPhysicsRaycaster> cast =
            RaycasterHelper::GetPhysicsRaycaster(c.collider(probe));
        ASSERT_NE(cast, nullptr);
        RaycastHit hits[8];
        // The crate lies between the start and the end.
        ASSERT_EQ(cast->RaycastNonAlloc({0, 0, 5}, hits, Physics::AllLayers), 1);
        EXPECT_EQ(hits[0].collider->gameObject()->name(), "Crate");
        // The distance is what the shape travels, not the gap between centres: its front starts at
        // z = -4.5 and the crate's face is at -0.5.
        EXPECT_NEAR(hits[0].distance, 4.0f, 0.02f);
        // Short of it, or on a mask without its layer: nothing.
        EXPECT_EQ(cast->RaycastNonAlloc({0, 0, -2}, hits, Physics::AllLayers), 0);
        EXPECT_EQ(cast->RaycastNonAlloc({0, 0, 5}, hits, Engine::LayerMask::GetMask({"Enemy"})), 0);
        // Starting in the crate: found at distance 0.
        probe->transform()->SetPosition({0, 0, 0.4f});
        ASSERT_EQ(cast->RaycastNonAlloc({0, 0, 5}, hits, Physics::AllLayers), 1);
        EXPECT_EQ(hits[0].distance, 0.0f);
        // Toward its own place: no direction, no distance, no hit.
        EXPECT_EQ(cast->RaycastNonAlloc({0, 0, 0.400001f}, hits, Physics::AllLayers), 0);
        Engine::DestroyImmediate(probe);
    }
}

TEST_F(ShapeQueriesTest, ARotatedScaledBoxCastUsesItsRefreshedSize) {
    // Scaled 4 along its x, turned to lie along z: it reaches 2 ahead.
    GameObject* probe = Probe({0, 0, -5}, glm::angleAxis(kPi / 2, glm::vec3(0, 1, 0)), {4, 1, 1});
    auto* box = Switched(probe->AddComponent<Engine::BoxCollider>());
    std::unique_ptr<CustomRaycasts::IPhysicsRaycaster> cast = RaycasterHelper::GetPhysicsRaycaster(box);
    RaycastHit hits[4];
    ASSERT_EQ(cast->RaycastNonAlloc({0, 0, 5}, hits, Physics::AllLayers), 1);
    // Half the scaled length is 2, so the front starts at z = -3 and has 2.5 to go to the crate's
    // face at -0.5.
    EXPECT_NEAR(hits[0].distance, 2.5f, 0.02f);
    probe->transform()->SetLocalScale({2, 1, 1});
    // Needed for the new scale to count. Half the length is now 1, the front starts at z = -4 and
    // the way grows to 3.5.
    cast->RecalculateScale();
    ASSERT_EQ(cast->RaycastNonAlloc({0, 0, 5}, hits, Physics::AllLayers), 1);
    EXPECT_NEAR(hits[0].distance, 3.5f, 0.02f);
}

// A holder of a hand-typed shape, as the damage zones keep one.
class ShapeHolder : public Engine::Behaviour {
public:
    // Held through the interface, so the type named in the content decides which shape is created.
    std::shared_ptr<IPhysicsOverlaper> overlap;
    // Lists the field among the public members, so the content reader can find it by the name
    // "overlap". A field left out here would be unknown to it.
    BOOST_DESCRIBE_CLASS(ShapeHolder, (), (overlap), (), ())
};

class HandTypedShapesTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // Registered before any template is loaded, since the templates refer to the component by
        // this name.
        Engine::RegisterComponent<ShapeHolder>("Testing.ShapeHolder");
        Engine::Resources::SetContentRoot(Testing::FixturesDir() / "content_combat");
    }
};

TEST_F(HandTypedShapesTest, HandTypedShapesReadFromContent) {
    GameObject* zone = Engine::Resources::LoadTemplate("GoodShapes");
    ASSERT_NE(zone, nullptr);
    std::vector<ShapeHolder*> holders = zone->GetComponents<ShapeHolder>();
    ASSERT_EQ(holders.size(), 3u);
    // The cast checks that the content's type name produced the right class. The holders are
    // expected in the order box, sphere, capsule.
    auto* box = dynamic_cast<CustomOverlaps::BoxPhysicsOverlap*>(holders[0]->overlap.get());
    ASSERT_NE(box, nullptr);
    // The reference to the centre resolves to the transform of the loaded object itself.
    EXPECT_EQ(box->centerTransform.Get(), zone->transform());
    EXPECT_EQ(box->halfExtents, glm::vec3(1, 2, 3));
    auto* sphere = dynamic_cast<CustomOverlaps::SpherePhysicsOverlap*>(holders[1]->overlap.get());
    ASSERT_NE(sphere, nullptr);
    // Nothing has set a current radius yet, so this first read takes the one from the content.
    EXPECT_EQ(sphere->CurrentRadius(), 2.5f);
    auto* capsule = dynamic_cast<CustomOverlaps::CapsulePhysicsOverlap*>(holders[2]->overlap.get());
    ASSERT_NE(capsule, nullptr);
    EXPECT_EQ(capsule->localPoint1, glm::vec3(0, 1, 0));
    EXPECT_EQ(capsule->radius, 0.5f);
}

TEST_F(HandTypedShapesTest, ANegativeSizeIsAContentErrorNamingTheFileAndTheEntry) {
    // The whole message is compared, including the file, the path to the entry and the reason, so
    // rewording an error in the reader means changing this table. The last case is a record type
    // that is no overlap shape, rather than a negative size.
    struct Case {
        const char* file;
        const char* message;
    };
    const Case cases[] = {
        {"BadBox",
         "templates/BadBox.json: /components/0/fields/overlap: a box overlap needs half extents of 0 or more"},
        {"BadSphere",
         "templates/BadSphere.json: /components/0/fields/overlap: a sphere overlap needs a radius of 0 or "
         "more"},
        {"BadCapsule",
         "templates/BadCapsule.json: /components/0/fields/overlap: a capsule overlap needs a radius of 0 "
         "or more"},
        {"ForeignShape",
         "templates/ForeignShape.json: /components/0/fields/overlap/type: unknown record type "
         "Colliders.ColliderInfos.BoxColliderInfo (expected a CustomOverlaps.IPhysicsOverlaper)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        try {
            Engine::Resources::LoadTemplate(c.file);
            // Reached only when loading succeeds. It records the failure without leaving the test,
            // so the remaining files are still tried.
            ADD_FAILURE() << "no error";
        } catch (const Engine::ContentError& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
    }
}

}  // namespace
