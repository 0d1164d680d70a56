// Explosive props: the swap, the bodies thrown and sunk, the one explosion
// and the saved state; breakable props: health, one break, the broken
// copy's pieces scattered.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "combat/objects/breakable_object.hpp"
#include "combat/objects/explosive_object.hpp"
#include "fixtures/platform_test.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/time/time.hpp"
#include "units/model/damageable_info.hpp"

namespace Testing {
namespace {

using ExplosiveObjects::ExplosiveObject;

constexpr float kStep = 1.0f / 64.0f;

class PropsTest : public PlatformTest {
public:
    void SetUp() override {
        PlatformTest::SetUp();
        Engine::Time::SetFixedDeltaTime(kStep);
        // Without gravity a body gets its speed from the blast alone, which lets the tests compare
        // velocities with zero.
        Engine::Physics::SetGravity(glm::vec3(0.0f));
    }
    static Engine::GameObject* Child(Engine::GameObject* parent, const std::string& name, bool active = true) {
        auto* object = Engine::GameObject::Create(name);
        object->transform()->SetParent(parent->transform(), false);
        object->SetActive(active);
        return object;
    }
    // Bodies are kinematic by default, so barrel parts stay put until the explosion releases them.
    // The crate's planks pass false, as they have to react to a force at once.
    static Engine::Rigidbody* Body(Engine::GameObject* parent, const std::string& name, const glm::vec3& position,
                                   bool kinematic = true) {
        auto* object = Child(parent, name);
        // Set after parenting and in world space: planks at x = 101 and 99 lie 1 m to either side
        // of their parent at 100.
        object->transform()->SetPosition(position);
        object->AddComponent<Engine::BoxCollider>()->size = glm::vec3(0.5f);
        auto* body = object->AddComponent<Engine::Rigidbody>();
        body->isKinematic = kinematic;
        body->useGravity = false;
        return body;
    }
};

class ExplosiveTest : public PropsTest {
public:
    // A barrel at the origin with an intact and a wrecked part and two loose
    // bodies: one 2 m along +x, one at the origin. The bodies sink by 1 m
    // over 0.5 s after 0.5 s.
    ExplosiveObject* Barrel() {
        auto* object = Engine::GameObject::Create("Barrel");
        barrel = object->AddComponent<ExplosiveObject>();
        barrel->saveKey = "barrel_1";
        intact = Child(object, "Intact");
        wrecked = Child(object, "Wrecked", false);
        barrel->disableOnExplodeObjects = {intact};
        barrel->enableOnExplodeObjects = {wrecked};
        far = Body(object, "Lid", {2.0f, 0.0f, 0.0f});
        near = Body(object, "Hoop", {0.0f, 0.0f, 0.0f});
        // Both entries carry the same number, so any difference in how the two bodies move comes
        // from where they lie.
        barrel->explodeBodies = {{far, 10.0f}, {near, 10.0f}};
        barrel->fallBodiesAnimationInfo = UI::TweenAnimationInfo(0.5f, 0.5f);
        barrel->fallBodiesAnimationInfo.ease = Engine::Ease::Linear;
        barrel->fallBodiesAmplitude = 1.0f;
        // SavedStates calls Barrel twice, so the counter restarts here, and the pointers and the
        // subscription then belong to the second barrel.
        exploded = 0;
        subscription = barrel->OnExploded.Subscribe([this](ExplosiveObject*) { ++exploded; });
        // Hands the new positions to the physics, since the tests call Explode before any frame
        // has run.
        Engine::Physics::SyncTransforms();
        return barrel.Get();
    }

