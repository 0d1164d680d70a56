// The code lock and the player-level lock: the interaction at the code
// trigger, the enter-code window with a right code, a wrong code and a
// close, the analytics lines, a lock forced open from a save, the content
// check of the code, and the lock-picking below and at its level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "behaviour/interaction/character_interaction_component.hpp"
#include "behaviour/unit_ui/pick_progress.hpp"
#include "combat/physics/trigger_events_tracker.hpp"
#include "core/model/common_objects_data.hpp"
#include "fixtures/nuvokit_events.hpp"
#include "fixtures/platform_test.hpp"
#include "fixtures/temp_dir.hpp"
#include "fixtures/test_sdk.hpp"
#include "fixtures/ui_objects.hpp"
#include "level_objects/interactive/locked_by_code_object_controller.hpp"
#include "level_objects/interactive/locked_by_player_level_object.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/object/transform.hpp"
#include "platform/physics/collider.hpp"
#include "platform/resources/content_reader.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "progression/experience_manager.hpp"
#include "ui/animations/pressed_button_animation.hpp"
#include "ui/buttons/custom_button.hpp"
#include "ui/windows/all_windows_data.hpp"
#include "ui/windows/window_manager.hpp"
#include "units/main_character.hpp"
#include "units/unit_test_support.hpp"
#include "windows/enter_code_window.hpp"
#include "world_map/linked_ui/world_position_linked_ui_elements.hpp"

namespace {

using LevelObjects::LockedByCodeObjectController;
using LevelObjects::LockedByPlayerLevelObject;

// The tests drive two locks through the player's interaction without real physics. Enter raises a
// trigger's event by hand, time is stepped past the interaction time, and the lock then opens its
// window or, for the crate, opens itself. For the code lock, Type taps the keys of the active
// window, and the outcome is read from the lock, the event log and the analytics the test SDK
// recorded. SetUp has to build the canvas, window template and player first, since both locks
// depend on them.
constexpr float kFrame = 1.0f / 64.0f;

class LocksTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        Testing::StartTestSdk(data_.path());
        // Taken by reference, so the times below change the shared data itself. With one second
        // each, the two-second steps in the tests are enough to finish an interaction.
        auto& datas = Core::CommonObjectsData::Instance()->interactedObjectDatas;
        // The first letter of this enumerator is a Cyrillic С, so copy the name rather than type
        // it with a Latin C.
        datas[::Behaviour::InteractionType::СodeDoor].interactionTime = 1.0f;
        datas[::Behaviour::InteractionType::LockPicking].interactionTime = 1.0f;
        Engine::GameObject* canvasObject = Testing::CreateUiObject("Canvas");
        Engine::GameObject* linked = Testing::CreateUiObject("Linked", canvasObject->transform());
        // Kept inactive while the component is added, so that its canvas is set before it becomes
        // active.
        linked->SetActive(false);
        linked->AddComponent<WorldMap::WorldPositionLinkedUiElements>()->canvasRectTransform =
            Testing::RectOf(canvasObject);
        linked->SetActive(true);
        Engine::GameObject* windowsRoot = Testing::CreateUiObject("Windows", canvasObject->transform());
        windows = canvasObject->AddComponent<UI::WindowManager>();
        windows->windowTransform = windowsRoot->transform();
        Engine::GameObject* templates = Engine::GameObject::Create("Templates");
        // Everything under this object stays inactive, so the template window is not itself taken
        // for an open one.
        templates->SetActive(false);
        Engine::GameObject* windowObject = Testing::CreateUiObject("EnterCodeWindow", templates->transform());
        auto* window = windowObject->AddComponent<Windows::EnterCodeWindow>();
        window->keyViewTemplate =
            Testing::CreateUiObject("Key", templates->transform())->AddComponent<UI::CustomButton>();
        window->closeButtons.emplace_back(
            Testing::CreateUiObject("Close", windowObject->transform())->AddComponent<UI::CustomButton>());
        UI::AllWindowsData::Instance()->allWindows.emplace_back(window);

