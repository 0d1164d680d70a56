// Notes in a running level: the viewport range as a table around both
// bounds, "letter_found" once per load, the read (the update lock, the
// window with the note in its kind's look, read and unlocked on hide), a
// failed interaction, the remote switch through the notes handler, a window
// that cannot open, a note destroyed with its window open, and the
// template check of the note's index and kind.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/update/update_manager.hpp"
#include "level/level_runtime_fixture.hpp"
#include "level/model/level_remotes_manager.hpp"
#include "level/objects/level_objects_controller.hpp"
#include "level_objects/model/note_settings.hpp"
#include "level_objects/notes/note_object.hpp"
#include "platform/device/screen.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/camera.hpp"
#include "windows/note_window.hpp"

namespace Testing {
namespace {

using LevelObjects::NoteObject;

// The SDK facade, which also writes down the letters' events.
class NotesApi : public LevelApi {
public:
    std::vector<std::string> letters;
    // Looking for the prefix from position 0 keeps names that begin with "letter_" and leaves
    // other events unrecorded. An entry is the event name, a space and the text, such as
    // "letter_found night_guard_notebook".
    void TrackEvent(const std::string& name, int, int, const std::string& text, const std::string&) override {
        if (name.rfind("letter_", 0) == 0) letters.push_back(name + " " + text);
    }
};

// Tests add their notes and set any remote records first, then call Start, and then drive the
// notes by hand or by stepping frames. The letters list and the update lock are what they mostly
// check.
class NotesTest : public LevelRuntimeTest {
protected:
    void SetUp() override {
        LevelRuntimeTest::SetUp();
        auto owned = std::make_unique<NotesApi>();
        // The raw pointer is taken before ownership moves into the service below, because the
        // unique_ptr is empty after the move. It serves the test only as long as the service keeps
        // the object.
        notesApi = owned.get();
        notesApi->events = &events;
        api = notesApi;
        Persistence::ApiService::Initialize(std::move(owned));
        SetLevelRemote("");
        // An orthographic camera over a square screen, at the origin looking
        // along +z: viewport x = 0.5 + x / 10, y = 0.5 + y / 10.
        Engine::Screen::SetResolution(1000, 1000);
        Engine::GameObject* cameraObject = Engine::GameObject::Create("Camera");
        cameraObject->SetTag(Engine::Camera::MAIN_CAMERA_TAG);
        auto* camera = cameraObject->AddComponent<Engine::Camera>();
        camera->orthographic = true;
        // The size is half the view's height, so 10 units span the screen. A note at x = 4 is seen
        // at 0.5 + 4 / 10 = 0.9.
        camera->orthographicSize = 5;
        objects = Place("Objects", {})->AddComponent<Level::LevelObjectsController>();
        level->levelControllers.emplace_back(objects);
    }
    void TearDown() override {
        // The config change reaches beyond this fixture, so the note records are emptied before
        // the base fixture is torn down.
        SetLevelRemote("");
        LevelRuntimeTest::TearDown();
    }
    // The records are a JSON array pasted in as text under the key "test_level"; an empty string
    // gives a config with no level entries at all.
    static void SetLevelRemote(const std::string& records) {
        const std::string text =
            records.empty()
                ? std::string(R"({"infos":[]})")
                : R"({"infos":[{"levelLink":{"levelKey":"test_level"},"noteObjectRemoteInfos":)" + records + "}]}";
        ChangeRemoteConfig([&](NuvoKit::NuvoKitGameConfig& config) { config.levels_difficulty = text; });
        // The manager is disposed after the new text is in place, so what it held from the earlier
        // text is not carried into the next use.
        Level::LevelRemotesManager::Dispose();
    }
    Engine::GameObject* Place(const std::string& name, glm::vec3 at) {
        Engine::GameObject* object = Engine::GameObject::Create(name);
        object->transform()->SetParent(level->transform());
        object->transform()->SetPosition(at);
        return object;
    }
    // The index picks the entry in the note settings, 0 by default. The kind passed is None, and
    // the read test still expects the Papers look for index 0, so the look follows the settings
    // entry. The note is also listed with the objects controller, which has to happen before Start
    // for the handler to find it there.
    NoteObject* AddNote(const std::string& key, glm::vec3 at, int index = 0) {
        Engine::GameObject* object = Place(key, at);
        object->AddComponent<Engine::BoxCollider>()->isTrigger = true;
        auto* note = object->AddComponent<NoteObject>();
        note->SetSaveKey(key);
        note->SetIndex({index, "", LevelObjects::NoteType::None});
        objects->noteObjects.emplace_back(note);
        return note;
    }
    // The lock is read through the update manager: locked means that updates may not run.
    static bool IsLocked() { return !Core::UpdateManager::Instance()->CanUpdate(); }
    Windows::NoteWindow* Window() const { return OpenWindow<Windows::NoteWindow>(); }
    // The window's first exit button is tapped and the window hides.
    void Close() {
        Windows::NoteWindow* window = Window();
        // A failed assertion here leaves only this helper, and the calling test goes on.
        ASSERT_NE(window, nullptr);
        window->exitButtons.front()->ButtonClicked();
        // Hiding takes time, and the note is marked read and unlocked on hide, so the checks after
        // Close need it finished.
        Settle();
    }

