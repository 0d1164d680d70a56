// The small reusable widgets: counter texts, the group container, the value
// slider and the text fitter over tables of their cases; the progress view
// firing once; lockable images and the ad button; the name and version
// texts; the reward collect animation into a target.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/application/fyrn_common_project_settings.hpp"
#include "core/update/update_manager.hpp"
#include "level/model/player_name_handler.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/sprite.hpp"
#include "platform/ui/text.hpp"
#include "ui/animations/pressed_button_animation.hpp"
#include "ui/animations/value_fly/fly_value_ui_controller.hpp"
#include "ui/animations/value_fly/flying_reward_item.hpp"
#include "ui/ui_test_support.hpp"
#include "ui/widgets/ads_custom_button.hpp"
#include "ui/widgets/base_reward_collect_animation.hpp"
#include "ui/widgets/count_text.hpp"
#include "ui/widgets/custom_group_container.hpp"
#include "ui/widgets/drag_events_tracker.hpp"
#include "ui/widgets/open_progress_bar_view.hpp"
#include "ui/widgets/player_name_text.hpp"
#include "ui/widgets/preferred_size_center_element.hpp"
#include "ui/widgets/preferred_text_size_fitter.hpp"
#include "ui/widgets/value_slider.hpp"
#include "ui/widgets/version_text.hpp"

