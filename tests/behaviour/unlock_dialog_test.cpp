// A survivor's unlock dialogs: the steps queued by the dialog's events and
// played one after another, each for its own duration; items handed over in
// an earlier game; handing them over from the player's storage; the end of
// a dialog (its sequence, its removal, the survivor's death); the loop
// sound's conditions; a step naming a state the survivor's animator lacks.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "behaviour/interaction/survivor_unit.hpp"
#include "behaviour/interaction/unlock_dialog_controller.hpp"
#include "behaviour/interaction/unlock_dialog_with_items_unit_component.hpp"
#include "fixtures/backpack_items.hpp"
#include "fixtures/platform_test.hpp"
#include "fixtures/player_storage.hpp"
#include "fixtures/remote_config.hpp"
#include "fixtures/temp_dir.hpp"
#include "fixtures/test_sdk.hpp"
#include "inventory/storage/player_storage_controller.hpp"
#include "level/model/fixable_object_saved_data.hpp"
#include "level_objects/opened_with_items_survivor_dialog_object.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/resources/resources.hpp"
#include "units/enemy.hpp"
#include "units/model/damageable_info.hpp"
#include "units/sounds/player_entrance_loop_sound_controller.hpp"
#include "units/unit_test_support.hpp"

namespace {

using Behaviour::DialogsStates;
using Behaviour::DialogStateModel;
using Behaviour::SurvivorUnit;
using Behaviour::UnlockDialogController;
using Behaviour::UnlockDialogWithItemsUnitComponent;
using LevelObjects::DialogConfig;
using LevelObjects::DialogsData;
using LevelObjects::OpenedWithItemsSurvivorDialogObject;
using LevelObjects::SpeakerType;

DialogStateModel Step(float duration, Units::AnimationType state = Units::AnimationType::None) {
    DialogStateModel step;
    step.duration = duration;
    step.state = state;
    return step;
}

DialogConfig Line(SpeakerType speaker, const char* key) {
    DialogConfig line;
    line.speakerType = speaker;
    line.textKey.key = key;
    return line;
}

// Writes what the controller tells its listeners.
struct ControllerLog {
    std::vector<std::string> lines;

    void Follow(UnlockDialogController& controller) {
        Hear(controller.OnItemsGiven, [this] { lines.push_back("items given"); });
        Hear(controller.OnDialogUnlocked, [this](UnlockDialogController&) { lines.push_back("unlocked"); });
        Hear(controller.OnSpeakingStarted,
             [this](const UI::BubbleTextKey& key) { lines.push_back("says " + key.key); });
        Hear(controller.OnSpeakingEnded, [this] { lines.push_back("stops"); });
        Hear(controller.OnDialogSequenceStarted,
             [this](UnlockDialogController&) { lines.push_back("sequence started"); });
        Hear(controller.OnDialogSequenceEnded, [this](UnlockDialogController&) { lines.push_back("sequence ended"); });
    }
    std::string Text() const {
        std::string text;
        for (const std::string& line : lines) text += (text.empty() ? "" : ", ") + line;
        return text;
    }

    template <class E, class F>
    void Hear(E& event, F handler) {
        tokens.push_back(event.Subscribe(std::move(handler)));
    }
    std::vector<Engine::Subscription> tokens;
};

class UnlockDialogTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        Testing::StartTestSdk(data_.path());
        Testing::SetUpPlayerStorage(
            {.pocketSlots = 4, .pockets = {std::make_shared<Testing::TestBackpackItem>("collectable_wood", 3)}});
        Engine::GameObject* templateObject = Engine::GameObject::Create("DialogObject");
        templateObject->SetActive(false);
        auto* dialogTemplate = templateObject->AddComponent<OpenedWithItemsSurvivorDialogObject>();
        dialogTemplate->saveKey = "james_dialog";
        dialogTemplate->repairText = "Bring me wood";
        dialogObjectTemplate = templateObject;

        Testing::UnitBuilder<SurvivorUnit> builder("James", false);
        dialogs = builder.Add<UnlockDialogWithItemsUnitComponent>();
        dialogs->openedWithItemsSurvivorDialogObjectTemplate = templateObject;
        survivor = builder.Spawn();
        Hear(dialogs->OnDialogCreated, [this](UnlockDialogController&) { events.push_back("created"); });
        Hear(dialogs->OnDialogEnded, [this](UnlockDialogController&) { events.push_back("ended"); });