    Engine::Ref<ExplosiveObject> barrel;
    Engine::GameObject* intact = nullptr;
    Engine::GameObject* wrecked = nullptr;
    Engine::Rigidbody* far = nullptr;
    Engine::Rigidbody* near = nullptr;
    int exploded = 0;
    Engine::Subscription subscription;
};

TEST_F(ExplosiveTest, ABlastSwapsThePartsThrowsTheBodiesAndSinksThem) {
    Barrel();
    barrel->Explode(glm::vec3(0.0f));
    EXPECT_EQ(exploded, 1);
    EXPECT_FALSE(intact->activeSelf());
    EXPECT_TRUE(wrecked->activeSelf());
    // A kinematic body ignores forces, so the lid has to be released for the push to have an
    // effect.
    EXPECT_FALSE(far->isKinematic);
    StepFrames(4, kStep);
    EXPECT_GT(far->velocity().x, 1.0f) << "thrown away from the blast";
    EXPECT_NEAR(glm::length(near->velocity()), 0.0f, 1e-4f) << "a body at the blast point is not pushed";

    // This reaches frame 38, or about 0.59 s. The delay ended near frame 32 and the move ends near
    // frame 64, so the checks below fall in the middle of the sinking.
    StepFrames(34, kStep);  // past the 0.5 s delay: sinking
    // While sinking, the body is kinematic again and its collider is off, so neither physics nor
    // the ground gets in the way of the animation.
    EXPECT_TRUE(far->isKinematic);
    EXPECT_FALSE(far->gameObject()->GetComponent<Engine::BoxCollider>()->enabled());
    // Sampled once the sinking has begun. At the more than 1 m/s seen earlier, a lid still flying
    // would drift over 0.6 m in the next 40 frames, far beyond the 0.05 tolerance.
    const float lidX = far->position().x;
    StepFrames(40, kStep);  // past the 0.5 s move
    EXPECT_FALSE(far->gameObject()->activeSelf());
    EXPECT_FALSE(near->gameObject()->activeSelf()) << "the body at the blast point sinks and vanishes too";
    EXPECT_NEAR(near->transform()->position().y, -1.0f, 0.05f);
    EXPECT_NEAR(far->transform()->position().y, -1.0f, 0.05f);
    EXPECT_NEAR(far->transform()->position().x, lidX, 0.05f) << "the sinking moves straight down";
}

TEST_F(ExplosiveTest, ASecondBlastDoesNothing) {
    Barrel();
    barrel->Explode(glm::vec3(0.0f));
    StepFrames(4, kStep);
    const glm::vec3 velocity = far->velocity();
    // This blast comes from the far side of the lid, at x = 5, and would push it back toward -x.
    // An unchanged velocity therefore shows that no second force was applied.
    barrel->Explode(glm::vec3(5.0f, 0.0f, 0.0f));
    // Six frames in all, well inside the 32 frames of delay, so the lid is still flying freely
    // when the velocities are compared.
    StepFrames(2, kStep);
    EXPECT_EQ(exploded, 1);
    EXPECT_NEAR(far->velocity().x, velocity.x, 1e-3f);
}

TEST_F(ExplosiveTest, SavedStates) {
    Barrel();
    EXPECT_EQ(barrel->SavedObjectType(), Level::SavedObjectType::ExplosiveObject);
    std::shared_ptr<Level::ExplosiveObjectSavedData> defaults = barrel->GetDefaultData();
    EXPECT_EQ(defaults->key, "barrel_1");
    EXPECT_FALSE(defaults->isExploded);
    EXPECT_EQ(barrel->SaveKey(), "barrel_1");

    Level::ExplosiveObjectSavedData saved("barrel_1");
    saved.isExploded = true;
    // Restoring jumps straight to the end state: the parts are swapped and the bodies hidden
    // without flight or sinking, and OnExploded is not raised.
    barrel->SetupSavedData(&saved, nullptr);
    EXPECT_FALSE(intact->activeSelf());
    EXPECT_TRUE(wrecked->activeSelf());
    EXPECT_FALSE(far->gameObject()->activeSelf());
    EXPECT_FALSE(near->gameObject()->activeSelf());
    EXPECT_EQ(exploded, 0);
    barrel->Explode(glm::vec3(0.0f));
    EXPECT_EQ(exploded, 0) << "a restored exploded barrel stays exploded";

    Barrel();
    // The default data came from the first barrel and is kept alive by its shared pointer.
    // Applying it leaves the new barrel intact and still able to explode.
    barrel->SetupSavedData(defaults.get(), nullptr);
    EXPECT_TRUE(intact->activeSelf());
    EXPECT_FALSE(wrecked->activeSelf());
    barrel->Explode(glm::vec3(0.0f));
    EXPECT_EQ(exploded, 1);
}

// There are no expectations here; the test passes when the frames run through with the objects
// gone.
TEST_F(ExplosiveTest, ABarrelDestroyedWhileItsBodiesWaitDropsTheirSinking) {
    Barrel();
    barrel->Explode(glm::vec3(0.0f));
    Engine::DestroyImmediate(far->gameObject());
    // Forty frames are 0.625 s, so the delay runs out and the sinking starts with the lid already
    // destroyed. The barrel then goes in mid-move, and the last 60 frames run past the moment the
    // move would have ended.
    StepFrames(40, kStep);
    Engine::DestroyImmediate(barrel->gameObject());
    StepFrames(60, kStep);
}

class BreakableTest : public PropsTest {
public:
    BreakableObject::BreakableObject* Crate() {
        auto* brokenTemplate = Engine::GameObject::Create("Broken crate");
        // Kept 100 m away, so the template's own planks stay clear of the crate and out of its 5 m
        // blast.
        brokenTemplate->transform()->SetPosition({100.0f, 0.0f, 0.0f});
        auto* broken = brokenTemplate->AddComponent<BreakableObject::BrokenObject>();
        broken->rigidbodies = {Body(brokenTemplate, "Plank 1", {101.0f, 0.0f, 0.0f}, false),
                               Body(brokenTemplate, "Plank 2", {99.0f, 0.0f, 0.0f}, false)};

        auto* object = Engine::GameObject::Create("Crate");
        crate = object->AddComponent<BreakableObject::BreakableObject>();
        // The model is a child while the collider sits on the crate itself, so breaking can hide
        // the one and disable the other separately.
        auto* model = Child(object, "Model");
        crate->model = model->transform();
        auto* box = object->AddComponent<Engine::BoxCollider>();
        crate->collider = box;
        crate->brokenObjectTemplate = broken;
        crate->explosionForce = 50;
        crate->explosionRadius = 5;
        breaks = 0;
        subscription = crate->OnBreak.Subscribe([this](BreakableObject::BreakableObject*) { ++breaks; });
        return crate.Get();
    }
    static Units::DamageableInfo Hit(int damage) {
        Units::DamageableInfo info;
        info.damage = damage;
        return info;
    }

