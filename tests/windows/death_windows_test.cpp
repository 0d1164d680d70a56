// The windows a level opens around the player's death, from the sample
// content's templates through the scene's window manager, tapped through
// the event system.
#include "windows/death_windows.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/timers/backward_timer.hpp"
#include "core/update/update_manager.hpp"
#include "fixtures/fake_api_service.hpp"
#include "fixtures/platform_test.hpp"
#include "fixtures/remote_config.hpp"
#include "persistence/model/level_savings.hpp"
#include "persistence/saving/save_manager.hpp"
#include "platform/device/screen.hpp"
#include "platform/input/input.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/render/camera.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "ui/widgets/ui_timer.hpp"
#include "ui/windows/window_manager.hpp"

namespace {

using Engine::GameObject;

// The SDK's rewarded ads as a test drives them: each request is kept until
// the test closes the ad.
class RewardedApi : public Testing::FakeApiService {
public:
    std::vector<std::string> places;
    std::function<void(bool)> pending;
    void ShowRewarded(const std::string& place, std::function<void(bool)> onClose) override {
        places.push_back(place);
        pending = std::move(onClose);
    }
    void CloseAd(bool isRewarded) {
        auto close = std::move(pending);
        pending = nullptr;
        if (close) close(isRewarded);
    }
};

class DeathWindowsTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        auto owned = std::make_unique<RewardedApi>();
        api = owned.get();
        Persistence::ApiService::Initialize(std::move(owned));
        GameObject::Create("EventSystem")->AddComponent<Engine::UI::EventSystem>();
        Core::UpdateManager::Instance();
        GameObject* ui = GameObject::Create("UI");
        GameObject* windows = GameObject::Create("Windows");
        windows->transform()->SetParent(ui->transform());
        manager = ui->AddComponent<UI::WindowManager>();
        manager->windowTransform = windows->transform();
    }

    static void OfferFreeRevive(bool isOffered) {
        Testing::ChangeRemoteConfig([isOffered](NuvoKit::NuvoKitGameConfig& config) {
            config.player_difficulty_info =
                std::string(R"({"isFirstDeathFreeRespawnAvailable":)") + (isOffered ? "true" : "false") + "}";
        });
    }
    static Persistence::LevelSavings& Savings() { return Persistence::SaveManager::LevelSavings(); }
    static bool GameRuns() { return Core::UpdateManager::Instance()->CanUpdate(); }

    Windows::BaseReviveWindow* ShowRevive(bool isNewWindow, bool isWithTimer = true) {
        auto info = std::make_shared<Windows::ReviveWindowInfo>(
            [this](bool isRewarded, bool isFree) {
                decisions.push_back(std::string(isRewarded ? "revived" : "refused") + (isFree ? " free" : ""));
            },
            isWithTimer);
        Windows::BaseReviveWindow* window = nullptr;
        if (isNewWindow)
            window = manager->ShowWindowWithInfo<Windows::NewReviveWindow>(info);
        else
            window = manager->ShowWindowWithInfo<Windows::ReviveWindow>(info);
        StepFrames(2, 0.05f);
        return window;
    }
    // Taps the centre of the window's element, in a frame.
    void Tap(UI::BaseWindow* window, const std::string& path) {
        Engine::Transform* target = window->transform()->Find(path);
        ASSERT_NE(target, nullptr) << path;
        auto corners = static_cast<Engine::UI::RectTransform*>(target)->GetWorldCorners();
        Engine::InputInjection::Tap(glm::vec2(corners[0] + corners[2]) * 0.5f);
        StepFrames(1, 0.05f);
    }
    void Settle() { StepFrames(4, 0.05f); }
    // The device clock stands still unless the test moves it.
    void StopClock() { DeviceClock(); }

    RewardedApi* api = nullptr;
    UI::WindowManager* manager = nullptr;
    std::vector<std::string> decisions;
};

// Each revive road: the window (either type), what the player taps, how the
// ad closes, and whether the first-death free revive is offered and was
// used: the decisions the level hears once the window hid, the ads asked
// and the stored free-revive flag.
struct ReviveRow {
    const char* name;
    bool isNewWindow;
    bool isFreeOffered;
    bool wasFreeUsed;
    const char* button;    // "Panel/ReviveButton" or "Panel/CloseButton"
    int adClose;           // -1 no ad closes, 0 without reward, 1 rewarded
    bool closeAfterwards;  // the close button tapped after the ad
    std::vector<std::string> decisions;
    int ads;
    bool isFreeUsedAfter;
    bool staysOpen;
};

