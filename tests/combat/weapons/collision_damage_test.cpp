// Collision and trigger damage: one hit per arming for the collide kind
// (a bounce does not hit again), none and no push for a zero damage, one
// hit per body for the trigger kind however many of its colliders enter,
// no cut of triggers or of the thrower, a destroyed weapon that stops
// following its trigger, and the splash by distance over both curves into
// its buffer of 20 (each body once, the main target not again even when
// its collider sits on a child).
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <vector>

#include "combat/physics/trigger_events_tracker.hpp"
#include "combat/weapon_components/weapon_collide_damage_component.hpp"
#include "combat/weapon_components/weapon_trigger_damage_component.hpp"
#include "combat/weapons/throw_test_support.hpp"
#include "platform/physics/physics_types.hpp"

namespace Testing {
namespace {

using Combat::HitInfo;
using Combat::WeaponCollideDamageComponent;
using Combat::WeaponTriggerDamageComponent;

// Checks how a weapon deals damage through a solid collision and through a trigger volume. SetUp
// builds one weapon that carries both damage components, and a test arms one of them with Arm
// before it feeds in contacts. The contacts are raised by hand through OnCollisionEnter or the
// tracker's Enter, so no test waits for objects to meet. Results arrive on three paths: anyHits
// and lists from the component's callbacks, and the damage and pushes noted by the bodies
// themselves. The splash alone looks into the physics world, so moved or new bodies need
// SyncTransforms first.
class CollisionDamageTest : public ThrowFixture {
public:
    void SetUp() override {
        // Has to come first, because it creates the shooter that is handed to the weapon at the
        // end.
        ThrowFixture::SetUp();
        auto* object = Engine::GameObject::Create("Blade");
        // The object stays inactive until the components, the trigger and the component list are
        // in place, so nothing that runs on activation meets half-filled fields.
        object->SetActive(false);
        weapon = object->AddComponent<Combat::Weapon>();
        weapon->weaponKey = "weapon_test";
        Combat::WeaponSettings settings;
        // Without this flag the two forces below are ignored and the weapon pushes nothing.
        settings.shouldOverridePushForces = true;
        settings.pushForce = 6;
        settings.criticalPushForce = 12;
        // The settings are found by unit type, so this key has to match the type passed to
        // Initialize and ApplyWeaponSettingsByUnits below.
        weapon->weaponSettingsByUnits = {{Units::UnitType::Player, settings}};
        collide = object->AddComponent<WeaponCollideDamageComponent>();
        trigger = object->AddComponent<WeaponTriggerDamageComponent>();
        auto* sensor = Engine::GameObject::Create("Sensor");
        sensor->transform()->SetParent(object->transform(), false);
        auto* sphere = sensor->AddComponent<Engine::SphereCollider>();
        sphere->isTrigger = true;
        sphere->radius = 0.3f;
        tracker = sensor->AddComponent<FyrnCommon::Colliders::TriggerEventsTracker>();
        trigger->attackTrigger = tracker;
        weapon->weaponBaseComponents = {Engine::Ref<Combat::WeaponBaseComponent>(collide),
                                        Engine::Ref<Combat::WeaponBaseComponent>(trigger)};
        object->SetActive(true);
        weapon->Initialize(Units::UnitType::Player, false, false);
        weapon->ApplyWeaponSettingsByUnits(Units::UnitType::Player);
        weapon->SetShooter(shooter);
    }

