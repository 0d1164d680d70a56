// The player's death in a running level: the revive offer under the revive
// limit (stored count, reset time, free or paid revive, refusal), the death
// window, the events in their order and the reload, through the scene's
// window manager and the scene loader; a death without a window manager;
// and the windows and reloads that outlive their level.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "fixtures/remote_config.hpp"
#include "level_runtime_fixture.hpp"
#include "persistence/json/fyrn_json.hpp"
#include "platform/time/date_time.hpp"
#include "platform/time/time_span.hpp"
#include "world_map/ui/death_pointer_controller.hpp"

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
    // Kills the player; the window it opens is written down.
    void Kill() {
        Character().OnUnitKilled.Raise(&Character(), nullptr);
        NoteWindows();
    }
    void NoteWindows() {
        if (OpenWindow<Windows::NewReviveWindow>() != nullptr) Add("NewReviveWindow");
        if (OpenWindow<Windows::ReviveWindow>() != nullptr) Add("ReviveWindow");
        if (OpenWindow<Windows::NewDeathWindow>() != nullptr) Add("NewDeathWindow");
        if (OpenWindow<Windows::DeathWindow>() != nullptr) Add("DeathWindow");
    }
    // The player takes the revive (through the rewarded ad unless it is the
    // free one) or refuses it; the window hides and decides.
    void Decide(Decision decision) {
        Windows::BaseReviveWindow* revive = ReviveWindow();
        ASSERT_NE(revive, nullptr);
        if (decision == Decision::Refused) {
            revive->RefuseRevive();
        } else {
            revive->TakeRevive();
            if (decision == Decision::Paid) api->CloseAd(true);
        }
        Settle();
        NoteWindows();
    }
    // The death window's close button.
    void CloseDeathWindow() {
        Windows::BaseDeathWindow* death = DeathWindow();
        ASSERT_NE(death, nullptr);
        death->Hide(nullptr, true);
        Settle();
    }
    static void SetDifficulty(bool isLimited, bool isFreeRevive = false) {
        Testing::ChangeRemoteConfig([isLimited, isFreeRevive](NuvoKit::NuvoKitGameConfig& config) {
            config.player_difficulty_info = std::string(R"({"shouldLimitReviveCount":)") +
                                            (isLimited ? "true" : "false") + R"(,"isFirstDeathFreeRespawnAvailable":)" +
                                            (isFreeRevive ? "true" : "false") +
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
        SetDifficulty(row.isLimited, row.decision == Decision::Free);
        Persistence::LevelSavings& savings = Persistence::SaveManager::LevelSavings();
        const Engine::DateTime now = Engine::DateTime::Now();
        if (row.storedCount) savings.SetReviveCountLeft(*row.storedCount);
        if (row.resetAgo) savings.SetLastReviveResetTime(now - Engine::TimeSpan::FromSeconds(*row.resetAgo));
        const Engine::DateTime resetBefore = savings.LastReviveResetTime();
        Start();
        Follow();
        Kill();
        if (row.decision != Decision::None) {
            ASSERT_NE(ReviveWindow(), nullptr) << "shown so far: " << testing::PrintToString(events.lines);
            EXPECT_TRUE(ReviveWindow()->WindowInfo()->isWithTimer);
            Decide(row.decision);
        }
        if (DeathWindow() != nullptr) CloseDeathWindow();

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

// The death pointer window opens with the level, centred on its player, and
// the scene's death pointer is asked for (no death yet: it points nowhere);
// the death window carries the remote difficulty's hints.
TEST_F(LevelDeathTest, ThePointerWindowAtTheStartAndTheHintsOfTheDeathWindow) {
    Testing::ChangeRemoteConfig([](NuvoKit::NuvoKitGameConfig& config) {
        config.player_difficulty_info = R"({"shouldLimitReviveCount":false,"isNewDeathWindowHints":true})";
    });
    Start();
    auto* pointer = OpenWindow<Windows::DeathPointerWindow>();
    ASSERT_NE(pointer, nullptr);
    EXPECT_EQ(pointer->WindowInfo()->centerObject, Character().transform());
    ASSERT_TRUE(WorldMap::DeathPointerController::IsInstanceExist());
    EXPECT_TRUE(WorldMap::DeathPointerController::Instance()->Targets().empty());
    Kill();
    Decide(Decision::Refused);
    ASSERT_NE(DeathWindow(), nullptr);
    EXPECT_TRUE(DeathWindow()->WindowInfo()->isNewHints);
}

TEST_F(LevelDeathTest, AReviveWindowHidingAfterItsLevelWasDestroyedChangesNothing) {
    Start();
    Follow();
    Kill();
    ASSERT_NE(ReviveWindow(), nullptr);
    Engine::DestroyImmediate(level->gameObject());
    Decide(Decision::Paid);
    EXPECT_EQ(events.lines, (std::vector<std::string>{"death", "ReviveWindow"}));
    EXPECT_EQ(DeathWindow(), nullptr);
}

// Without a window manager a death never waits for a window that does not
// come: the revive is refused at once and the death window counts as closed.
TEST_F(LevelDeathTest, WithoutWindowsTheDeathDecidesAtOnce) {
    Engine::DestroyImmediate(windows->gameObject());
    Start();
    Follow();
    Kill();
    EXPECT_EQ(events.lines,
              (std::vector<std::string>{"death", "pre refused", "hided refused", "death window hided", "reload"}));
    EXPECT_EQ(CountLogsContaining("cannot be shown"), 2);
}

// A second revive offer while one is open (a second death meanwhile) is
// refused at once, so the level hears a decision.
TEST_F(LevelDeathTest, AReviveWindowOpenAlreadyRefusesTheSecondOfferAtOnce) {
    SetDifficulty(false);
    windows->ShowWindowWithInfo<Windows::ReviveWindow>(std::make_shared<Windows::ReviveWindowInfo>());
    Start();
    Follow();
    Character().OnUnitKilled.Raise(&Character(), nullptr);
    EXPECT_EQ(events.lines, (std::vector<std::string>{"death", "pre refused", "hided refused"}));
    EXPECT_NE(DeathWindow(), nullptr) << "the refusal's death window";
}

TEST_F(LevelDeathTest, TheSceneReloadedInsideADeathCallback) {
    Start();
    Follow();
    // The reload tears the scene down at once, level included.
    api->onReload = [this] {
        if (Level::Level* alive = level.Get()) Engine::DestroyImmediate(alive->gameObject());
    };
    subscriptions.push_back(level->OnPlayerDeathReviveWindowPreHided().Subscribe([this](bool) {
        if (Level::Level* alive = level.Get()) Engine::DestroyImmediate(alive->gameObject());
    }));
    Kill();
    Decide(Decision::Refused);
    EXPECT_EQ(level.Get(), nullptr);
    EXPECT_EQ(events.lines, (std::vector<std::string>{"death", "ReviveWindow", "pre refused"}))
        << "nothing runs for the destroyed level";
    EXPECT_EQ(DeathWindow(), nullptr);
}

TEST_F(LevelDeathTest, TheReloadDestroysTheLevelFromTheDeathWindow) {
    Start();
    Follow();
    api->onReload = [this] {
        if (Level::Level* alive = level.Get()) Engine::DestroyImmediate(alive->gameObject());
    };
    Kill();
    Decide(Decision::Refused);
    CloseDeathWindow();
    EXPECT_EQ(level.Get(), nullptr);
    EXPECT_EQ(events.lines.back(), "reload");
}

}  // namespace
