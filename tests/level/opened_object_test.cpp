// The once-opened level object: a live opening against a restore, the
// restored animator's last pose, the effect entries and a show cut short by
// the object's destruction.
#include "level_objects/interactive/opened_object.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/update/update_manager.hpp"
#include "fixtures/platform_test.hpp"
#include "level_objects/interactive/object_tweens.hpp"
#include "platform/animation/animator.hpp"
#include "platform/animation/animator_controller.hpp"
#include "platform/camera_rig/virtual_camera.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/object/transform.hpp"
#include "platform/resources/resources.hpp"
#include "platform/tween/tween_animation.hpp"
#include "ui/effects/effect_handler.hpp"
#include "units/sounds/player_entrance_loop_sound_controller.hpp"

namespace {

using LevelObjects::IOpenedObject;
using LevelObjects::OpenedObject;
using DestroyType = LevelObjects::OpenedObject::EffectInfo::DestroyType;

// A door opened by the test; its trigger is the scripted controller's Jump.
class TestDoor : public OpenedObject {
public:
    using OpenedObject::OpenObject;

protected:
    // The name has to be a trigger of the Scripted controller, because the animator tests below
    // wait for the state that this trigger leads to.
    std::string OpenTriggerName() const override { return "Jump"; }
};

// Records every change of the update lock between SetUp and TearDown, so a test can check the
// sequence of locks and unlocks and not only the state it ends in. The tests destroy their doors
// themselves.
class OpenedObjectTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // The callback captures this, so the subscription may not outlive the fixture; holding it
        // in a member ties the two together.
        lockSubscription = Core::UpdateManager::OnCanUpdateChange().Subscribe(
            [this](bool canUpdate) { lockChanges.push_back(canUpdate); });
    }
    void TearDown() override {
        // Dropped before the platform goes down, so that no change raised during the teardown
        // still reaches lockChanges.
        lockSubscription = {};
        PlatformTest::TearDown();
    }
    // A door made inactive, so its references are set before it wakes.
    TestDoor* MakeDoor() {
        doorObject = Engine::GameObject::Create("Door");
        // This must come before AddComponent: on an active object the door would wake at once,
        // with the references the test is about to set still empty.
        doorObject->SetActive(false);
        return doorObject->AddComponent<TestDoor>();
    }
    static bool CanUpdate() { return Core::UpdateManager::Instance()->CanUpdate(); }

    // The door made last. MakeDoor overwrites it, so a test that loops has to destroy the current
    // door before it makes the next one.
    Engine::GameObject* doorObject = nullptr;
    std::vector<bool> lockChanges;
    Engine::Subscription lockSubscription;
};

TEST_F(OpenedObjectTest, ALiveOpeningShowsAndTellsWhereARestoreOnlyLandsTheEndState) {
    for (bool isFromSave : {false, true}) {
        SCOPED_TRACE(isFromSave ? "restore" : "live");
        // Both passes share one fixture. Without the clearing, the restore's pass would still hold
        // the {false, true} of the live one and fail its check for an empty list.
        lockChanges.clear();
        TestDoor* door = MakeDoor();
        Engine::GameObject* panel = Engine::GameObject::Create("Panel");
        panel->transform()->SetParent(door->transform(), false);
        auto* move = panel->AddComponent<Engine::TweenAnimation>();
        move->animationType = Engine::TweenAnimationType::LocalMove;
        move->endValue = glm::vec3(0, 0, 2);
        move->duration = 1.0f;
        auto* tweens = doorObject->AddComponent<LevelObjects::ObjectTweens>();
        tweens->tweenSettings.push_back({});
        tweens->tweenSettings.back().tweenAnimation = move;
        door->objectTweens = tweens;
        auto* closedLoop =
            Engine::GameObject::Create("ClosedHum")->AddComponent<Units::PlayerEntranceLoopSoundController>();
        auto* openedLoop =
            Engine::GameObject::Create("OpenedHum")->AddComponent<Units::PlayerEntranceLoopSoundController>();
        door->closedLoopSoundController = closedLoop;
        door->openedLoopSoundController = openedLoop;
        doorObject->SetActive(true);
        EXPECT_FALSE(openedLoop->CanPlay()) << "the opened hum waits for the opening";
        EXPECT_EQ(door->HintPoint(), door->transform()) << "without a hint point the object itself";

        int opened = 0;
        // The handler refers to locals of this pass. That holds because the door is destroyed, and
        // a frame run, before the pass ends.
        door->OnOpened().Add([&](IOpenedObject& object) {
            EXPECT_EQ(&object, static_cast<IOpenedObject*>(door));
            ++opened;
        });
        door->OpenObject(isFromSave);

        EXPECT_TRUE(door->IsOpened());
        EXPECT_FALSE(closedLoop->CanPlay());
        EXPECT_TRUE(openedLoop->CanPlay());
        // IsOpened is true after both kinds of opening, so a listener cannot take a restored door
        // for a fresh one only because of the event: it is raised once for the live opening and
        // not at all for the restore.
        EXPECT_EQ(opened, isFromSave ? 0 : 1);
        // Without a camera or a pointer the show ends at the call: a live
        // opening locks and unlocks at once, a restore never locks.
        EXPECT_EQ(lockChanges, isFromSave ? std::vector<bool>{} : std::vector<bool>({false, true}));
        EXPECT_TRUE(CanUpdate());
        EXPECT_FALSE(door->IsShowing());
        // Compared before any frame has run: the restored panel already stands at (0, 0, 2), while
        // the live one has yet to travel there. The comparison is exact, so the restore has to
        // land on the end value and not just near it.
        const glm::vec3 end(0, 0, 2);
        EXPECT_EQ(panel->transform()->localPosition() == end, isFromSave) << "a restore's tweens end at the call";
        // The 90 frames outlast the one-second move. The live panel must then have arrived, and
        // the restored one must still be where the call put it.
        StepFrames(90);
        EXPECT_EQ(panel->transform()->localPosition(), end);
        Engine::Destroy(doorObject);
        // Destroy only takes effect at the end of a frame, so one is run here to have the old door
        // gone before the next pass makes its own.
        StepFrames(1);
    }
}

