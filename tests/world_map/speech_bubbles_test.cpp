// Speech bubbles: lines queue one behind the other per speaker, a newer
// waiting line replaces the older one, lines wait for the end of a pause,
// keyed lines open after their delay on unscaled time, and the camera's
// cut-aways and shakes hold lines back. A survivor's controller goes after
// its last line; nothing runs after its speaker or manager is destroyed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "behaviour/model/i_speaking_object.hpp"
#include "core/update/update_manager.hpp"
#include "fixtures/platform_test.hpp"
#include "fixtures/ui_objects.hpp"
#include "level/base_level_manager.hpp"
#include "level/camera/game_camera_controller.hpp"
#include "level/camera/single_camera_controller.hpp"
#include "level/level.hpp"
#include "platform/camera_rig/camera_brain.hpp"
#include "platform/camera_rig/virtual_camera.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/pool/object_pool.hpp"
#include "platform/render/camera.hpp"
#include "platform/resources/content_reader.hpp"
#include "platform/ui/text.hpp"
#include "ui/bubbles/text_bubbles_manager.hpp"
#include "ui/model/bubble_texts_keys.hpp"
#include "units/main_character.hpp"
#include "units/unit_test_support.hpp"
#include "world_map/linked_ui/world_position_linked_ui_elements.hpp"

namespace Testing {

// Runs the bubble manager in a small scene with a camera rig, a linked canvas and a pooled bubble
// template, and watches it from three sides. A request goes through TryShowBubble with a recording
// callback, the speaker counts its starts and stops, and Shown reads the line its bubble displays.
// Frames pass just where a test or helper steps them, so a check right after a request sees what
// the call itself did. Tests hold lines back by locking the update manager, by moving the view off
// the main camera or by starting a shake, and then check what is released.
class TestSpeaker : public Engine::Behaviour, public ::Behaviour::ISpeakingObject {
public:
    int starts = 0;
    int stops = 0;
    FYRNCommon::SoundManager::SoundKey sound{"speech"};
    Engine::Transform* DialogTransform() const override { return transform(); }
    const FYRNCommon::SoundManager::SoundKey& SpeakingSoundKey() const override { return sound; }
    void StartSpeak() override { ++starts; }
    void StopSpeak() override { ++stops; }
};

namespace {

using Engine::GameObject;
using UI::TextBubble;
using UI::TextBubblesManager;

// The raw pointers kept here refer to scene objects that the fixture does not free. A test that
// destroys one of them, as the last test does with the speaker and the manager, must not use that
// pointer again.
class SpeechBubblesTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        Engine::Screen::SetResolution(1000, 1000);
        GameObject* cameraObject = GameObject::Create("Camera");
        cameraObject->SetTag(Engine::Camera::MAIN_CAMERA_TAG);
        cameraObject->AddComponent<Engine::Camera>()->orthographic = true;
        auto* brain = cameraObject->AddComponent<Engine::CameraRig::CameraBrain>();
        // The blend takes 0.2 s. ViewAway and ViewBack step 0.5 s, so the blend is over before
        // they check which camera is current.
        brain->defaultBlend = {Engine::CameraRig::CameraBlendStyle::Linear, 0.2f, {}};
        auto* mainRig = GameObject::Create("Main")->AddComponent<Engine::CameraRig::VirtualCamera>();
        auto* showRig = GameObject::Create("Show")->AddComponent<Engine::CameraRig::VirtualCamera>();
        shownPoint = GameObject::Create("Shown point")->transform();
        shownPoint->SetPosition({50, 0, 50});
        cameras = GameObject::Create("Cameras");
        // Inactive while the brain and both rigs are assigned, so that the controller first
        // becomes active with its fields filled.
        cameras->SetActive(false);
        gameCamera = cameras->AddComponent<Level::GameCameraController>();
        gameCamera->brain = brain;
        gameCamera->mainVirtualCamera = mainRig;
        gameCamera->showSomethingCamera = showRig;
        cameras->SetActive(true);
        GameObject::Create("Level")->AddComponent<Level::BaseLevelManager>();
        Core::UpdateManager::Instance();
        StepFrames(2, 0.05f);  // the brain takes the main camera and the view is reported on it

        GameObject* canvas = CreateUiObject("Canvas");
        RectOf(canvas)->SetSizeDelta({200, 100});
        CreateUiObject("Linked", canvas->transform())
            ->AddComponent<WorldMap::WorldPositionLinkedUiElements>()
            ->canvasRectTransform = RectOf(canvas);

