// The small level objects read from content: the sample templates (check
// point, note, push crate, floor button and gate, blackout room), the
// notes' settings and window, the fixture level that places them, and a
// note whose index or kind its settings lack as a content error naming its
// template.
#include <gtest/gtest.h>

#include <string>

#include "fixtures/platform_test.hpp"
#include "level/level.hpp"
#include "level/objects/level_objects_controller.hpp"
#include "level_objects/interactive/check_point.hpp"
#include "level_objects/interactive/push_button_controller.hpp"
#include "level_objects/interactive/push_object.hpp"
#include "level_objects/model/note_settings.hpp"
#include "level_objects/notes/note_object.hpp"
#include "level_objects/rooms/room_blackout_object.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/resources/resources.hpp"
#include "windows/note_window.hpp"

namespace Testing {
namespace {

using namespace LevelObjects;

// These tests read templates from content instead of building objects in code, and most of them
// check the components on the template itself without making an instance. Only the level is
// instantiated, because its controller is asked about the objects placed in it.
class SmallObjectsContentTest : public PlatformTest {};

TEST_F(SmallObjectsContentTest, TheSampleTemplatesRead) {
    auto* checkPoint = Engine::Resources::LoadTemplate("level_objects/CheckPoint")->GetComponent<CheckPoint>();
    ASSERT_NE(checkPoint, nullptr);
    EXPECT_EQ(checkPoint->colliders.size(), 1u);
    EXPECT_TRUE(checkPoint->spawnPoint);

    auto* note = Engine::Resources::LoadTemplate("level_objects/Note")->GetComponent<NoteObject>();
    ASSERT_NE(note, nullptr);
    // An empty string means that no fault was found; the level's controller follows the same
    // convention.
    EXPECT_EQ(note->CheckContent(), "");

    auto* crate = Engine::Resources::LoadTemplate("level_objects/PushCrate")->GetComponent<PushObject>();
    ASSERT_NE(crate, nullptr);
    ASSERT_TRUE(crate->body);
    using C = Engine::RigidbodyConstraints;
    // The mask keeps only the position bits, so any frozen rotation in the template does not
    // disturb the comparison. With y and z frozen, x is left as the push axis.
    EXPECT_EQ(crate->body->constraints & C::FreezePosition, C::FreezePositionY | C::FreezePositionZ)
        << "pushed along x only";

    auto* button =
        Engine::Resources::LoadTemplate("level_objects/FloorButtonGate")->GetComponent<PushButtonController>();
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->pushObject);
    EXPECT_TRUE(button->openObjectTweens);
    EXPECT_TRUE(button->closeObjectTweens);

    auto* room = Engine::Resources::LoadTemplate("level_objects/BlackoutRoom")->GetComponent<RoomBlackoutObject>();
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->blackoutRenderers.size(), 1u);
    EXPECT_EQ(room->areaTriggers.size(), 1u);
    EXPECT_EQ(room->doorTriggers.size(), 1u);
}

TEST_F(SmallObjectsContentTest, TheNotesSettingsAndWindowRead) {
    const NoteSettings* settings = NoteSettings::Instance();
    ASSERT_NE(settings, nullptr);
    ASSERT_EQ(settings->AllNotes().size(), 2u);
    EXPECT_EQ(settings->AllNotes()[0].noteType, NoteType::Papers);
    EXPECT_EQ(settings->AllNotes()[1].noteType, NoteType::Notebook);
    // Each listed note needs a look for its kind, with a back sprite, or it could not be shown.
    // Kinds that no note uses may go without one, as Napkin does below.
    for (const NoteInfo& note : settings->AllNotes()) {
        const NoteTypeInfo* look = settings->GetNoteTypeInfo(note.noteType);
        ASSERT_NE(look, nullptr) << note.title;
        EXPECT_TRUE(look->backSprite) << note.title;
    }
    // With two notes the valid indexes are 0 and 1. The first one past the end and a negative one
    // both give null.
    EXPECT_EQ(settings->GetNoteInfo(2), nullptr);
    EXPECT_EQ(settings->GetNoteInfo(-1), nullptr);
    EXPECT_EQ(settings->GetNoteTypeInfo(NoteType::Napkin), nullptr);

    auto* window = Engine::Resources::LoadTemplate("windows/NoteWindow")->GetComponent<Windows::NoteWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->exitButtons.size(), 2u);
    EXPECT_FALSE(window->ShouldDisableUpdate()) << "the note locks, not its window";
}

TEST_F(SmallObjectsContentTest, TheFixtureLevelListsItsObjects) {
    Engine::GameObject* root = Engine::Instantiate(Engine::Resources::LoadTemplate("levels/SmallObjectsLevel"));
    auto* objects = root->GetComponentInChildren<Level::LevelObjectsController>();
    ASSERT_NE(objects, nullptr);
    EXPECT_EQ(objects->CheckContent(), "");
    ASSERT_EQ(objects->CheckPoints().size(), 1u);
    // The position is looked up by the check point's save key.
    EXPECT_EQ(objects->CheckPointSpawnPosition("cp_1"), glm::vec3(0, 0, -7));
    ASSERT_EQ(objects->NoteObjects().size(), 1u);
    ASSERT_EQ(objects->BlackoutObjects().size(), 1u);
    EXPECT_EQ(objects->BlackoutObjects()[0]->enemiesInRoom.size(), 1u);
    EXPECT_NE(root->GetComponentInChildren<PushObject>(), nullptr);
    EXPECT_NE(root->GetComponentInChildren<PushButtonController>(), nullptr);
    // The instance was made by this test, so the test removes it again.
    Engine::DestroyImmediate(root);
}

TEST_F(SmallObjectsContentTest, ANoteItsSettingsCannotShowIsAContentErrorNamingItsTemplate) {
    // The content root now points at a folder of faulty notes. GoodNote is loaded first to show
    // that this root can be read, so the failures below come from the notes themselves.
    Engine::Resources::SetContentRoot(FixturesDir() / "content_notes_bad");
    EXPECT_NE(Engine::Resources::LoadTemplate("GoodNote"), nullptr);
    struct Case {
        const char* path;
        const char* fault;
    };
    // The path has two uses: it is the template to load, and the name that the error text must
    // contain so that an author can find the faulty template.
    for (const Case c : {Case{"BadNoteIndex", "names note 3, which NoteSettings does not list"},
                         Case{"BadNoteKind", "of a kind NoteSettings has no look for"}}) {
        SCOPED_TRACE(c.path);
        std::string error;
        try {
            Engine::Resources::LoadTemplate(c.path);
        } catch (const Engine::ContentError& e) {
            // If nothing is thrown the text stays empty and both searches below fail, so a missing
            // error is caught as well as a wrong one.
            error = e.what();
        }
        EXPECT_NE(error.find(c.path), std::string::npos) << error;
        EXPECT_NE(error.find(c.fault), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace Testing