TEST_F(OpenedObjectTest, ARestoredAnimatorLandsOnTheLastPoseAtTheEndOfTheFrame) {
    // The root is switched before the load because the controller's name is looked up under it.
    Engine::Resources::SetContentRoot(Testing::FixturesDir() / "content_animation");
    auto* controller = Engine::Resources::LoadAnimation<Engine::AnimatorController>("Scripted");
    ASSERT_NE(controller, nullptr);
    // The state info carries the hash of a state's name, not the name itself, so B is hashed once
    // here for both passes.
    const int b = Engine::Animator::StringToHash("B");
    for (bool isFromSave : {false, true}) {
        SCOPED_TRACE(isFromSave ? "restore" : "live");
        TestDoor* door = MakeDoor();
        auto* animator = doorObject->AddComponent<Engine::Animator>();
        animator->SetRuntimeAnimatorController(controller);
        door->openedObjectAnimator = animator;
        doorObject->SetActive(true);
        door->OpenObject(isFromSave);
        // A restore does not finish its animator inside OpenObject but at the end of the frame, so
        // a frame has to pass before the state is read.
        StepFrames(1);
        // B is the one-second state the trigger leads to (at speed 2).
        Engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
        // A normalizedTime of 1 is the end of the first run through the state. The live pass shows
        // that one frame of plain playback does not get that far, so reaching 1 in B means the
        // animator was carried forward.
        if (isFromSave) {
            EXPECT_EQ(state.shortNameHash, b);
            EXPECT_FALSE(animator->IsInTransition(0));
            EXPECT_GE(state.normalizedTime, 1.0f);
        } else {
            // Two outcomes are accepted, since the test does not fix how far one frame gets: the
            // animator is not yet in B, or it is in B but short of its end.
            EXPECT_TRUE(state.shortNameHash != b || state.normalizedTime < 1.0f) << "a live opening plays out";
        }
        Engine::Destroy(doorObject);
        StepFrames(1);
    }
}

// One row of the table below: the settings of an effect entry, the kind of opening, and in the
// last three fields what is expected. Rows are filled by position and several neighbours are
// bools, so a field added or moved here must be moved in every row, or values change meaning
// without a compile error.
struct EffectCase {
    const char* name;
    DestroyType destroyType;
    float removeDelay;
    bool isFromSave;
    bool playIfFromSaves;
    bool ignoreDelayIfFromSaves;
    bool removedAtOnce;  // the old effect removed in the call's frame (a stopped one stays)
    bool created;        // a new effect made
    // The entry's own delay as read back after the opening. It starts at 0.5 in every case and
    // ends at 0 only for the restore that ignores it, so the opening writes to the entry itself.
    float createDelayAfter;
};