        GameObject* source = CreateUiObject("Bubble");
        // The template stays inactive and is never shown itself. The bubbles that speak are
        // spawned from the object pool, which the tests check with IsSpawned.
        source->SetActive(false);
        bubbleTemplate = source->AddComponent<TextBubble>();
        // With 0.1 s per letter and 1 s of showing, a line lasts its letters times 0.1 s plus 1 s:
        // "One" takes 0.3 + 1 = 1.3 s. The steps in the tests are chosen against these two values.
        bubbleTemplate->bubbleShowTime = 1.0f;
        bubbleTemplate->bubbleText = source->AddComponent<Engine::UI::Text>();
        auto* typer = source->AddComponent<UI::TypewriterTextEffect>();
        typer->durationBetweenLetters = 0.1f;
        bubbleTemplate->typewriterTextEffect = typer;

        UI::BubbleTextsKeys* keys = UI::BubbleTextsKeys::Instance();
        ASSERT_NE(keys, nullptr);
        // The third value is the delay in seconds before a keyed line opens, so "Hello" comes 2 s
        // after its request.
        keys->bubbleTextsKeysData = {{"", "bubble_hello", 2.0f, "Hello"}, {"", "bubble_now", 0.0f, "Now"}};

        GameObject* managerObject = GameObject::Create("Bubbles");
        // The manager becomes active only after it has its template.
        managerObject->SetActive(false);
        manager = managerObject->AddComponent<TextBubblesManager>();
        manager->textBubbleTemplate = bubbleTemplate;
        managerObject->SetActive(true);
        speaker = Speaker("Survivor");
    }

    TestSpeaker* Speaker(const char* name) { return GameObject::Create(name)->AddComponent<TestSpeaker>(); }
    // The text the speaker's bubble shows now, "" when none shows.
    std::string Shown(::Behaviour::ISpeakingObject* who) const {
        // Reads the bubble's whole message and not its typed text, so a line counts as shown from
        // its first moment, before its letters have landed. No controller, no bubble and a hidden
        // bubble give the same "".
        UI::TextBubbleController* controller = manager->FindController(who);
        if (controller == nullptr || controller->CreatedTextBubble() == nullptr) return "";
        TextBubble* bubble = controller->CreatedTextBubble();
        return bubble->IsShowed() ? bubble->Message() : "";
    }
    std::function<void()> Record(const std::string& name) {
        // The callback writes into the fixture, so the order of names in done is the order in
        // which the callbacks ran.
        return [this, name] { done.push_back(name); };
    }
    void Step(double seconds) { StepSeconds(seconds, 0.05f); }
    // The view goes to a shown point and rests there; then it comes back.
    void ViewAway() {
        gameCamera->ShowTarget(shownPoint, 1000, nullptr, nullptr, nullptr);
        Step(0.5);
        ASSERT_FALSE(gameCamera->IsCurrentCameraMain());
    }
    void ViewBack() {
        gameCamera->TryInterruptCurrentShowTarget();
        Step(0.5);
        ASSERT_TRUE(gameCamera->IsCurrentCameraMain());
    }
    // The fixture itself is the key of the lock, so Unlock has to pass the same pointer to release
    // it.
    void Lock() { Core::UpdateManager::Instance()->LockUpdate(this); }
    void Unlock() { Core::UpdateManager::Instance()->UnlockUpdate(this); }

    GameObject* cameras = nullptr;
    Level::GameCameraController* gameCamera = nullptr;
    Engine::Transform* shownPoint = nullptr;
    TextBubble* bubbleTemplate = nullptr;
    TextBubblesManager* manager = nullptr;
    TestSpeaker* speaker = nullptr;
    std::vector<std::string> done;
};

// One line can be open and one can wait. "Three" takes the waiting place of "Two", whose callback
// runs inside that request, before any frame is stepped.
TEST_F(SpeechBubblesTest, LinesShowInTurnAndANewerWaitingLineReplacesTheOlder) {
    manager->TryShowBubble(std::string("One"), speaker, Record("one"));
    manager->TryShowBubble(std::string("Two"), speaker, Record("two"));
    manager->TryShowBubble(std::string("Three"), speaker, Record("three"));
    EXPECT_EQ(done, std::vector<std::string>{"two"});  // dropped at once
    EXPECT_EQ(Shown(speaker), "One");
    EXPECT_EQ(speaker->starts, 1);

    // "One" ends after about 1.3 s, so at 2 s "Three" has already opened in its turn.
    Step(2.0);  // typed (0.3 s) and kept for 1 s
    EXPECT_EQ(done, (std::vector<std::string>{"two", "one"}));
    EXPECT_EQ(Shown(speaker), "Three");
    Step(2.5);
    EXPECT_EQ(done, (std::vector<std::string>{"two", "one", "three"}));
    // "Two" never opened, so it adds no stop: the two stops belong to "One" and "Three".
    EXPECT_EQ(speaker->stops, 2);
}

