// The player's death in a running level: the revive offer under the revive
// limit (stored count, reset time, free or paid revive, refusal), the death
// window, the events in their order and the reload; and the windows and
// reloads that outlive their level.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "fixtures/remote_config.hpp"
#include "level_runtime_fixture.hpp"
#include "persistence/json/fyrn_json.hpp"
#include "platform/time/date_time.hpp"
#include "platform/time/time_span.hpp"

namespace {

using Testing::LevelRuntimeTest;

enum class Decision { Paid, Free, Refused, None };

struct DeathCase {
    const char* name;
    bool isLimited;
    std::optional<int> storedCount;
    // Seconds since the stored reset time (none: no stored time).
    std::optional<double> resetAgo;
    Decision decision;
    std::vector<std::string> events;
    int countAfter;  // -1: not checked
    bool resetTimeRenewed;
};

class LevelDeathTest : public LevelRuntimeTest {
protected:
    void Follow() {
        subscriptions.push_back(level->OnPlayerDeath().Subscribe([this](glm::vec3) { Add("death"); }));
        subscriptions.push_back(level->OnPlayerDeathReviveWindowPreHided().Subscribe(
            [this](bool revived) { Add(std::string("pre ") + (revived ? "revived" : "refused")); }));
        subscriptions.push_back(level->OnPlayerDeathReviveWindowHided().Subscribe(
            [this](bool revived, const Level::Level::BackpackItems&, glm::vec3) {
                Add(std::string("hided ") + (revived ? "revived" : "refused"));
            }));
        subscriptions.push_back(level->OnPlayerDeathWindowHided().Subscribe([this] { Add("death window hided"); }));
    }
    void Add(const std::string& line) { events.lines.push_back(line); }
    void TearDown() override {
        subscriptions.clear();
        LevelRuntimeTest::TearDown();
    }
    void Kill() { Character().OnUnitKilled.Raise(&Character(), nullptr); }
    static void SetDifficulty(bool isLimited) {
        Testing::ChangeRemoteConfig([isLimited](NuvoKit::NuvoKitGameConfig& config) {
            config.player_difficulty_info = std::string(R"({"shouldLimitReviveCount":)") +
                                            (isLimited ? "true" : "false") +
                                            R"(,"maxReviveCount":3,"resetReviveSeconds":60})";
        });
    }

    std::vector<Engine::Subscription> subscriptions;
};

TEST_F(LevelDeathTest, ReviveRules) {
    const std::vector<DeathCase> cases = {
        {"unlimited, paid",
         false,
         std::nullopt,
         std::nullopt,
         Decision::Paid,
         {"death", "ReviveWindow", "pre revived", "hided revived", "reload"},
         -1,
         false},
        {"unlimited, refused",
         false,
         std::nullopt,
         std::nullopt,
         Decision::Refused,
         {"death", "ReviveWindow", "pre refused", "hided refused", "DeathWindow", "death window hided", "reload"},
         -1,
         false},
        {"limited, first paid revive",
         true,
         3,
         10.0,
         Decision::Paid,
         {"death", "NewReviveWindow", "pre revived", "hided revived", "reload"},
         2,
         true},
        {"limited, a later paid revive",
         true,
         1,
         10.0,
         Decision::Paid,
         {"death", "NewReviveWindow", "pre revived", "hided revived", "reload"},
         0,
         false},
        {"limited, none left",
         true,
         0,
         10.0,
         Decision::None,
         {"death", "pre refused", "hided refused", "NewDeathWindow", "death window hided", "reload"},
         0,
         false},
        {"limited, none left but the reset time passed",
         true,
         0,
         100.0,
         Decision::Refused,
         {"death", "NewReviveWindow", "pre refused", "hided refused", "DeathWindow", "death window hided", "reload"},
         3,
         true},
        {"limited, free revive",
         true,
         2,
         10.0,
         Decision::Free,
         {"death", "NewReviveWindow", "pre revived", "hided revived", "reload"},
         2,
         false},
    };
    for (const DeathCase& row : cases) {
        SCOPED_TRACE(row.name);
        TearDown();
        SetUp();
        SetDifficulty(row.isLimited);
        Persistence::LevelSavings& savings = Persistence::SaveManager::LevelSavings();
        const Engine::DateTime now = Engine::DateTime::Now();
        if (row.storedCount) savings.SetReviveCountLeft(*row.storedCount);
        if (row.resetAgo) savings.SetLastReviveResetTime(now - Engine::TimeSpan::FromSeconds(*row.resetAgo));
        const Engine::DateTime resetBefore = savings.LastReviveResetTime();
        Start();
        Follow();
        Kill();
        if (row.decision != Decision::None) {
            ASSERT_TRUE(windows.revive) << "shown so far: " << testing::PrintToString(events.lines);
            EXPECT_TRUE(windows.reviveWithTimer);
            auto revive = windows.revive;
            revive(row.decision != Decision::Refused, row.decision == Decision::Free);
        }
        if (windows.deathHided) windows.deathHided();

        EXPECT_EQ(events.lines, row.events);
        if (row.countAfter >= 0) {
            EXPECT_EQ(savings.ReviveCountLeft(), row.countAfter);
        }
        if (row.isLimited) {
            EXPECT_EQ(savings.LastReviveResetTime() != resetBefore, row.resetTimeRenewed);
        }
        ASSERT_NE(Stored(), nullptr);
        EXPECT_EQ(Stored()->isAfterRevive, row.decision == Decision::Paid || row.decision == Decision::Free);
    }
}

TEST_F(LevelDeathTest, AReviveWindowHidingAfterItsLevelWasDestroyedChangesNothing) {
    Start();
    Follow();
    Kill();
    ASSERT_TRUE(windows.revive);
    Engine::DestroyImmediate(level->gameObject());
    windows.revive(true, false);
    EXPECT_EQ(events.lines, (std::vector<std::string>{"death", "ReviveWindow"}));
}

TEST_F(LevelDeathTest, TheSceneReloadedInsideADeathCallback) {
    Start();
    Follow();
    // The reload tears the scene down at once, level included.
    sceneRoot.onReload = [this] {
        if (Level::Level* alive = level.Get()) Engine::DestroyImmediate(alive->gameObject());
    };
    subscriptions.push_back(level->OnPlayerDeathReviveWindowPreHided().Subscribe([this](bool) {
        if (Level::Level* alive = level.Get()) Engine::DestroyImmediate(alive->gameObject());
    }));
    Kill();
    windows.revive(false, false);
    EXPECT_EQ(level.Get(), nullptr);
    EXPECT_EQ(events.lines, (std::vector<std::string>{"death", "ReviveWindow", "pre refused"}))
        << "nothing runs for the destroyed level";
    EXPECT_FALSE(windows.deathHided);
}

TEST_F(LevelDeathTest, TheReloadDestroysTheLevelFromTheDeathWindow) {
    Start();
    Follow();
    sceneRoot.onReload = [this] {
        if (Level::Level* alive = level.Get()) Engine::DestroyImmediate(alive->gameObject());
    };
    Kill();
    windows.revive(false, false);
    ASSERT_TRUE(windows.deathHided);
    windows.deathHided();
    EXPECT_EQ(level.Get(), nullptr);
    EXPECT_EQ(events.lines.back(), "reload");
}

}  // namespace
