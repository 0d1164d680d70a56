// The ad weapon view: its show and hide animations, the hide's callback at
// their end, and its shown state.
#include "combat/ads_weapon_ui.hpp"

#include <gtest/gtest.h>

#include "platform/object/game_object.hpp"
#include "ui/animations/scale_animation.hpp"
#include "ui/ui_test_support.hpp"

namespace {

// Builds the view with no Canvas content of its own; a test hangs scaled parts under it with
// Animation and lists them in showHideAnimations itself.
class AdsWeaponUiTest : public Testing::UiFrameworkTest {
protected:
    Combat::AdsWeaponUi* View() {
        Engine::GameObject* go = Element("AdsWeapon");
        auto* view = go->AddComponent<Combat::AdsWeaponUi>();
        go->SetActive(true);
        return view;
    }
    UI::ScaleAnimation* Animation(Combat::AdsWeaponUi* view, float show, float hide) {
        auto* animation =
            Testing::CreateUiObject("Part", view->gameObject()->transform())->AddComponent<UI::ScaleAnimation>();
        animation->showUiAnimationInfo = Timing(show);
        animation->hideUiAnimationInfo = Timing(hide);
        return animation;
    }
};

TEST_F(AdsWeaponUiTest, HideCallsBackWhenTheLongestHideEnds) {
    Combat::AdsWeaponUi* view = View();
    // The longest hide, 0.5 s, is second in the list and belongs to the part with the shorter
    // show, so neither list order nor show time can stand in for it.
    view->showHideAnimations = {Animation(view, 0.2f, 0.3f), Animation(view, 0.1f, 0.5f)};
    view->Show();
    Step(3);
    int calls = 0;
    view->Hide(Counter(calls));
    Step(4);
    EXPECT_EQ(calls, 0) << "the 0.5 s hide is still running";
    Step(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(AdsWeaponUiTest, WithoutAnimationsHideCallsBackAtOnce) {
    Combat::AdsWeaponUi* view = View();
    view->Show();
    int calls = 0;
    // No Step follows, so the callback has to run inside Hide itself.
    view->Hide(Counter(calls));
    EXPECT_EQ(calls, 1);
}

TEST_F(AdsWeaponUiTest, ItIsShownWhileItsObjectIsActive) {
    Combat::AdsWeaponUi* view = View();
    // Show was not called: the state follows the object's active flag, not the last Show or Hide.
    EXPECT_TRUE(view->IsShowed());
    view->gameObject()->SetActive(false);
    EXPECT_FALSE(view->IsShowed());
}

}  // namespace
