// The player's stand-still interaction: the queue of TrySetup, the start
// once standing and facing, completion in time (stepped at 1/64 s), the
// cancels (moving, an inactive point), units in target in both modes, the
// facing test, rewarded ads (watched, closed early, the trigger left
// meanwhile), an ad closing over a destroyed interactable completing
// nothing, and StopAll during an ad leaving no pending ad behind it.
#include <gtest/gtest.h>

#include <boost/describe/class.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <vector>

#include "behaviour/interaction/character_interaction_component.hpp"
#include "behaviour/model/i_interactable.hpp"
#include "behaviour/model/interacted_object_data.hpp"
#include "behaviour/unit_ui/pick_progress.hpp"
#include "core/model/common_objects_data.hpp"
#include "fixtures/platform_test.hpp"
#include "fixtures/remote_config.hpp"
#include "fixtures/temp_dir.hpp"
#include "fixtures/test_sdk.hpp"
#include "fixtures/ui_objects.hpp"
#include "level_objects/looting/looting_object.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/physics/collider.hpp"
#include "platform/resources/content_registration.hpp"
#include "platform/sdk/nuvokit.hpp"
#include "platform/ui/image.hpp"
#include "units/main_character.hpp"
#include "units/unit_test_support.hpp"
#include "world_map/linked_ui/world_position_linked_ui_elements.hpp"

// An object to interact with: its data is the test's to change.
class TestInteractable : public Engine::Behaviour, public ::Behaviour::IInteractable {
public:
    ::Behaviour::InteractedObjectData* InteractedObjectData() override { return hasData ? &data : nullptr; }
    ::Behaviour::InteractionType InteractionType() const override { return ::Behaviour::InteractionType::Looting; }
    const Core::PlayAnimationInfo& PlayAnimationInfo() const override { return animation; }
    const FYRNCommon::SoundManager::SoundKey& InteractLoopSoundKey() const override { return loopKey; }

    ::Behaviour::InteractedObjectData data;
    // When false, InteractedObjectData() returns null while the component itself stays alive. This
    // lets a test tell an object without data from one that is destroyed or switched off.
    bool hasData = true;
    Core::PlayAnimationInfo animation;
    FYRNCommon::SoundManager::SoundKey loopKey;

    // The lists are empty, so Boost.Describe reports no bases and no members of this class. A
    // field added above stays invisible to code that walks the description unless it is listed
    // here.
    BOOST_DESCRIBE_CLASS(TestInteractable, (), (), (), ())
};

namespace {

using ::Behaviour::CharacterInteractionComponent;
using ::Behaviour::InteractionComponentSequenceInfo;

// 1/64 is a power of two, so a float holds it exactly and sums of frames do not round: 16 frames
// give exactly 0.25. With 1/60 the checks that sit right on the pick time would depend on
// rounding.
constexpr float kFrame = 1.0f / 64.0f;

// The fixture has one player with the component under test and one enemy that starts out as
// nobody's target. Requests made by Request() append to log from their callbacks, so a test steps
// frames and then compares the joined text, which checks both which callbacks ran and in what
// order.
class CharacterInteractionTest : public Testing::PlatformTest {
protected:
    // The platform comes up before the SDK, and TestInteractable is registered before a test can
    // add one to an object. The player is spawned last, when the linked UI and the progress
    // template it needs are in place.
    void SetUp() override {
        PlatformTest::SetUp();
        Testing::StartTestSdk(data_.path());
        Engine::RegisterComponent<TestInteractable>("Testing.TestInteractable");
        // The world-linked UI the progress views go to.
        Engine::GameObject* canvasObject = Testing::CreateUiObject("Canvas");
        Engine::GameObject* managerObject = Testing::CreateUiObject("Linked", canvasObject->transform());
        // The object is off while the manager is added, so that canvasRectTransform is already set
        // when the object becomes active. Keep the assignment between the two SetActive calls.
        managerObject->SetActive(false);
        auto* manager = managerObject->AddComponent<WorldMap::WorldPositionLinkedUiElements>();
        manager->canvasRectTransform = Testing::RectOf(canvasObject);
        managerObject->SetActive(true);

        Engine::GameObject* viewObject = Testing::CreateUiObject("PickProgress");
        viewTemplate = viewObject->AddComponent<Behaviour::PickProgress>();
        viewTemplate->progressImage =
            Testing::CreateUiObject("Fill", viewObject->transform())->AddComponent<Engine::UI::Image>();
        // The template itself stays switched off. The tests look at the view through
        // interaction->Progress(), not through this object.
        viewObject->SetActive(false);

        Testing::UnitBuilder<Units::MainCharacter> builder("Player", false);
        // The component is added through the builder and gets its template before Spawn(), so the
        // spawned player already carries a complete component.
        interaction = builder.Add<CharacterInteractionComponent>();
        interaction->progressViewTemplate = viewTemplate;
        player = builder.Spawn();
        enemy = Testing::UnitBuilder<Testing::PlainUnit>("Enemy", false).Spawn();
        // The player at the origin facing +z.
        player->transform()->SetPosition(glm::vec3(0.0f));
        Stand();
    }
    // This undoes SetUp in reverse: the SDK stops while the platform it was started on still
    // exists.
    void TearDown() override {
        Testing::StopTestSdk();
        PlatformTest::TearDown();
    }