TEST_F(DeathWindowsTest, ReviveWindowRoads) {
    const std::vector<ReviveRow> rows = {
        {"refused", false, false, false, "Panel/CloseButton", -1, false, {"refused"}, 0, false, false},
        {"rewarded ad", false, false, false, "Panel/ReviveButton", 1, false, {"revived"}, 1, false, false},
        {"new window, rewarded ad", true, false, false, "Panel/ReviveButton", 1, false, {"revived"}, 1, false, false},
        {"ad closed without reward stays", false, false, false, "Panel/ReviveButton", 0, false, {}, 1, false, true},
        {"ad without reward, then refused",
         false,
         false,
         false,
         "Panel/ReviveButton",
         0,
         true,
         {"refused"},
         1,
         false,
         false},
        {"first death free", false, true, false, "Panel/ReviveButton", -1, false, {"revived free"}, 0, true, false},
        {"free revive used already", true, true, true, "Panel/ReviveButton", 1, false, {"revived"}, 1, true, false},
        {"free offered but refused", false, true, false, "Panel/CloseButton", -1, false, {"refused"}, 0, false, false},
    };
    for (const ReviveRow& row : rows) {
        SCOPED_TRACE(row.name);
        decisions.clear();
        api->places.clear();
        OfferFreeRevive(row.isFreeOffered);
        Savings().SetIsFirstDeathFreeReviveUsed(row.wasFreeUsed);
        Windows::BaseReviveWindow* window = ShowRevive(row.isNewWindow);
        ASSERT_NE(window, nullptr);
        EXPECT_FALSE(GameRuns());  // the revive window pauses the game
        Tap(window, row.button);
        if (row.adClose >= 0) api->CloseAd(row.adClose == 1);
        Settle();
        if (row.closeAfterwards) {
            Tap(manager->GetActiveWindow<Windows::BaseReviveWindow>(), "Panel/CloseButton");
            Settle();
        }
        EXPECT_EQ(decisions, row.decisions);
        EXPECT_EQ(api->places, std::vector<std::string>(row.ads, "ad_rewarded_revive"));
        EXPECT_EQ(Savings().IsFirstDeathFreeReviveUsed(), row.isFreeUsedAfter);
        EXPECT_EQ(manager->GetActiveWindow<Windows::BaseReviveWindow>() != nullptr, row.staysOpen);
        if (row.staysOpen) {
            manager->HideAllActiveWindows();
            Settle();
        }
        EXPECT_TRUE(GameRuns());
    }
}

TEST_F(DeathWindowsTest, AReviveWindowDestroyedWithItsSceneCallsNothing) {
    Windows::BaseReviveWindow* window = ShowRevive(false);
    ASSERT_NE(window, nullptr);
    Tap(window, "Panel/ReviveButton");
    ASSERT_TRUE(api->pending);
    Engine::DestroyImmediate(window->gameObject());
    // The ad closes after its window is gone.
    api->CloseAd(true);
    Settle();
    EXPECT_TRUE(decisions.empty());
    EXPECT_TRUE(GameRuns());
}

TEST_F(DeathWindowsTest, DeathWindowsCallBackOnceWhenTheyHide) {
    for (bool isNew : {false, true}) {
        SCOPED_TRACE(isNew ? "NewDeathWindow" : "DeathWindow");
        int hided = 0;
        auto info =
            std::make_shared<Windows::DeathWindowInfo>(nullptr, true, [&hided](UI::BaseWindow*, bool) { ++hided; });
        UI::BaseWindow* window = nullptr;
        if (isNew)
            window = manager->ShowWindowWithInfo<Windows::NewDeathWindow>(info);
        else
            window = manager->ShowWindowWithInfo<Windows::DeathWindow>(info);
        ASSERT_NE(window, nullptr);
        StepFrames(2, 0.05f);
        EXPECT_FALSE(GameRuns());
        Tap(window, "Panel/CloseButton");
        Settle();
        EXPECT_EQ(hided, 1);
        EXPECT_EQ(manager->GetActiveWindow<Windows::BaseDeathWindow>(), nullptr);
        EXPECT_TRUE(GameRuns());
    }
}