// "Hi" needs about 1.2 s, so after 2 s its queue is empty, the controller is gone and the bubble
// is back in the pool. The next request has to build a new controller and spawn a bubble again.
TEST_F(SpeechBubblesTest, ASurvivorsControllerGoesAfterItsLastLineAndComesBackFresh) {
    manager->TryShowBubble(std::string("Hi"), speaker, Record("hi"));
    TextBubble* first = manager->FindController(speaker)->CreatedTextBubble();
    ASSERT_NE(first, nullptr);
    Step(2.0);
    EXPECT_EQ(manager->FindController(speaker), nullptr);
    EXPECT_FALSE(Engine::ObjectPool::IsSpawned(first->gameObject()));

    manager->TryShowBubble(std::string("Again"), speaker, Record("again"));
    ASSERT_NE(manager->FindController(speaker), nullptr);
    EXPECT_EQ(Shown(speaker), "Again");
    EXPECT_TRUE(Engine::ObjectPool::IsSpawned(manager->FindController(speaker)->CreatedTextBubble()->gameObject()));
}

// The lock does two things here: the open line stops typing where it is, and a line requested
// meanwhile is queued without opening. The replacement rule still works during the pause, so
// "later" is reported at once.
TEST_F(SpeechBubblesTest, ALineAskedDuringAPauseWaitsAndATypingLineResumes) {
    manager->TryShowBubble(std::string("Typing on"), speaker, Record("typing"));
    Step(0.2);
    Lock();
    Step(0.2);  // the letter under way may still land
    TestSpeaker* other = Speaker("Other");
    manager->TryShowBubble(std::string("Later"), other, Record("later"));
    manager->TryShowBubble(std::string("Latest"), other, Record("latest"));
    EXPECT_EQ(done, std::vector<std::string>{"later"});
    // Taken after the extra 0.2 s, when no letter is under way any more. The text must then stay
    // the same through 3 s of pause.
    const std::string typedSoFar = manager->FindController(speaker)->CreatedTextBubble()->bubbleText->text();
    Step(3.0);
    EXPECT_EQ(manager->FindController(speaker)->CreatedTextBubble()->bubbleText->text(), typedSoFar);
    EXPECT_EQ(Shown(other), "");

    Unlock();
    // One frame after the resume is enough for the waiting line to open.
    StepFrames(1, 0.05f);
    EXPECT_EQ(Shown(other), "Latest");
    Step(3.0);
    // Both speakers finish within the same step. Sorting leaves their relative order out of the
    // check.
    std::sort(done.begin(), done.end());
    EXPECT_EQ(done, (std::vector<std::string>{"later", "latest", "typing"}));
}

// The delay is 2 s. At 1.9 s nothing shows yet, and 0.2 s more under the lock passes the limit, so
// the pause does not stretch the delay but still keeps the line from opening.
TEST_F(SpeechBubblesTest, AKeyedLineOpensAfterItsDelayEvenWhilePausedThenWaitsForTheResume) {
    manager->TryShowBubble(UI::BubbleTextKey{"bubble_hello"}, speaker, Record("hello"));
    Step(1.9);
    EXPECT_EQ(Shown(speaker), "");
    Lock();
    Step(0.2);  // the delay ends during the pause: the line now waits for the resume
    EXPECT_EQ(Shown(speaker), "");
    Unlock();
    StepFrames(1, 0.05f);
    EXPECT_EQ(Shown(speaker), "Hello");
}

TEST_F(SpeechBubblesTest, EmptyAndUnknownRequestsShowNothing) {
    manager->TryShowBubble(UI::BubbleTextKey{""}, speaker, Record("empty key"));
    manager->TryShowBubble(std::string(""), speaker, Record("empty text"));
    // Empty requests return before a controller is made.
    EXPECT_EQ(manager->FindController(speaker), nullptr);
    manager->TryShowBubble(UI::BubbleTextKey{"bubble_missing"}, speaker, Record("missing"));
    Step(3.0);
    // None of the three callbacks runs, so a caller gets no signal for a request that shows
    // nothing.
    EXPECT_TRUE(done.empty());
    EXPECT_EQ(CountLogsContaining("Bubble text key bubble_missing not found"), 1);
    ClearLogs();
}

