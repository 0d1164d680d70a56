/*
 * Checks the developer menu's mission skip and level lookup, then the registry of debug views and
 * the numbering of list rows. The controllers are reached through static calls, so each test
 * builds the scene objects or mission those calls should find and then reads the result back. Much
 * of the checking is about lifetime: a mission dropped in the middle of a call, a cached level
 * destroyed, a view or registry gone without notice.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/game/debug_controller.hpp"
#include "fixtures/platform_test.hpp"
#include "level/level.hpp"
#include "missions/missions_manager.hpp"
#include "missions/model/i_mission.hpp"
#include "missions/model/mission_chapter_list.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/ui/text.hpp"
#include "ui/debug/debug_views_controller.hpp"

namespace {

using DebugCore::DebugController;
using Strings = std::vector<std::string>;

// A mission that writes down what the developer menu does to it; completing
// it moves the story on (the slot that held it is dropped).
class RecordingMission : public Missions::IMission {
public:
    explicit RecordingMission(Strings& calls) : calls(calls) {}
    void Complete(bool isCompleted) override {
        calls.push_back(isCompleted ? "Complete(true)" : "Complete(false)");
        // Clears the current chapter while this mission's own method is still running, so whoever
        // called it needs its own hold on the mission to make a further call on it.
        Missions::MissionsManager::SetCurrentChapterInfo(nullptr);
    }
    void SkippedFromDebug() override { calls.push_back("SkippedFromDebug"); }
    // Refers to the test's list, which must outlive the mission; the record can then be read after
    // the mission is gone.
    Strings& calls;
};

using DebugToolsTest = Testing::PlatformTest;

TEST_F(DebugToolsTest, SkipCurrentMissionCompletesAndMarksTheCurrentStoryMission) {
    DebugController::SkipCurrentMission();  // no current mission: nothing
    Strings calls;
    auto slot = std::make_shared<Missions::MissionChapterInfo>();
    slot->mission = std::make_shared<RecordingMission>(calls);
    Missions::MissionsManager::SetCurrentChapterInfo(slot);
    // Without this reset the test's own reference would keep the mission alive and hide a skip
    // that fails to hold it.
    slot.reset();
    DebugController::SkipCurrentMission();
    EXPECT_EQ(calls, (Strings{"Complete(true)", "SkippedFromDebug"}));
    EXPECT_EQ(Missions::MissionsManager::CurrentMission(), nullptr);
}

TEST_F(DebugToolsTest, TheCurrentLevelIsFoundOnceAndSearchedAgainWhenGone) {
    EXPECT_EQ(DebugController::CurrentLevel(), nullptr);
    auto* first = Engine::GameObject::Create("Level")->AddComponent<Level::Level>();
    EXPECT_EQ(DebugController::CurrentLevel(), first);
    auto* second = Engine::GameObject::Create("Other")->AddComponent<Level::Level>();
    EXPECT_EQ(DebugController::CurrentLevel(), first);  // cached
    // The cached level dies while another remains, so the next lookup must search again instead of
    // returning the dead pointer.
    Engine::DestroyImmediate(first->gameObject());
    EXPECT_EQ(DebugController::CurrentLevel(), second);
    DebugController::SetIsFreeBuildings(true);
    EXPECT_TRUE(DebugController::IsFreeBuildings());
}

class CountingView : public Engine::Behaviour, public UI::IDebugView {
public:
    void TryShowGui() override {}
};

TEST_F(DebugToolsTest, DebugViewsJoinTheRegistryAndLeaveItWhenRemovedOrDestroyed) {
    auto* early = Engine::GameObject::Create("Early")->AddComponent<CountingView>();
    UI::DebugViewsController::AddView(early);  // no registry: nothing
    auto* registry = Engine::GameObject::Create("DebugViews")->AddComponent<UI::DebugViewsController>();
    ASSERT_EQ(UI::DebugViewsController::Instance(), registry);
    Engine::GameObject::Create("Second")->AddComponent<UI::DebugViewsController>();
    EXPECT_EQ(UI::DebugViewsController::Instance(), registry);  // the first stays
    auto* first = Engine::GameObject::Create("View")->AddComponent<CountingView>();
    auto* second = Engine::GameObject::Create("View")->AddComponent<CountingView>();
    UI::DebugViewsController::AddView(first);
    UI::DebugViewsController::AddView(second);
    // Two, not three: the view added before the registry existed was not kept for later.
    EXPECT_EQ(registry->DebugViews().size(), 2u);
    UI::DebugViewsController::RemoveView(first);
    EXPECT_EQ(registry->DebugViews(), (std::vector<UI::IDebugView*>{second}));
    // No RemoveView call comes first, so destruction alone must take the view off the list, or a
    // dangling pointer would stay there.
    Engine::DestroyImmediate(second->gameObject());
    EXPECT_TRUE(registry->DebugViews().empty());
    Engine::DestroyImmediate(registry->gameObject());
    // Null although the second controller's object still exists: it does not take over.
    EXPECT_EQ(UI::DebugViewsController::Instance(), nullptr);
}

TEST_F(DebugToolsTest, ANumberViewShowsItsPlaceAmongItsSiblings) {
    Engine::GameObject* parent = Engine::GameObject::Create("List");
    std::vector<Engine::UI::Text*> texts;
    for (int i = 0; i < 3; ++i) {
        Engine::GameObject* row = Engine::GameObject::Create("Row");
        row->transform()->SetParent(parent->transform());
        texts.push_back(row->AddComponent<Engine::UI::Text>());
        row->AddComponent<UI::DebugNumberView>()->numberText = texts.back();
    }
    // The texts are read only after a frame has run; numbering starts at zero, so the third row
    // shows "2".
    StepFrames(1);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(texts[i]->text(), std::to_string(i));
}

}  // namespace
