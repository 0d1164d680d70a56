// Where a dropped weapon goes: under the current level of the scene's level
// manager, else at the scene root.
#include <gtest/gtest.h>

#include "combat/base_attack_component.hpp"
#include "combat/weapon.hpp"
#include "fixtures/platform_test.hpp"
#include "level/base_level_manager.hpp"
#include "level/level.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"

namespace {

using Engine::GameObject;

// Drops one weapon in four states of the scene and checks which parent it ends up with. SetUp puts
// the weapon under a hand; the test then sets up a level manager and level for each row, returns
// the weapon to the hand and drops it. The rows share one scene, so their order matters.
class WeaponDropParentTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        hand = GameObject::Create("Hand")->transform();
        GameObject* object = GameObject::Create("Bat");
        object->transform()->SetParent(hand, false);
        weapon = object->AddComponent<Combat::SimpleWeapon>();
        weapon->weaponKey = "weapon_bat";
        weapon->attackComponent = object->AddComponent<Combat::BaseAttackComponent>();
    }

    Engine::Transform* hand = nullptr;
    Combat::SimpleWeapon* weapon = nullptr;
};

TEST_F(WeaponDropParentTest, ADroppedWeaponGoesUnderTheCurrentLevelElseToTheSceneRoot) {
    enum class Scene { NoManager, ManagerWithoutLevel, ManagerWithLevel, LevelDestroyed };
    struct Row {
        const char* name;
        Scene scene;
        bool underLevel;
    };
    const Row rows[] = {
        {"no level manager", Scene::NoManager, false},
        {"a manager without a level", Scene::ManagerWithoutLevel, false},
        {"a manager with its level", Scene::ManagerWithLevel, true},
        {"a manager whose level is gone", Scene::LevelDestroyed, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Level::Level* level = nullptr;
        // The row without a manager has to be first: Instance creates the manager, and it stays
        // for the rows after it. Likewise the row without a level comes before any level is set.
        if (row.scene != Scene::NoManager) {
            Level::BaseLevelManager* manager = Level::BaseLevelManager::Instance();
            if (row.scene != Scene::ManagerWithoutLevel) {
                level = GameObject::Create("Level")->AddComponent<Level::Level>();
                manager->SetCurrentLevel(level);
            }
            if (row.scene == Scene::LevelDestroyed) {
                // Destroyed after it was made current, so the manager is left with a level that no
                // longer exists.
                Engine::DestroyImmediate(level->gameObject());
                level = nullptr;
            }
        }
        ASSERT_EQ(Level::BaseLevelManager::IsInstanceExist(), row.scene != Scene::NoManager);
        weapon->transform()->SetParent(hand, false);
        // Back in the hand and inactive, so each row shows that the drop itself moves and
        // activates the weapon.
        weapon->gameObject()->SetActive(false);
        weapon->DropWeapon();
        // A null parent means the scene root.
        EXPECT_EQ(weapon->transform()->parent(), row.underLevel ? level->transform() : nullptr);
        EXPECT_TRUE(weapon->gameObject()->activeSelf());
        EXPECT_TRUE(weapon->IsDropped());
        // The weapon leaves the level before the level goes.
        weapon->transform()->SetParent(hand, false);
        if (level != nullptr) Engine::DestroyImmediate(level->gameObject());
    }
}

}  // namespace
