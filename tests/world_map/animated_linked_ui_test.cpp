// A world-linked element shown and hidden by its animations: shown at once,
// hidden when the last hide completes, and a hide cut short by a show or by
// the element's destruction never calls back.
#include <gtest/gtest.h>

#include <vector>

#include "fixtures/platform_test.hpp"
#include "fixtures/ui_objects.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "ui/animations/scale_animation.hpp"
#include "world_map/linked_ui/animated_base_world_position_linked_ui_element.hpp"

namespace {

class Marker : public WorldMap::AnimatedBaseWorldPositionLinkedUiElement {
public:
    // Replaces the list instead of adding to it, so a test can pass an empty one to drop the parts
    // made in SetUp.
    void Use(const std::vector<UI::BaseAnimation*>& list) {
        animations.clear();
        for (UI::BaseAnimation* animation : list) animations.emplace_back(animation);
    }
};

class AnimatedLinkedUiTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        object = Testing::CreateUiObject("Marker");
        marker = object->AddComponent<Marker>();
        // The two lengths differ so that a test can stop between them, when one part is done and
        // the other still plays.
        for (float duration : {0.2f, 0.5f}) {
            auto* animation = Testing::CreateUiObject("Part", object->transform())->AddComponent<UI::ScaleAnimation>();
            animation->showUiAnimationInfo = UI::TweenAnimationInfo(duration, 0);
            animation->hideUiAnimationInfo = UI::TweenAnimationInfo(duration, 0);
            parts.push_back(animation);
        }
        marker->Use(parts);
    }

    Engine::GameObject* object = nullptr;
    Marker* marker = nullptr;
    std::vector<UI::BaseAnimation*> parts;
};

TEST_F(AnimatedLinkedUiTest, ShownAtOnceHiddenWhenTheLastHideEnds) {
    EXPECT_FALSE(marker->IsShowed());
    marker->Show();
    EXPECT_TRUE(marker->IsShowed());
    // Outlasts the longer show of 0.5 s, so the hide starts from a fully shown element.
    StepSeconds(1);
    int calls = 0;
    marker->Hide([&] { ++calls; });
    // At 0.3 s the 0.2 s part has finished and the 0.5 s part has not. The next step reaches 0.8
    // s, past both.
    StepSeconds(0.3);
    EXPECT_TRUE(marker->IsShowed()) << "the longer hide still plays";
    EXPECT_EQ(calls, 0);
    StepSeconds(0.5);
    EXPECT_FALSE(marker->IsShowed());
    EXPECT_EQ(calls, 1);
    // More time after the end must not call back a second time.
    StepSeconds(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(AnimatedLinkedUiTest, AShowCutsAHideShort) {
    marker->Show();
    StepSeconds(1);
    int calls = 0;
    marker->Hide([&] { ++calls; });
    // At 0.1 s both hides are still playing. The 2 s after the new show run well past the moment
    // the callback would have come.
    StepSeconds(0.1);
    marker->Show();
    StepSeconds(2);
    EXPECT_TRUE(marker->IsShowed());
    EXPECT_EQ(calls, 0);
}

TEST_F(AnimatedLinkedUiTest, WithoutAnimationsAHideEndsAtOnce) {
    marker->Use({});
    marker->Show();
    int calls = 0;
    // With nothing to wait for, the hide completes inside the call, so no time is stepped before
    // the checks.
    marker->Hide([&] { ++calls; });
    EXPECT_FALSE(marker->IsShowed());
    EXPECT_EQ(calls, 1);
}

TEST_F(AnimatedLinkedUiTest, DestroyedWhileHidingItNeverCallsBack) {
    marker->Show();
    StepSeconds(1);
    int calls = 0;
    marker->Hide([&] { ++calls; });
    // One part is done and the callback is still pending when the object is destroyed. The second
    // that follows covers the 0.2 s the longer hide had left.
    StepSeconds(0.3);
    Engine::Destroy(object);
    StepSeconds(1);
    EXPECT_EQ(calls, 0);
}

}  // namespace