TEST_F(DeathWindowsTest, ThePointerWindowKeepsItsCentreAndLivingAims) {
    GameObject* centre = GameObject::Create("Player");
    GameObject* near = GameObject::Create("Backpack");
    GameObject* far = GameObject::Create("Door");
    auto* window = manager->ShowWindowWithInfo<Windows::DeathPointerWindow>(
        std::make_shared<Windows::BasePointerWindowInfo>(centre->transform()));
    ASSERT_NE(window, nullptr);
    StepFrames(1, 0.05f);
    EXPECT_TRUE(GameRuns());  // a pointer window does not pause
    EXPECT_EQ(window->WindowInfo()->centerObject, centre->transform());
    window->SetAims({near->transform(), nullptr, far->transform()});
    Engine::DestroyImmediate(far);
    EXPECT_EQ(window->Aims(), (std::vector<Engine::Transform*>{near->transform()}));
    window->SetAims({});
    EXPECT_TRUE(window->Aims().empty());
}

// The revive countdown: the seconds left on the timer's text, and what the
// player does (or not) before it runs out. A countdown that runs out while
// the rewarded ad is open waits for the ad.
struct CountdownRow {
    const char* name;
    bool isWithTimer;
    double tapAt;        // seconds after the show; < 0: no tap
    const char* button;  // tapped then
    double adCloseAt;    // < 0: the ad (if any) is still open at the end
    bool isAdRewarded;
    std::vector<std::string> decisionsAtEleven;  // 11 s after the show
    std::vector<std::string> decisionsAfterAd;   // once an ad still open closes
};

TEST_F(DeathWindowsTest, TheReviveCountdownEndsTheWindowUnlessTheyChoseBefore) {
    const std::vector<CountdownRow> rows = {
        {"runs out", true, -1, "", -1, false, {"refused"}, {"refused"}},
        {"revived before the end", true, 3, "Panel/ReviveButton", 4, true, {"revived"}, {"revived"}},
        {"refused before the end", true, 3, "Panel/CloseButton", -1, false, {"refused"}, {"refused"}},
        {"ad without reward, then runs out", true, 3, "Panel/ReviveButton", 4, false, {"refused"}, {"refused"}},
        {"ad open at the end, rewarded", true, 8, "Panel/ReviveButton", -1, true, {}, {"revived"}},
        {"ad open at the end, not rewarded", true, 8, "Panel/ReviveButton", -1, false, {}, {"refused"}},
        // Hidden by the test at last: a window hidden without a choice refuses.
        {"no timer: waits for a button", false, -1, "", -1, false, {}, {"refused"}},
    };
    for (const CountdownRow& row : rows) {
        SCOPED_TRACE(row.name);
        decisions.clear();
        OfferFreeRevive(false);
        Windows::BaseReviveWindow* window = ShowRevive(false, row.isWithTimer);
        ASSERT_NE(window, nullptr);
        ASSERT_NE(window->Timer(), nullptr);
        EXPECT_EQ(window->Timer()->gameObject()->activeSelf(), row.isWithTimer);
        double at = 0.1;  // ShowRevive's frames
        if (row.tapAt >= 0) {
            StepSeconds(row.tapAt - at);
            at = row.tapAt;
            Tap(window, row.button);
        }
        if (row.adCloseAt >= 0) {
            StepSeconds(row.adCloseAt - at);
            at = row.adCloseAt;
            api->CloseAd(row.isAdRewarded);
        }
        StepSeconds(11 - at);
        EXPECT_EQ(decisions, row.decisionsAtEleven);
        if (api->pending) {
            EXPECT_NE(manager->GetActiveWindow<Windows::BaseReviveWindow>(), nullptr) << "it waits for the ad";
            api->CloseAd(row.isAdRewarded);
            Settle();
        }
        // Nothing more happens later, whichever way it ended.
        StepSeconds(12);
        if (!row.isWithTimer) {
            EXPECT_NE(manager->GetActiveWindow<Windows::BaseReviveWindow>(), nullptr);
            manager->HideAllActiveWindows();
            Settle();
        }
        EXPECT_EQ(decisions, row.decisionsAfterAd);
        EXPECT_EQ(manager->GetActiveWindow<Windows::BaseReviveWindow>(), nullptr);
        EXPECT_TRUE(GameRuns());
    }
}