    // Each call creates a new object, even under a name already used, so the loops below get a
    // fresh target per case. The default position is one unit along +z, straight in front of the
    // player. The data is replaced as a whole here, so a test changes single fields only after
    // this call.
    TestInteractable* Interactable(const char* name, float pickTime = 1.0f, glm::vec3 at = glm::vec3(0, 0, 1)) {
        Engine::GameObject* object = Engine::GameObject::Create(name);
        object->transform()->SetPosition(at);
        auto* made = object->AddComponent<TestInteractable>();
        made->data =
            ::Behaviour::InteractedObjectData(object->transform(), nullptr, Engine::Color(), pickTime, nullptr);
        return made;
    }
    // The callbacks capture a copy of the name, not the target, so they can still log after the
    // interactable is destroyed. Only the completion callback's flag separates "completed" from
    // "cancelled"; a request dropped from the queue leaves no line of either kind.
    InteractionComponentSequenceInfo Request(TestInteractable* target, bool unitsNear = false) {
        const std::string name = target->gameObject()->name();
        return InteractionComponentSequenceInfo(
            target,
            [this, name](Units::BaseObject*, bool completed) {
                log.push_back(name + (completed ? " completed" : " cancelled"));
            },
            [this, name](Units::BaseObject*) { log.push_back(name + " started"); }, nullptr, unitsNear,
            [this](float fraction) { lastProgress = fraction; });
    }
    // A zero direction is what counts as standing. The direction holds until it is set again, so a
    // test that called Move() must call Stand() before it expects another start.
    void Stand() { player->SetTargetMoveDirection(glm::vec3(0.0f)); }
    void Move() { player->SetTargetMoveDirection(glm::vec3(1.0f, 0.0f, 0.0f)); }
    // Passing null clears the target. The component reacts within this call, without a frame being
    // stepped, as the reset check in the units-in-target test shows.
    void EnemyNear(bool near) { player->SetNearestUnit(near ? enemy : nullptr, false); }
    // Entries are joined with "; " and an empty log gives "", so two callbacks read "a started; a
    // completed".
    std::string Log() const {
        std::string text;
        for (const std::string& line : log) text += (text.empty() ? "" : "; ") + line;
        return text;
    }