namespace Testing {
namespace {

using Engine::GameObject;
using Engine::UI::Text;

// Base of the container and slider fixtures below, so NewText is available to them too.
class SmallWidgetsTest : public UiFrameworkTest {
protected:
    Text* NewText(const char* name = "Label", Engine::Transform* parent = nullptr) {
        GameObject* go = CreateUiObject(name, parent);
        return go->AddComponent<Text>();
    }
};

// The flags combine: one allows the full colour, one widens it from the current number to the
// whole counter, and one colours a counter that is not full. Widening alone does nothing, as the
// third row shows with a plain 5/5.
TEST_F(SmallWidgetsTest, CountTextColoursTheCurrentNumberOrTheWholeCounter) {
    struct Case {
        int current;
        int max;
        bool onFull;
        bool forBoth;
        bool onNotFull;
        std::string text;
    };
    // Red, green, blue and alpha as two hex digits each, so Color(0, 1, 0, 1) has to come out as
    // 00FF00FF.
    const std::string green = "00FF00FF";
    const std::string red = "FF0000FF";
    for (const Case& c : {
             Case{5, 5, true, false, false, "<color=#" + green + ">5</color>/5"},
             Case{5, 5, true, true, false, "<color=#" + green + ">5/5</color>"},
             Case{5, 5, false, true, true, "5/5"},
             Case{3, 5, true, true, false, "3/5"},
             Case{3, 5, true, false, true, "<color=#" + red + ">3</color>/5"},
             Case{-1, 12, false, false, false, "-1/12"},
         }) {
        // Each row gets its own object, so no flag or text is carried over from the row before.
        GameObject* go = Element("Counter");
        auto* counter = go->AddComponent<UI::CountText>();
        counter->textLabel = go->AddComponent<Text>();
        counter->shouldChangeColorOnFull = c.onFull;
        counter->shouldUseFullForBoth = c.forBoth;
        counter->shouldChangeColorOnNotFull = c.onNotFull;
        counter->fullColor = Engine::Color(0, 1, 0, 1);
        counter->notFullColor = Engine::Color(1, 0, 0, 1);
        counter->SetCount(c.current, c.max);
        EXPECT_EQ(counter->textLabel->text(), c.text) << c.current << "/" << c.max;
    }
}

// Builds a container of rows with a fixed number of places each, and finds out where a placed copy
// ended up.
class GroupContainerTest : public SmallWidgetsTest {
protected:
    // Rows and the limit are set before activation. Each call also replaces the element member,
    // the template to copy, which is made outside the group and so does not count as placed.
    UI::CustomGroupContainer* Make(int rows, int places) {
        GameObject* go = Element("Group");
        auto* group = go->AddComponent<UI::CustomGroupContainer>();
        for (int r = 0; r < rows; ++r) group->containers.push_back(RectOf(CreateUiObject("Row", go->transform())));
        group->maxElementsCountInContainer = places;
        go->SetActive(true);
        element = CreateUiObject("Element")->transform();
        return group;
    }
    // (row, sibling index) of the object.
    std::pair<int, int> Where(UI::CustomGroupContainer* group, Engine::Transform* placed) {
        for (std::size_t r = 0; r < group->containers.size(); ++r) {
            if (placed->parent() == group->containers[r].Get()) {
                return {static_cast<int>(r), placed->GetSiblingIndex()};
            }
        }
        // Returned when the object sits in none of the rows; no real place has these numbers.
        return {-1, -1};
    }
    Engine::Transform* element = nullptr;
};

TEST_F(GroupContainerTest, ElementsFillPlacesInOrderAndTheLastPlaceTakesTheOverflow) {
    UI::CustomGroupContainer* group = Make(2, 2);
    std::vector<std::pair<int, int>> places;
    std::vector<Engine::Transform*> made;
    // Two rows of two hold four: copies 0 to 3 take (0,0), (0,1), (1,0) and (1,1). The fifth finds
    // no free place and must still be made rather than refused.
    for (int i = 0; i < 5; ++i) {
        Engine::Transform* copy = group->InstantiateElement(element);
        ASSERT_NE(copy, nullptr);
        made.push_back(copy);
    }
    // Positions are read after the last copy is in, so they also show that later copies did not
    // move the earlier ones.
    for (Engine::Transform* copy : made) places.push_back(Where(group, copy));
    EXPECT_EQ(places[0], std::make_pair(0, 0));
    EXPECT_EQ(places[1], std::make_pair(0, 1));
    EXPECT_EQ(places[2], std::make_pair(1, 0));
    EXPECT_EQ(places[4].first, 1) << "the fifth goes on top of the fourth, in the second row";
    // Place (1,1) now records the newest copy, the fifth, and no longer the fourth.
    EXPECT_EQ(group->FilledElements()[1][1].item.Get(), made[4]->gameObject());

    // Frees (0,1) while the later places stay taken. The next copy must go back to that gap and
    // not onto the overflow place.
    group->RemoveItem(made[1]->gameObject());
    Engine::Transform* again = group->InstantiateElement(element);
    EXPECT_EQ(Where(group, again), std::make_pair(0, 1)) << "a freed place is taken first";
}

// Rows and places treat negative numbers differently. A row is clamped at both ends, 5 to 2 and -3
// to 0, while a negative place means the last one, so -1 and -5 both give 2.
TEST_F(GroupContainerTest, PlacesByIndexAreClampedAndEmptyRowsHide) {
    struct Case {
        int row;
        int place;
        int wantRow;
        int wantPlace;
    };
    for (const Case& c : {Case{0, 0, 0, 0}, Case{5, 0, 2, 0}, Case{-3, 1, 0, 1}, Case{1, 7, 1, 2}, Case{1, -1, 1, 2},
                          Case{2, -5, 2, 2}}) {
        // A fresh 3 by 3 group per row of the table, so the placed element is the only one and
        // exactly one container may stay active.
        UI::CustomGroupContainer* group = Make(3, 3);
        group->InstantiateElement(element, c.row, c.place);
        const auto& filled = group->FilledElements();
        EXPECT_TRUE(filled[static_cast<std::size_t>(c.wantRow)][static_cast<std::size_t>(c.wantPlace)].isFilled)
            << c.row << "," << c.place;
        group->DisableEmptyContainers();
        for (int r = 0; r < 3; ++r) {
            EXPECT_EQ(group->containers[static_cast<std::size_t>(r)]->gameObject()->activeSelf(), r == c.wantRow);
        }
    }
}

TEST_F(GroupContainerTest, AContainerWithoutPlacesLogsOnceAndPlacesNothing) {
    for (auto [rows, places] : {std::pair{0, 2}, std::pair{2, 0}}) {
        // Cleared for each pair, since the count below has to be 1 for each of them and not for
        // the two together.
        ClearLogs();
        UI::CustomGroupContainer* group = Make(rows, places);
        group->RemoveItem(element->gameObject());  // nothing placed yet: nothing happens
        // Both forms return null, with and without indexes, and together they log a single error.
        // The indexed call must not clamp its way into a row that does not exist.
        EXPECT_EQ(group->InstantiateElement(element), nullptr);
        EXPECT_EQ(group->InstantiateElement(element, 0, 0), nullptr);
        EXPECT_EQ(CountLogs(Engine::LogType::Error), 1) << rows << " rows of " << places;
    }
}

// Wires a value slider to a plain slider and two labels, and collects each reported value.
class ValueSliderTest : public SmallWidgetsTest {
protected:
    // May be called several times in one test: slider then points at the newest one, while reports
    // keeps growing across them unless the test clears it.
    UI::ValueSlider* Make() {
        GameObject* go = Element("ValueSlider");
        slider = go->AddComponent<Engine::UI::Slider>();
        auto* value = go->AddComponent<UI::ValueSlider>();
        value->slider = slider;
        value->minValueText = NewText("Min");
        value->maxValueText = NewText("Max");
        go->SetActive(true);
        // Added after activation and before Initialize, so the report made by Initialize is
        // collected as well.
        value->OnValueChanged.Add(this, &ValueSliderTest::Changed);
        return value;
    }
    void Changed(int value) { reports.push_back(value); }