TEST_F(DeathWindowsTest, TheReviveCountdownShowsTheSecondsLeft) {
    for (bool isNew : {false, true}) {
        SCOPED_TRACE(isNew ? "NewReviveWindow" : "ReviveWindow");
        Windows::BaseReviveWindow* window = ShowRevive(isNew);
        ASSERT_NE(window, nullptr);
        Engine::UI::Text* text = window->Timer()->timeText.Get();
        ASSERT_NE(text, nullptr);
        // The seconds left, cut toward zero, at moments after the show.
        const std::vector<std::pair<double, std::string>> shown = {{0.0, "9"}, {2.5, "7"}, {6.2, "3"}, {9.5, "0"}};
        double at = 0.1;
        for (const auto& [moment, expected] : shown) {
            if (moment > at) {
                StepSeconds(moment - at);
                at = moment;
            }
            EXPECT_EQ(text->text(), expected) << "at " << moment << " s";
        }
        StepSeconds(1);
        EXPECT_EQ(decisions.size(), isNew ? 2u : 1u);
    }
}

TEST_F(DeathWindowsTest, AReviveWindowDestroyedWithItsCountdownRunningCallsNothing) {
    Windows::BaseReviveWindow* window = ShowRevive(true);
    ASSERT_NE(window, nullptr);
    StepSeconds(2);
    Engine::DestroyImmediate(window->gameObject());
    StepSeconds(12);
    EXPECT_TRUE(decisions.empty());
    EXPECT_TRUE(GameRuns());
}

// The death window's countdown to the next refill of the revive count, by
// the remote limits and the stored count and reset time: whether it runs,
// and its text.
struct ResetTimerRow {
    const char* name;
    bool isLimited;
    int left;
    int resetSeconds;
    double resetAgo;                  // seconds since the stored reset time (negative: ahead of the clock)
    std::optional<std::string> text;  // none: nothing runs and the element is hidden
};

TEST_F(DeathWindowsTest, TheNewDeathWindowCountsDownToTheReviveRefill) {
    const std::vector<ResetTimerRow> rows = {
        {"a refill in 90 s", true, 1, 120, 30, "Revives refill in 01:30"},
        {"none left, hours away", true, 0, 7325, 0, "Revives refill in 122:05"},
        {"reset time ahead of the clock", true, 0, 120, -500, "Revives refill in 02:00"},
        {"count full", true, 3, 120, 30, std::nullopt},
        {"not limited", false, 1, 120, 30, std::nullopt},
    };
    StopClock();
    for (const ResetTimerRow& row : rows) {
        SCOPED_TRACE(row.name);
        Testing::ChangeRemoteConfig([&row](NuvoKit::NuvoKitGameConfig& config) {
            config.player_difficulty_info =
                std::string(R"({"shouldLimitReviveCount":)") + (row.isLimited ? "true" : "false") +
                R"(,"maxReviveCount":3,"resetReviveSeconds":)" + std::to_string(row.resetSeconds) + "}";
        });
        Savings().SetReviveCountLeft(row.left);
        Savings().SetLastReviveResetTime(Engine::DateTime::Now() - Engine::TimeSpan::FromSeconds(row.resetAgo));
        auto info = std::make_shared<Windows::DeathWindowInfo>(nullptr, false, nullptr);
        auto* window = manager->ShowWindowWithInfo<Windows::NewDeathWindow>(info);
        ASSERT_NE(window, nullptr);
        auto* reset = window->GetComponentInChildren<Windows::ReviveCountResetTimer>(true);
        ASSERT_NE(reset, nullptr);
        if (row.text) {
            EXPECT_EQ(reset->timerText->text(), *row.text);
        }
        StepFrames(1, 0.05f);
        EXPECT_EQ(reset->Countdown() != nullptr, row.text.has_value());
        EXPECT_EQ(reset->gameObject()->activeSelf(), row.text.has_value());
        if (row.text) {
            EXPECT_TRUE(reset->Countdown()->IsIndependenceUpdate());
        }
        manager->HideAllActiveWindows();
        Settle();
    }
}