    // A template, so that one helper arms both kinds of component. The damage is passed as a
    // function and captured by value, since the component may ask for it after this call has
    // returned. The two callbacks write into the fixture, which therefore has to outlive the armed
    // component.
    template <class C>
    void Arm(C* component, int damage, bool destroyAfterHit = false) {
        component->SetDamage([damage] { return damage; }, false, shooter, destroyAfterHit,
                             [this](Engine::Collider* c) { anyHits.push_back(c); },
                             [this](const std::vector<HitInfo>& hits) { lists.push_back(hits); });
    }
    // Only the collider is filled in; the other fields keep their defaults, so a test cannot rely
    // on contact points here.
    static Engine::Collision CollisionWith(Engine::Collider* collider) {
        Engine::Collision collision;
        collision.collider = collider;
        return collision;
    }
    // The collider and the recorder sit on one object, which is on the unit layer so that the
    // splash mask finds it.
    RecordingBody* MakeBody(const glm::vec3& position, float radius = 0.2f) {
        auto* object = Engine::GameObject::Create("Body");
        object->transform()->SetPosition(position);
        object->SetLayer(kUnitLayer);
        object->AddComponent<Engine::SphereCollider>()->radius = radius;
        return object->AddComponent<RecordingBody>();
    }
    // Looks at the component's own object only, which suits the bodies from MakeBody but not a
    // target whose colliders are on children.
    static Engine::Collider* ColliderOf(Engine::Component* component) {
        return component->gameObject()->GetComponent<Engine::Collider>();
    }