    Engine::UI::Slider* slider = nullptr;
    std::vector<int> reports;
};

// The position is multiplied by the range of 3: 0.5 gives 1.5 and so 2, 0.166 gives 0.498 and so
// 0, 0.17 gives 0.51 and so 1. The last row lands on about 2.5 and goes to the even 2, where
// rounding halves up would give 3.
TEST_F(ValueSliderTest, MovesRoundToTheNearestWholeValueHalvesToEven) {
    struct Case {
        float moved;
        int value;
    };
    for (const Case& c : {Case{0.5f, 2}, Case{0.166f, 0}, Case{0.17f, 1}, Case{1.0f, 3}, Case{0.8333333f, 2}}) {
        UI::ValueSlider* value = Make();
        value->Initialize(0, 3, 0);
        // Drops the report made by Initialize, so that only the move is judged.
        reports.clear();
        slider->SetValue(c.moved);
        EXPECT_EQ(value->CurrentValue(), c.value) << c.moved;
        // A move that rounds back to the starting 0 is not a new value, so nothing may be reported
        // for it.
        EXPECT_EQ(reports, c.value == 0 ? std::vector<int>{} : std::vector<int>{c.value}) << "only a new value";
    }
}

// The current value is clamped first, 15 to 10 and -1 to 2, and the position follows as (value -
// min) / (max - min). Bounds of 4 and 4 leave no range to divide by, and the position must then be
// 0.
TEST_F(ValueSliderTest, InitializeClampsShowsTheBoundsAndPositions) {
    struct Case {
        int min;
        int max;
        int current;
        int value;
        float position;
    };
    for (const Case& c :
         {Case{0, 10, 5, 5, 0.5f}, Case{0, 10, 15, 10, 1.0f}, Case{2, 6, -1, 2, 0.0f}, Case{4, 4, 4, 4, 0.0f}}) {
        UI::ValueSlider* value = Make();
        value->Initialize(c.min, c.max, c.current);
        EXPECT_EQ(value->CurrentValue(), c.value);
        EXPECT_FLOAT_EQ(slider->value(), c.position);
        EXPECT_EQ(value->minValueText->text(), std::to_string(c.min));
        EXPECT_EQ(value->maxValueText->text(), std::to_string(c.max));
        // Only the last entry belongs to this row; the earlier ones come from the sliders made
        // before it.
        EXPECT_EQ(reports.back(), c.value) << "Initialize reports the value";
    }
    UI::ValueSlider* value = Make();
    value->Initialize(0, 4, 1);
    slider->SetValue(0.6f);  // 2.4 -> 2
    // Letting go moves the handle to the place of the whole value: 2 of 4 is 0.5, no longer the
    // 0.6 it was dragged to.
    value->OnPointerUp(Engine::UI::PointerEventData{});
    EXPECT_FLOAT_EQ(slider->value(), 0.5f) << "snapped on the whole value";
}

TEST_F(SmallWidgetsTest, TheTextFitterClampsWidthAndHeightAndSizesItsFrame) {
    struct Case {
        std::string text;
        float fontSize;
        float minWidth, maxWidth;
        float width;
        float height;
    };
    // One line of four glyphs: 2 x fontSize wide, 1.2 x fontSize high.
    for (const Case& c :
         {Case{"abcd", 85.0f, 0, 1000, 170.0f, 102.0f}, Case{"abcd", 260.0f / 3.0f, 0, 150, 150.0f, 100.0f},
          Case{"abcd", 10.0f, 50, 100, 50.0f, 20.0f}, Case{"abcd", 75.0f, 0, 1000, 150.0f, 90.0f}}) {
        GameObject* frame = CreateUiObject("Frame");
        Text* text = NewText("Text", frame->transform());
        // Without wrapping the text stays on one line, which the widths in the table are worked
        // out from.
        text->enableWordWrapping = false;
        text->SetText(c.text);
        text->SetFontSize(c.fontSize);
        auto* fitter = frame->AddComponent<UI::PreferredTextSizeFitter>();
        fitter->text = text;
        fitter->mainRectTransform = RectOf(frame);
        fitter->textXBorderOffset = 4;
        fitter->textYBorderOffset = 2;
        // The limits apply to the text and not to the frame. In the third row a font size of 10
        // asks for 20 by 12 and is raised to 50 by 20; in the second, the width of about 173 is
        // cut to 150.
        fitter->minMaxTextWidth = {c.minWidth, c.maxWidth};
        fitter->minMaxTextHeight = {20, 100};
        // Called directly, so the result does not depend on activation or on a step.
        fitter->FixSize();
        EXPECT_NEAR(text->rectTransform()->rect().width, c.width, 1e-3f) << c.fontSize;
        EXPECT_NEAR(text->rectTransform()->rect().height, c.height, 1e-3f) << c.fontSize;
        // The border offset counts on both sides: 2 x 4 is added to the width and 2 x 2 to the
        // height.
        EXPECT_NEAR(RectOf(frame)->rect().width, c.width + 8, 1e-3f);
        EXPECT_NEAR(RectOf(frame)->rect().height, c.height + 4, 1e-3f);
    }
}

// What the centre leaves is split evenly: (500 - 100) / 2 = 200 each, and (500 - 300) / 2 = 100
// each once the centre has grown.
TEST_F(SmallWidgetsTest, TheSideElementsShareWhatTheCentreLeavesOfTheWidth) {
    // The element's updates can be held through this manager, as the lock below shows, so it is
    // fetched before the element is activated.
    Core::UpdateManager::Instance();
    GameObject* main = Element("Main");
    RectOf(main)->SetSizeWithCurrentAnchors(Engine::UI::RectAxis::Horizontal, 500);
    auto* center = RectOf(CreateUiObject("Centre", main->transform()));
    center->SetSizeWithCurrentAnchors(Engine::UI::RectAxis::Horizontal, 100);
    auto* left = RectOf(CreateUiObject("Left", main->transform()));
    auto* right = RectOf(CreateUiObject("Right", main->transform()));
    left->SetSizeWithCurrentAnchors(Engine::UI::RectAxis::Vertical, 30);
    auto* element = main->AddComponent<UI::PreferredSizeCenterElement>();
    element->mainRect = RectOf(main);
    element->centerRect = center;
    element->changeWidthElements = {left, right};
    main->SetActive(true);
    Step(1);
    EXPECT_FLOAT_EQ(left->rect().width, 200);
    EXPECT_FLOAT_EQ(right->rect().width, 200);
    EXPECT_FLOAT_EQ(left->rect().height, 30) << "heights stay";
    center->SetSizeWithCurrentAnchors(Engine::UI::RectAxis::Horizontal, 300);
    // The lock is held in the name of this test and has to be released with the same owner. The
    // centre has already grown, so only the lock keeps the sides at 200.
    Core::UpdateManager::Instance()->LockUpdate(this);
    Step(1);
    EXPECT_FLOAT_EQ(left->rect().width, 200) << "held by the update lock";
    Core::UpdateManager::Instance()->UnlockUpdate(this);
    // The new width is picked up on the next update after the release, with no further change to
    // the centre needed.
    Step(1);
    EXPECT_FLOAT_EQ(left->rect().width, 100);
    EXPECT_FLOAT_EQ(right->rect().width, 100);
}

// The first frame after StartFill adds nothing: four frames of 0.25 s show 0.75, and the fifth
// reaches 1 and raises the event.
TEST_F(SmallWidgetsTest, TheProgressViewFillsOverItsTimeAndFiresOnce) {
    GameObject* go = Element("Progress");
    auto* view = go->AddComponent<UI::OpenProgressBarView>();
    view->openProgressImage = go->AddComponent<Engine::UI::Image>();
    go->SetActive(true);
    int filled = 0;
    Engine::Subscription token = view->OnFilled.Subscribe([&] { ++filled; });
    view->openTime = 1.0f;
    view->StartFill();
    StepFrames(4, 0.25f);
    EXPECT_EQ(filled, 0);
    EXPECT_FLOAT_EQ(view->openProgressImage->fillAmount(), 0.75f);
    StepFrames(1, 0.25f);
    EXPECT_EQ(filled, 1) << "on the first frame after 1 s of frames";
    EXPECT_FLOAT_EQ(view->openProgressImage->fillAmount(), 1.0f);
    EXPECT_FALSE(view->IsFilling());
    // More frames after the end must not raise the event again.
    StepFrames(5, 0.25f);
    EXPECT_EQ(filled, 1);
    // A finished view can be started anew. This time it is stopped after two frames, and the five
    // that follow would have been enough to fill it.
    view->StartFill();
    StepFrames(2, 0.25f);
    view->StopFill();
    StepFrames(5, 0.25f);
    EXPECT_EQ(filled, 1) << "a stopped fill raises nothing";
}

// Sprites and objects switch inside Lock and Unlock, while the label travels for 0.2 s and is
// therefore checked after three steps.
TEST_F(SmallWidgetsTest, TheAdButtonLocksItsImagesObjectsAndText) {
    // The sprites need no content, as the checks only compare their addresses.
    Engine::Sprite normal, locked;
    GameObject* go = Element("AdButton");
    go->AddComponent<Engine::UI::Button>();
    auto* button = go->AddComponent<UI::AdsCustomButton>();
    GameObject* label = CreateUiObject("Label", go->transform());
    // Set before activation, because this is the place the label has to return to on Unlock.
    RectOf(label)->SetAnchoredPosition({10, 0});
    button->shouldAnimateText = true;
    button->textRect = RectOf(label);
    button->newTextPosition = {40, 0};
    button->moveTextAnimationInfo = Timing(0.2f);
    GameObject* extra = CreateUiObject("OnlyUnlocked", go->transform());
    button->enableOnUnlockObjects = {extra};
    auto* image = CreateUiObject("Image", go->transform())->AddComponent<Engine::UI::Image>();
    button->lockableImages = {UI::LockableImage{image, &normal, &locked}};
    go->SetActive(true);

    button->Lock(true);
    EXPECT_TRUE(button->IsLocked());
    EXPECT_EQ(image->sprite.Get(), &locked);
    EXPECT_FALSE(extra->activeSelf());
    Step(3);
    EXPECT_EQ(RectOf(label)->anchoredPosition(), glm::vec2(40, 0));
    button->Unlock(true);
    EXPECT_EQ(image->sprite.Get(), &normal);
    EXPECT_TRUE(extra->activeSelf());
    Step(3);
    EXPECT_EQ(RectOf(label)->anchoredPosition(), glm::vec2(10, 0)) << "back where it stood at creation";
}

TEST_F(SmallWidgetsTest, NameVersionAndDragTextsFollowTheirSources) {
    GameObject* go = Element("Name");
    auto* name = go->AddComponent<UI::PlayerNameText>();
    name->text = go->AddComponent<Text>();
    go->SetActive(true);
    // The name shown when none has been set yet. ChangeName is static and reaches the widget
    // through no reference to it, and the text follows without a step.
    EXPECT_EQ(name->text->text(), "Player");
    Level::PlayerNameHandler::ChangeName("Mira");
    EXPECT_EQ(name->text->text(), "Mira");
    // Kept aside because the widget is destroyed next and its text member cannot be read
    // afterwards. The label is a separate component and lives on.
    Engine::UI::Text* shown = name->text.Get();
    // Removes the widget alone and leaves its object and label in place. If it kept listening, the
    // next name would still reach the label.
    Engine::DestroyImmediate(name);
    Level::PlayerNameHandler::ChangeName("Oto");  // no longer followed
    EXPECT_EQ(shown->text(), "Mira");

    GameObject* versionObject = Element("Version");
    auto* version = versionObject->AddComponent<UI::VersionText>();
    version->versionText = versionObject->AddComponent<Text>();
    versionObject->SetActive(true);
    EXPECT_EQ(version->versionText->text(),
              "v" + FYRNCommon::CommonSettings::FyrnCommonProjectSettings::BuildVersion());

    auto* tracker = Element("Drag")->AddComponent<UI::DragEventsTracker>();
    int drags = 0;
    Engine::Subscription token = tracker->OnDragging.Subscribe([&] { ++drags; });
    // The handler is called directly with empty event data; each call must raise the event once.
    tracker->OnDrag(Engine::UI::PointerEventData{});
    tracker->OnDrag(Engine::UI::PointerEventData{});
    EXPECT_EQ(drags, 2);
}

// Counts its bar up on every landing.
class CountingCollectAnimation : public UI::BaseRewardCollectAnimation {
public:
    // The share of each landing, in the order the items arrive.
    std::vector<int> shares;

protected:
    void ItemLanded(int share) override { shares.push_back(share); }
};

// Three coins share 50: the whole-number share is 50 / 3 = 16, and the last coin takes the rest,
// 50 - 2 x 16 = 18, so nothing is lost to rounding.
TEST_F(SmallWidgetsTest, TheRewardCollectAnimationFliesItsRewardAndCallsBackOnce) {
    GameObject::Create("EventSystem")->AddComponent<Engine::UI::EventSystem>();
    Engine::Sprite coin;
    GameObject* itemObject = CreateUiObject("Coin");
    auto* item = itemObject->AddComponent<UI::FlyingRewardItem>();
    item->rectTransform = RectOf(itemObject);
    item->icon = itemObject->AddComponent<Engine::UI::Image>();
    GameObject* controllerObject = CreateUiObject("Fly");
    auto* controller = controllerObject->AddComponent<UI::FlyValueUiController>();
    controller->animationCoinTemplate = item;
    controller->flyAnimationInfo.animationsCoinsCount = 3;
    // 0.1 s of waiting and 0.2 s of flight, which the five steps below leave room for.
    controller->flyAnimationInfo.delayForStartFly = 0.1f;
    controller->flyAnimationInfo.moveAnimationInfo = Timing(0.2f);

    GameObject* source = CreateUiObject("RewardImage");
    auto* image = source->AddComponent<Engine::UI::Image>();
    image->sprite = &coin;
    // An uneven size, so that swapped sides or the template's own size would show up on the
    // copies.
    RectOf(source)->SetSizeDelta({64, 48});
    GameObject* bar = CreateUiObject("Bar");
    bar->transform()->SetPosition(glm::vec3(300, 500, 0));

    CountingCollectAnimation animation;
    animation.rewardFlyValueUiController = controller;
    animation.endFlyTransform = bar->transform();
    int done = 0;
    std::vector<UI::FlyingRewardItem*> flying;
    animation.PlayAnimation(image, 50, nullptr, [&] { ++done; });
    std::vector<UI::FlyingRewardItem*> children;
    // The coins exist under the controller as soon as PlayAnimation returns. The template was made
    // outside it, so exactly the three copies are found.
    controllerObject->GetComponentsInChildren(children);
    for (UI::FlyingRewardItem* made : children) {
        EXPECT_EQ(made->icon->sprite.Get(), &coin);
        EXPECT_EQ(RectOf(made->gameObject())->sizeDelta(), glm::vec2(64, 48));
        flying.push_back(made);
    }
    EXPECT_EQ(flying.size(), 3u);
    Step(5);
    EXPECT_EQ(animation.shares, (std::vector<int>{16, 16, 18}));
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(animation.IsAnimationEnded()) << "cleared by the end";
    // Ending it by hand after the natural end must do nothing, so the callback count stays at 1.
    animation.TryEndAnimation();
    EXPECT_EQ(done, 1) << "the callback runs once";
}

}  // namespace
}  // namespace Testing
