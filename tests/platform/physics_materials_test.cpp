// Physic materials: how two sides' friction and bounciness combine, and
// what the combined values do to sliding and bouncing bodies.
#include "physics_fixture.hpp"
#include "platform/object/object_api.hpp"
#include "platform/physics/physic_material.hpp"
#include "platform/resources/resources.hpp"
#include "platform/serialization/reflection.hpp"

namespace {

using Engine::GameObject;
using Engine::PhysicMaterial;
using Engine::PhysicMaterialCombine;
using Engine::Rigidbody;

// Each measuring helper builds its own floor and body and destroys them again, so one test can
// call it several times with different materials. A null material leaves that side with the
// default.
class PhysicsMaterialsTest : public PhysicsTesting::PhysicsTest {
protected:
    // Materials live as long as the test (assets outside the resources).
    PhysicMaterial* Material(float friction, float bounce, PhysicMaterialCombine frictionCombine,
                             PhysicMaterialCombine bounceCombine) {
        auto material = std::make_unique<PhysicMaterial>();
        // One value serves as both static and dynamic friction, so starting and sliding follow the
        // same number.
        material->dynamicFriction = friction;
        material->staticFriction = friction;
        material->bounciness = bounce;
        material->frictionCombine = frictionCombine;
        material->bounceCombine = bounceCombine;
        materials_.push_back(std::move(material));
        // The pointer stays valid when the vector grows, because the vector moves the owning
        // pointers and not the materials.
        return materials_.back().get();
    }

    // A box sliding along x on a floor at 5 m/s; its speed after a second.
    float SpeedAfterSliding(PhysicMaterial* boxMaterial, PhysicMaterial* floorMaterial) {
        GameObject* floor = Floor();
        floor->GetComponent<Engine::BoxCollider>()->sharedMaterial = floorMaterial;
        GameObject* box = Make("Box", {0.0f, 0.5f, 0.0f});
        AddBox(box, glm::vec3(1.0f))->sharedMaterial = boxMaterial;
        auto* rb = box->AddComponent<Rigidbody>();
        rb->constraints = Engine::RigidbodyConstraints::FreezeRotation;  // slides, never tips
        // Lets the box settle on the floor before it gets its speed, so the measurement starts
        // from a steady contact.
        Steps(5);
        // Even without friction the box covers 5 m in the 50 steps, and the floor reaches to x =
        // 10, so it cannot slide off.
        rb->SetVelocity({5.0f, 0.0f, 0.0f});
        Steps(50);
        // Read before the box is destroyed, since `rb` goes with it.
        float speed = rb->velocity().x;
        Engine::DestroyImmediate(box);
        Engine::DestroyImmediate(floor);
        return speed;
    }

