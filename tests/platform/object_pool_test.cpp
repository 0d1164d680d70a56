// The first form of the object pool: spawn, park, reuse, drop out.
#include "platform/pool/object_pool.hpp"

#include <gtest/gtest.h>

#include "fixtures/platform_test.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/resources/resources.hpp"

namespace Testing {
namespace {

class ObjectPoolTest : public PlatformTest {};

TEST_F(ObjectPoolTest, DespawnedCopiesAreParkedAndReused) {
    Engine::GameObject* original = Engine::Resources::LoadTemplate("units/HealthBar");
    Engine::GameObject* parent = Engine::GameObject::Create("Parent");
    Engine::GameObject* first = Engine::ObjectPool::Spawn(original, parent->transform());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->transform()->parent(), parent->transform());
    EXPECT_TRUE(Engine::ObjectPool::IsSpawned(first));
    Engine::ObjectPool::Despawn(first);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(first->transform()->parent(), parent->transform()) << "parked where it is";
    EXPECT_EQ(Engine::ObjectPool::ParkedCount(original), 1);
    Engine::GameObject* second = Engine::ObjectPool::Spawn(original, glm::vec3(1, 2, 3), glm::quat(1, 0, 0, 0));
    EXPECT_EQ(second, first);
    EXPECT_TRUE(second->activeSelf());
    EXPECT_EQ(second->transform()->position(), glm::vec3(1, 2, 3));
    EXPECT_EQ(second->transform()->parent(), nullptr);
    Engine::GameObject* third = Engine::ObjectPool::Spawn(original, nullptr);
    EXPECT_NE(third, first) << "none parked: a new copy";
}

TEST_F(ObjectPoolTest, DestroyedCopiesDropOutAndOthersAreDestroyed) {
    Engine::GameObject* original = Engine::Resources::LoadTemplate("units/HealthBar");
    Engine::GameObject* copy = Engine::ObjectPool::Spawn(original, nullptr);
    Engine::ObjectPool::Despawn(copy);
    Engine::DestroyImmediate(copy);
    EXPECT_EQ(Engine::ObjectPool::ParkedCount(original), 0);
    EXPECT_NE(Engine::ObjectPool::Spawn(original, nullptr), nullptr);
    Engine::Ref<Engine::GameObject> stranger(Engine::GameObject::Create("Stranger"));
    Engine::ObjectPool::Despawn(stranger.Get());
    StepFrames(1);
    EXPECT_FALSE(stranger) << "an object no pool made is destroyed";
    EXPECT_EQ(Engine::ObjectPool::Spawn(static_cast<Engine::GameObject*>(nullptr), nullptr), nullptr);
    EXPECT_EQ(CountLogsContaining("a spawn of no template"), 1);
}

}  // namespace
}  // namespace Testing
