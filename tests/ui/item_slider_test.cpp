// The item slider's decision between dragging an item and scrolling the
// list, the drag's movement, its end, and presses refused while a drop is
// being handled.
#include <gtest/gtest.h>

#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "ui/slidable_items/base_items_slide_controller.hpp"
#include "ui_test_support.hpp"

namespace Testing {

// Plays a list item: the tests raise its two events by hand as the pointer would, clear canSlide
// to make it refuse a drag, and count the Deselect calls.
class TestSlot : public Engine::Behaviour, public UI::ISlidableItem {
public:
    SlideEvent slide;
    SlideEvent slideEnded;
    bool canSlide = true;
    int deselects = 0;
    SlideEvent& OnSlide() override { return slide; }
    SlideEvent& OnSlideEnded() override { return slideEnded; }
    bool CanSlide() const override { return canSlide; }
    // The cast is unchecked, so a TestSlot must sit on a UI object such as the one Slot() makes.
    Engine::UI::RectTransform* RectTransform() const override {
        return static_cast<Engine::UI::RectTransform*>(transform());
    }
    // Destruction is deferred, which is why tests step a frame before they check that a slot is
    // gone.
    void Destroy() override { Engine::Destroy(gameObject()); }
    void Deselect() override { ++deselects; }
};

namespace {

using Engine::GameObject;
using Controller = UI::BaseItemsSlideController<TestSlot>;

class ItemSliderTest : public UiFrameworkTest {
protected:
    // The canvas is twice as wide as the parent and four times as high, so screen moves shrink by
    // a different factor on each axis: 500/1000 across and 500/2000 up.
    void SetUp() override {
        UiFrameworkTest::SetUp();
        canvas = CreateScreenCanvas(1000, 2000);
        parent = CreateUiObject("Parent", canvas->transform());
        RectOf(parent)->SetSizeDelta({500, 500});
        slot = Slot();
        remote.slotBorderScaleForStartSlide = 0.5f;
        remote.scaleFactorForSlidedSlot = 1.5f;
        settings.upScaleSlidedSlotAnimationInfo = Timing(0.2f);
    }
    // Makes a further slot without touching the slot member. The canvas update is forced so that
    // the rectangle has its screen place before a press is tested against it.
    TestSlot* Slot() {
        GameObject* go = CreateUiObject("Slot", parent->transform());
        RectOf(go)->SetSizeDelta({100, 100});  // centred on the screen, at (500, 1000)
        Engine::UI::Canvas::ForceUpdateCanvases();
        return go->AddComponent<TestSlot>();
    }
    static Engine::UI::PointerEventData Press(glm::vec2 at, glm::vec2 delta = {0, 0}) {
        Engine::UI::PointerEventData data;
        data.pressPosition = at;
        data.position = at;
        data.delta = delta;
        return data;
    }
    std::unique_ptr<Controller> Make(bool activeInRemote = true) {
        return std::make_unique<Controller>(activeInRemote, RectOf(parent), settings, remote);
    }

