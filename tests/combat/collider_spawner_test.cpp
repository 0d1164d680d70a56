// The collider spawner with the game's settings: each description kind
// spawned as a plain collider and as a trigger tracker, sized and placed;
// other kinds, none, despawning, the handlers a pooled tracker keeps, and
// descriptions taken from colliders.
#include "combat/physics/collider_spawner.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "combat/model/box_collider_info.hpp"
#include "combat/model/capsule_collider_info.hpp"
#include "combat/model/collider_spawner_config.hpp"
#include "combat/model/sphere_collider_info.hpp"
#include "combat/physics/box_trigger_events_tracker.hpp"
#include "combat/physics/capsule_trigger_event_tracker.hpp"
#include "combat/physics/sphere_trigger_event_tracker.hpp"
#include "core/extensions/layers.hpp"
#include "fixtures/platform_test.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/physics/collider.hpp"
#include "platform/pool/object_pool.hpp"
#include "platform/resources/resources.hpp"

namespace {

using namespace Colliders::ColliderInfos;
using Combat::ColliderSpawner;
using Engine::GameObject;

// Runs a ColliderSpawner built on the game's own config and checks the colliders it parents to a
// weapon object. Descriptions come from Placed or from GetColliderInfo, go through Spawn or
// SpawnTrigger, and the result is compared with the description, or with the config's template
// where the description has no say. Despawned objects return to Engine::ObjectPool, which the
// reuse tests rely on.
class ColliderSpawnerTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        config = Engine::Resources::Load<Combat::ColliderSpawnerConfig>("ColliderSpawnerConfig");
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs with a null
        // config.
        ASSERT_NE(config, nullptr);
        spawner = std::make_unique<ColliderSpawner>(config);
        weapon = GameObject::Create("Weapon");
        // Away from the origin, so local and world placement differ: a local position of (0, 0.5,
        // 0) lies at (10, 0.5, 0) in the world.
        weapon->transform()->SetPosition({10, 0, 0});
    }
    void TearDown() override {
        // The spawner goes first, while the platform it works with is still up; the base TearDown
        // follows.
        spawner.reset();
        PlatformTest::TearDown();
    }

    // A description with the common part set.
    template <class Info>
    static Info Placed() {
        // Fills the fields that every ColliderInfo has and leaves the shape's own fields, such as
        // size or radius, to the caller.
        Info info;
        info.localPosition = {0, 0.5f, 0};
        info.localRotation = {0, 90, 0};
        info.localScale = {2, 2, 2};
        info.colliderCenter = {0, 1, 0};
        return info;
    }
    // Checks the placement shared by all kinds against the values set in Placed. The centre is
    // left out because it is a field of the concrete collider types, so the per-kind checks
    // compare it.
    static void ExpectPlaced(const Engine::Collider& collider, const GameObject* parent) {
        const Engine::Transform* transform = collider.transform();
        EXPECT_EQ(transform->parent(), parent->transform());
        EXPECT_EQ(transform->localPosition(), glm::vec3(0, 0.5f, 0));
        // The angle gets a tolerance because converting a rotation to and from Euler angles
        // rounds; position and scale are compared exactly.
        EXPECT_NEAR(transform->localEulerAngles().y, 90.0f, 1e-3f);
        EXPECT_EQ(transform->localScale(), glm::vec3(2, 2, 2));
    }

    const Combat::ColliderSpawnerConfig* config = nullptr;
    std::unique_ptr<ColliderSpawner> spawner;
    GameObject* weapon = nullptr;
};

// A description of a kind the spawner does not know.
class ConeColliderInfo final : public ColliderInfo {
public:
    // No shape fields are added either, so a cone carries just the common part that Placed fills
    // in.
    void DrawEditorShape(Engine::Transform*) const override {}
};

