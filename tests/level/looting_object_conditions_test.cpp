#include "level_objects/loot_conditions/looting_object_conditions.hpp"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "fixtures/platform_test.hpp"
#include "level/current_level_link_manager.hpp"
#include "level/level.hpp"
#include "level/objects/level_objects_controller.hpp"
#include "level_objects/loot_conditions/any_not_opened_looting_object_pre_open_action.hpp"
#include "level_objects/looting/looting_object.hpp"
#include "level_objects/lost_back_pack_looting_object.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"

namespace {

using LevelObjects::AnyNotOpenedLootingObjectPreOpenAction;
using LevelObjects::LootingObject;
using LevelObjects::LootingObjectCondition;
using LevelObjects::LootingObjectOpened;
using LevelObjects::LootingObjectPreOpened;

// A looting object whose window a test closes (the window's hidden
// callback ends the visit).
class ClosableLoot : public LootingObject {
public:
    using LootingObject::Close;
};
void CloseWindow(LootingObject* loot) { static_cast<ClosableLoot*>(loot)->Close(); }

// A level of looting objects: the controller on a child of the level root,
// the objects on other children (as a level template places them).
class LootConditionsTest : public Testing::PlatformTest {
protected:
    struct MadeLevel {
        Level::Level* level = nullptr;
        Level::LevelObjectsController* controller = nullptr;
        std::map<std::string, LootingObject*> loot;
    };

    MadeLevel MakeLevel(const std::string& key, const std::vector<std::string>& lootKeys) {
        MadeLevel made;
        Engine::GameObject* root = Engine::GameObject::Create("Level " + key);
        made.level = root->AddComponent<Level::Level>();
        made.level->levelKey = key;
        Engine::GameObject* controllerObject = Engine::GameObject::Create("Controllers");
        controllerObject->transform()->SetParent(root->transform(), false);
        made.controller = controllerObject->AddComponent<Level::LevelObjectsController>();
        for (const std::string& lootKey : lootKeys) {
            Engine::GameObject* object = Engine::GameObject::Create("Chest " + lootKey);
            object->transform()->SetParent(root->transform(), false);
            LootingObject* loot = object->AddComponent<ClosableLoot>();
            loot->saveKey = lootKey;
            made.loot[lootKey] = loot;
        }
        return made;
    }

    MadeLevel CreateLevel(const std::string& key, const std::vector<std::string>& lootKeys) {
        MadeLevel made = MakeLevel(key, lootKeys);
        manager.LevelCreated(made.level);
        return made;
    }

    void DestroyLevel(const MadeLevel& made) {
        manager.NewSceneStartLoading();
        Engine::DestroyImmediate(made.level->gameObject());
    }