    Engine::Ref<BreakableObject::BreakableObject> crate;
    int breaks = 0;
    Engine::Subscription subscription;
};

TEST_F(BreakableTest, TwoHitsBreakItOnceAndAThirdIsRefused) {
    Crate();
    EXPECT_FLOAT_EQ(crate->health, 15.0f);
    EXPECT_TRUE(crate->TryDealDamage(Hit(10)));
    EXPECT_FALSE(crate->IsBroken());
    // Health goes from 15 to 5 with the first hit and to exactly 0 with this one; reaching zero is
    // enough to break.
    EXPECT_TRUE(crate->TryDealDamage(Hit(5)));
    EXPECT_TRUE(crate->IsBroken());
    EXPECT_FALSE(crate->CanReceiveDamage());
    EXPECT_FALSE(crate->TryDealDamage(Hit(5)));
    EXPECT_EQ(breaks, 1);
    EXPECT_FALSE(crate->collider->enabled());
    EXPECT_FALSE(crate->model->gameObject()->activeSelf());

    // The copy's pieces fly apart from the crate.
    BreakableObject::BrokenObject* broken = crate->Broken();
    ASSERT_NE(broken, nullptr);
    // Asserted rather than expected, because the lines below index both pieces.
    ASSERT_EQ(broken->rigidbodies.size(), 2u);
    StepFrames(2, kStep);
    // The copy keeps the template's layout around the crate at the origin: piece 0 lies at x = 1
    // and flies toward +x, piece 1 at x = -1 and flies toward -x.
    EXPECT_GT(broken->rigidbodies[0]->velocity().x, 0.1f);
    EXPECT_LT(broken->rigidbodies[1]->velocity().x, -0.1f);
}

TEST_F(BreakableTest, BreakTwiceMakesOneCopyAndOneEvent) {
    Crate();
    crate->Break();
    BreakableObject::BrokenObject* first = crate->Broken();
    // Break is called directly here, without TryDealDamage and its refusal, so Break itself has to
    // ignore the repeat.
    crate->Break();
    EXPECT_EQ(crate->Broken(), first);
    EXPECT_EQ(breaks, 1);
    EXPECT_EQ(Engine::FindObjectsByType<BreakableObject::BrokenObject>().size(), 2u) << "the template and one copy";
}

}  // namespace
}  // namespace Testing
