/*
 * Checks the manager that tracks the current level and the condition built on it. Level creation
 * and scene loading go through the manager, which runs its registered actions. A condition
 * registers its own pair of actions there, so its state changes during the manager's calls. The
 * manager is passed to it by pointer and must outlive it.
 */
#include "core/game/needed_levels_condition.hpp"

#include <memory>
#include <vector>

#include "fixtures/platform_test.hpp"
#include "level/current_level_link_manager.hpp"
#include "level/level.hpp"
#include "platform/object/game_object.hpp"

namespace {

using Game::Conditions::NeededLevelsCondition;

class LevelLinksTest : public Testing::PlatformTest {
protected:
    Level::Level* MakeLevel(const std::string& key) {
        auto* level = Engine::GameObject::Create("Level " + key)->AddComponent<Level::Level>();
        // The key is set after the component exists, so the level has to be complete before
        // LevelCreated shows it to actions that read the key.
        level->levelKey = key;
        return level;
    }
    Level::CurrentLevelLinkManager manager;
};

TEST_F(LevelLinksTest, ActionsRunOnEveryLevelFromTheLastAdded) {
    std::vector<std::string> calls;
    Level::LevelAction first([&](Level::Level* l) { calls.push_back("first " + l->levelKey); });
    Level::LevelAction second([&](Level::Level* l) { calls.push_back("second " + l->levelKey); });
    Level::LevelAction gone([&](Level::Level* l) { calls.push_back("gone " + l->levelKey); });
    manager.AddActionsOnEveryLevelCreatedDestroyed(first, gone);
    manager.AddActionsOnEveryLevelCreatedDestroyed(second, nullptr);
    EXPECT_TRUE(calls.empty());

    manager.LevelCreated(MakeLevel("a"));
    EXPECT_EQ(calls, (std::vector<std::string>{"second a", "first a"}));
    manager.NewSceneStartLoading();
    EXPECT_EQ(calls.back(), "gone a");
    EXPECT_EQ(manager.CurrentLevel(), nullptr);
    manager.NewSceneStartLoading();  // no level: nothing runs
    EXPECT_EQ(calls.size(), 3u);

    // The destroyed action passed here was not registered, yet the created action still goes.
    // Three calls are recorded so far, and level "b" adds just "first b", making four.
    manager.RemoveActionsOnEveryLevelCreatedDestroyed(second, Level::LevelAction([](Level::Level*) {}));
    manager.LevelCreated(MakeLevel("b"));
    EXPECT_EQ(calls.back(), "first b");
    EXPECT_EQ(calls.size(), 4u);

    // Added while a level is current: the created action runs at once.
    manager.AddActionsOnEveryLevelCreatedDestroyed(second, nullptr);
    EXPECT_EQ(calls.back(), "second b");
}

TEST_F(LevelLinksTest, NeededLevelsFollowsCreatedAndDestroyedLevels) {
    NeededLevelsCondition condition(&manager, {"forest", "city"});
    int raised = 0;
    auto token = condition.OnPassed().Subscribe([&](FYRNCommon::Conditions::ICondition*) { ++raised; });
    EXPECT_FALSE(condition.IsPassed());
    manager.LevelCreated(MakeLevel("farm"));
    EXPECT_FALSE(condition.IsPassed());
    EXPECT_EQ(raised, 0);
    manager.NewSceneStartLoading();
    manager.LevelCreated(MakeLevel("city"));
    EXPECT_TRUE(condition.IsPassed());
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(condition.CurrentLevel()->levelKey, "city");
    // No scene load comes between, so the match with "city" stands. OnPassed marks the change to
    // passed, so a condition that stays passed does not raise it again.
    manager.LevelCreated(MakeLevel("City"));  // keys match exactly: unchanged
    EXPECT_TRUE(condition.IsPassed());
    EXPECT_EQ(raised, 1);
    manager.NewSceneStartLoading();
    EXPECT_FALSE(condition.IsPassed());
    EXPECT_EQ(raised, 1);

    condition.Dispose();
    manager.LevelCreated(MakeLevel("forest"));
    EXPECT_FALSE(condition.IsPassed());
    EXPECT_EQ(raised, 1);
}

TEST_F(LevelLinksTest, NeededLevelsCreatedOnAMatchingLevelPassesAtOnce) {
    manager.LevelCreated(MakeLevel("forest"));
    // The constructor takes account of a level already current. Nobody can have subscribed to
    // OnPassed by then, so IsPassed is what tells the caller.
    NeededLevelsCondition condition(&manager, {"forest"});
    EXPECT_TRUE(condition.IsPassed());
}

TEST_F(LevelLinksTest, ADroppedConditionLeavesTheManager) {
    {
        NeededLevelsCondition condition(&manager, {"forest"});
        // One condition accounts for two actions, and its destructor has to take both back.
        EXPECT_EQ(manager.ActionCount(), 2u);
    }
    EXPECT_EQ(manager.ActionCount(), 0u);
    manager.LevelCreated(MakeLevel("forest"));  // must not call into the dropped condition
    manager.NewSceneStartLoading();
}

}  // namespace