    // A ball dropped from 3 m onto a floor; the highest point of its rebound.
    float ReboundHeight(PhysicMaterial* ballMaterial, PhysicMaterial* floorMaterial) {
        GameObject* floor = Floor();
        floor->GetComponent<Engine::BoxCollider>()->sharedMaterial = floorMaterial;
        Rigidbody* ball = Ball("Ball", {0.0f, 3.5f, 0.0f});
        ball->GetComponent<Engine::SphereCollider>()->sharedMaterial = ballMaterial;
        bool fell = false;
        float highest = 0.0f;
        for (int i = 0; i < 150; ++i) {
            Steps(1);
            // Height of the ball's underside above the floor, which starts at 3 m.
            float y = ball->transform()->position().y - 0.5f;
            // Heights count only once the ball has come down, or the drop itself would be taken
            // for the rebound. The ball arrives at about 7.7 m/s, some 0.15 m a step, so it cannot
            // skip the 0.2 m band. A ball that does not bounce returns its height at the first
            // counted step, which is below 0.2.
            if (y < 0.2f) fell = true;
            if (fell) highest = std::max(highest, y);
        }
        Engine::DestroyImmediate(ball->gameObject());
        Engine::DestroyImmediate(floor);
        return highest;
    }

private:
    // Owns the materials until the fixture object is destroyed, which happens after TearDown, so
    // colliders never outlive the material they point to during a test.
    std::vector<std::unique_ptr<PhysicMaterial>> materials_;
};

TEST_F(PhysicsMaterialsTest, TheCombineModeOfHigherPrecedenceWins) {
    using M = PhysicMaterialCombine;
    struct Case {
        M a, b;
        float expected;  // of 0.2 and 0.8
    };
    // Maximum goes before Multiply, Multiply before Minimum and Minimum before Average. For 0.2
    // and 0.8 the four modes give 0.8, 0.16, 0.2 and 0.5, all different, so the result shows which
    // mode was used.
    const Case cases[] = {
        {M::Average, M::Average, 0.5f},   {M::Average, M::Minimum, 0.2f}, {M::Minimum, M::Multiply, 0.16f},
        {M::Multiply, M::Average, 0.16f}, {M::Maximum, M::Minimum, 0.8f}, {M::Multiply, M::Maximum, 0.8f},
        {M::Minimum, M::Minimum, 0.2f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(PhysicMaterial::Combine(0.2f, c.a, 0.8f, c.b), c.expected, 1e-6f)
            << Engine::EnumName(c.a) << " with " << Engine::EnumName(c.b);
        // Value and mode swap sides together, so the result must be the same.
        EXPECT_NEAR(PhysicMaterial::Combine(0.8f, c.b, 0.2f, c.a), c.expected, 1e-6f) << "either side";
    }
}

TEST_F(PhysicsMaterialsTest, FrictionSlowsASlidingBodyByTheCombinedValue) {
    PhysicMaterial* ice = Material(0.0f, 0.0f, PhysicMaterialCombine::Minimum, PhysicMaterialCombine::Average);
    PhysicMaterial* rubber = Material(1.0f, 0.0f, PhysicMaterialCombine::Average, PhysicMaterialCombine::Average);
    PhysicMaterial* sand = Material(1.0f, 0.0f, PhysicMaterialCombine::Maximum, PhysicMaterialCombine::Average);
    // Coulomb friction takes mu * g * t of the speed: 0.6 * 9.81 * 1 s stops
    // the default pair (0.6 with 0.6) before the second ends.
    EXPECT_NEAR(SpeedAfterSliding(ice, nullptr), 5.0f, 0.05f) << "Minimum with 0: no friction";
    EXPECT_NEAR(SpeedAfterSliding(ice, rubber), 5.0f, 0.05f) << "Minimum wins over Average";
    // The larger value, 1, takes 9.81 m/s off in a second, so a box at 5 m/s stops after about
    // half of it.
    EXPECT_NEAR(SpeedAfterSliding(ice, sand), 0.0f, 0.05f) << "Maximum wins over Minimum";
    // Friction of 0.1 takes off 0.98 m/s and leaves about 4.02. The box is still sliding at the
    // end, so this checks the amount of friction and not just that the box stopped.
    float halfIce =
        SpeedAfterSliding(Material(0.1f, 0.0f, PhysicMaterialCombine::Average, PhysicMaterialCombine::Average),
                          Material(0.1f, 0.0f, PhysicMaterialCombine::Average, PhysicMaterialCombine::Average));
    EXPECT_NEAR(halfIce, 5.0f - 0.1f * 9.81f, 0.15f) << "0.1 with 0.1";
}

TEST_F(PhysicsMaterialsTest, BouncinessMakesABallRebound) {
    PhysicMaterial* bouncy = Material(0.6f, 1.0f, PhysicMaterialCombine::Average, PhysicMaterialCombine::Maximum);
    PhysicMaterial* half = Material(0.6f, 0.5f, PhysicMaterialCombine::Average, PhysicMaterialCombine::Multiply);
    EXPECT_LT(ReboundHeight(nullptr, nullptr), 0.2f) << "the default does not bounce";
    // With a bounciness of 1 the ball should return to nearly 3 m; the bound of 2.4 leaves room
    // for losses in the simulation.
    EXPECT_GT(ReboundHeight(bouncy, nullptr), 2.4f) << "Maximum with 1";
    float halfway = ReboundHeight(half, bouncy);  // Maximum wins: 1
    EXPECT_GT(halfway, 2.4f);
    float multiplied = ReboundHeight(half, half);  // 0.25 of the speed: 1/16 of the height
    // A sixteenth of 3 m is about 0.19 m, and the two bounds enclose it.
    EXPECT_GT(multiplied, 0.1f);
    EXPECT_LT(multiplied, 0.5f);
}

TEST_F(PhysicsMaterialsTest, ContentNamesMaterialsAndTheBodysNewSettings) {
    // The content root has to be set before the template is loaded by name.
    Engine::Resources::SetContentRoot(Testing::FixturesDir() / "physics");
    GameObject* block = Engine::Instantiate(Engine::Resources::LoadTemplate("ice_block"));
    // An ASSERT ends the test here, where an EXPECT would go on and use the null pointer. The same
    // holds for the material below.
    ASSERT_NE(block, nullptr);
    auto* box = block->GetComponent<Engine::BoxCollider>();
    ASSERT_NE(box->sharedMaterial.Get(), nullptr);
    EXPECT_EQ(box->sharedMaterial->frictionCombine, PhysicMaterialCombine::Minimum);
    // Exact comparison is fine for 0 and 50, as both are read from content and a float holds them
    // exactly.
    EXPECT_EQ(box->sharedMaterial->dynamicFriction, 0.0f);
    auto* rb = block->GetComponent<Rigidbody>();
    EXPECT_EQ(rb->interpolation, Engine::RigidbodyInterpolation::Interpolate);
    EXPECT_EQ(rb->collisionDetectionMode, Engine::CollisionDetectionMode::Continuous);
    EXPECT_EQ(rb->maxAngularVelocity, 50.0f);
}

}  // namespace