// Both holds end without a new request: the queued line opens by itself once the view is back on
// the main camera, or once the shake ends.
TEST_F(SpeechBubblesTest, ALineWaitsForTheMainCameraAndForTheEndOfAShake) {
    ViewAway();
    manager->TryShowBubble(std::string("After the cut"), speaker, Record("cut"));
    Step(1.0);
    EXPECT_EQ(Shown(speaker), "");
    ViewBack();
    EXPECT_EQ(Shown(speaker), "After the cut");
    // The first line has to be over before the shake part, or the second would wait behind it and
    // not because of the shake.
    Step(2.0);

    Level::SingleCameraController::Instance()->StartShake();
    manager->TryShowBubble(std::string("After the shake"), speaker, Record("shake"));
    Step(1.0);
    EXPECT_EQ(Shown(speaker), "");
    Level::SingleCameraController::Instance()->EndShake();
    // No frame is stepped after EndShake, so the line opens within that call.
    EXPECT_EQ(Shown(speaker), "After the shake");
}

// Unlike a line that has not opened yet, this one is already in its bubble when the view leaves.
// It keeps the letters typed so far, and its callback comes only after the view returns.
TEST_F(SpeechBubblesTest, TypingPausesWhileTheViewIsAwayFromTheMainCamera) {
    manager->TryShowBubble(std::string("Long line"), speaker, Record("line"));
    Step(0.2);
    ViewAway();
    Step(0.2);  // the letter under way may still land
    const std::string typedSoFar = manager->FindController(speaker)->CreatedTextBubble()->bubbleText->text();
    Step(2.0);
    EXPECT_EQ(manager->FindController(speaker)->CreatedTextBubble()->bubbleText->text(), typedSoFar);
    EXPECT_TRUE(done.empty());
    ViewBack();
    Step(3.0);
    EXPECT_EQ(done, std::vector<std::string>{"line"});
}

// A null speaker stands for the current level's character. The manager finds the speaking object
// on a child of that character, so the level and its character must be set before the request.
TEST_F(SpeechBubblesTest, TheMainCharacterSpeaksForNoSpeaker) {
    UnitBuilder<Units::MainCharacter> builder("Hero", false);
    Units::MainCharacter* character = builder.Finish();
    GameObject* head = GameObject::Create("Head");
    head->transform()->SetParent(character->transform(), false);
    auto* heroSpeaker = head->AddComponent<TestSpeaker>();
    auto* level = GameObject::Create("Level 1")->AddComponent<Level::Level>();
    level->currentCharacter = character;
    Level::BaseLevelManager::Instance()->SetCurrentLevel(level);

    manager->TryShowBubble(std::string("Me"), nullptr, Record("me"));
    EXPECT_EQ(manager->FindController(nullptr)->SpeakingObject(), heroSpeaker);
    EXPECT_EQ(Shown(nullptr), "Me");
    Step(2.0);
    // A survivor's controller would be gone by now, as "Me" lasts about 1.2 s.
    EXPECT_NE(manager->FindController(nullptr), nullptr);  // it stays
}

// The open line ends at once and reports to its caller, while the waiting line is dropped without
// a callback. This differs from a replaced line, which does report.
TEST_F(SpeechBubblesTest, ForceStopHidesTheLineAndDropsTheWaitingOnes) {
    manager->TryShowBubble(std::string("One"), speaker, Record("one"));
    manager->TryShowBubble(std::string("Two"), speaker, Record("two"));
    manager->TryForceStopBubble(speaker);
    EXPECT_EQ(done, std::vector<std::string>{"one"});
    EXPECT_EQ(manager->FindController(speaker), nullptr);  // its last line ended
    Step(3.0);
    EXPECT_EQ(done, std::vector<std::string>{"one"});
}

TEST_F(SpeechBubblesTest, NothingRunsAfterTheSpeakerOrTheManagerIsDestroyed) {
    manager->TryShowBubble(UI::BubbleTextKey{"bubble_hello"}, speaker, Record("keyed"));
    TestSpeaker* other = Speaker("Other");
    manager->TryShowBubble(std::string("Typing"), other, Record("typing"));
    manager->TryShowBubble(std::string("Waiting"), other, Record("waiting"));
    // The keyed line is still in its 2 s delay when its speaker goes.
    Engine::Destroy(speaker->gameObject());
    Step(0.1);
    Engine::Destroy(manager->gameObject());
    // Long enough to outlast the 2 s delay and both lines of the other speaker, so a callback left
    // behind would show up in done.
    Step(4.0);
    // The keyed line died with its speaker and the waiting line with the
    // manager; the line already in its bubble ends there and tells its
    // caller.
    EXPECT_EQ(done, std::vector<std::string>{"typing"});
    EXPECT_FALSE(TextBubblesManager::IsInstanceExist());
}

}  // namespace
}  // namespace Testing