TEST_F(DeathWindowsTest, TheRefillCountdownRunsWhileTheGameIsPausedAndHidesAtItsEnd) {
    StopClock();
    Testing::ChangeRemoteConfig([](NuvoKit::NuvoKitGameConfig& config) {
        config.player_difficulty_info = R"({"shouldLimitReviveCount":true,"maxReviveCount":3,"resetReviveSeconds":10})";
    });
    Savings().SetReviveCountLeft(2);
    Savings().SetLastReviveResetTime(Engine::DateTime::Now() - Engine::TimeSpan::FromSeconds(4));
    auto* window = manager->ShowWindowWithInfo<Windows::NewDeathWindow>(
        std::make_shared<Windows::DeathWindowInfo>(nullptr, false, nullptr));
    ASSERT_NE(window, nullptr);
    auto* reset = window->GetComponentInChildren<Windows::ReviveCountResetTimer>(true);
    ASSERT_NE(reset, nullptr);
    StepSeconds(2.5);
    EXPECT_FALSE(GameRuns());
    EXPECT_EQ(reset->timerText->text(), "Revives refill in 00:03");
    StepSeconds(4);
    EXPECT_FALSE(reset->gameObject()->activeSelf()) << "hidden at its end";
    // The count itself is the level's business.
    EXPECT_EQ(Savings().ReviveCountLeft(), 2);
    // Destroyed with its window while a second one runs.
    manager->HideAllActiveWindows();
    Settle();
    Savings().SetLastReviveResetTime(Engine::DateTime::Now());
    window = manager->ShowWindowWithInfo<Windows::NewDeathWindow>(
        std::make_shared<Windows::DeathWindowInfo>(nullptr, false, nullptr));
    StepSeconds(1);
    Engine::DestroyImmediate(window->gameObject());
    StepSeconds(12);
    EXPECT_TRUE(GameRuns());
}

// The death pointer window's arrows, under a camera that looks straight
// down on a 1080 x 1920 screen (orthographic, 5 units up and down from
// the centre): viewport x = 0.5 + x / 5.625, y = 0.5 + z / 10.
class PointerArrowsTest : public DeathWindowsTest {
protected:
    void SetUp() override {
        DeathWindowsTest::SetUp();
        Engine::Screen::SetResolution(1080, 1920);
        cameraObject = GameObject::Create("Camera");
        cameraObject->SetTag(Engine::Camera::MAIN_CAMERA_TAG);
        cameraObject->transform()->SetPosition(glm::vec3(0, 10, 0));
        cameraObject->transform()->SetEulerAngles(glm::vec3(90, 0, 0));
        auto* camera = cameraObject->AddComponent<Engine::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 5;
        centre = GameObject::Create("Player");
        window = manager->ShowWindowWithInfo<Windows::DeathPointerWindow>(
            std::make_shared<Windows::BasePointerWindowInfo>(centre->transform()));
        StepFrames(2, 0.05f);
    }
    Engine::Transform* Target(const glm::vec3& position) {
        GameObject* target = GameObject::Create("Target");
        target->transform()->SetPosition(position);
        return target->transform();
    }
    static glm::vec2 PlaceOf(const Windows::AimPointer& arrow) { return arrow.PointerRect()->anchoredPosition(); }
    static float AngleOf(const Windows::AimPointer& arrow) {
        const float z = std::fmod(arrow.RotatePoint()->localEulerAngles().z + 720.0f, 360.0f);
        return z > 180.0f ? z - 360.0f : z;
    }
    int Arrows() const {
        int count = 0;
        for (int i = 0; i < window->transform()->childCount(); ++i)
            if (window->transform()->GetChild(i)->gameObject()->GetComponent<Windows::AimPointer>() != nullptr) ++count;
        return count;
    }

    GameObject* cameraObject = nullptr;
    GameObject* centre = nullptr;
    Windows::DeathPointerWindow* window = nullptr;
};

// Where an arrow stands and how it turns, by the target's place around the
// centre: at the window's edge less its margins (x 64.8 .. 1015.2, y
// 153.6 .. 1766.4), turned by the ground angle less 90 degrees; none on
// screen.
struct ArrowRow {
    const char* name;
    glm::vec3 target;
    float cameraYaw;
    std::optional<glm::vec2> place;  // none: the arrow is hidden
    float angle;
};