        states.unlockCharacterStateSequence = {Step(0.25f), Step(0.25f)};
        states.startDialogState = Step(0.7f);
        states.endDialogState = Step(0.6f);
        data.firstDialogDelay = 0.5f;
        data.dialogDelay = 0.5f;
    }
    void TearDown() override {
        Testing::StopTestSdk();
        PlatformTest::TearDown();
    }

    std::shared_ptr<UnlockDialogController> Start(bool isItemsGiven, const void* id = nullptr,
                                                  std::vector<Inventory::ItemData> needed = {}) {
        std::shared_ptr<UnlockDialogController> controller =
            dialogs->StartDialog(id != nullptr ? id : this, states, data, needed, isItemsGiven, "");
        if (controller) log.Follow(*controller);
        return controller;
    }
    static OpenedWithItemsSurvivorDialogObject* DialogObject(const UnlockDialogController& controller) {
        return dynamic_cast<OpenedWithItemsSurvivorDialogObject*>(controller.SurvivorDialogObject());
    }

    Testing::TempDir data_;
    Engine::Ref<Engine::GameObject> dialogObjectTemplate;
    UnlockDialogWithItemsUnitComponent* dialogs = nullptr;
    SurvivorUnit* survivor = nullptr;
    DialogsStates states;
    DialogsData data;
    ControllerLog log;
    std::vector<std::string> events;
    template <class E, class F>
    void Hear(E& event, F handler) {
        tokens.push_back(event.Subscribe(std::move(handler)));
    }
    std::vector<Engine::Subscription> tokens;
};

// The lines are shorter than the steps: start (0.7 s), end (0.6 s), start,
// end queue up and each waits its own duration; the sequence ends after the
// main character's three lines (at 3 s), and the dialog with it.
TEST_F(UnlockDialogTest, TwoLinesQueueStartEndStartEndEachForItsOwnDuration) {
    states.unlockCharacterStateSequence.clear();
    data.dialogConfigs = {Line(SpeakerType::ConnectedCharacter, "bubble_a"),
                          Line(SpeakerType::ConnectedCharacter, "bubble_b"),
                          Line(SpeakerType::MainCharacter, "bubble_me"), Line(SpeakerType::MainCharacter, "bubble_me"),
                          Line(SpeakerType::MainCharacter, "bubble_me")};
    std::shared_ptr<UnlockDialogController> controller = Start(false);
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(events, std::vector<std::string>{"created"});
    OpenedWithItemsSurvivorDialogObject* object = DialogObject(*controller);
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(object->gameObject()->activeSelf()) << "enabled";
    EXPECT_EQ(object->OpenText(), "Bring me wood");
    EXPECT_EQ(object->ConnectedUnit(), survivor);
    ASSERT_TRUE(object->TryGiveItems()) << "nothing needed";
    EXPECT_EQ(log.Text(), "items given, unlocked");

    // Lines: a at 0.5 s, its end and b at 1.0 s, b's end at 1.5 s; the steps
    // are taken at 0.5 (start), 1.2 (end), 1.8 (start), 2.5 (end).
    struct Check {
        double at;
        int queued;
    };
    double now = 0;
    for (const Check& check : {Check{0.4, 0}, Check{0.6, 0}, Check{1.1, 2}, Check{1.3, 1}, Check{1.6, 2}, Check{1.9, 1},
                               Check{2.4, 1}, Check{2.6, 0}}) {
        StepSeconds(check.at - now);
        now = check.at;
        EXPECT_EQ(controller->QueuedSteps(), check.queued) << "at " << check.at << " s";
    }
    EXPECT_EQ(log.Text(), "items given, unlocked, sequence started, says bubble_a, stops, says bubble_b, stops");
    StepSeconds(3.1 - now);
    EXPECT_EQ(log.Text(),
              "items given, unlocked, sequence started, says bubble_a, stops, says bubble_b, stops, sequence ended");
    EXPECT_EQ((std::vector<std::string>{"created", "ended"}), events);
    EXPECT_TRUE(controller->IsDisposed());
    EXPECT_TRUE(dialogs->CurrentDialogControllers().empty());
    StepFrames(1);
    EXPECT_EQ(controller->SurvivorDialogObject(), nullptr) << "the dialog object is destroyed";
    EXPECT_EQ(controller->QueuedSteps(), 0);
}