    GameObject* canvas = nullptr;
    GameObject* parent = nullptr;
    TestSlot* slot = nullptr;
    UI::SlideSlotSettings settings;
    UI::SlideSlotSettings::RemoteSettings remote;
};

TEST_F(ItemSliderTest, ThePressPlaceDecidesBetweenDragAndScroll) {
    struct Case {
        const char* name;
        glm::vec2 at;
        bool remoteOn;
        bool slotCanSlide;
        bool drags;
    };
    // A border scale of 0.5 on a slot 100 wide, centred at (500, 1000), leaves x from 475 to 525
    // and y from 975 to 1025 for a drag. The corner (525, 1025) still belongs to it, while x 530
    // is past the edge. A refusal by the remote switch or by the slot also turns the press into a
    // scroll.
    const Case cases[] = {
        {"centre", {500, 1000}, true, true, true},
        {"inner half, at its corner", {525, 1025}, true, true, true},
        {"outside the inner half", {530, 1000}, true, true, false},
        {"switched off remotely", {500, 1000}, false, true, false},
        {"the slot refuses", {500, 1000}, true, false, false},
    };
    for (const Case& c : cases) {
        slot->canSlide = c.slotCanSlide;
        auto controller = Make(c.remoteOn);
        int started = 0, scrolls = 0;
        auto a = controller->OnSlideStarted.Subscribe([&started] { ++started; });
        auto b = controller->OnBeginItemsScroll.Subscribe([&scrolls](const auto&) { ++scrolls; });
        EXPECT_EQ(controller->TryStartItemSliding(slot, Press(c.at)), c.drags) << c.name;
        EXPECT_EQ(started, c.drags ? 1 : 0) << c.name;
        EXPECT_EQ(scrolls, c.drags ? 0 : 1) << c.name;
        EXPECT_EQ(controller->OriginalSlot(), slot);
        slot->slideEnded.Raise(slot, Press(c.at));  // ends a scroll; a drag waits for its owner
        if (c.drags) {
            EXPECT_EQ(controller->OriginalSlot(), slot);
            controller->StopItemSliding();
            // No copy was set, so the stop destroyed the pressed slot itself and the next case
            // needs a new one.
            slot = Slot();
        }
        EXPECT_EQ(controller->OriginalSlot(), nullptr) << c.name;
    }
}

TEST_F(ItemSliderTest, TheCopyFollowsThePointerInParentUnitsAndIsDestroyedAtTheStop) {
    auto controller = Make();
    TestSlot* copy = Slot();
    // The copy is handed over from within the started event and still receives the move of the
    // starting press.
    auto started = controller->OnSlideStarted.Subscribe([&] { controller->SetSlidedVisualSlot(copy); });
    int completed = 0;
    auto done = controller->OnSlideCompleted.Subscribe([&completed] { ++completed; });
    ASSERT_TRUE(controller->TryStartItemSliding(slot, Press({500, 1000}, {100, 200})));
    // 100 of 1000 screen pixels across a parent 500 wide: 50; 200 of 2000: 50.
    EXPECT_NEAR(copy->RectTransform()->anchoredPosition().x, 50, 1e-3);
    EXPECT_NEAR(copy->RectTransform()->anchoredPosition().y, 50, 1e-3);
    // Moves add up from the deltas: -20 of 1000 pixels is -10, so 50 becomes 40, although the
    // pointer position has jumped to x 600.
    slot->slide.Raise(slot, Press({600, 1200}, {-20, 0}));
    EXPECT_NEAR(copy->RectTransform()->anchoredPosition().x, 40, 1e-3);
    // Three steps of 0.1 s outlast the 0.2 s scale animation.
    Step(3);
    EXPECT_NEAR(copy->transform()->localScale().x, 1.5f, 1e-3);

    slot->slideEnded.Raise(slot, Press({600, 1200}));
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(controller->TryStartItemSliding(Slot(), Press({500, 1000})));  // a drop is being handled
    // The Ref turns false once its object is destroyed, which a raw pointer cannot show.
    Engine::Ref<TestSlot> copyAlive(copy);
    controller->StopItemSliding();
    Step(1);
    EXPECT_FALSE(copyAlive);
    EXPECT_NE(slot, nullptr);
    EXPECT_EQ(controller->OriginalSlot(), nullptr);
}

TEST_F(ItemSliderTest, WithoutACopyThePressedSlotMovesAndIsDestroyed) {
    auto controller = Make();
    ASSERT_TRUE(controller->TryStartItemSliding(slot, Press({500, 1000}, {10, 0})));
    // 10 of 1000 pixels over a parent 500 wide is 5.
    EXPECT_NEAR(slot->RectTransform()->anchoredPosition().x, 5, 1e-3);
    Engine::Ref<TestSlot> alive(slot);
    controller->StopItemSliding();
    Step(1);
    EXPECT_FALSE(alive);
}

TEST_F(ItemSliderTest, AScrollForwardsTheMovesAndEnds) {
    auto controller = Make();
    int steps = 0, ends = 0;
    auto a = controller->OnItemsScroll.Subscribe([&steps](const auto&) { ++steps; });
    auto b = controller->OnEndItemsScroll.Subscribe([&ends](const auto&) { ++ends; });
    // x 560 lies beyond the slot's inner half, so this begins a scroll. The press itself is not
    // counted as a step, just the two moves after it.
    EXPECT_FALSE(controller->TryStartItemSliding(slot, Press({560, 1000})));
    slot->slide.Raise(slot, Press({560, 1000}, {0, 5}));
    slot->slide.Raise(slot, Press({560, 1005}, {0, 5}));
    slot->slideEnded.Raise(slot, Press({560, 1010}));
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(ends, 1);
    slot->slide.Raise(slot, Press({560, 1010}, {0, 5}));  // no longer followed
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(slot->deselects, 1);
}

TEST_F(ItemSliderTest, ASlotDestroyedDuringTheDragIsForgotten) {
    auto controller = Make();
    ASSERT_TRUE(controller->TryStartItemSliding(slot, Press({500, 1000})));
    Engine::DestroyImmediate(slot->gameObject());
    // The dragged slot is already gone, so the stop has to manage without it, and afterwards the
    // controller is free for a new press.
    controller->StopItemSliding();
    EXPECT_EQ(controller->OriginalSlot(), nullptr);
    EXPECT_TRUE(controller->TryStartItemSliding(Slot(), Press({500, 1000})));
}

}  // namespace
}  // namespace Testing
