// The current level's link manager: one-shot actions around level creation
// and scene loading, the created and destroyed lists, actions that change
// the lists while they run, and OnLevelDestroyed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/platform_test.hpp"
#include "level/base_level_manager.hpp"
#include "level/current_level_link_manager.hpp"
#include "level/level.hpp"
#include "platform/object/game_object.hpp"

namespace {

using Calls = std::vector<std::string>;

class LevelLinksManagerTest : public Testing::PlatformTest {
protected:
    // Makes a level that is not initialised; the actions only read its levelKey, and the tests
    // hand it to the manager themselves.
    Level::Level* MakeLevel(const std::string& key) {
        auto* level = Engine::GameObject::Create("Level " + key)->AddComponent<Level::Level>();
        level->levelKey = key;
        return level;
    }
    // Logs the name and the level's key when run. Each call makes a separate action, so a test
    // that removes one keeps the returned object and passes that same object back.
    Level::LevelAction Record(const std::string& name) {
        return Level::LevelAction([this, name](Level::Level* l) { calls.push_back(name + " " + l->levelKey); });
    }
    Calls calls;
};

TEST_F(LevelLinksManagerTest, OneShotActionsWaitForTheNextLevelRunNewestFirstAndOnlyOnce) {
    Level::CurrentLevelLinkManager manager;
    manager.ApplyWhenOrIfLevelLoaded(Record("a"));
    manager.ApplyWhenOrIfLevelLoaded(Record("b"));
    manager.ApplyWhenOrIfLevelLoaded(Record("c"));
    // Either half of the pair may be null; here nothing is to run on destruction.
    manager.AddActionsOnEveryLevelCreatedDestroyed(Record("always"), nullptr);
    // A scene change without a level keeps them queued.
    manager.NewSceneStartLoading();
    EXPECT_EQ(manager.WaitingActionCount(), 3u);
    EXPECT_TRUE(calls.empty());

    manager.LevelCreated(MakeLevel("shop"));
    EXPECT_EQ(calls, (Calls{"c shop", "b shop", "a shop", "always shop"}));
    EXPECT_EQ(manager.WaitingActionCount(), 0u);

    manager.NewSceneStartLoading();
    manager.LevelCreated(MakeLevel("mall"));
    EXPECT_EQ(calls.back(), "always mall");
    // Four calls for shop and one for mall: the three one-shot actions were spent on the first
    // level.
    EXPECT_EQ(calls.size(), 5u);

    // With a level current a one-shot action runs at once and is not kept.
    manager.ApplyWhenOrIfLevelLoaded(Record("now"));
    EXPECT_EQ(calls.back(), "now mall");
    EXPECT_EQ(manager.WaitingActionCount(), 0u);
}

TEST_F(LevelLinksManagerTest, ARemovedOneShotActionNeverRuns) {
    Level::CurrentLevelLinkManager manager;
    const Level::LevelAction kept = Record("kept");
    const Level::LevelAction removed = Record("removed");
    manager.ApplyWhenOrIfLevelLoaded(kept);
    manager.ApplyWhenOrIfLevelLoaded(removed);
    manager.RemoveAction(removed);
    // Removing an action the manager does not hold changes nothing; kept still waits.
    manager.RemoveAction(Record("never added"));
    manager.LevelCreated(MakeLevel("shop"));
    EXPECT_EQ(calls, (Calls{"kept shop"}));
}

TEST_F(LevelLinksManagerTest, ActionsMayRemoveOthersAndThemselvesWhileTheListsRun) {
    Level::CurrentLevelLinkManager manager;
    // One-shot: the newest removes an older one that has not run yet.
    const Level::LevelAction older = Record("older");
    // Added first so that its turn comes last: one-shot actions go newest first, and the remover
    // must run while older is still waiting.
    manager.ApplyWhenOrIfLevelLoaded(older);
    manager.ApplyWhenOrIfLevelLoaded(Level::LevelAction([&](Level::Level* l) {
        calls.push_back("remover " + l->levelKey);
        manager.RemoveAction(older);
    }));
    // Always: one removes itself and another; one adds a new always action.
    const Level::LevelAction victim = Record("victim");
    // Declared before it is assigned, because the lambda captures self by reference in order to
    // remove itself.
    Level::LevelAction self;
    self = Level::LevelAction([&](Level::Level* l) {
        calls.push_back("self " + l->levelKey);
        manager.RemoveActionsOnEveryLevelCreatedDestroyed(self, nullptr);
        manager.RemoveActionsOnEveryLevelCreatedDestroyed(victim, nullptr);
    });
    manager.AddActionsOnEveryLevelCreatedDestroyed(victim, nullptr);
    // The expected calls hold no victim line, so this list runs newest first as well: self, added
    // after victim, removes it before its turn. Swapping the two adds would let victim run.
    manager.AddActionsOnEveryLevelCreatedDestroyed(self, nullptr);

    manager.LevelCreated(MakeLevel("shop"));
    EXPECT_EQ(calls, (Calls{"remover shop", "self shop"}));
    EXPECT_EQ(manager.ActionCount(), 0u);
}

TEST_F(LevelLinksManagerTest, LoadingAnySceneRunsTheDestroyedActionsThenRaisesOnLevelDestroyed) {
    Level::CurrentLevelLinkManager manager;
    auto token = manager.OnLevelDestroyed().Subscribe([&] {
        // Looks at the manager while the event is raised: the current level is already cleared by
        // then, although the destroyed action just before it still received the level.
        calls.push_back(std::string("destroyed, level ") + (manager.CurrentLevel() != nullptr ? "kept" : "gone"));
    });
    manager.AddActionsOnEveryLevelCreatedDestroyed(nullptr, Record("gone"));
    manager.LevelCreated(MakeLevel("shop"));
    manager.NewSceneStartLoading();
    EXPECT_EQ(calls, (Calls{"gone shop", "destroyed, level gone"}));
    // No level current: only the event.
    manager.NewSceneStartLoading();
    EXPECT_EQ(calls.back(), "destroyed, level gone");
    // Two calls from the first load and one from the second; the destroyed action does not run
    // again with no level current.
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(LevelLinksManagerTest, MadeWhileALevelIsCurrentItTakesThatLevel) {
    auto* levelManager = Engine::GameObject::Create("Levels")->AddComponent<Level::BaseLevelManager>();
    Level::Level* level = MakeLevel("shop");
    levelManager->SetCurrentLevel(level);
    // Built after SetCurrentLevel, since the manager looks for a current level when it is
    // constructed; it gets no LevelCreated call here.
    Level::CurrentLevelLinkManager manager;
    EXPECT_EQ(manager.CurrentLevel(), level);
    manager.ApplyWhenOrIfLevelLoaded(Record("at once"));
    EXPECT_EQ(calls, (Calls{"at once shop"}));
}

}  // namespace
