// The geometry helpers that work on scene objects: collider ignores, the
// sphere-cast settings, the kept world rotation and the collider resizer.
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "core/geometry/collider_resizer.hpp"
#include "core/geometry/colliders_extension.hpp"
#include "core/geometry/keep_world_rotation.hpp"
#include "core/geometry/sphere_cast_info.hpp"
#include "fixtures/platform_test.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/layer_mask.hpp"
#include "platform/object/object_api.hpp"
#include "platform/physics/physics.hpp"
#include "platform/time/time.hpp"

namespace {

using Engine::GameObject;
using Engine::Physics;

class GeometrySceneTest : public Testing::PlatformTest {
protected:
    // Places the object and sets its layer before the component is added, so the component starts
    // out with both in effect.
    template <class C>
    static C* Add(const char* name, const glm::vec3& position, int layer = 0) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(position);
        go->SetLayer(layer);
        return go->AddComponent<C>();
    }
};

TEST_F(GeometrySceneTest, IgnoreCollidersPairsEveryColliderWithEveryIgnoredOne) {
    auto* shooter = Add<Engine::CapsuleCollider>("Shooter", {0, 0, 0});
    auto* shield = Add<Engine::BoxCollider>("Shield", {0, 0, 1});
    auto* bullet = Add<Engine::SphereCollider>("Bullet", {0, 0, 2});
    auto* shell = Add<Engine::SphereCollider>("Shell", {0, 0, 3});
    // One list holds references and the other plain pointers, as the helper takes either kind.
    std::vector<Engine::Ref<Engine::Collider>> own = {shooter, shield};
    std::vector<Engine::Collider*> shots = {bullet, shell};

    Core::CollidersExtension::IgnoreColliders(own, shots, true);
    for (Engine::Collider* shot : shots)
        for (const auto& mine : own) EXPECT_TRUE(Physics::GetIgnoreCollision(shot, mine.Get()));
    // Only pairs across the two lists are ignored; two colliders from the same list still meet.
    EXPECT_FALSE(Physics::GetIgnoreCollision(bullet, shell));
    EXPECT_FALSE(Physics::GetIgnoreCollision(shooter, shield));

    // Passing false undoes the ignoring for the same pairs.
    Core::CollidersExtension::IgnoreColliders(own, shots, false);
    EXPECT_FALSE(Physics::GetIgnoreCollision(bullet, shooter));

    // Nothing to ignore: nothing happens.
    Core::CollidersExtension::IgnoreColliders(std::vector<Engine::Collider*>{}, shots, true);
    EXPECT_FALSE(Physics::GetIgnoreCollision(bullet, shooter));
}