    NotesApi* notesApi = nullptr;
    Level::LevelObjectsController* objects = nullptr;
};

// The range runs from 0.15 to 0.9 on both axes, bounds included. Both axes must hold: (0.9, 0.9)
// is inside, while (0.95, 0.9) is outside although its y fits.
TEST_F(NotesTest, TheViewportRangeHoldsBothBounds) {
    NoteObject* note = AddNote("note_1", {});
    Start();
    struct Case {
        glm::vec3 point;
        bool inside;
    };
    const Case cases[] = {{{0.15f, 0.5f, 1}, true},   {{0.149f, 0.5f, 1}, false}, {{0.9f, 0.5f, 1}, true},
                          {{0.901f, 0.5f, 1}, false}, {{0.95f, 0.5f, 1}, false},  {{0.5f, 0.15f, 1}, true},
                          {{0.5f, 0.9f, 1}, true},    {{0.5f, 0.1f, 1}, false},   {{0.5f, 0.95f, 1}, false},
                          {{0.9f, 0.9f, 1}, true},    {{0.95f, 0.9f, 1}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.point.x << ", " << c.point.y);
        EXPECT_EQ(note->IsInTrackRange(c.point), c.inside);
    }
}

TEST_F(NotesTest, ANoteInViewIsFoundOncePerLoad) {
    // Viewport x 0.95: off the range; x 0.9: on its bound.
    NoteObject* edge = AddNote("note_edge", {4.5f, 0, 5});
    // Index 1 gives this note a different letter key from the edge note's index 0, so the recorded
    // event tells which of the two was found.
    NoteObject* bound = AddNote("note_bound", {4, 0, 5}, 1);
    Start();
    // Several frames pass with the note in view, yet one event is expected.
    StepFrames(3);
    EXPECT_FALSE(edge->IsShown());
    EXPECT_TRUE(bound->IsShown());
    EXPECT_EQ(notesApi->letters, std::vector<std::string>{"letter_found night_guard_notebook"});
    // Moving out of view and back reports nothing more.
    bound->transform()->SetPosition({40, 0, 5});
    StepFrames(2);
    bound->transform()->SetPosition({0, 0, 5});
    StepFrames(2);
    EXPECT_EQ(notesApi->letters.size(), 1u);
}

TEST_F(NotesTest, AReadLocksOpensTheWindowAndOnHideMarksReadRaisesAndUnlocks) {
    // At x = 20 the viewport x is 2.5, so the note is never found by sight and no "letter_found"
    // mixes with the events of the read.
    NoteObject* note = AddNote("note_1", {20, 0, 5});
    Start();
    std::vector<NoteObject*> reads;
    auto read = note->OnNoteRead.Subscribe([&](NoteObject* n) {
        reads.push_back(n);
        // The check runs inside the callback, which fixes the order: listeners are told while
        // updates are still locked, and the lock goes afterwards.
        EXPECT_TRUE(IsLocked()) << "raised before the unlock";
    });
    // False stands for a failed interaction, which must leave no lock and no window.
    note->DoAction(&Character(), false);
    EXPECT_FALSE(IsLocked());
    EXPECT_EQ(Window(), nullptr);

    // The lock, the event and the window are all expected straight after the call, before any
    // frame is stepped.
    note->DoAction(&Character(), true);
    EXPECT_TRUE(IsLocked());
    EXPECT_EQ(notesApi->letters, std::vector<std::string>{"letter_shown shop_owner_letter"});
    Windows::NoteWindow* window = Window();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->descriptionText->text(), LevelObjects::NoteSettings::Instance()->noteInfos[0].description);
    EXPECT_EQ(window->authorText->text(), "Martha, the owner");
    const LevelObjects::NoteTypeInfo* papers =
        LevelObjects::NoteSettings::Instance()->GetNoteTypeInfo(LevelObjects::NoteType::Papers);
    EXPECT_EQ(window->backImage->sprite.Get(), papers->backSprite.Get());
    EXPECT_EQ(window->backImage->rectTransform()->anchoredPosition(), papers->backRectPosition);
    EXPECT_EQ(window->ShowSoundKey().key, papers->openNoteWindowSoundKey.key);
    // Once the window has finished opening the note is still unread; only the hide marks it.
    Settle();
    EXPECT_FALSE(note->IsRead());
    EXPECT_TRUE(IsLocked()) << "the game waits while the note is read";

