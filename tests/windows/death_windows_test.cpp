// The windows a level opens around the player's death, from the sample
// content's templates through the scene's window manager, tapped through
// the event system.
#include "windows/death_windows.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/update/update_manager.hpp"
#include "fixtures/fake_api_service.hpp"
#include "fixtures/platform_test.hpp"
#include "fixtures/remote_config.hpp"
#include "persistence/model/level_savings.hpp"
#include "persistence/saving/save_manager.hpp"
#include "platform/input/input.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/rect_transform.hpp"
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

    Windows::BaseReviveWindow* ShowRevive(bool isNewWindow) {
        auto info = std::make_shared<Windows::ReviveWindowInfo>(
            [this](bool isRewarded, bool isFree) {
                decisions.push_back(std::string(isRewarded ? "revived" : "refused") + (isFree ? " free" : ""));
            },
            true);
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

}  // namespace