TEST_F(PointerArrowsTest, AnArrowStandsAtTheEdgeTowardsItsTarget) {
    const std::vector<ArrowRow> rows = {
        {"north", {0, 0, 20}, 0, glm::vec2(540, 1766.4f), 0},
        {"east", {20, 0, 0}, 0, glm::vec2(1015.2f, 960), -90},
        {"south", {0, 0, -20}, 0, glm::vec2(540, 153.6f), -180},
        {"north-west, near the top", {-1.125f, 0, 6}, 0, glm::vec2(324, 1766.4f), 100.62f - 90},
        {"on screen", {1, 0, 1}, 0, std::nullopt, 0},
        {"camera turned past 180", {0, 0, 40}, 270, glm::vec2(), -90 + 90 - 90},
    };
    for (const ArrowRow& row : rows) {
        SCOPED_TRACE(row.name);
        // A turned camera looks down at 45 degrees; only the turn is checked.
        cameraObject->transform()->SetEulerAngles(glm::vec3(row.cameraYaw == 0 ? 90 : 45, row.cameraYaw, 0));
        Engine::Transform* target = Target(row.target);
        window->SetAims({target});
        StepFrames(1, 0.05f);
        Windows::AimPointer* arrow = window->PointerOf(target);
        ASSERT_NE(arrow, nullptr);
        EXPECT_EQ(arrow->gameObject()->activeSelf(), row.place.has_value());
        if (row.place) {
            EXPECT_NEAR(std::fmod(AngleOf(*arrow) - row.angle + 540.0f, 360.0f) - 180.0f, 0.0f, 0.05f);
            if (row.cameraYaw == 0) {
                EXPECT_NEAR(PlaceOf(*arrow).x, row.place->x, 0.5f);
                EXPECT_NEAR(PlaceOf(*arrow).y, row.place->y, 0.5f);
            }
        }
        window->ClearAims();
        Engine::DestroyImmediate(target->gameObject());
    }
}

TEST_F(PointerArrowsTest, ArrowsAreReusedAndAShownOneGlides) {
    Engine::Transform* north = Target({0, 0, 20});
    Engine::Transform* east = Target({20, 0, 0});
    window->SetAims({north, nullptr, east});
    StepFrames(1, 0.05f);
    Windows::AimPointer* northArrow = window->PointerOf(north);
    Windows::AimPointer* eastArrow = window->PointerOf(east);
    ASSERT_NE(northArrow, nullptr);
    ASSERT_NE(eastArrow, nullptr);
    EXPECT_NE(northArrow, eastArrow);
    EXPECT_EQ(Arrows(), 2);

    // A target that stays keeps its arrow; the other arrow is put away.
    window->SetAims({east});
    EXPECT_EQ(window->PointerOf(east), eastArrow);
    EXPECT_FALSE(northArrow->gameObject()->activeSelf());
    window->SetAims({north, east});
    StepFrames(1, 0.05f);
    EXPECT_EQ(window->PointerOf(east), eastArrow);
    EXPECT_EQ(Arrows(), 2) << "the free arrow serves the new target";

    // The east target goes north: its shown arrow glides up to the top edge,
    // each frame's glide starting from where the last one left it.
    east->SetPosition(glm::vec3(0, 0, 20));
    StepFrames(1, 0.05f);
    EXPECT_LT(PlaceOf(*eastArrow).y, 1766.0f);
    StepSeconds(1.5, 0.05f);
    EXPECT_NEAR(PlaceOf(*eastArrow).x, 540.0f, 0.5f);
    EXPECT_NEAR(PlaceOf(*eastArrow).y, 1766.4f, 0.5f);

    // A destroyed target drops out; its arrow stays put, none is called.
    Engine::DestroyImmediate(north->gameObject());
    StepFrames(2, 0.05f);
    EXPECT_EQ(window->Aims(), (std::vector<Engine::Transform*>{east}));
    window->SetAims({});
    StepFrames(1, 0.05f);
    EXPECT_FALSE(eastArrow->gameObject()->activeSelf());
    EXPECT_TRUE(window->Aims().empty());

    // The window goes while an arrow glides.
    window->SetAims({east});
    StepFrames(1, 0.05f);
    east->SetPosition(glm::vec3(20, 0, 0));
    StepFrames(1, 0.05f);
    Engine::DestroyImmediate(window->gameObject());
    StepFrames(10, 0.05f);
}

}  // namespace