TEST_F(OpenedObjectTest, EffectEntriesRemoveAndCreateByTheirSettings) {
    // For example, the fifth row is a restore that may not play its new effect: the smoke is still
    // removed in the call's frame, but no sparks are made, so the count of handlers does not rise
    // during the call.
    const std::vector<EffectCase> cases = {
        {"none destroys", DestroyType::None, 0, false, true, false, true, true, 0.5f},
        {"destroy", DestroyType::Destroy, 0, false, true, false, true, true, 0.5f},
        {"disable stops and keeps", DestroyType::Disable, 0, false, true, false, false, true, 0.5f},
        {"delayed removal", DestroyType::Destroy, 0.5f, false, true, false, false, true, 0.5f},
        {"restore without a new effect", DestroyType::Destroy, 0, true, false, false, true, false, 0.5f},
        {"restore keeps the delay", DestroyType::Destroy, 0, true, true, false, true, true, 0.5f},
        {"restore without the delay", DestroyType::Destroy, 0, true, true, true, true, true, 0.0f},
    };
    for (const EffectCase& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::GameObject* template_ = Engine::GameObject::Create("SparksTemplate");
        auto* sparks = template_->AddComponent<UI::EffectHandler>();
        template_->SetActive(false);
        auto* old = Engine::GameObject::Create("Smoke")->AddComponent<UI::EffectHandler>();
        TestDoor* door = MakeDoor();
        OpenedObject::EffectInfo info;
        info.effectToRemove = old;
        info.destroyTypeForRemovedEffect = c.destroyType;
        info.delayForRemovedEffect = c.removeDelay;
        info.shouldPlayEffectIfFromSaves = c.playIfFromSaves;
        info.shouldIgnoreEffectDelayIfFromSaves = c.ignoreDelayIfFromSaves;
        info.effectToCreate.effect = sparks;
        info.effectToCreate.delay = 0.5f;
        info.effectToCreate.isNeedSetItsParent = false;
        door->effectInfosAfterOpen.push_back(info);
        doorObject->SetActive(true);
        // The argument true includes inactive objects. The switched-off template is therefore
        // counted both before and after the call and cancels out, and a new copy would be counted
        // even if it were inactive.
        const auto count = [] { return static_cast<int>(Engine::FindObjectsByType<UI::EffectHandler>(true).size()); };
        // Counted afresh in every pass, because copies made by earlier cases may still be in the
        // scene.
        const int before = count();
        // A Ref reads as empty once its object is destroyed, so it can be tested after the frames
        // below, when the raw pointer old may point at nothing.
        const Engine::Ref<UI::EffectHandler> kept(old);

        door->OpenObject(c.isFromSave);
        // Destructions wait for the end of the frame: only the new copy counts here.
        EXPECT_EQ(count() - before, c.created ? 1 : 0) << "the new effect";
        StepFrames(1);
        EXPECT_EQ(!kept, c.removedAtOnce && c.destroyType != DestroyType::Disable);
        EXPECT_FLOAT_EQ(door->effectInfosAfterOpen.front().effectToCreate.delay, c.createDelayAfter);
        // Only the delayed row gets here. Its half second is not over after the single frame
        // above, but it is after 40 more.
        if (c.removeDelay > 0) {
            EXPECT_TRUE(kept) << "still there before its delay";
            StepFrames(40);
            EXPECT_FALSE(kept) << "removed after its delay";
        }
        Engine::Destroy(doorObject);
        Engine::Destroy(template_);
        // By now only the row that disables its effect still has the smoke. In the others kept is
        // empty and must not be followed.
        if (kept) Engine::Destroy(kept->gameObject());
        StepFrames(1);
    }
}

TEST_F(OpenedObjectTest, AnObjectDestroyedDuringItsShowReleasesTheLock) {
    TestDoor* door = MakeDoor();
    Engine::GameObject* cameraObject = Engine::GameObject::Create("DoorCamera");
    // The camera gives the show something to wait for, so the lock outlasts the call, unlike in
    // the first test, where it is taken and released inside it.
    door->openedCameraSettings.virtualCamera = cameraObject->AddComponent<Engine::CameraRig::VirtualCamera>();
    door->openedCameraSettings.delayForReturnCamera = 0.5f;
    doorObject->SetActive(true);
    EXPECT_FALSE(cameraObject->activeSelf()) << "the show's camera waits switched off";

    door->OpenObject(false);
    EXPECT_TRUE(door->IsShowing());
    EXPECT_FALSE(CanUpdate()) << "the game waits while the show runs";
    // Two frames fall inside the half-second return delay, so the door is destroyed while its show
    // still holds the lock.
    StepFrames(2);
    Engine::Destroy(doorObject);
    StepFrames(60);
    EXPECT_TRUE(CanUpdate()) << "the destroyed object released its lock";
    // The exact list matters as much as the final state: one lock and one release. After 60
    // frames, a show that ran on past its object and unlocked a second time would have added
    // another entry.
    EXPECT_EQ(lockChanges, std::vector<bool>({false, true}));
}

TEST_F(OpenedObjectTest, AnObjectDestroyedBeforeItsEndOfFrameAdvanceIsLeftAlone) {
    Engine::Resources::SetContentRoot(Testing::FixturesDir() / "content_animation");
    TestDoor* door = MakeDoor();
    auto* animator = doorObject->AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(Engine::Resources::LoadAnimation<Engine::AnimatorController>("Scripted"));
    door->openedObjectAnimator = animator;
    doorObject->SetActive(true);
    // The restore leaves the animator's advance waiting for the end of the frame. Destroying the
    // door right after the call, with no frame between, makes that pending step meet an object
    // that is going away.
    door->OpenObject(true);
    Engine::Destroy(doorObject);
    StepFrames(2);
    // Getting here without a crash is the whole check, as nothing of the door remains to be looked
    // at.
    SUCCEED();
}

}  // namespace
