// PushableUnitComponent: a push adds its force to the unit's rigidbody and
// reports it through OnPushed; a unit without a rigidbody takes no push and
// reports none; a handler may destroy the unit it was told about.
#include "units/pushable_unit_component.hpp"

#include <gtest/gtest.h>

#include <glm/vec3.hpp>
#include <vector>

#include "platform/object/object_api.hpp"
#include "platform/physics/physics.hpp"
#include "units/unit_test_support.hpp"

namespace Testing {
namespace {

struct Pushed {
    glm::vec3 force;
    Engine::ForceMode mode;
};

class PushableTest : public PlatformTest {
public:
    Units::PushableUnitComponent* Build(bool withBody) {
        UnitBuilder<PlainUnit> builder("Crate", withBody);
        pushable = builder.Add<Units::PushableUnitComponent>();
        object = builder.gameObject;
        builder.Spawn();
        subscription = pushable->OnPushed.Subscribe([this](const glm::vec3& force, Engine::ForceMode mode) {
            pushes.push_back({force, mode});
        });
        return pushable;
    }

    Units::PushableUnitComponent* pushable = nullptr;
    Engine::GameObject* object = nullptr;
    std::vector<Pushed> pushes;
    Engine::Subscription subscription;
};

TEST_F(PushableTest, APushReachesTheBodyAndIsReportedWithItsForceAndMode) {
    struct Case {
        glm::vec3 force;
        Engine::ForceMode mode;
    };
    const Case cases[] = {
        {{3.0f, 0.0f, 0.0f}, Engine::ForceMode::Impulse},
        {{0.0f, 0.0f, 0.0f}, Engine::ForceMode::Impulse},  // a weapon without push forces
        {{0.0f, 0.0f, -2.0f}, Engine::ForceMode::VelocityChange},
    };
    Build(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.force.x + c.force.z);
        pushes.clear();
        pushable->Push(c.force, c.mode);
        ASSERT_EQ(pushes.size(), 1u);
        EXPECT_EQ(pushes[0].force, c.force);
        EXPECT_EQ(pushes[0].mode, c.mode);
    }
    auto* body = object->GetComponent<Engine::Rigidbody>();
    Engine::Physics::Simulate(0.02f);  // forces are applied at the next step
    EXPECT_NE(body->velocity().x, 0.0f) << "the pushes reached the rigidbody";
}

TEST_F(PushableTest, AUnitWithoutARigidbodyTakesNoPushAndReportsNone) {
    Build(false);
    pushable->Push(glm::vec3(3.0f, 0.0f, 0.0f));
    EXPECT_TRUE(pushes.empty());
}

TEST_F(PushableTest, AHandlerMayDestroyThePushedUnit) {
    Build(true);
    Engine::Subscription destroyer =
        pushable->OnPushed.Subscribe([this](const glm::vec3&, Engine::ForceMode) { Engine::DestroyImmediate(object); });
    Engine::Ref<Units::PushableUnitComponent> watched(pushable);
    pushable->Push(glm::vec3(1.0f, 0.0f, 0.0f));
    EXPECT_FALSE(watched) << "destroyed inside its own event";
    EXPECT_EQ(pushes.size(), 1u);
}

}  // namespace
}  // namespace Testing
