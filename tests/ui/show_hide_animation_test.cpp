/*
 * Shows and hides UI animations under a hand-stepped clock and checks both the values they set and
 * the moment their callbacks run. The expected numbers fit a step of 0.1 s, so a 0.5 s tween ends
 * on the fifth step. Scale animations stand in for the rules shared by the kinds: state, killing,
 * delays and forced restarts. The list functions come next, where one member carries the callback
 * for the whole list, and then the single kinds such as fade, colour, move and size. Counts are
 * often read on both sides of the expected moment, so a callback that is early, late or repeated
 * shows up.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/object/object_api.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "ui/animations/animation_list.hpp"
#include "ui/animations/change_value_animation.hpp"
#include "ui/animations/color_animation.hpp"
#include "ui/animations/custom_rect_size_animation.hpp"
#include "ui/animations/fade_animation.hpp"
#include "ui/animations/local_move_animation.hpp"
#include "ui/animations/loop_scale_button_animation.hpp"
#include "ui/animations/play_animated_item.hpp"
#include "ui/animations/rect_size_animation.hpp"
#include "ui/animations/scale_animation.hpp"
#include "ui/animations/show_hide_extensions.hpp"
#include "ui_test_support.hpp"

namespace {

using Engine::GameObject;
using Testing::RectOf;
using namespace UI;

// Common ground for the tests here. Timings are filled in before SetActive(true), so whatever an
// animation does on activation already sees them; new tests should keep that order.
class ShowHideTest : public Testing::UiFrameworkTest {
protected:
    // An active element with a scale animation of the given show and hide
    // times (linear).
    ScaleAnimation* Scale(float show, float hide, const char* name = "Scaled") {
        GameObject* go = Element(name);
        auto* a = go->AddComponent<ScaleAnimation>();
        a->showUiAnimationInfo = Timing(show);
        a->hideUiAnimationInfo = Timing(hide);
        go->SetActive(true);
        return a;
    }
    // Reads x alone, so a scale that differed between the axes would go unnoticed by the tests
    // that use it.
    float ScaleOf(BaseAnimation* a) { return a->transform()->localScale().x; }
};

// The tween lasts 0.5 s, which is five steps: four must leave the counter at 0 and the fifth must
// raise it to 1.
TEST_F(ShowHideTest, ShowRunsItsCallbackWhenTheTweenEnds) {
    ScaleAnimation* a = Scale(0.5f, 0.5f);
    int calls = 0;
    a->Show(false, Counter(calls));
    // The state flips when Show is called, not when the tween ends, so IsShow is already true with
    // the tween still running.
    EXPECT_TRUE(a->IsShow());
    EXPECT_TRUE(a->ActiveTween());
    Step(4);
    EXPECT_EQ(calls, 0);
    Step(1);
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(ScaleOf(a), 1);
    EXPECT_FALSE(a->ActiveTween());
    // Another second of stepping shows that the finished tween does not raise its callback again.
    Step(10);
    EXPECT_EQ(calls, 1);
}

// No Step appears in this test: with the immediate flag, the end value and the callback must both
// be in place when Show or Hide returns.
TEST_F(ShowHideTest, AnImmediateShowCompletesInsideTheCall) {
    ScaleAnimation* a = Scale(0.5f, 0.5f);
    int calls = 0;
    a->Show(true, Counter(calls));
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(ScaleOf(a), 1);
    a->Hide(true, Counter(calls));
    EXPECT_EQ(calls, 2);
    EXPECT_FLOAT_EQ(ScaleOf(a), 0);
}

TEST_F(ShowHideTest, AlreadyInStateRunsTheCallbackAtOnceAndAForcedShowRestarts) {
    ScaleAnimation* a = Scale(0.5f, 0.5f);
    // With setInBegin, the forced show below jumps to the hidden scale first, which is why 0 can
    // be read there before any step.
    a->setInBegin = true;
    a->Show(true);
    int calls = 0;
    a->Show(false, Counter(calls));  // already shown
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(a->ActiveTween());
    a->Show(false, Counter(calls), 0, true);  // forced: back to hidden, then shows again
    EXPECT_FLOAT_EQ(ScaleOf(a), 0);
    EXPECT_EQ(calls, 1);
    Step(5);
    EXPECT_EQ(calls, 2);
    EXPECT_FLOAT_EQ(ScaleOf(a), 1);

    // A fresh animation counts as hidden, so its first Hide has nothing to play and runs the
    // callback inside the call.
    int hides = 0;
    ScaleAnimation* hidden = Scale(0.5f, 0.5f, "Hidden");
    hidden->Hide(false, Counter(hides));  // not shown yet
    EXPECT_EQ(hides, 1);
}

// Goes through three ways to lose a running show: the opposite call, Stop(false) and destroying
// the object. The same counter spans all three, so it has to stay at 0 to the end.
TEST_F(ShowHideTest, AKilledShowNeverCallsBack) {
    ScaleAnimation* a = Scale(0.5f, 0.5f);
    int shows = 0, hides = 0;
    a->Show(false, Counter(shows));
    Step(2);
    a->Hide(false, Counter(hides));  // kills the running show
    Step(10);
    EXPECT_EQ(shows, 0);
    EXPECT_EQ(hides, 1);

    a->Show(false, Counter(shows));
    Step(1);
    a->Stop(false);
    Step(10);
    EXPECT_EQ(shows, 0);
    EXPECT_FALSE(a->ActiveTween());

    // Forced, so that a tween starts whatever state the stopped show left behind. Without a
    // running tween, the destruction below would prove nothing.
    a->Show(false, Counter(shows), 0, true);
    Step(1);
    // The animation goes with its object, so from here on only the counter is read and not the
    // pointer.
    Engine::Destroy(a->gameObject());
    Step(10);
    EXPECT_EQ(shows, 0);
}

// Reaching the end and calling back are separate effects. Stop(true) does both after just 0.1 s of
// 0.5 s, while Complete(false) jumps to the end value and drops the callback.
TEST_F(ShowHideTest, StopWithCompletionReachesTheEndAndCallsBack) {
    ScaleAnimation* a = Scale(0.5f, 0.5f);
    int calls = 0;
    a->Show(false, Counter(calls));
    Step(1);
    a->Stop(true);
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(ScaleOf(a), 1);
    a->Hide(false, Counter(calls));
    a->Complete(false);  // to the end without the completion
    EXPECT_FLOAT_EQ(ScaleOf(a), 0);
    EXPECT_EQ(calls, 1);
}

// With useShow off, neither the immediate nor the forced form gets through, and the state stays
// hidden. This differs from an animation that is already shown, which does run the callback.
TEST_F(ShowHideTest, SwitchedOffPartsNeverCallBack) {
    ScaleAnimation* a = Scale(0.5f, 0.5f);
    a->useShow = false;
    int calls = 0;
    a->Show(true, Counter(calls));
    a->Show(false, Counter(calls), 0, true);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(a->IsShow());
    // A list whose only member cannot show stays silent as well. It is not treated like an empty
    // list, which calls back at once.
    std::vector<BaseAnimation*> list{a};
    UI::Show(list, false, Counter(calls));
    Step(10);
    EXPECT_EQ(calls, 0);  // the only carrier cannot show
}

TEST_F(ShowHideTest, DelaysAndExtraDelaysCountTowardsTheShow) {
    ScaleAnimation* a = Scale(0.5f, 0.5f);
    a->showUiAnimationInfo.delay = 0.3f;
    // The show time includes the delay: 0.3 s of delay plus 0.5 s of tween gives 0.8 s.
    EXPECT_FLOAT_EQ(a->ShowTime(), 0.8f);
    int calls = 0;
    // The 0.2 s passed here is added for this call: 0.2 + 0.3 + 0.5 = 1.0 s, so nine steps are too
    // few and the tenth completes it.
    a->Show(false, Counter(calls), 0.2f);
    Step(9);
    EXPECT_EQ(calls, 0);
    Step(1);
    EXPECT_EQ(calls, 1);
    // AddDelay changes the stored delay, 0.3 + 0.1 = 0.4 s. The 0.2 s given to the earlier Show is
    // not part of it.
    a->AddDelay(0.1f);
    EXPECT_FLOAT_EQ(a->ShowDelay(), 0.4f);
    a->ChangeShowAnimationDuration(1);
    EXPECT_FLOAT_EQ(a->ShowTime(), 1.4f);
    // With useAsShow the hide takes the show's timing: 0.4 + 1.0 = 1.4 s in place of its own 0.5
    // s.
    a->useAsShow = true;
    EXPECT_FLOAT_EQ(a->HideTime(), 1.4f);
}

TEST_F(ShowHideTest, PlayShowsThenHidesAndCallsBothCallbacks) {
    ScaleAnimation* a = Scale(0.3f, 0.2f);
    std::vector<std::string> order;
    // The end callback comes before the shown callback in the argument list, the reverse of the
    // order in which they run. The show ends at step 3, and the hide at step 5.
    a->Play(
        false, [&] { order.push_back("done"); }, [&] { order.push_back("showed"); });
    Step(3);
    EXPECT_EQ(order, (std::vector<std::string>{"showed"}));
    Step(2);
    EXPECT_EQ(order, (std::vector<std::string>{"showed", "done"}));
    EXPECT_FALSE(a->IsShow());
}

TEST_F(ShowHideTest, ShowStartsTheLoopAnimationsAndHideStopsThem) {
    GameObject* go = Element("Pulsing");
    auto* loop = go->AddComponent<LoopScaleButtonAnimation>();
    // Keeps the loop from starting by itself, so that a running loop later on can only come from
    // the show.
    loop->beginOnStart = false;
    go->AddComponent<Engine::UI::Image>();
    auto* a = go->AddComponent<FadeAnimation>();
    a->showUiAnimationInfo = Timing(0.2f);
    a->hideUiAnimationInfo = Timing(0.2f);
    go->SetActive(true);
    EXPECT_TRUE(loop->IsAnimationStopped());
    a->Show(false, nullptr);
    // The 0.2 s show needs two steps. After the first the loop is still at rest, so it is the end
    // of the show that starts it, not the call.
    Step(1);
    EXPECT_TRUE(loop->IsAnimationStopped());
    Step(1);
    EXPECT_FALSE(loop->IsAnimationStopped());
    a->Hide(false, nullptr);
    EXPECT_FALSE(loop->IsAnimationStopped());  // stopped when the hide ends
    Step(2);
    EXPECT_TRUE(loop->IsAnimationStopped());
    // This flag moves the stop from the end of the hide to its start, so the last check needs no
    // step after Hide.
    a->shouldStopLoopAnimationsOnStartHide = true;
    a->Show(true, nullptr);
    a->Hide(false, nullptr);
    EXPECT_TRUE(loop->IsAnimationStopped());
}

// ---------------------------------------------------------------- lists

TEST_F(ShowHideTest, TheListHideCarrierIsTheLongestEarliestMember) {
    // B and C tie at 0.5 s, so the tie has to go to the earlier one. A differs in hide time, to
    // show that position alone does not decide.
    std::vector<ScaleAnimation*> list{Scale(0.1f, 0.3f, "A"), Scale(0.1f, 0.5f, "B"), Scale(0.1f, 0.5f, "C")};
    for (auto* a : list) a->Show(true);
    int calls = 0;
    // The returned time is that of the longest member, 0.5 s. At step 3 A has finished, yet the
    // callback must still wait for B.
    float time = UI::Hide(list, false, Counter(calls));
    EXPECT_FLOAT_EQ(time, 0.5f);
    Step(3);
    EXPECT_EQ(calls, 0);
    Step(2);
    EXPECT_EQ(calls, 1);
    // Only B carried it: killing B's hide loses the callback, C's does not matter.
    for (auto* a : list) a->Show(true);
    UI::Hide(list, false, Counter(calls));
    list[1]->Stop(false);
    Step(10);
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(UI::Hide(list, true, Counter(calls)), 0);
    EXPECT_EQ(calls, 2);  // immediate: member 0 carries it inside the call
}

// One row of the table: the show time of each member and the index of the member expected to carry
// the callback.
struct CarrierCase {
    std::vector<float> showTimes;
    int carrier;
};

class ListShowCarrierTest : public ShowHideTest, public ::testing::WithParamInterface<CarrierCase> {};

// Pins the carrier from both sides. With the others stopped the callback still arrives, and with
// the carrier alone stopped it is lost although the others run on.
TEST_P(ListShowCarrierTest, TheShowCarrierIsTheFirstLongest) {
    const CarrierCase& c = GetParam();
    std::vector<ScaleAnimation*> list;
    // The hide time is the same for each member, so the choice can only come from the show times.
    for (std::size_t i = 0; i < c.showTimes.size(); ++i) list.push_back(Scale(c.showTimes[i], 0.1f));
    int calls = 0;
    UI::Show(list, false, Counter(calls));
    // Stopping every member but the expected carrier must keep the callback.
    for (std::size_t i = 0; i < list.size(); ++i)
        if (static_cast<int>(i) != c.carrier) list[i]->Stop(false);
    // Ten steps are 1 s, longer than the longest show in the table, 0.6 s, so a callback still
    // missing after them is not merely late.
    Step(10);
    EXPECT_EQ(calls, 1);
    // And stopping the carrier loses it.
    UI::Show(list, false, Counter(calls));
    list[static_cast<std::size_t>(c.carrier)]->Stop(false);
    Step(10);
    EXPECT_EQ(calls, 1);
}

// Covers a tie behind a shorter member (index 1), a tie of all members (index 0), the longest in
// last place (index 2) and the longest in first place (index 0).
INSTANTIATE_TEST_SUITE_P(Lists, ListShowCarrierTest,
                         ::testing::Values(CarrierCase{{0.2f, 0.5f, 0.5f}, 1}, CarrierCase{{0.3f, 0.3f}, 0},
                                           CarrierCase{{0.1f, 0.2f, 0.4f}, 2}, CarrierCase{{0.6f, 0.1f}, 0}));

// With no member to carry the callback, each of the three functions has to run it itself, so code
// that waits for a list does not hang on an empty one. The count reaches 3 without a step.
TEST_F(ShowHideTest, EmptyListsCallBackAtOnce) {
    std::vector<BaseAnimation*> none;
    int calls = 0;
    UI::Show(none, false, Counter(calls));
    EXPECT_FLOAT_EQ(UI::Hide(none, false, Counter(calls)), 0);
    UI::Play(none, Counter(calls));
    EXPECT_EQ(calls, 3);
}

TEST_F(ShowHideTest, ListPlayCarrierHasTheLongestShowAndHide) {
    // A has the longer hide and B the longer show, so the sum must decide: 0.2 + 0.4 = 0.6 s
    // against 0.5 + 0.2 = 0.7 s. Choosing by hide time alone would call back at step 6.
    std::vector<ScaleAnimation*> list{Scale(0.2f, 0.4f, "A"), Scale(0.5f, 0.2f, "B")};
    int calls = 0;
    UI::Play(list, Counter(calls));
    Step(6);
    EXPECT_EQ(calls, 0);  // A has ended (0.6 s); B carries (0.7 s)
    Step(1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(list[1]->IsShow());
}

TEST_F(ShowHideTest, PlayAnimatedItemDestroysItsObjectAtTheEnd) {
    GameObject* go = Element("Item");
    auto* a = go->AddComponent<ScaleAnimation>();
    a->showUiAnimationInfo = Timing(0.2f);
    a->hideUiAnimationInfo = Timing(0.2f);
    auto* item = go->AddComponent<PlayAnimatedItem>();
    item->animations.emplace_back(a);
    go->SetActive(true);
    // The reference turns false once the object is destroyed, which the raw pointer could not
    // tell.
    Engine::Ref<GameObject> ref(go);
    item->Play();
    // Show and hide take four steps together. The object must survive the third, and the fifth
    // leaves one step to spare for the destruction.
    Step(3);
    EXPECT_TRUE(ref);
    Step(2);
    EXPECT_FALSE(ref);
}

// ---------------------------------------------------------------- kinds

TEST_F(ShowHideTest, FadeWithNothingToFadeStillShows) {
    GameObject* go = Element("Empty");
    auto* a = go->AddComponent<FadeAnimation>();
    go->SetActive(true);
    // CanShow is false here for lack of a target, yet Show still changes the state and calls back.
    // Callers waiting on the callback are not held up, unlike with useShow switched off.
    EXPECT_FALSE(a->CanShow());
    int calls = 0;
    a->Show(false, Counter(calls));
    EXPECT_TRUE(a->IsShow());
    Step(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(ShowHideTest, FadeMovesEveryMemberAndSwitchesThemOffAfterAHide) {
    GameObject* go = Element("Faded");
    auto* image = go->AddComponent<Engine::UI::Image>();
    auto* group = go->AddComponent<Engine::UI::CanvasGroup>();
    auto* a = go->AddComponent<FadeAnimation>();
    // Each entry holds a target, its hidden alpha and its shown alpha: the image goes from 0 to 1,
    // the group from 0.2 to 0.8.
    a->graphicsInfo.emplace_back(static_cast<Engine::UI::Graphic*>(image), 0.0f, 1.0f);
    a->graphicsInfo.emplace_back(group, 0.2f, 0.8f);
    a->showUiAnimationInfo = Timing(0.4f);
    a->hideUiAnimationInfo = Timing(0.4f);
    go->SetActive(true);
    // Forced because a new animation already counts as hidden; a plain Hide would return early and
    // leave both members enabled.
    a->Hide(true, nullptr, 0, true);
    EXPECT_FLOAT_EQ(image->color().a, 0);
    EXPECT_FALSE(image->enabled());
    EXPECT_FALSE(group->enabled());
    a->Show(false, nullptr);
    // Members are switched back on as the show starts; otherwise the fade would run unseen.
    EXPECT_TRUE(image->enabled());
    Step(2);
    // Halfway through 0.4 s both values meet at 0.5: (0 + 1) / 2 for the image and (0.2 + 0.8) / 2
    // for the group.
    EXPECT_NEAR(image->color().a, 0.5f, 1e-4);
    EXPECT_NEAR(group->alpha, 0.5f, 1e-4);
    Step(2);
    EXPECT_FLOAT_EQ(group->alpha, 0.8f);
    a->Hide(false, nullptr);
    Step(4);
    // The group is switched off although its hidden alpha is 0.2, so it is the end of the hide
    // that disables a member, not an alpha of 0.
    EXPECT_FLOAT_EQ(group->alpha, 0.2f);
    EXPECT_FALSE(group->enabled());
    EXPECT_EQ(image->color().r, 1);
}

TEST_F(ShowHideTest, FadeBuildsItsMembersFromTheObjectsGraphic) {
    GameObject* go = Element("Legacy");
    auto* image = go->AddComponent<Engine::UI::Image>();
    auto* a = go->AddComponent<FadeAnimation>();
    a->beginAlpha = 0.1f;
    go->SetActive(true);
    // With no entries given, activation makes one from the object's own graphic and takes
    // beginAlpha as its hidden alpha. The size is asserted because the next lines index the entry.
    ASSERT_EQ(a->graphicsInfo.size(), 1u);
    EXPECT_EQ(a->graphicsInfo[0].graphic.Get(), image);
    EXPECT_FLOAT_EQ(a->graphicsInfo[0].beginAlpha, 0.1f);
    EXPECT_TRUE(a->graphics.empty());
}

TEST_F(ShowHideTest, ColorAnimationTakesItsColourAtCreation) {
    GameObject* go = Element("Coloured");
    auto* image = go->AddComponent<Engine::UI::Image>();
    image->SetColor(Engine::Color(0, 0, 1, 1));
    auto* a = go->AddComponent<ColorAnimation>();
    // Red is the hidden colour. The blue already on the image is taken as the shown colour on
    // activation, so it has to be set before SetActive.
    a->color = Engine::Color(1, 0, 0, 1);
    a->showUiAnimationInfo = Timing(0.2f);
    go->SetActive(true);
    EXPECT_EQ(image->color(), Engine::Color(1, 0, 0, 1));
    a->Show(false, nullptr);
    Step(1);
    // Half of the 0.2 s show has passed, so blue has risen from 0 to 0.5.
    EXPECT_NEAR(image->color().b, 0.5f, 1e-4);
    Step(1);
    EXPECT_EQ(image->color(), Engine::Color(0, 0, 1, 1));
}

TEST_F(ShowHideTest, LocalMoveSlidesInFromTheOffset) {
    GameObject* go = Element("Panel");
    auto* a = go->AddComponent<LocalMoveAnimation>();
    a->offset = {0, -200};
    a->showUiAnimationInfo = Timing(0.4f);
    a->setInBegin = true;
    go->SetActive(true);
    // The offset is added to the resting place: (0, 0) + (0, -200). setInBegin puts the panel
    // there on activation, before any show.
    EXPECT_EQ(RectOf(go)->anchoredPosition(), glm::vec2(0, -200));
    a->Show(false, nullptr);
    Step(2);
    EXPECT_NEAR(RectOf(go)->anchoredPosition().y, -100, 1e-3);
    Step(2);
    EXPECT_EQ(RectOf(go)->anchoredPosition(), glm::vec2(0, 0));
    a->Hide(true, nullptr);
    a->RewriteOffset({50, 0});
    EXPECT_EQ(a->BeginPosition(), glm::vec2(50, 0));
    EXPECT_EQ(RectOf(go)->anchoredPosition(), glm::vec2(50, 0));  // hidden with setInBegin: moves at once
}

TEST_F(ShowHideTest, RectSizeRewritesAndRetargetsARunningShow) {
    GameObject* go = Element("Background");
    RectOf(go)->SetSizeDelta({300, 100});
    auto* a = go->AddComponent<RectSizeAnimation>();
    a->isNeedChangeHeight = true;
    a->heightSize = RectDeltaSize(100, 400);
    a->showUiAnimationInfo = Timing(1.0f);
    go->SetActive(true);
    a->Show(false, nullptr);
    Step(5);
    // Half of the 1 s show gives 100 + (400 - 100) / 2 = 250.
    EXPECT_NEAR(RectOf(go)->sizeDelta().y, 250, 1e-3);
    EXPECT_FLOAT_EQ(RectOf(go)->sizeDelta().x, 300);  // width untouched
    // The empty first argument keeps the begin height of 100. With false as the last one, the new
    // end of 600 is stored for later and the running tween goes on to 400.
    a->RewriteHeightSize(std::nullopt, 600.0f, false);
    EXPECT_FLOAT_EQ(a->TargetHeightBeginSize(), 100);
    EXPECT_FLOAT_EQ(a->TargetHeightEndSize(), 600);
    Step(5);
    EXPECT_FLOAT_EQ(RectOf(go)->sizeDelta().y, 400);  // the running show kept its end
    a->Show(false, nullptr, 0, true);
    Step(5);
    // With true the tween under way is turned to the new end, and it still finishes on the
    // original schedule, five steps later at 200.
    a->RewriteHeightSize(std::nullopt, 200.0f, true);
    Step(5);
    EXPECT_FLOAT_EQ(RectOf(go)->sizeDelta().y, 200);
}

TEST_F(ShowHideTest, ScaleShowsToItsRunTimeEndScale) {
    ScaleAnimation* a = Scale(0.2f, 0.2f);
    a->SetEndScale(1.2f);
    a->Show(false, nullptr);
    Step(2);
    EXPECT_FLOAT_EQ(ScaleOf(a), 1.2f);
    // SetEndScale works beside the configured field: the show ends at 1.2 while endScale still
    // reads 1.
    EXPECT_FLOAT_EQ(a->endScale, 1);
    a->Hide(false, nullptr);
    Step(2);
    EXPECT_FLOAT_EQ(ScaleOf(a), 0);
}

TEST_F(ShowHideTest, ChangeValueRaisesOnShowAtTheStartAndOnHideAtTheEnd) {
    GameObject* go = Element("Value");
    auto* a = go->AddComponent<ChangeValueAnimation>();
    // Half a second of delay, then half a second of tween. The value is still 0 after five steps,
    // and three more bring 0.3 / 0.5 = 0.6. onShow does not wait for the delay.
    a->showUiAnimationInfo = Timing(0.5f, 0.5f);
    a->hideUiAnimationInfo = Timing(0.4f);
    go->SetActive(true);
    int shows = 0, hides = 0;
    std::vector<float> values;
    auto s1 = a->onShow.Subscribe([&] { ++shows; });
    auto s2 = a->onHide.Subscribe([&] { ++hides; });
    auto s3 = a->onValueChange.Subscribe([&](float v) { values.push_back(v); });
    a->Show(false, nullptr);
    EXPECT_EQ(shows, 1);
    Step(5);
    EXPECT_NEAR(a->CurrentValue(), 0, 1e-4);
    Step(3);
    EXPECT_NEAR(a->CurrentValue(), 0.6f, 1e-3);
    a->Stop(false);
    a->SetCurrentValue(0.4f);
    // The hide starts from the current value: 0.4 falls to 0.2 in half of its 0.4 s. Starting from
    // 1 would give 0.5 at this point.
    a->Hide(false, nullptr, 0, true);
    Step(2);
    EXPECT_NEAR(a->CurrentValue(), 0.2f, 1e-3);
    EXPECT_EQ(hides, 0);
    Step(2);
    EXPECT_EQ(hides, 1);
    EXPECT_FLOAT_EQ(a->CurrentValue(), 0);
    a->Show(false, nullptr, 0, true);
    a->Hide(false, nullptr, 0, true);
    Step(1);
    a->Show(false, nullptr, 0, true);  // interrupts the hide: no onHide
    Step(20);
    EXPECT_EQ(hides, 1);
    EXPECT_FALSE(values.empty());
}

TEST_F(ShowHideTest, CustomRectSizeUsesTheHeightPairSetAtRunTime) {
    GameObject* go = Element("FirstAid");
    RectOf(go)->SetSizeDelta({200, 50});
    auto* a = go->AddComponent<CustomRectSizeAnimation>();
    a->isNeedChangeHeight = true;
    a->heightSize = RectDeltaSize(10, 20);
    a->showUiAnimationInfo = Timing(0.2f);
    a->hideUiAnimationInfo = Timing(0.2f);
    go->SetActive(true);
    // Replaces the configured pair of 10 and 20 for the next show and hide, without touching the
    // size the object has now.
    a->SetHeightSize(100, 300);
    EXPECT_FLOAT_EQ(RectOf(go)->sizeDelta().y, 50);  // no jump
    a->Show(false, nullptr);
    Step(1);
    // Starting at the current 50, halfway to 300 is 175; starting at the begin height of 100 would
    // give 200.
    EXPECT_NEAR(RectOf(go)->sizeDelta().y, 175, 1e-3);  // from the current 50
    Step(1);
    EXPECT_FLOAT_EQ(RectOf(go)->sizeDelta().y, 300);
    a->Hide(false, nullptr);
    Step(2);
    EXPECT_FLOAT_EQ(RectOf(go)->sizeDelta().y, 100);
    a->setInBegin = true;
    a->Show(false, nullptr, 0, true);
    EXPECT_FLOAT_EQ(RectOf(go)->sizeDelta().y, 100);
}

TEST_F(ShowHideTest, AListCanBeShownWhileItsFirstMemberIsHiddenAndHiddenWhileItIsShown) {
    ScaleAnimation* first = Scale(0.5f, 0.5f, "First");
    ScaleAnimation* second = Scale(0.5f, 0.5f, "Second");
    const std::vector<BaseAnimation*> list{first, second};
    EXPECT_TRUE(Helper::Extensions::CanBeShown(list));
    EXPECT_FALSE(Helper::Extensions::CanBeHided(list));
    // The first member decides; its state changes when a show or hide starts.
    second->Show(true);
    EXPECT_TRUE(Helper::Extensions::CanBeShown(list));
    // No step follows: the tween has only started, and the answers for the list have already
    // swapped.
    first->Show(false);
    EXPECT_FALSE(Helper::Extensions::CanBeShown(list));
    EXPECT_TRUE(Helper::Extensions::CanBeHided(list));
    first->Hide(false);
    EXPECT_TRUE(Helper::Extensions::CanBeShown(list));

    const std::vector<BaseAnimation*> empty;
    EXPECT_FALSE(Helper::Extensions::CanBeShown(empty));
    EXPECT_FALSE(Helper::Extensions::CanBeHided(empty));
    // A destroyed first member: the list can be neither shown nor hidden.
    const std::vector<Engine::Ref<BaseAnimation>> refs{Engine::Ref<BaseAnimation>(first),
                                                       Engine::Ref<BaseAnimation>(second)};
    // Destroyed at once, so the references can be checked without a step. The list of raw pointers
    // above must not be used after this.
    Engine::DestroyImmediate(first->gameObject());
    EXPECT_FALSE(Helper::Extensions::CanBeShown(refs));
    EXPECT_FALSE(Helper::Extensions::CanBeHided(refs));
}

}  // namespace