// One check per kind serves both paths: first the plain collider, then the collider inside the
// tracker, so the two must be sized alike.
TEST_F(ColliderSpawnerTest, EachKindSpawnsSizedAndPlaced) {
    auto box = Placed<BoxColliderInfo>();
    box.size = {1, 2, 3};
    auto sphere = Placed<SphereColliderInfo>();
    sphere.radius = 0.75f;
    auto capsule = Placed<CapsuleColliderInfo>();
    capsule.radius = 0.25f;
    capsule.height = 3;
    struct Case {
        const char* name;
        const ColliderInfo* info;
        // Takes the base pointer and casts it itself, which also proves that the spawned collider
        // is of the expected kind.
        std::function<void(Engine::Collider*)> check;
    };
    const Case cases[] = {
        {"box", &box,
         [](Engine::Collider* c) {
             auto* made = dynamic_cast<Engine::BoxCollider*>(c);
             // An ASSERT inside a lambda returns from the lambda alone; the loop goes on with the
             // placement checks, which need just a non-null collider.
             ASSERT_NE(made, nullptr);
             EXPECT_EQ(made->center, glm::vec3(0, 1, 0));
             EXPECT_EQ(made->size, glm::vec3(1, 2, 3));
         }},
        {"sphere", &sphere,
         [](Engine::Collider* c) {
             auto* made = dynamic_cast<Engine::SphereCollider*>(c);
             ASSERT_NE(made, nullptr);
             EXPECT_EQ(made->center, glm::vec3(0, 1, 0));
             EXPECT_EQ(made->radius, 0.75f);
         }},
        {"capsule", &capsule,
         [this](Engine::Collider* c) {
             auto* made = dynamic_cast<Engine::CapsuleCollider*>(c);
             ASSERT_NE(made, nullptr);
             EXPECT_EQ(made->center, glm::vec3(0, 1, 0));
             EXPECT_EQ(made->radius, 0.25f);
             EXPECT_EQ(made->height, 3.0f);
             // The description has no direction, so the capsule is expected to keep the axis of
             // the config's template.
             EXPECT_EQ(made->direction, config->DefaultCapsuleColliderTemplate()->direction);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Collider* plain = spawner->Spawn(weapon->transform(), c.info);
        ASSERT_NE(plain, nullptr);
        c.check(plain);
        ExpectPlaced(*plain, weapon);
        // The trigger flag is what separates the two paths: off for a plain collider, on for the
        // tracker's collider below.
        EXPECT_FALSE(plain->isTrigger);

        FyrnCommon::Colliders::TriggerEventsTracker* tracker = spawner->SpawnTrigger(weapon->transform(), c.info);
        ASSERT_NE(tracker, nullptr);
        // Checked before the collider is passed on, since ExpectPlaced takes it by reference.
        ASSERT_NE(tracker->Collider(), nullptr);
        c.check(tracker->Collider());
        ExpectPlaced(*tracker->Collider(), weapon);
        EXPECT_TRUE(tracker->Collider()->isTrigger);
        // Trigger trackers are expected on the layer that collides with the player alone, whatever
        // the layer of the parent.
        EXPECT_EQ(tracker->gameObject()->layer(), Helper::Layers::OnlyPlayerCollisionLayer());
    }
}

TEST_F(ColliderSpawnerTest, ADescriptionOfAnotherKindGivesATemplateSphereWithOnlyTheCommonSetup) {
    auto cone = Placed<ConeColliderInfo>();
    // The cast covers two failures at once: no collider at all, and a collider that is not the
    // fallback sphere.
    auto* plain = dynamic_cast<Engine::SphereCollider*>(spawner->Spawn(weapon->transform(), &cone));
    ASSERT_NE(plain, nullptr);
    ExpectPlaced(*plain, weapon);
    EXPECT_EQ(plain->radius, config->DefaultSphereColliderTemplate()->radius);
    // The cone asks for a centre of (0, 1, 0), yet the template's centre is expected: the centre
    // belongs to the setup of a known shape, while position, rotation and scale are applied to any
    // description.
    EXPECT_EQ(plain->center, config->DefaultSphereColliderTemplate()->center);

    FyrnCommon::Colliders::TriggerEventsTracker* tracker = spawner->SpawnTrigger(weapon->transform(), &cone);
    // The trigger path falls back in the same way, to the tracker made for spheres.
    ASSERT_NE(dynamic_cast<Colliders::TriggerEventsTrackers::SphereTriggerEventTracker*>(tracker), nullptr);
    ExpectPlaced(*tracker->Collider(), weapon);
}

TEST_F(ColliderSpawnerTest, NoDescriptionGivesNoneAndOneErrorLine) {
    // The counts below are totals since this call, so each failed spawn has to add exactly one
    // error: 1 after Spawn, 2 after SpawnTrigger.
    ClearLogs();
    EXPECT_EQ(spawner->Spawn(weapon->transform(), nullptr), nullptr);
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 1);
    EXPECT_EQ(spawner->SpawnTrigger(weapon->transform(), nullptr), nullptr);
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 2);
    EXPECT_EQ(CountLogsContaining("no collider description"), 2);
}