    Combat::Weapon* weapon = nullptr;
    WeaponCollideDamageComponent* collide = nullptr;
    WeaponTriggerDamageComponent* trigger = nullptr;
    FyrnCommon::Colliders::TriggerEventsTracker* tracker = nullptr;
    // Receives a collider only when damage was really dealt: a wall or a dead zombie leaves it
    // empty, although both still produce a list.
    std::vector<Engine::Collider*> anyHits;
    // One inner list per attack that counted. The hits are copied, so they can be read after the
    // callback.
    std::vector<std::vector<HitInfo>> lists;
};

TEST_F(CollisionDamageTest, TheCollideKindHitsOncePerArmingSoABounceHitsNothingMore) {
    auto* wall = Engine::GameObject::Create("Wall")->AddComponent<Engine::BoxCollider>();
    Arm(collide, 10);
    collide->OnCollisionEnter(CollisionWith(wall));
    ASSERT_EQ(lists.size(), 1u);
    ASSERT_EQ(lists[0].size(), 1u);
    EXPECT_EQ(lists[0][0].sceneObject.Get(), wall->gameObject());
    EXPECT_FALSE(lists[0][0].damageable) << "a wall takes nothing";
    EXPECT_TRUE(anyHits.empty());
    // The bounce off the wall into the zombie.
    collide->OnCollisionEnter(CollisionWith(target->collider.Get()));
    EXPECT_EQ(Hits(target), 0);
    EXPECT_EQ(lists.size(), 1u);
    // Armed again, the next collision hits.
    Arm(collide, 10);
    collide->OnCollisionEnter(CollisionWith(target->collider.Get()));
    ASSERT_EQ(damageTaken[target], (std::vector<int>{10}));
    ASSERT_EQ(lists.size(), 2u);
    EXPECT_TRUE(lists[1][0].damageable);
    EXPECT_EQ(lists[1][0].sceneObject.Get(), target->gameObject());
    EXPECT_EQ(anyHits, (std::vector<Engine::Collider*>{target->collider.Get()}));
}

TEST_F(CollisionDamageTest, AZeroDamageDealsAndPushesNothingButStillEntersTheList) {
    RecordingBody* body = MakeBody(glm::vec3(3.0f, 0.0f, 4.0f));
    weapon->transform()->SetPosition(glm::vec3(0.0f, 0.0f, 4.0f));
    // The same body is used for both passes, so its records and the lists are cleared at the start
    // of each.
    for (int damage : {0, 7}) {
        SCOPED_TRACE(damage);
        body->damages.clear();
        body->pushes.clear();
        lists.clear();
        Arm(collide, damage);
        collide->OnCollisionEnter(CollisionWith(ColliderOf(body)));
        ASSERT_EQ(lists.size(), 1u);
        // The entry is there in both passes; only its damageable tells whether damage was dealt.
        EXPECT_EQ(lists[0][0].damageable.Get() != nullptr, damage != 0);
        EXPECT_EQ(body->damages.size(), damage != 0 ? 1u : 0u);
        ASSERT_EQ(body->pushes.size(), damage != 0 ? 1u : 0u);
        if (damage != 0) {
            // The push force, horizontally away from the weapon.
            EXPECT_NEAR(body->pushes[0].x, 6.0f, 1e-4f);
            EXPECT_NEAR(body->pushes[0].y, 0.0f, 1e-4f);
        }
    }
    // A fixed throw direction is the push's, its height dropped.
    body->pushes.clear();
    Arm(collide, 7);
    // Normalized, this is (0, 0.71, 0.71). Dropping the height leaves 0.71 along z, which is
    // brought back to length 1 before the force is applied: the push is 6 and not 4.24. It also
    // replaces the direction away from the weapon, which would be +x.
    collide->SetOverridenDirection(glm::normalize(glm::vec3(0.0f, 1.0f, 1.0f)));
    collide->OnCollisionEnter(CollisionWith(ColliderOf(body)));
    ASSERT_EQ(body->pushes.size(), 1u);
    EXPECT_NEAR(body->pushes[0].z, 6.0f, 1e-4f);
    EXPECT_NEAR(body->pushes[0].x, 0.0f, 1e-4f);
}

TEST_F(CollisionDamageTest, ADeadTargetEntersTheListWithoutItsDamageable) {
    // The zombie is left in place with its collider, so the contact happens as usual and only the
    // dealing of damage fails.
    target->IsAlive = false;
    Arm(collide, 10);
    collide->OnCollisionEnter(CollisionWith(target->collider.Get()));
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_FALSE(lists[0][0].damageable) << "the receiver refused the hit";
    EXPECT_TRUE(anyHits.empty());
}

TEST_F(CollisionDamageTest, TheTriggerKindHitsEachBodyOncePerArming) {
    // A second collider of the zombie, on a child of its body.
    auto* limb = Engine::GameObject::Create("Arm");
    // Being a child of the zombie, this collider has to be traced back to the same body as the
    // zombie's own collider.
    limb->transform()->SetParent(target->transform(), false);
    limb->transform()->SetLocalPosition(glm::vec3(0.4f, 1.2f, 0.0f));
    auto* limbCollider = limb->AddComponent<Engine::SphereCollider>();
    limbCollider->radius = 0.1f;
    auto* detection = Engine::GameObject::Create("Detection");
    detection->transform()->SetParent(target->transform(), false);
    auto* detectionSphere = detection->AddComponent<Engine::SphereCollider>();
    detectionSphere->isTrigger = true;
    detectionSphere->radius = 5;
    Engine::Physics::SyncTransforms();

    // An entry before arming is dropped and not remembered: it neither hurts now nor counts as a
    // body already hit later.
    tracker->Enter(target->collider.Get());
    EXPECT_EQ(Hits(target), 0) << "not armed";
    Arm(trigger, 10);
    EXPECT_TRUE(tracker->Collider()->enabled()) << "arming opens the trigger";
    tracker->Enter(detectionSphere);
    EXPECT_EQ(Hits(target), 0) << "a detection sphere is no body part";
    tracker->Enter(shooter->collider.Get());
    EXPECT_EQ(Hits(shooter), 0) << "the thrower is not cut";
    // Three entries through two colliders belong to one body, so only the first one deals damage
    // and makes a list.
    tracker->Enter(target->collider.Get());
    tracker->Enter(limbCollider);
    tracker->Enter(target->collider.Get());
    EXPECT_EQ(Hits(target), 1);
    EXPECT_EQ(lists.size(), 1u);
    EXPECT_EQ(trigger->AttackedCount(), 1);
    Arm(trigger, 10);
    // The same limb was ignored a moment ago; it counts now because arming cleared the record of
    // bodies hit.
    tracker->Enter(limbCollider);
    EXPECT_EQ(Hits(target), 2) << "a new arming forgets the bodies hit";
    trigger->Disable();
    EXPECT_FALSE(tracker->Collider()->enabled());
}

TEST_F(CollisionDamageTest, ADestroyedWeaponStopsFollowingItsTrigger) {
    Arm(trigger, 10);
    weapon->DestroyWeapon(false);
    // The trigger closes within the call itself, while the objects live on until the frame ends.
    // An entry raised in between, as below, must already be harmless.
    EXPECT_FALSE(tracker->Collider()->enabled());
    tracker->Enter(target->collider.Get());
    EXPECT_EQ(Hits(target), 0);
    Step(2);  // the objects go at the end of the frame
    EXPECT_EQ(Engine::FindObjectsByType<WeaponTriggerDamageComponent>().size(), 0u);
    // A destroy after the hit, from the trigger's own raise.
    auto* other = Engine::GameObject::Create("Knife");
    other->SetActive(false);
    auto* knife = other->AddComponent<Combat::Weapon>();
    auto* cut = other->AddComponent<WeaponTriggerDamageComponent>();
    auto* sensor = Engine::GameObject::Create("Sensor");
    sensor->transform()->SetParent(other->transform(), false);
    sensor->AddComponent<Engine::SphereCollider>()->isTrigger = true;
    auto* sensorTracker = sensor->AddComponent<FyrnCommon::Colliders::TriggerEventsTracker>();
    cut->attackTrigger = sensorTracker;
    knife->weaponBaseComponents = {Engine::Ref<Combat::WeaponBaseComponent>(cut)};
    other->SetActive(true);
    knife->Initialize(Units::UnitType::Player, false, false);
    // With destroyAfterHit set, the hit destroys the weapon from inside the tracker's own event,
    // so the component stops listening while that event is still being raised.
    Arm(cut, 10, true);
    sensorTracker->Enter(target->collider.Get());
    EXPECT_EQ(Hits(target), 1);
    // A further entry in the same frame reaches a tracker whose weapon is already marked for
    // destruction.
    sensorTracker->Enter(shooter->collider.Get());
    Step(2);
    EXPECT_EQ(Engine::FindObjectsByType<WeaponTriggerDamageComponent>().size(), 0u);
}

TEST_F(CollisionDamageTest, TheSplashHurtsEachBodyByDistanceOverBothCurves) {
    collide->isSplashDamage = true;
    collide->splashRadius = 2;
    collide->splashLayerMask = Engine::LayerMask(1 << kUnitLayer);
    collide->damageCurve = Engine::AnimationCurve::Linear(0, 1, 1, 0);
    collide->pushCurve = Engine::AnimationCurve::Linear(0, 1, 1, 0);
    const glm::vec3 center(20.0f, 0.0f, 20.0f);
    weapon->transform()->SetPosition(center);
    // Also lies inside the splash radius. The curve would give it 10 x 0.9 = 9 there, so a single
    // 10 shows that it took the direct hit and was left out of the splash.
    RecordingBody* main = MakeBody(center + glm::vec3(0.2f, 0.0f, 0.0f));
    struct Row {
        float distance;
        int damage;
        float push;
    };
    // A damage of -1: out of the radius; 0: found, and neither hurt nor pushed.
    const Row rows[] = {{0.5f, 8, 4.5f},   {1.0f, 5, 3.0f}, {1.5f, 3, 1.5f},
                        {1.99f, 1, 0.03f}, {2.0f, 0, 0},    {2.5f, -1, 0}};
    std::vector<RecordingBody*> bodies;
    // The distance counts to the body's position and not to its surface. At 2.0 the sphere of
    // radius 0.01 reaches into the splash and is found, yet the curve gives exactly 0.
    for (const Row& row : rows) bodies.push_back(MakeBody(center + glm::vec3(0.0f, 0.0f, row.distance), 0.01f));
    Engine::Physics::SyncTransforms();
    Arm(collide, 10);
    collide->OnCollisionEnter(CollisionWith(ColliderOf(main)));
    EXPECT_EQ(main->damages, (std::vector<int>{10})) << "the main target once";
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        SCOPED_TRACE(rows[i].distance);
        // Covers both the body found with no damage and the one never found; the size of the list
        // below tells them apart.
        if (rows[i].damage <= 0) {
            EXPECT_TRUE(bodies[i]->damages.empty());
            EXPECT_TRUE(bodies[i]->pushes.empty());
            continue;
        }
        EXPECT_EQ(bodies[i]->damages, (std::vector<int>{rows[i].damage}));
        ASSERT_EQ(bodies[i]->pushes.size(), 1u);
        EXPECT_NEAR(glm::length(bodies[i]->pushes[0]), rows[i].push, 0.02f);
    }
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0].size(), 6u) << "the main target first, then the five found";
    EXPECT_EQ(lists[0][0].sceneObject.Get(), main->gameObject());
    // One fewer than the list: the body at 2.0 is listed but took no damage.
    EXPECT_EQ(anyHits.size(), 5u);
}