        Engine::GameObject* progressObject = Testing::CreateUiObject("PickProgress");
        auto* progress = progressObject->AddComponent<Behaviour::PickProgress>();
        progress->progressImage =
            Testing::CreateUiObject("Fill", progressObject->transform())->AddComponent<Engine::UI::Image>();
        progressObject->SetActive(false);
        Testing::UnitBuilder<Units::MainCharacter> builder("Player", false);
        // Added through the builder, and given its progress view, before Spawn, so the character
        // starts with the component complete.
        interaction = builder.Add<Behaviour::CharacterInteractionComponent>();
        interaction->progressViewTemplate = progress;
        player = builder.Spawn();
        player->transform()->SetPosition(glm::vec3(0.0f));
        player->SetTargetMoveDirection(glm::vec3(0.0f));
        // The collider that Enter reports as the one entering a trigger. It sits on the player's
        // object, which ties the event to the player.
        body = player->gameObject()->AddComponent<Engine::BoxCollider>();
    }
    void TearDown() override {
        // Stopped before the fixture's members are destroyed, so the temporary directory it was
        // given outlives it.
        Testing::StopTestSdk();
        PlatformTest::TearDown();
    }
    // Places the trigger one unit in front of the player at the origin. The main collider must be
    // set, because Enter passes it on with the event.
    static FyrnCommon::Colliders::TriggerEventsTracker* Trigger(const char* name) {
        Engine::GameObject* object = Engine::GameObject::Create(name);
        object->transform()->SetPosition(glm::vec3(0, 0, 1));
        auto* collider = object->AddComponent<Engine::SphereCollider>();
        collider->isTrigger = true;
        auto* trigger = object->AddComponent<FyrnCommon::Colliders::TriggerEventsTracker>();
        trigger->mainCollider = collider;
        return trigger;
    }
    // Leaves the lock uninitialized: the handlers are then in place before a test calls
    // Initialize, and the content check can run without it.
    LockedByCodeObjectController* MakeCodeLock(const std::string& code) {
        Engine::GameObject* object = Engine::GameObject::Create("Panel");
        object->transform()->SetPosition(glm::vec3(0, 0, 1));
        auto* lock = object->AddComponent<LockedByCodeObjectController>();
        lock->remoteInfo.rightCode = code;
        lock->inGameInfo.openCodeTrigger = Trigger("CodeTrigger");
        lock->inGameInfo.interactableObjectInfo.spawnUiTransform = object->transform();
        lock->inGameInfo.interactableObjectInfo.progressUiTransform = object->transform();
        // The flag separates an opening restored from a save from one made in play, and the two
        // get different log lines.
        lock->OnUnLocked.Add([this](LevelObjects::LockableObjectController&, bool isFromInitialize) {
            log.push_back(isFromInitialize ? "unlocked restored" : "unlocked");
        });
        lock->OnWindowShown.Add([this] { log.push_back("window"); });
        return lock;
    }
    void Enter(FyrnCommon::Colliders::TriggerEventsTracker* trigger) {
        trigger->OnEnter.Raise(trigger->mainCollider.Get(), body);
    }
    Windows::EnterCodeWindow* Window() const { return windows->GetActiveWindow<Windows::EnterCodeWindow>(); }
    // Taps the window's keys for the digits of `code` ('C' for the clear key).
    void Type(const std::string& code) {
        for (char digit : code) {
            // Fetched anew for each tap, since a tap may finish the code and close the window.
            Windows::EnterCodeWindow* window = Window();
            ASSERT_NE(window, nullptr);
            // Keys 1 to 8 sit at indexes 0 to 7, so '3' gives 2, and the clear key is last at 8.
            // Pass no other digits: '9' would hit the clear key and '0' would wrap round to a huge
            // index.
            const std::size_t index = digit == 'C' ? window->KeyViews().size() - 1 : std::size_t(digit - '1');
            window->KeyViews()[index]->ButtonClicked();
        }
    }
    static int Events(const std::string& name) {
        int count = 0;
        for (const nlohmann::json& event : Testing::ReadSdkEvents("trackEvent"))
            if (event["args"]["eventName"] == name) ++count;
        return count;
    }

    Testing::TempDir data_;
    UI::WindowManager* windows = nullptr;
    Behaviour::CharacterInteractionComponent* interaction = nullptr;
    Units::MainCharacter* player = nullptr;
    Engine::BoxCollider* body = nullptr;
    std::vector<std::string> log;
};