TEST_F(ColliderSpawnerTest, DespawnParksTheColliderForTheNextSpawn) {
    // Despawning null has to be harmless, so callers need no check of their own.
    spawner->Despawn(nullptr);
    auto sphere = Placed<SphereColliderInfo>();
    Engine::Collider* first = spawner->Spawn(weapon->transform(), &sphere);
    // Kept aside so that the object can be examined after the despawn, which parks it without
    // destroying it.
    GameObject* object = first->gameObject();
    spawner->Despawn(first);
    EXPECT_FALSE(Engine::ObjectPool::IsSpawned(object));
    EXPECT_FALSE(object->activeSelf());
    // Getting the same pointer back shows that the parked collider was reused and no second one
    // was made.
    EXPECT_EQ(spawner->Spawn(weapon->transform(), &sphere), first);
    EXPECT_TRUE(object->activeInHierarchy());
}

// Counts its calls, standing in for a component that subscribes to a tracker and does not
// unsubscribe before the tracker is despawned.
class PickUser : public Engine::Behaviour {
public:
    void Entered(Engine::Collider*, Engine::Collider*) { ++entered; }
    int entered = 0;
};

TEST_F(ColliderSpawnerTest, APooledTrackerKeepsItsHandlersButNeverCallsADestroyedUser) {
    auto box = Placed<BoxColliderInfo>();
    FyrnCommon::Colliders::TriggerEventsTracker* tracker = spawner->SpawnTrigger(weapon->transform(), &box);
    auto* careless = GameObject::Create("Careless")->AddComponent<PickUser>();
    auto* gone = GameObject::Create("Gone")->AddComponent<PickUser>();
    tracker->OnEnter.Add(careless, &PickUser::Entered);
    tracker->OnEnter.Add(gone, &PickUser::Entered);
    spawner->Despawn(tracker->Collider());
    // Destroys the object at once and not at the end of the frame, so the subscription is already
    // without a user when the tracker is spawned again.
    Engine::DestroyImmediate(gone->gameObject());

    FyrnCommon::Colliders::TriggerEventsTracker* again = spawner->SpawnTrigger(weapon->transform(), &box);
    // Fatal, because with a different tracker the rest would say nothing about kept handlers.
    ASSERT_EQ(again, tracker);
    // Raises the event by hand, without physics. Null will do for the other collider, as the
    // handler ignores its arguments.
    again->Enter(nullptr);
    // One call proves that the subscription made before the despawn survived it. The destroyed
    // user's counter cannot be read any more; its part of the test is that Enter gets past its
    // handler.
    EXPECT_EQ(careless->entered, 1);
}

