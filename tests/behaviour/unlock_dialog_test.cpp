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
#include "combat/physics/collision_checker.hpp"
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
#include "platform/physics/collider.hpp"
#include "platform/resources/resources.hpp"
#include "units/enemy.hpp"
#include "units/main_character.hpp"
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
                                                  std::vector<Inventory::ItemData> needed = {Wood(1)}) {
        std::shared_ptr<UnlockDialogController> controller =
            dialogs->StartDialog(id != nullptr ? id : this, states, data, needed, isItemsGiven, "");
        if (controller) log.Follow(*controller);
        return controller;
    }
    static Inventory::ItemData Wood(int amount) {
        return Inventory::ItemData("collectable_wood", amount, Inventory::BackpackItemType::None, false, "");
    }
    // The repair's completion as the fixable object runs it once the player
    // finished the interaction in its fix zone (the fixable objects' tests
    // cover the zones and the taking of the items).
    static bool Repair(OpenedWithItemsSurvivorDialogObject* object) {
        if (object == nullptr || object->IsItemsGiven()) return false;
        object->SetIsItemsGiven(true);
        object->CheckOnFix(false);
        return true;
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

// No bubble service runs here, so every line counts as done as soon as it
// is taken: after the first delay the lines follow one another at once,
// the sequence ends with the last line, and the dialog with it; the
// object switches itself off.
TEST_F(UnlockDialogTest, LinesWithoutABubbleCountAsDoneAndTheDialogEndsAfterTheFirstDelay) {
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
    EXPECT_FALSE(object->isNeedOverrideRepairText) << "no open text given";
    EXPECT_FALSE(object->IsOpened());
    EXPECT_EQ(object->ConnectedUnit(), survivor);
    ASSERT_TRUE(Repair(object));
    EXPECT_EQ(log.Text(), "items given, unlocked, sequence started");
    EXPECT_TRUE(object->IsOpened());

    StepSeconds(0.4);
    EXPECT_EQ(log.Text(), "items given, unlocked, sequence started") << "the first delay";
    StepSeconds(0.2);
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
    EXPECT_FALSE(Repair(object)) << "already given";
    StepSeconds(0.4);
    EXPECT_EQ(log.Text(), "") << "the sequence started during the restore, before the controller followed";
    StepSeconds(0.2);
    // The last line ends the sequence before its SpeakingEnded, and the
    // controller stops following at the sequence's end.
    EXPECT_EQ(log.Text(), "says bubble_a, sequence ended");
}

// The needed items are the fixable object's, counted in every storage the
// player can use; the dialog stays locked until they are given, then it
// unlocks and the record says so.
TEST_F(UnlockDialogTest, TheNeededItemsAreTheFixableObjectsAndUnlockWhenGiven) {
    std::shared_ptr<UnlockDialogController> controller = Start(false, nullptr, {Wood(5)});
    OpenedWithItemsSurvivorDialogObject* object = DialogObject(*controller);
    ASSERT_NE(object, nullptr);
    ASSERT_EQ(object->NeededItems().size(), 1u);
    EXPECT_EQ(object->NeededItems()[0].itemAmount, 5);
    EXPECT_EQ(object->StorageTypeToCheckItems(), Inventory::PlayerStorageController::AllAvailableStorage());
    EXPECT_FALSE(object->IsOpened());
    EXPECT_EQ(log.Text(), "");
    EXPECT_TRUE(Repair(object));
    EXPECT_EQ(log.Text(), "items given, unlocked, sequence started");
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
    Repair(DialogObject(*a));
    Repair(DialogObject(*b));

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
    EXPECT_EQ(log.Text(), "items given, unlocked, sequence started, items given, unlocked, sequence started")
        << "no line after the end";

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
            Repair(DialogObject(*controller));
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
        zombieDialogs->StartDialog(this, states, data, {Wood(1)}, false, "Open");
    ASSERT_NE(controller, nullptr);
    EXPECT_TRUE(DialogObject(*controller)->isNeedOverrideRepairText);
    EXPECT_EQ(DialogObject(*controller)->overriddenRepairText, "Open");
    ClearLogs();
    Repair(DialogObject(*controller));
    StepSeconds(0.25);
    EXPECT_EQ(CountLogsContaining("Attacking"), 1);
    EXPECT_EQ(controller->QueuedSteps(), 1) << "the step without a state still lasts";
    StepSeconds(0.35);
    EXPECT_EQ(controller->QueuedSteps(), 0);
    EXPECT_EQ(CountLogsContaining("Attacking"), 1);
}

}  // namespace

namespace {

// The survivor given its items plays its lines one by one while the player
// stands in the open zone: a line that finished waits while the player is
// outside, the rest follow when the player comes back, and after the last
// line the object switches its zone and itself off.
TEST_F(UnlockDialogTest, TheLinesPlayOneByOneWhileThePlayerStandsInTheOpenZone) {
    Engine::GameObject* zoneObject = Engine::GameObject::Create("OpenZone");
    zoneObject->transform()->SetParent(dialogObjectTemplate->transform(), false);
    auto* zone = zoneObject->AddComponent<CollisionChecker>();
    zone->colliders.emplace_back(zoneObject->AddComponent<Engine::SphereCollider>());
    dialogObjectTemplate->GetComponent<OpenedWithItemsSurvivorDialogObject>()->openCollider = zone;
    Testing::UnitBuilder<Units::MainCharacter> hero("Hero", false);
    Units::MainCharacter* player = hero.Spawn();
    auto* body = player->gameObject()->AddComponent<Engine::SphereCollider>();

    data.dialogConfigs = {Line(SpeakerType::ConnectedCharacter, "bubble_a"),
                          Line(SpeakerType::ConnectedCharacter, "bubble_b")};
    std::shared_ptr<UnlockDialogController> controller = Start(false);
    OpenedWithItemsSurvivorDialogObject* object = DialogObject(*controller);
    ASSERT_NE(object, nullptr);
    CollisionChecker* open = object->openCollider.Get();
    ASSERT_NE(open, nullptr);
    ASSERT_NE(open, zone) << "the copy's own";
    ASSERT_TRUE(Repair(object));
    open->OnTriggerExitEvent.Raise(body);
    EXPECT_FALSE(object->CanShowBubbles());
    StepSeconds(0.6);
    EXPECT_EQ(log.Text(), "items given, unlocked, sequence started, says bubble_a, stops")
        << "the first line finishes, the next waits for the player";
    EXPECT_EQ(object->CurrentBubbleIndex(), 1);
    StepSeconds(1.0);
    EXPECT_EQ(log.Text(), "items given, unlocked, sequence started, says bubble_a, stops");
    open->OnTriggerEnterEvent.Raise(body);
    StepFrames(2);
    EXPECT_EQ(log.Text(),
              "items given, unlocked, sequence started, says bubble_a, stops, says bubble_b, sequence ended");
    EXPECT_TRUE(controller->IsDisposed());
}

}  // namespace