TEST_F(LocksTest, TheRightCodeOpensTheLockAndAWrongOneOnlyClearsTheEntry) {
    LockedByCodeObjectController* lock = MakeCodeLock("3174");
    lock->Initialize("door_shop_door", 1);
    EXPECT_EQ(lock->AnalyticKey(), "1_door_shop_door");
    Enter(lock->inGameInfo.openCodeTrigger.Get());
    EXPECT_EQ(interaction->ActiveInteractable(), lock);
    // Two seconds cover the one-second interaction, after which the window is shown.
    StepSeconds(2.0, kFrame);
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(log, std::vector<std::string>{"window"});
    EXPECT_EQ(Window()->KeyViews().size(), 9u) << "eight digits and the clear key";

    // Differs from the right code in its last digit alone. The entry is judged at the fourth
    // digit, and a wrong one leaves the window open for another try.
    Type("3175");
    EXPECT_FALSE(lock->IsUnLocked());
    EXPECT_EQ(Window()->CurrentCode(), "") << "a wrong code is cleared";
    // The clear key removes one digit, not the whole entry: 31, then 3 after C, then 31 again.
    Type("31C1");
    EXPECT_EQ(Window()->CurrentCode(), "31");
    // Completes 31 to 3174. The lock opens on the last tap, while the window gets a further second
    // to go away.
    Type("74");
    EXPECT_TRUE(lock->IsUnLocked());
    EXPECT_EQ(log, (std::vector<std::string>{"window", "unlocked"}));
    // The whole trigger object is switched off, so an open lock cannot be entered again.
    EXPECT_FALSE(lock->inGameInfo.openCodeTrigger->gameObject()->activeSelf());
    StepSeconds(1.0, kFrame);
    EXPECT_EQ(Window(), nullptr);
    // One start for the whole visit: the wrong code in between does not count as a new one.
    EXPECT_EQ(Events("code_lock_started"), 1);
    EXPECT_EQ(Events("code_lock_completed"), 1);
}

TEST_F(LocksTest, AClosedWindowLeavesTheLockLockedAndAForcedOpeningSendsNoCompletion) {
    LockedByCodeObjectController* lock = MakeCodeLock("1111");
    lock->Initialize("door", 0);
    Enter(lock->inGameInfo.openCodeTrigger.Get());
    StepSeconds(2.0, kFrame);
    ASSERT_NE(Window(), nullptr);
    Window()->closeButtons.front()->ButtonClicked();
    StepSeconds(1.0, kFrame);
    EXPECT_EQ(Window(), nullptr);
    EXPECT_FALSE(lock->IsUnLocked());

    lock->ForceUnlock(true);
    // The second call must change nothing, so the log below holds a single unlock line.
    lock->ForceUnlock(true);
    EXPECT_TRUE(lock->IsUnLocked());
    EXPECT_EQ(log, (std::vector<std::string>{"window", "unlocked restored"})) << "once";
    // A restored opening is not the player's achievement, so it is kept out of the completion
    // count.
    EXPECT_EQ(Events("code_lock_completed"), 0);
    EXPECT_EQ(LockedByCodeObjectController::AvailableNumbersNonCached(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(LocksTest, ACodeThatIsNotFourDigitsOfOneToEightIsAContentError) {
    struct Case {
        const char* code;
        bool isRight;
    };
    // A repeated digit is fine, as in 1288. The others fail for being too short, too long, outside
    // 1 to 8, not a digit, or empty. CheckCode answers with an error text, so an empty result
    // means a right code.
    for (const Case& row : {Case{"1288", true}, Case{"129", false}, Case{"12345", false}, Case{"1290", false},
                            Case{"12a4", false}, Case{"", false}}) {
        SCOPED_TRACE(row.code);
        EXPECT_EQ(LockedByCodeObjectController::CheckCode(row.code).empty(), row.isRight);
    }
    LockedByCodeObjectController* lock = MakeCodeLock("0000");
    EXPECT_NE(lock->CheckContent().find("code lock Panel: Wrong code"), std::string::npos);
}

TEST_F(LocksTest, TheLevelLockOpensOnlyToAPlayerOfItsLevelWhoEntersAgain) {
    Engine::GameObject* object = Engine::GameObject::Create("Crate");
    // Inactive until the level and trigger are set, so the component never becomes active half
    // filled.
    object->SetActive(false);
    object->transform()->SetPosition(glm::vec3(0, 0, 1));
    auto* crate = object->AddComponent<LockedByPlayerLevelObject>();
    crate->playerLevelToUnlock = 3;
    crate->startLockpickingTrigger = Trigger("PickTrigger");
    object->SetActive(true);
    int opened = 0;
    crate->OnOpen.Add([&] { ++opened; });

    // One below the required 3, so entering starts no interaction at all.
    Progression::ExperienceManager::SetCurrentLevel(2);
    Enter(crate->startLockpickingTrigger.Get());
    EXPECT_FALSE(interaction->HasInteraction());
    Progression::ExperienceManager::SetCurrentLevel(3);
    // Long enough to finish a lock-picking had one begun, so the crate staying shut shows that the
    // level is checked on entering.
    StepSeconds(2.0, kFrame);
    EXPECT_FALSE(crate->IsOpened()) << "levelling up inside the zone starts nothing";
    Enter(crate->startLockpickingTrigger.Get());
    StepSeconds(2.0, kFrame);
    EXPECT_TRUE(crate->IsOpened());
    EXPECT_EQ(opened, 1);
    // Here the collider is disabled, whereas the code lock switches off its trigger's object.
    EXPECT_FALSE(crate->startLockpickingTrigger->mainCollider->enabled());
}

}  // namespace