    Close();
    EXPECT_EQ(Window(), nullptr);
    EXPECT_TRUE(note->IsRead());
    EXPECT_EQ(reads, std::vector<NoteObject*>{note});
    EXPECT_FALSE(IsLocked());

    // Read again: shown and raised again.
    note->DoAction(&Character(), true);
    Settle();
    Close();
    // Unlike "letter_found", which comes once per load, "letter_shown" is reported again on the
    // second read, so both counts reach 2.
    EXPECT_EQ(reads.size(), 2u);
    EXPECT_EQ(notesApi->letters.size(), 2u);
    EXPECT_FALSE(IsLocked());
}

TEST_F(NotesTest, TheRemoteEntrySwitchesItsNoteAndOthersStayActive) {
    // The records go in before Start, where the notes handler applies them. The third note has no
    // record and keeps its active state.
    SetLevelRemote(R"([{"id":"note_off","isActive":false},{"id":"note_on","isActive":true}])");
    NoteObject* off = AddNote("note_off", {});
    NoteObject* on = AddNote("note_on", {});
    NoteObject* unlisted = AddNote("note_free", {});
    Start();
    EXPECT_FALSE(off->gameObject()->activeSelf());
    // Switching the object off also has to refuse interaction, not just hide the note.
    EXPECT_FALSE(off->CanInteract());
    EXPECT_TRUE(on->gameObject()->activeSelf());
    EXPECT_TRUE(on->CanInteract());
    EXPECT_TRUE(unlisted->gameObject()->activeSelf());
    EXPECT_EQ(unlisted->AnalyticLetterKey(), "shop_owner_letter");
    ASSERT_NE(objects->GetNotesObjectsHelper(), nullptr);
}

TEST_F(NotesTest, AWindowThatCannotOpenLeavesNoLockBehind) {
    NoteObject* note = AddNote("note_1", {20, 0, 5});
    Start();
    // The windows go after Start, so the level runs normally and only the opening fails. A lock
    // kept here would freeze the game with no window to close.
    Engine::DestroyImmediate(windows->gameObject());
    note->DoAction(&Character(), true);
    EXPECT_FALSE(IsLocked());
    EXPECT_FALSE(note->IsRead());
    EXPECT_EQ(CountLogsContaining("the note window cannot be shown"), 1);
}

// The unlock normally comes with the window's hide, which a destroyed note can no longer answer,
// so the note has to give up its lock as it goes.
TEST_F(NotesTest, ANoteDestroyedWithItsWindowOpenReleasesItsLock) {
    NoteObject* note = AddNote("note_1", {20, 0, 5});
    Start();
    note->DoAction(&Character(), true);
    Settle();
    ASSERT_TRUE(IsLocked());
    // The immediate destroy lets the next line see the release without stepping a frame.
    Engine::DestroyImmediate(note->gameObject());
    EXPECT_FALSE(IsLocked());
    // The window's hide afterwards reaches no note.
    Close();
    EXPECT_EQ(Window(), nullptr);
    EXPECT_FALSE(IsLocked());
}

TEST_F(NotesTest, ANoteIndexOrKindTheSettingsLackIsAContentError) {
    // Index 1 is in the settings and gives an empty message, which means no fault. Index 9 lies
    // past the end and -1 before the start; both give a message.
    NoteObject* listed = AddNote("note_1", {}, 1);
    EXPECT_EQ(listed->CheckContent(), "");
    NoteObject* outside = AddNote("note_9", {}, 9);
    EXPECT_NE(outside->CheckContent().find("names note 9, which NoteSettings does not list"), std::string::npos);
    NoteObject* negative = AddNote("note_minus", {}, -1);
    EXPECT_NE(negative->CheckContent(), "");
    // The settings instance is shared with the other tests, so the entry added here has to come
    // off again.
    LevelObjects::NoteSettings* settings = LevelObjects::NoteSettings::Instance();
    settings->noteInfos.push_back({"napkin", "A phone number", "Unknown", LevelObjects::NoteType::Napkin});
    // The size minus 1 is the entry just pushed: its index is valid, so the fault can only come
    // from its kind.
    NoteObject* napkin = AddNote("note_napkin", {}, static_cast<int>(settings->noteInfos.size()) - 1);
    // The message is copied out before the entry is removed, as the check needs the entry in the
    // list.
    const std::string fault = napkin->CheckContent();
    settings->noteInfos.pop_back();
    EXPECT_NE(fault.find("of a kind NoteSettings has no look for"), std::string::npos);
}

}  // namespace
}  // namespace Testing