// Items given in an earlier game: the object opens as from its save before
// the controller follows it, so no unlock steps and no OnDialogUnlocked;
// the lines' events still come.
TEST_F(UnlockDialogTest, ItemsGivenInAnEarlierGamePlayNoUnlockStepsButTheLines) {
    data.dialogConfigs = {Line(SpeakerType::ConnectedCharacter, "bubble_a")};
    std::shared_ptr<UnlockDialogController> controller = Start(true);
    ASSERT_NE(controller, nullptr);
    OpenedWithItemsSurvivorDialogObject* object = DialogObject(*controller);
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(object->IsOpened());
    ASSERT_NE(object->SavedData(), nullptr);
    EXPECT_TRUE(object->SavedData()->isItemsGiven);
    EXPECT_EQ(object->SavedData()->key, "james_dialog");
    EXPECT_EQ(controller->QueuedSteps(), 0);
    EXPECT_FALSE(object->TryGiveItems()) << "already given";
    StepSeconds(0.6);
    EXPECT_EQ(log.Text(), "sequence started, says bubble_a");
    EXPECT_EQ(controller->QueuedSteps(), 0) << "the start step is playing";
    StepSeconds(0.5);
    EXPECT_EQ(log.Text(), "sequence started, says bubble_a, stops, sequence ended");
}

// The player's storage: nothing happens while it lacks the items; then
// they are taken from it and the dialog unlocks.
TEST_F(UnlockDialogTest, TheNeededItemsAreTakenFromTheStorageWhenItHoldsThem) {
    using Inventory::PlayerStorageController;
    std::shared_ptr<UnlockDialogController> controller = Start(
        false, nullptr, {Inventory::ItemData("collectable_wood", 5, Inventory::BackpackItemType::None, false, "")});
    OpenedWithItemsSurvivorDialogObject* object = DialogObject(*controller);
    ASSERT_NE(object, nullptr);
    EXPECT_FALSE(object->TryGiveItems()) << "3 of 5";
    EXPECT_EQ(log.Text(), "");
    PlayerStorageController::PocketBackpack()->TryAddItemWithoutStackableCheck(
        std::make_shared<Testing::TestBackpackItem>("collectable_wood", 2));
    EXPECT_TRUE(object->TryGiveItems());
    EXPECT_EQ(PlayerStorageController::GetAmount("collectable_wood"), 0);
    EXPECT_EQ(log.Text(), "items given, unlocked");
    EXPECT_EQ(controller->QueuedSteps(), 2) << "the unlock steps wait for the routine's next check";
    StepFrames(1);
    EXPECT_EQ(controller->QueuedSteps(), 1);
    EXPECT_TRUE(object->SavedData()->isItemsGiven);
}

// The survivor's death, a removal by id and the component's destruction end
// the dialogs without OnDialogEnded; the dialog objects go, the steps stop.
TEST_F(UnlockDialogTest, DeathRemovalAndDestructionEndTheDialogsWithoutOnDialogEnded) {
    data.dialogConfigs = {Line(SpeakerType::ConnectedCharacter, "bubble_a")};
    int first = 0, second = 0;
    std::shared_ptr<UnlockDialogController> a = Start(false, &first);
    std::shared_ptr<UnlockDialogController> b = Start(false, &second);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(Start(false, &first), nullptr) << "one running dialog per id";
    EXPECT_EQ(CountLogsContaining("still runs on James"), 1);
    ASSERT_EQ(dialogs->CurrentDialogControllers().size(), 2u);
    DialogObject(*a)->TryGiveItems();
    DialogObject(*b)->TryGiveItems();

    dialogs->RemoveDialogController(&first);
    EXPECT_TRUE(a->IsDisposed());
    EXPECT_FALSE(b->IsDisposed());
    dialogs->RemoveDialogController(&first);  // no longer there: nothing
    EXPECT_EQ(dialogs->CurrentDialogControllers().size(), 1u);

    survivor->Kill("zombie", nullptr, Units::DamageableInfo());
    EXPECT_TRUE(b->IsDisposed());
    EXPECT_TRUE(dialogs->CurrentDialogControllers().empty());
    StepSeconds(2.0);
    EXPECT_EQ(a->SurvivorDialogObject(), nullptr);
    EXPECT_EQ(b->SurvivorDialogObject(), nullptr);
    EXPECT_EQ((std::vector<std::string>{"created", "created"}), events) << "no OnDialogEnded";
    EXPECT_EQ(log.Text(), "items given, unlocked, items given, unlocked") << "no line after the end";

    // A dialog running when the component goes ends with it.
    std::shared_ptr<UnlockDialogController> c = Start(false, &first);
    ASSERT_NE(c, nullptr);
    Engine::DestroyImmediate(dialogs);
    EXPECT_TRUE(c->IsDisposed());
    StepSeconds(1.0);
}