// The cast starts at (0, 1, 0), which a turn about the y axis leaves in place, and runs along +x.
// The trigger at x = 2 lies before the wall at x = 5, so the trigger setting decides which of them
// is hit.
TEST_F(GeometrySceneTest, SphereCastInfoCastsFromALocalPointAlongForward) {
    auto* wall = Add<Engine::BoxCollider>("Wall", {5, 1, 0});
    auto* mist = Add<Engine::BoxCollider>("Mist", {2, 1, 0});
    mist->isTrigger = true;
    GameObject* caster = GameObject::Create("Caster");
    caster->transform()->SetEulerAngles({0, 90, 0});  // forward is +x
    Core::SphereCastInfo info;
    info.raycastDistance = 10.0f;
    info.sphereCastRadius = 0.25f;
    info.raycastLocalPosition = {0, 1, 0};
    info.raycastMask = Physics::AllLayers;

    Engine::RaycastHit hit;
    ASSERT_TRUE(info.RaycastToObstacle(*caster->transform(), hit, Engine::QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider.Get(), wall);
    // The near face of the one-unit box is at 4.5, and the sphere touches it when its centre is
    // still a radius of 0.25 away, so it travels 4.25.
    EXPECT_NEAR(hit.distance, 4.25f, 1e-2f);
    ASSERT_TRUE(info.RaycastToObstacle(*caster->transform(), hit, Engine::QueryTriggerInteraction::Collide));
    EXPECT_EQ(hit.collider.Get(), mist);

    Core::SphereCastInfo copy = info.Clone();
    // Both boxes are on layer 0, which this mask leaves out, so nothing is hit even with triggers
    // included.
    copy.raycastMask = Engine::LayerMask::GetMask({"Enemy"});
    EXPECT_FALSE(copy.RaycastToObstacle(*caster->transform(), hit, Engine::QueryTriggerInteraction::Collide));
    copy.raycastMask = Physics::AllLayers;
    // The wall is 4.25 away, out of reach of a cast of length 1, and the nearer trigger is
    // ignored.
    copy.raycastDistance = 1.0f;
    EXPECT_FALSE(copy.RaycastToObstacle(*caster->transform(), hit, Engine::QueryTriggerInteraction::Ignore));
    // The changes to the copy must not reach the settings it was cloned from.
    EXPECT_EQ(info.raycastDistance, 10.0f);
}

TEST_F(GeometrySceneTest, KeepWorldRotationHoldsItsRotationUnderATurningParent) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child");
    child->transform()->SetParent(parent->transform());
    auto* keeper = child->AddComponent<Core::KeepWorldRotation>();
    keeper->eulerAngles = {0, 45, 0};  // set after creation: the rotation was made already
    // The angles were still zero when the component was added, so the rotation it holds is the
    // identity and not the 45 degrees set later.
    const glm::quat kept = Engine::EulerToQuaternion({0, 0, 0});

    parent->transform()->SetEulerAngles({0, 90, 0});
    // A frame has to pass, since turning the parent carries the child along until the component
    // puts its rotation back.
    StepFrames(1);
    // For unit quaternions a dot product of 1 or -1 means the same rotation, as q and -q turn
    // alike; hence the absolute value.
    EXPECT_NEAR(std::abs(glm::dot(child->transform()->rotation(), kept)), 1.0f, 1e-5f);
    parent->transform()->SetEulerAngles({30, 10, 0});
    StepFrames(1);
    EXPECT_NEAR(std::abs(glm::dot(child->transform()->rotation(), kept)), 1.0f, 1e-5f);
}

TEST_F(GeometrySceneTest, KeepWorldRotationUsesTheAuthoredAngles) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child");
    // An inactive object puts off the component's awakening, which leaves time to set the angles
    // before the rotation is made from them.
    child->SetActive(false);
    child->transform()->SetParent(parent->transform());
    child->AddComponent<Core::KeepWorldRotation>()->eulerAngles = {0, 45, 0};
    child->SetActive(true);  // created (awake) now, with its angles
    parent->transform()->SetEulerAngles({0, 90, 0});
    StepFrames(1);
    EXPECT_NEAR(std::abs(glm::dot(child->transform()->rotation(), Engine::EulerToQuaternion({0, 45, 0}))), 1.0f, 1e-5f);
}

TEST_F(GeometrySceneTest, ColliderResizerResizesBoxesAndSpheresAndRefusesOtherKinds) {
    auto* box = Add<Engine::BoxCollider>("Crate", {0, 0, 0});
    auto* sphere = Add<Engine::SphereCollider>("Ball", {0, 0, 0});
    auto* capsule = Add<Engine::CapsuleCollider>("Pill", {0, 0, 0});
    // The values are the centre, the box size, the sphere radius and an empty collider. A box
    // takes the centre and size, a sphere the centre and radius.
    Core::ColliderResizer resizer{{0, 1, 0}, {3, 2, 1}, 0.75f, {}};

    resizer.Resize();  // no collider yet: nothing
    resizer.Initialize(box);
    resizer.Resize();
    EXPECT_EQ(box->center, glm::vec3(0, 1, 0));
    EXPECT_EQ(box->size, glm::vec3(3, 2, 1));
    resizer.Initialize(sphere);
    resizer.Resize();
    EXPECT_EQ(sphere->center, glm::vec3(0, 1, 0));
    EXPECT_EQ(sphere->radius, 0.75f);
    resizer.Initialize(capsule);
    resizer.Resize();
    // A capsule matches neither kind; the message names the object and its collider type.
    EXPECT_EQ(CountLogsContaining("No suitable switch override in class ColliderResizer for collider type of Pill "
                                  "(Engine.CapsuleCollider)Pill"),
              1);
    // Destroyed at once, without waiting for a frame, while the resizer still refers to the
    // capsule.
    Engine::DestroyImmediate(capsule->gameObject());
    resizer.Resize();  // destroyed: nothing
    // Still the single error from the capsule, so the calls without a collider and with a
    // destroyed one logged none.
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 1);
}

}  // namespace