    Level::CurrentLevelLinkManager manager;
};

TEST_F(LootConditionsTest, TheControllerFindsPlacedAndSpawnedLootByKey) {
    MadeLevel made = MakeLevel("forest", {"chest_a", "chest_b"});
    auto* spawned =
        Engine::GameObject::Create("lost_backpack")->AddComponent<LevelObjects::LostBackPackLootingObject>();
    spawned->saveKey = "lost";
    spawned->transform()->SetParent(made.level->transform(), false);

    EXPECT_EQ(made.controller->GetLootObject("chest_b"), made.loot["chest_b"]);
    EXPECT_EQ(made.controller->FindLevelLootingObject("chest_a"), made.loot["chest_a"]);
    // A spawned one is among the level's looting objects, but not placed with it.
    EXPECT_EQ(made.controller->GetLootObject("lost"), nullptr);
    EXPECT_EQ(made.controller->FindLevelLootingObject("lost"), spawned);
    EXPECT_EQ(made.controller->GetLootObject(""), nullptr);
    EXPECT_EQ(made.controller->GetLootObject("chest_c"), nullptr);

    Engine::DestroyImmediate(made.loot["chest_a"]->gameObject());
    EXPECT_EQ(made.controller->FindLevelLootingObject("chest_a"), nullptr);
}

// Both conditions over the same course of levels: made before any level,
// the other level, the level with the object, destroyed, and again.
TEST_F(LootConditionsTest, TheConditionsFollowTheirObjectAcrossLevels) {
    struct Case {
        const char* name;
        bool preOpened;
    };
    for (const Case& c : {Case{"opened", false}, Case{"pre-opened", true}}) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<LootingObjectCondition> condition;
        if (c.preOpened)
            condition = std::make_unique<LootingObjectPreOpened>(&manager, "forest", "chest");
        else
            condition = std::make_unique<LootingObjectOpened>(&manager, "forest", "chest");
        std::vector<std::string> calls;
        auto onAction = condition->OnAction().Subscribe([&](Core::IAction*) { calls.push_back("action"); });
        auto onPassed = condition->OnPassed().Subscribe([&](FYRNCommon::Conditions::ICondition* heard) {
            // A pre-opened condition holds while the opening runs.
            EXPECT_TRUE(heard->IsPassed());
            calls.push_back("passed");
        });
        auto report = [&](LootingObject& loot) { loot.OpenLoot(); };

        MadeLevel city = CreateLevel("city", {"chest"});
        EXPECT_EQ(condition->GetLootingObject(), nullptr);
        report(*city.loot["chest"]);
        EXPECT_TRUE(calls.empty());
        EXPECT_FALSE(condition->IsPassed());
        DestroyLevel(city);

        MadeLevel forest = CreateLevel("forest", {"chest", "other"});
        EXPECT_EQ(condition->GetLootingObject(), forest.loot["chest"]);
        EXPECT_FALSE(condition->IsPassed());
        report(*forest.loot["other"]);
        EXPECT_TRUE(calls.empty());
        report(*forest.loot["chest"]);
        EXPECT_EQ(calls, (std::vector<std::string>{"action", "passed"}));
        // The opening is over once OpenLoot returns; the object stays open.
        EXPECT_EQ(condition->IsPassed(), !c.preOpened);
        CloseWindow(forest.loot["chest"]);
        EXPECT_FALSE(condition->IsPassed());

        // Destroyed: no more reports, even while the object lives on.
        manager.NewSceneStartLoading();
        report(*forest.loot["chest"]);
        EXPECT_EQ(calls.size(), 2u);
        Engine::DestroyImmediate(forest.level->gameObject());
        EXPECT_FALSE(condition->IsPassed());

        // The next visit follows the new object.
        MadeLevel again = CreateLevel("forest", {"chest"});
        report(*again.loot["chest"]);
        EXPECT_EQ(calls.size(), 4u);
        DestroyLevel(again);
    }
}

TEST_F(LootConditionsTest, AConditionMadeInItsLevelFindsItsObjectAtOnceAndAMissingKeyNeverPasses) {
    MadeLevel forest = CreateLevel("forest", {"chest"});
    forest.loot["chest"]->OpenLoot();
    LootingObjectOpened opened(&manager, "forest", "chest");
    EXPECT_EQ(opened.GetLootingObject(), forest.loot["chest"]);
    EXPECT_TRUE(opened.IsPassed());

    LootingObjectOpened missing(&manager, "forest", "no_such_chest");
    EXPECT_EQ(missing.GetLootingObject(), nullptr);
    EXPECT_FALSE(missing.IsPassed());
}