// The loop sound may play only while the survivor lives, the dialog object
// is active and not opened yet; the unlock stops it.
TEST_F(UnlockDialogTest, TheLoopSoundPlaysOnlyForALivingSurvivorAtAnActiveLockedDialog) {
    Engine::GameObject* soundObject = Engine::GameObject::Create("Loop");
    soundObject->transform()->SetParent(dialogObjectTemplate->transform(), false);
    auto* sound = soundObject->AddComponent<Units::PlayerEntranceLoopSoundController>();
    dialogObjectTemplate->GetComponent<OpenedWithItemsSurvivorDialogObject>()->beforeUnlockLoopSoundController = sound;

    struct Case {
        const char* name;
        bool dead;
        bool itemsGiven;
        bool canPlay;
    };
    int id = 0;
    for (const Case& c : {Case{"locked", false, false, true}, Case{"opened from the save", false, true, false},
                          Case{"dead survivor", true, false, false}}) {
        SCOPED_TRACE(c.name);
        survivor->IsAlive = !c.dead;
        std::shared_ptr<UnlockDialogController> controller = Start(c.itemsGiven, &id);
        ASSERT_NE(controller, nullptr);
        Units::PlayerEntranceLoopSoundController* loop = DialogObject(*controller)->BeforeUnlockLoopSoundController();
        ASSERT_NE(loop, nullptr);
        ASSERT_NE(loop, sound) << "the copy's own";
        EXPECT_EQ(loop->CanPlay(), c.canPlay);
        if (c.canPlay) {
            DialogObject(*controller)->TryGiveItems();
            EXPECT_FALSE(loop->CanPlay()) << "stopped by the unlock";
        }
        dialogs->RemoveDialogController(&id);
        EXPECT_FALSE(loop->CanPlay()) << "stopped at the end";
    }
    survivor->IsAlive = true;

    // An inactive dialog object: its parent is off.
    Engine::GameObject* parent = Engine::GameObject::Create("Parent");
    parent->SetActive(false);
    dialogs->openedWithItemsDialogObjectParent = parent->transform();
    std::shared_ptr<UnlockDialogController> controller = Start(false, &id);
    ASSERT_NE(controller, nullptr);
    EXPECT_FALSE(DialogObject(*controller)->BeforeUnlockLoopSoundController()->CanPlay());
}

// A step whose state the survivor's animator lacks plays nothing, is
// reported once, and still holds the queue for its duration.
TEST_F(UnlockDialogTest, AStepOfAStateTheAnimatorLacksKeepsItsDurationWithOneReport) {
    Engine::Resources::SetContentRoot(Testing::ContentDir());
    Engine::GameObject* zombieTemplate = Engine::Resources::LoadTemplate("units/Zombie");
    ASSERT_NE(zombieTemplate, nullptr);
    auto* zombie = Engine::Instantiate(zombieTemplate)->GetComponentInChildren<Units::Enemy>();
    auto* zombieDialogs = zombie->gameObject()->AddComponent<UnlockDialogWithItemsUnitComponent>();
    zombieDialogs->openedWithItemsSurvivorDialogObjectTemplate = dialogObjectTemplate;
    zombie->unitComponents.emplace_back(zombieDialogs);
    zombie->InitializeRuntimeComponents();
    zombie->Initialize(nullptr);
    zombie->UnitSpawned(true);
    states.unlockCharacterStateSequence = {Step(0.5f, Units::AnimationType::Attacking), Step(0.5f)};
    std::shared_ptr<UnlockDialogController> controller =
        zombieDialogs->StartDialog(this, states, data, {}, false, "Open");
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(DialogObject(*controller)->OpenText(), "Open");
    ClearLogs();
    DialogObject(*controller)->TryGiveItems();
    StepSeconds(0.25);
    EXPECT_EQ(CountLogsContaining("Attacking"), 1);
    EXPECT_EQ(controller->QueuedSteps(), 1) << "the step without a state still lasts";
    StepSeconds(0.35);
    EXPECT_EQ(controller->QueuedSteps(), 0);
    EXPECT_EQ(CountLogsContaining("Attacking"), 1);
}

}  // namespace