// A round trip: a collider is described, the description is spawned under another parent, and the
// copy is compared with the original.
TEST_F(ColliderSpawnerTest, ACollidersDescriptionSpawnsTheSameShapeBack) {
    GameObject* holder = GameObject::Create("Holder");
    struct Case {
        const char* name;
        std::function<Engine::Collider*(GameObject*)> make;
        // Receives the original first and the copy second. The casts inside are to references, so
        // a copy of another kind throws.
        std::function<void(const Engine::Collider&, const Engine::Collider&)> same;
    };
    const Case cases[] = {
        {"box",
         [](GameObject* go) {
             auto* c = go->AddComponent<Engine::BoxCollider>();
             c->center = {0, 1, 0};
             c->size = {1, 2, 1};
             return c;
         },
         [](const Engine::Collider& a, const Engine::Collider& b) {
             auto& x = dynamic_cast<const Engine::BoxCollider&>(a);
             auto& y = dynamic_cast<const Engine::BoxCollider&>(b);
             EXPECT_EQ(x.center, y.center);
             EXPECT_EQ(x.size, y.size);
         }},
        {"sphere",
         [](GameObject* go) {
             auto* c = go->AddComponent<Engine::SphereCollider>();
             c->center = {0, 0, 1};
             c->radius = 1.25f;
             return c;
         },
         [](const Engine::Collider& a, const Engine::Collider& b) {
             auto& x = dynamic_cast<const Engine::SphereCollider&>(a);
             auto& y = dynamic_cast<const Engine::SphereCollider&>(b);
             EXPECT_EQ(x.center, y.center);
             EXPECT_EQ(x.radius, y.radius);
         }},
        {"capsule, lying along x",
         [](GameObject* go) {
             auto* c = go->AddComponent<Engine::CapsuleCollider>();
             c->center = {1, 0, 0};
             c->radius = 0.3f;
             c->height = 2.5f;
             // Direction 0 is the x axis.
             c->direction = 0;
             return c;
         },
         [this](const Engine::Collider& a, const Engine::Collider& b) {
             auto& x = dynamic_cast<const Engine::CapsuleCollider&>(a);
             auto& y = dynamic_cast<const Engine::CapsuleCollider&>(b);
             EXPECT_EQ(x.center, y.center);
             EXPECT_EQ(x.radius, y.radius);
             EXPECT_EQ(x.height, y.height);
             // The one property that does not survive the round trip: the copy takes its axis from
             // the template, not from the original.
             EXPECT_EQ(y.direction, config->DefaultCapsuleColliderTemplate()->direction) << "not described";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new object for each case, so that it carries just the collider under test and the
        // transform set here.
        GameObject* source = GameObject::Create("Source");
        source->transform()->SetParent(holder->transform(), false);
        source->transform()->SetLocalPosition({0, 0.5f, 0});
        source->transform()->SetLocalEulerAngles({0, 0, 45});
        // A scale that differs between axes would reveal components that were swapped or merged
        // into one number.
        source->transform()->SetLocalScale({1, 2, 1});
        Engine::Collider* original = c.make(source);
        // The caller owns the description; the spawner is lent a raw pointer to it below.
        std::unique_ptr<ColliderInfo> info = ColliderSpawner::GetColliderInfo(original);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->localPosition, glm::vec3(0, 0.5f, 0));
        EXPECT_NEAR(info->localRotation.z, 45.0f, 1e-3f);
        EXPECT_EQ(info->localScale, glm::vec3(1, 2, 1));

        Engine::Collider* copy = spawner->Spawn(weapon->transform(), info.get());
        ASSERT_NE(copy, nullptr);
        c.same(*original, *copy);
        // Local values match although the parents differ: the source hangs under the holder, the
        // copy under the weapon.
        EXPECT_EQ(copy->transform()->localPosition(), source->transform()->localPosition());
        EXPECT_EQ(copy->transform()->localScale(), source->transform()->localScale());
        EXPECT_NEAR(copy->transform()->localEulerAngles().z, 45.0f, 1e-3f);
    }
    // A collider directly on the holder, which was given no parent, has to be describable too.
    auto* box = holder->AddComponent<Engine::BoxCollider>();
    auto described = ColliderSpawner::GetColliderInfo(box);
    ASSERT_NE(dynamic_cast<BoxColliderInfo*>(described.get()), nullptr);
    // A mesh collider has no matching description kind, so the result is null, as it is for a null
    // collider. Spawn would log an error for such a result, so callers have to check it first.
    EXPECT_EQ(ColliderSpawner::GetColliderInfo(holder->AddComponent<Engine::MeshCollider>()), nullptr);
    EXPECT_EQ(ColliderSpawner::GetColliderInfo(nullptr), nullptr);
}

}  // namespace