TEST_F(LootConditionsTest, DisposeRemovesTheLevelActionsTwiceOverAndHandlersMayDestroyTheirCondition) {
    const std::size_t before = manager.ActionCount();
    {
        LootingObjectOpened opened(&manager, "forest", "chest");
        AnyNotOpenedLootingObjectPreOpenAction action({{"forest", {"chest"}}}, &manager);
        EXPECT_EQ(manager.ActionCount(), before + 4);
        opened.Dispose();
        action.Dispose();
        EXPECT_EQ(manager.ActionCount(), before);
        opened.Dispose();
        action.Dispose();
        // Dropped without Dispose: the destructor removes them as well.
        auto dropped = std::make_unique<LootingObjectPreOpened>(&manager, "forest", "chest");
        auto droppedAction = std::make_unique<AnyNotOpenedLootingObjectPreOpenAction>(
            AnyNotOpenedLootingObjectPreOpenAction::LootingObjectsByLevelKey{{"forest", {"chest"}}}, &manager);
        dropped.reset();
        droppedAction.reset();
        EXPECT_EQ(manager.ActionCount(), before);
    }
    MadeLevel forest = CreateLevel("forest", {"chest", "shelf"});  // nothing calls the gone objects

    // A handler of OnAction destroys the condition: OnPassed is not raised.
    auto condition = std::make_unique<LootingObjectPreOpened>(&manager, "forest", "chest");
    bool passed = false;
    auto onPassed = condition->OnPassed().Subscribe([&](FYRNCommon::Conditions::ICondition*) { passed = true; });
    auto onAction = condition->OnAction().Subscribe([&](Core::IAction*) { condition.reset(); });
    forest.loot["chest"]->OpenLoot();
    EXPECT_EQ(condition, nullptr);
    EXPECT_FALSE(passed);

    // The pre-open action destroyed by its own handler.
    auto action = std::make_unique<AnyNotOpenedLootingObjectPreOpenAction>(
        AnyNotOpenedLootingObjectPreOpenAction::LootingObjectsByLevelKey{{"forest", {"shelf"}}}, &manager);
    auto onAnyAction = action->OnAction().Subscribe([&](Core::IAction*) { action.reset(); });
    forest.loot["shelf"]->OpenLoot();
    EXPECT_EQ(action, nullptr);
    DestroyLevel(forest);
    EXPECT_EQ(manager.ActionCount(), before);
}

TEST_F(LootConditionsTest, ThePreOpenActionFiresOncePerVisitOfALevelWhoseObjectsWereNeverOpened) {
    AnyNotOpenedLootingObjectPreOpenAction action({{"forest", {"chest_a", "missing", "lost"}}, {"farm", {"barn"}}},
                                                  &manager);
    int fired = 0;
    auto onAction = action.OnAction().Subscribe([&](Core::IAction*) { ++fired; });

    MadeLevel city = CreateLevel("city", {"chest_a"});
    EXPECT_EQ(action.GetLevel(), nullptr);
    city.loot["chest_a"]->OpenLoot();
    EXPECT_EQ(fired, 0);
    DestroyLevel(city);

    // First visit: the placed chest and the spawned lost backpack are
    // watched (the missing key is skipped); the first opening fires, the
    // second in the same visit does not.
    MadeLevel forest = MakeLevel("forest", {"chest_a", "chest_b"});
    auto* lost = Engine::GameObject::Create("lost_backpack")->AddComponent<LevelObjects::LostBackPackLootingObject>();
    lost->saveKey = "lost";
    lost->transform()->SetParent(forest.level->transform(), false);
    manager.LevelCreated(forest.level);
    EXPECT_EQ(action.GetLevel(), forest.level);
    EXPECT_EQ(action.WatchedCount(), 2u);
    forest.loot["chest_b"]->OpenLoot();  // not listed
    EXPECT_EQ(fired, 0);
    lost->OpenLoot();
    EXPECT_EQ(fired, 1);
    forest.loot["chest_a"]->OpenLoot();
    EXPECT_EQ(fired, 1);
    DestroyLevel(forest);
    EXPECT_EQ(action.GetLevel(), nullptr);

    // A visit with a listed object opened once before watches nothing.
    MadeLevel opened = MakeLevel("forest", {"chest_a"});
    opened.loot["chest_a"]->OpenLoot();
    CloseWindow(opened.loot["chest_a"]);
    manager.LevelCreated(opened.level);
    EXPECT_EQ(action.WatchedCount(), 0u);
    opened.loot["chest_a"]->OpenLoot();
    EXPECT_EQ(fired, 1);
    DestroyLevel(opened);

    // Each new visit of a never-opened level fires again.
    for (int visit = 0; visit < 2; ++visit) {
        MadeLevel farm = CreateLevel("farm", {"barn"});
        farm.loot["barn"]->OpenLoot();
        EXPECT_EQ(fired, 2 + visit);
        DestroyLevel(farm);
    }
}

}  // namespace