    // The SDK is given this directory's path. As a member it is destroyed after TearDown, and so
    // outlives the SDK that uses it.
    Testing::TempDir data_;
    Behaviour::PickProgress* viewTemplate = nullptr;
    CharacterInteractionComponent* interaction = nullptr;
    Units::MainCharacter* player = nullptr;
    Testing::PlainUnit* enemy = nullptr;
    std::vector<std::string> log;
    // Fractions reported by the component start at 0, so -1 means that no progress callback has
    // run yet.
    float lastProgress = -1;
};

// The rows run in order on one component and build on each other: a becomes active with the first
// row, b is queued by the fourth and c by the last. Moving a row changes the expected results of
// those after it.
TEST_F(CharacterInteractionTest, TrySetupRunsOneAndQueuesEachOtherIdOnce) {
    TestInteractable* a = Interactable("a");
    TestInteractable* b = Interactable("b");
    TestInteractable* c = Interactable("c");
    struct Call {
        TestInteractable* target;
        TestInteractable* id;  // none: the interactable
        bool addToSequence;
        bool result;
        int queued;  // after the call
    };
    const Call calls[] = {
        {a, nullptr, true, true, 0},    // idle: a starts
        {a, nullptr, true, false, 0},   // the active one is never queued
        {b, nullptr, false, false, 0},  // not to be queued
        {b, nullptr, true, false, 1},   // queued
        {b, nullptr, true, false, 1},   // once
        {c, b, true, false, 1},         // another object with b's id is the same interaction
        {c, a, true, false, 1},         // so is one with the active id
        {c, nullptr, true, false, 2},
    };
    for (const Call& call : calls) {
        InteractionComponentSequenceInfo request = Request(call.target);
        // TestInteractable has two bases, so its IInteractable part may lie at another address
        // than the object. The cast makes the id point to that part, which is the form that
        // matches the ids of ordinary requests: c with b's id counts as b.
        if (call.id != nullptr) request.interactableId = static_cast<::Behaviour::IInteractable*>(call.id);
        EXPECT_EQ(interaction->TrySetup(request, call.addToSequence), call.result);
        EXPECT_EQ(interaction->QueuedCount(), call.queued);
    }
    EXPECT_EQ(interaction->ActiveInteractable(), a);

    // Leaving a queued object's trigger drops it without a callback; the
    // active one ends, and the next queued one is set up at once.
    interaction->Stop(b);
    // The queue held b and c. Removing b leaves c, which is then taken out when a stops, so the
    // count goes 2, 1, 0.
    EXPECT_EQ(interaction->QueuedCount(), 1);
    EXPECT_EQ(Log(), "");
    interaction->Stop(a);
    // No frame has been stepped, so a never reported a start, yet its end is still reported. Code
    // that handles a cancel must not assume that the start callback came first.
    EXPECT_EQ(Log(), "a cancelled");
    EXPECT_EQ(interaction->ActiveInteractable(), c);
    EXPECT_EQ(interaction->QueuedCount(), 0);
    EXPECT_FALSE(interaction->WasCharacterStanding()) << "it waits for the player to stand";
}

// Counted in frames with a pick time of 16/64 s: frame 1 starts it, frames 2 to 17 bring the time
// to exactly 0.25, frame 18 brings it to 17/64 and so past the limit, and frame 19 sees that and
// completes. Comparing with "not less than", or checking after adding the time, would shift the
// end by a frame and fail here.
TEST_F(CharacterInteractionTest, ItCompletesInTheUpdateAfterTheTimeFirstExceedsThePickTime) {
    TestInteractable* a = Interactable("a", 0.25f);
    ASSERT_TRUE(interaction->TrySetup(Request(a), true));
    StepFrames(1, kFrame);
    EXPECT_EQ(Log(), "a started") << "standing and facing: started, no time counted yet";
    ASSERT_NE(interaction->Progress(), nullptr);
    EXPECT_EQ(a->data.rotationTarget.Get(), a->transform()) << "the UI point is the point to face";
    // The weapon pick-up flag and the rotation target are changed for the length of the
    // interaction, and the end of this test checks that both are put back. Leaving either behind
    // would affect the player after the interaction is over.
    EXPECT_FALSE(player->CanPickWeapon);
    EXPECT_EQ(player->RotationTargetObject(), a->transform());
    // 16 frames make exactly 0.25 s, which is not more than the pick time.
    StepFrames(16, kFrame);
    EXPECT_FLOAT_EQ(interaction->CurrentPickTime(), 0.25f);
    EXPECT_FLOAT_EQ(lastProgress, 1.0f);
    EXPECT_FLOAT_EQ(interaction->Progress()->Progress(), 1.0f);
    StepFrames(1, kFrame);
    EXPECT_EQ(Log(), "a started") << "exceeded in this update";
    StepFrames(1, kFrame);
    EXPECT_EQ(Log(), "a started; a completed");
    EXPECT_FALSE(interaction->HasInteraction());
    EXPECT_TRUE(player->CanPickWeapon);
    EXPECT_EQ(player->RotationTargetObject(), nullptr);
    EXPECT_EQ(interaction->Progress(), nullptr);
}

// The pick time of 5 s is far longer than the four frames stepped per case, so an interaction
// cannot complete and a second log entry can only come from a cancel.
TEST_F(CharacterInteractionTest, MovingBreaksOffOnlyWhenTheDataSaysSoAndAnInactivePointAlways) {
    struct Case {
        const char* what;
        bool interruptOnMove;
        bool move;
        bool deactivate;
        const char* log;
    };
    const Case cases[] = {
        {"moving with interruptOnMove", true, true, false, "x started; x cancelled"},
        {"moving without it", false, true, false, "x started"},
        {"the point switched off", false, false, true, "x started; x cancelled"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case's StopAll() may have logged a cancel of its own after the check;
        // clearing here keeps it out of this case. Standing is restored as well, because a
        // direction set by Move() carries over.
        log.clear();
        Stand();
        TestInteractable* x = Interactable("x", 5.0f);
        x->data.interruptOnMove = c.interruptOnMove;
        ASSERT_TRUE(interaction->TrySetup(Request(x), true));
        StepFrames(2, kFrame);
        if (c.move) Move();
        // interruptOnMove is false and the player stands in this case, so the cancel can come only
        // from the point being inactive.
        if (c.deactivate) x->gameObject()->SetActive(false);
        StepFrames(2, kFrame);
        EXPECT_EQ(Log(), c.log);
        // The case without interruptOnMove leaves its interaction running. It has to be stopped
        // here, or the next TrySetup would be refused.
        interaction->StopAll();
    }
}

// Outside the stop-on-enemy mode, a unit in target throws away the time gathered so far but keeps
// the interaction active. Once the unit is gone it starts again from zero, so the start callback
// can run more than once for one request.
TEST_F(CharacterInteractionTest, UnitsInTargetResetAndPauseItWithoutTheStopOnEnemyMode) {
    ASSERT_FALSE(interaction->IsStopOnEnemyMode());
    TestInteractable* a = Interactable("a", 1.0f);
    ASSERT_TRUE(interaction->TrySetup(Request(a), true));
    StepFrames(10, kFrame);
    EXPECT_GT(interaction->CurrentPickTime(), 0.0f);
    EnemyNear(true);
    // Ten frames were one to start and nine counted, so 9/64 s is lost here. No frame lies between
    // EnemyNear and this check: the reset happens in the call itself.
    EXPECT_FLOAT_EQ(interaction->CurrentPickTime(), 0.0f) << "reset";
    EXPECT_FALSE(interaction->WasCharacterStanding());
    StepFrames(10, kFrame);
    EXPECT_FLOAT_EQ(interaction->CurrentPickTime(), 0.0f) << "paused while a unit is in target";
    EnemyNear(false);
    StepFrames(1, kFrame);
    EXPECT_TRUE(interaction->WasCharacterStanding()) << "starts over once standing";
    EXPECT_EQ(Log(), "a started; a started");
    // The restart took the frame before this. Another 64 frames reach 1 s, the next exceeds it and
    // one more completes, which makes 66; 1.1 s is about 70 frames and leaves a little room.
    StepSeconds(1.1, kFrame);
    EXPECT_EQ(Log(), "a started; a started; a completed");

    // A request that allows units near goes on.
    log.clear();
    TestInteractable* b = Interactable("b", 0.25f);
    ASSERT_TRUE(interaction->TrySetup(Request(b, true), true));
    // The unit is near before the first frame, so the request has to both start and run to its end
    // with a unit in target. It needs 19 frames for 0.25 s, and 0.5 s gives 32.
    EnemyNear(true);
    StepSeconds(0.5, kFrame);
    EXPECT_EQ(Log(), "b started; b completed");
}

// In this mode an interaction under way survives a unit in target as long as the player stands.
// Moving with the unit there ends it together with the whole queue, instead of passing on to the
// next request.
TEST_F(CharacterInteractionTest, TheStopOnEnemyModeGoesOnWhileStandingAndStopsAllOnAMove) {
    Testing::ChangeRemoteConfig([](NuvoKit::NuvoKitGameConfig& config) {
        config.player_difficulty_info = R"({"shouldStopInteractOnNearEnemyAndMoving":true})";
    });
    // The player is initialised after the config change, and the mode is asserted before anything
    // below relies on it.
    player->Initialize(nullptr);
    ASSERT_TRUE(interaction->IsStopOnEnemyMode());
    TestInteractable* a = Interactable("a", 1.0f);
    TestInteractable* b = Interactable("b", 1.0f);
    ASSERT_TRUE(interaction->TrySetup(Request(a), true));
    interaction->TrySetup(Request(b), true);
    StepFrames(5, kFrame);
    EXPECT_FALSE(player->CanAttack) << "no attacks during the interaction";
    EnemyNear(true);
    StepFrames(5, kFrame);
    // Ten frames have been stepped, one for the start and nine counted, so the value is 9/64 =
    // 0.140625. Had the enemy reset the time, as it does without the mode, it would be lower.
    EXPECT_FLOAT_EQ(interaction->CurrentPickTime(), 9 * kFrame) << "progressed: it goes on while standing";
    Move();
    StepFrames(1, kFrame);
    // b has no entry here: a queued request is discarded silently, and only the active one gets
    // its cancel callback.
    EXPECT_EQ(Log(), "a started; a cancelled");
    EXPECT_FALSE(interaction->HasInteraction()) << "the queued one went too";
    EXPECT_EQ(interaction->QueuedCount(), 0);
    EXPECT_TRUE(player->CanAttack);

    // An interaction that has not progressed waits while a unit is in target.
    Stand();
    log.clear();
    // The enemy set above is still the target. With no time gathered yet, b is accepted as the
    // active interaction but does not start, so going on near an enemy depends on progress made
    // before.
    ASSERT_TRUE(interaction->TrySetup(Request(b), true));
    StepFrames(5, kFrame);
    EXPECT_FALSE(interaction->WasCharacterStanding());
}

// With the switch on, a target too far behind the player keeps the interaction from starting,
// although TrySetup still accepts it. The cases place the limit between 90 degrees, which passes,
// and (-1, 0, -2), which is about 153 degrees from +z and does not. A target at the player's own
// position gives no direction to compare and must still start.
TEST_F(CharacterInteractionTest, TheFacingTestCountsOnlyWithTheRemoteSwitchOn) {
    struct Case {
        const char* what;
        int remoteSwitch;
        glm::vec3 at;
        bool starts;
    };
    const Case cases[] = {
        {"switch off, behind", 0, glm::vec3(0, 0, -2), true},
        {"switch on, in front", 1, glm::vec3(0, 0, 2), true},
        {"switch on, 90 degrees off", 1, glm::vec3(2, 0, 0), true},
        {"switch on, behind", 1, glm::vec3(-1, 0, -2), false},
        {"switch on, on the player", 1, glm::vec3(0, 0, 0), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Testing::ChangeRemoteConfig(
            [&](NuvoKit::NuvoKitGameConfig& config) { config.is_interact_in_attack_zone_enabled = c.remoteSwitch; });
        // The quaternion takes w first, so this is no rotation: the player faces +z. It is set for
        // each case because an interaction makes its target the player's rotation target and may
        // have turned the player.
        player->transform()->SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        TestInteractable* x = Interactable("x", 5.0f, c.at);
        ASSERT_TRUE(interaction->TrySetup(Request(x), true));
        StepFrames(2, kFrame);
        EXPECT_EQ(interaction->WasCharacterStanding(), c.starts);
        // Also needed after the case that did not start: its request is still the active one and
        // would make the next TrySetup return false.
        interaction->StopAll();
    }
}

// For an ad interaction, passing the pick time opens the ad and does not complete anything. The
// end is reported when the ad closes, and its reward result becomes the completed flag.
TEST_F(CharacterInteractionTest, AnAdInteractionCompletesWithTheAdsResult) {
    struct Case {
        const char* what;
        bool watched;
        const char* log;
    };
    const Case cases[] = {
        {"watched", true, "a started; a completed"},
        {"closed early", false, "a started; a cancelled"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        NuvoKit::NuvoKitSdk::Settings().rewardedResult = c.watched;
        // The ad must still be open when the checks after the first 1.6 s run, and closed 0.6 s
        // later. It opens shortly before the end of the first stretch, so 0.5 s fits both.
        NuvoKit::NuvoKitSdk::Settings().adCloseSeconds = 0.5f;
        TestInteractable* a = Interactable("a", 5.0f);
        a->data.SetAdsInteractionData(true, "ad_rewarded_loot");
        ASSERT_TRUE(interaction->TrySetup(Request(a), true));
        ASSERT_NE(interaction->ActiveData(), nullptr);
        EXPECT_TRUE(interaction->ActiveData()->IsInteractedByAds);
        EXPECT_EQ(interaction->ActiveData()->AdsPlacement, "ad_rewarded_loot");
        // The ad settings' time (1.5 s in content) replaces the object's.
        EXPECT_FLOAT_EQ(interaction->PickTime(), 1.5f);
        // The object's own 5 s would be far from over after 1.6 s, so the ad showing here also
        // proves that the 1.5 s from the settings is the time in force.
        StepSeconds(1.6, kFrame);
        ASSERT_TRUE(interaction->IsAdsShowing());
        interaction->Stop(a);
        EXPECT_TRUE(interaction->HasInteraction()) << "leaving the trigger during the ad changes nothing";
        StepSeconds(0.6, kFrame);
        EXPECT_EQ(Log(), c.log);
        EXPECT_FALSE(interaction->HasInteraction());
        Engine::DestroyImmediate(a->gameObject());
    }
}

// The ad outlives the interactable it was opened for. When it closes, the component must notice
// that its target is gone, skip the callback and still move on to the queue.
TEST_F(CharacterInteractionTest, AnAdClosingOverADestroyedInteractableCompletesNothing) {
    NuvoKit::NuvoKitSdk::Settings().adCloseSeconds = 0.5f;
    TestInteractable* a = Interactable("a", 5.0f);
    TestInteractable* next = Interactable("next", 5.0f);
    a->data.SetAdsInteractionData(true, "ad_rewarded_loot");
    bool called = false;
    // The request is built by hand because its callback has to touch the interactable itself; the
    // callbacks from Request() hold just a name and would hide such a use.
    InteractionComponentSequenceInfo request(
        a,
        [&called, a](Units::BaseObject*, bool) {
            called = true;
            (void)a->data;  // a use of a freed interactable, for the sanitizers
        },
        nullptr);
    ASSERT_TRUE(interaction->TrySetup(request, true));
    interaction->TrySetup(Request(next), true);
    StepSeconds(1.6, kFrame);
    ASSERT_TRUE(interaction->IsAdsShowing());
    Engine::DestroyImmediate(a->gameObject());
    StepSeconds(0.6, kFrame);
    // The callback ignores its flag, so this rules out a cancel as well as a completion.
    EXPECT_FALSE(called);
    EXPECT_FALSE(interaction->IsAdsShowing());
    EXPECT_EQ(interaction->ActiveInteractable(), next) << "the queue goes on";
}

TEST_F(CharacterInteractionTest, StopAllDuringAnAdLeavesNoAdToFinishALaterInteraction) {
    NuvoKit::NuvoKitSdk::Settings().adCloseSeconds = 0.5f;
    TestInteractable* a = Interactable("a", 5.0f);
    a->data.SetAdsInteractionData(true, "ad_rewarded_loot");
    ASSERT_TRUE(interaction->TrySetup(Request(a), true));
    StepSeconds(1.6, kFrame);
    ASSERT_TRUE(interaction->IsAdsShowing());
    interaction->StopAll();  // the player died
    // The cancel is reported by StopAll() itself, with the ad still due to close later.
    EXPECT_EQ(Log(), "a started; a cancelled");
    EXPECT_FALSE(interaction->IsAdsShowing());

    TestInteractable* b = Interactable("b", 5.0f);
    ASSERT_TRUE(interaction->TrySetup(Request(b), true));
    // This covers the moment the first ad would have closed. b has gathered about 0.6 of its 5 s
    // by then, so a completion in the log could only have come from that ad.
    StepSeconds(0.6, kFrame);
    EXPECT_EQ(Log(), "a started; a cancelled; b started") << "the old ad's close finished nothing";
    EXPECT_TRUE(interaction->HasInteraction());
}

// TrySetup accepts the request and the missing data matters only in the updates. Two rounds of
// five updates on the same object must give a single warning between them.
TEST_F(CharacterInteractionTest, AnInteractableWithoutDataNeverStartsAndWarnsOnce) {
    TestInteractable* a = Interactable("a");
    a->hasData = false;
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(interaction->TrySetup(Request(a), true));
        StepFrames(5, kFrame);
        EXPECT_FALSE(interaction->WasCharacterStanding());
        // This frees the active place, without which the second round's TrySetup would return
        // false.
        interaction->Stop(a);
    }
    EXPECT_EQ(CountLogsContaining("without data"), 1);
}

TEST_F(CharacterInteractionTest, TheKillOfThePlayerStopsEverything) {
    TestInteractable* a = Interactable("a");
    TestInteractable* b = Interactable("b");
    interaction->TrySetup(Request(a), true);
    interaction->TrySetup(Request(b), true);
    StepFrames(2, kFrame);
    player->Kill("k", nullptr, Units::DamageableInfo());
    // The kill cancels within the call, with no frame stepped after it. b was only queued, so it
    // goes without an entry.
    EXPECT_EQ(Log(), "a started; a cancelled");
    EXPECT_FALSE(interaction->HasInteraction());
    EXPECT_EQ(interaction->QueuedCount(), 0);
}

// A crate the player stands at: entering its trigger starts the looting
// interaction, which opens it once complete; a crate destroyed while its
// interaction runs (the level left) withdraws it and is never called.
TEST_F(CharacterInteractionTest, ACrateOpensAtTheEndOfItsInteractionAndLeavesNothingWhenDestroyed) {
    // This collider stands for the player in the trigger events raised below. It sits on the
    // player's object, which is how the entering collider can lead back to the interacting
    // character.
    auto* body = player->gameObject()->AddComponent<Engine::BoxCollider>();
    // Builds a crate with its trigger and collider linked before Awake and Initialize are called
    // by hand. The name doubles as the save key, so the two crates do not share one.
    auto make = [&](const char* name) {
        Engine::GameObject* object = Engine::GameObject::Create(name);
        object->transform()->SetPosition(glm::vec3(0, 0, 1));
        auto* crate = object->AddComponent<LevelObjects::LootingObject>();
        crate->saveKey = name;
        auto* trigger = object->AddComponent<FyrnCommon::Colliders::TriggerEventsTracker>();
        auto* collider = object->AddComponent<Engine::SphereCollider>();
        collider->isTrigger = true;
        trigger->mainCollider = collider;
        crate->collider = collider;
        crate->pickTrigger = trigger;
        crate->Awake();
        crate->Initialize(nullptr);
        return std::make_pair(crate, trigger);
    };
    auto [crate, trigger] = make("crate_1");
    // The enter event is raised directly, so the test does not depend on physics steps detecting
    // the overlap.
    trigger->OnEnter.Raise(trigger->mainCollider.Get(), body);
    ASSERT_EQ(interaction->ActiveInteractable(), crate);
    // The length comes from the shared looting data, so the test follows a change of it. The extra
    // second covers the frames spent on starting and completing.
    StepSeconds(
        1.0 + Core::CommonObjectsData::GetInteractableData(::Behaviour::InteractionType::Looting).interactionTime,
        kFrame);
    EXPECT_TRUE(crate->WasOpenedOnce());
    EXPECT_FALSE(interaction->HasInteraction());

    auto [left, leftTrigger] = make("crate_2");
    leftTrigger->OnEnter.Raise(leftTrigger->mainCollider.Get(), body);
    StepFrames(3, kFrame);
    ASSERT_EQ(interaction->ActiveInteractable(), left);
    Engine::DestroyImmediate(left->gameObject());
    // Checked before another frame runs: destroying the crate must withdraw its interaction at
    // once.
    EXPECT_FALSE(interaction->HasInteraction());
    // No check follows. These frames are there so that a leftover callback or reference to the
    // destroyed crate would be used now, while the test is still running.
    StepSeconds(3.0, kFrame);
}

}  // namespace