TEST_F(CollisionDamageTest, TheSplashHitsAtMostTwentyBodiesAndAChildColliderTargetOnce) {
    collide->isSplashDamage = true;
    collide->splashRadius = 3;
    collide->splashLayerMask = Engine::LayerMask(1 << kUnitLayer);
    collide->damageCurve = Engine::AnimationCurve::Constant(0, 1, 1);
    const glm::vec3 center(-20.0f, 0.0f, -20.0f);
    weapon->transform()->SetPosition(center);
    // The main target: a body whose colliders sit on two children.
    auto* root = Engine::GameObject::Create("Target");
    root->transform()->SetPosition(center);
    root->SetLayer(kUnitLayer);
    // The body and the recorder are on the root while the colliders are on its children, so the
    // receiver has to be found from a child's collider.
    auto* body = root->AddComponent<Engine::Rigidbody>();
    body->isKinematic = true;
    RecordingBody* main = root->AddComponent<RecordingBody>();
    Engine::Collider* first = nullptr;
    for (float height : {0.5f, 1.5f}) {
        auto* part = Engine::GameObject::Create("Part");
        // The layer is set on each part as well, since the splash mask is matched against the
        // objects that carry the colliders.
        part->SetLayer(kUnitLayer);
        part->transform()->SetParent(root->transform(), false);
        part->transform()->SetLocalPosition(glm::vec3(0.0f, height, 0.0f));
        Engine::Collider* c = part->AddComponent<Engine::SphereCollider>();
        if (first == nullptr) first = c;
    }
    std::vector<RecordingBody*> crowd;
    for (int i = 0; i < 25; ++i) {
        // 25 steps of 0.25 reach an angle of 6.0, short of a full turn of 6.28, so the last body
        // does not land on the first. All of them stand at 1.5, well inside the radius of 3.
        const float angle = static_cast<float>(i) * 0.25f;
        crowd.push_back(MakeBody(center + glm::vec3(std::cos(angle), 0.0f, std::sin(angle)) * 1.5f, 0.05f));
    }
    Engine::Physics::SyncTransforms();
    Arm(collide, 10);
    collide->OnCollisionEnter(CollisionWith(first));
    EXPECT_EQ(main->damages, (std::vector<int>{10})) << "once, though the overlap finds both of its colliders";
    int hurt = 0;
    for (RecordingBody* b : crowd) hurt += static_cast<int>(b->damages.size());
    // Which bodies fill the buffer depends on the order of the query, so the count is checked as a
    // range: 20 places, of which the main target's colliders may take up to 2.
    EXPECT_LE(hurt, 20) << "the query's buffer holds 20 colliders";
    EXPECT_GE(hurt, 18) << "at most the main target's two colliders take places in it";
    ASSERT_EQ(lists.size(), 1u);
    // The main target is listed apart from the query, hence 20 + 1.
    EXPECT_LE(lists[0].size(), 21u);
}

}  // namespace
}  // namespace Testing
