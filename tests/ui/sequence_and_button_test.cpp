/*
 * Drives animation sequences and button animations by hand, in steps of 0.1 s, and reads their
 * state in between. A sequence runs its groups in order: it waits the group's delay, starts the
 * members by their InvokeMethodType and moves on when the slowest has completed, with the callback
 * after the last group. The members live on objects of their own, so they can outlast the sequence
 * that started them. The button tests call the pointer and click handlers directly, without a tap
 * on the screen.
 */
#include <gtest/gtest.h>

#include "platform/time/time.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "ui/animations/base_animation_sequence.hpp"
#include "ui/animations/change_image_button_component.hpp"
#include "ui/animations/loop_scale_button_animation.hpp"
#include "ui/animations/pressed_button_animation.hpp"
#include "ui/animations/scale_animation.hpp"
#include "ui_test_support.hpp"

namespace {

using Engine::GameObject;
using namespace UI;

class SequenceTest : public Testing::UiFrameworkTest {
protected:
    ScaleAnimation* Member(float show, float hide = 0.1f) {
        GameObject* go = Element("Member");
        auto* a = go->AddComponent<ScaleAnimation>();
        a->showUiAnimationInfo = Timing(show);
        a->hideUiAnimationInfo = Timing(hide);
        go->SetActive(true);
        return a;
    }
    BaseAnimationSequence* Sequence() {
        GameObject* go = Element("Sequence");
        auto* s = go->AddComponent<BaseAnimationSequence>();
        go->SetActive(true);
        return s;
    }
    static AnimationsGroup Group(float delay, std::vector<std::pair<BaseAnimation*, InvokeMethodType>> members) {
        AnimationsGroup g;
        g.delay = delay;
        for (auto& [a, type] : members) g.animations.push_back({Engine::Ref<BaseAnimation>(a), type});
        return g;
    }
};

TEST_F(SequenceTest, ASequenceWithoutGroupsCallsBackAtOnce) {
    int calls = 0;
    Sequence()->PlaySequence(Counter(calls), false);
    // Counted without a step: the callback has already run when PlaySequence returns.
    EXPECT_EQ(calls, 1);
}

TEST_F(SequenceTest, TheNextGroupWaitsTheDelayAndTheSlowestMember) {
    ScaleAnimation* fast = Member(0.2f);
    ScaleAnimation* slow = Member(0.5f);
    ScaleAnimation* last = Member(0.2f);
    BaseAnimationSequence* s = Sequence();
    s->animationSequence.push_back(Group(0.3f, {{fast, InvokeMethodType::Show}, {slow, InvokeMethodType::Show}}));
    s->animationSequence.push_back(Group(0, {{last, InvokeMethodType::Show}}));
    int calls = 0;
    s->PlaySequence(Counter(calls), false);
    // The 0.3 s delay and the 0.5 s of the slow member make 0.8 s; the fast one is done at 0.5 s
    // and must not start the next group.
    Step(7);
    EXPECT_FALSE(last->IsShow());
    EXPECT_EQ(s->CurrentGroupIndex(), 0);
    Step(1);  // 0.8 s: the second group starts
    EXPECT_TRUE(last->IsShow());
    EXPECT_EQ(s->CurrentGroupIndex(), 1);
    Step(2);
    EXPECT_EQ(calls, 1);
    // An index equal to the number of groups means the run is over.
    EXPECT_EQ(s->CurrentGroupIndex(), 2);
}

TEST_F(SequenceTest, AnImmediateSequenceCompletesInsideTheCallAndNeverLoops) {
    ScaleAnimation* a = Member(0.2f);
    ScaleAnimation* b = Member(0.2f);
    BaseAnimationSequence* s = Sequence();
    s->isLoop = true;
    // Play shows and then hides, so b ends hidden without a Hide entry, while a needs the second
    // group for that.
    s->animationSequence.push_back(Group(0, {{a, InvokeMethodType::Show}, {b, InvokeMethodType::Play}}));
    s->animationSequence.push_back(Group(0, {{a, InvokeMethodType::Hide}}));
    int calls = 0;
    s->PlaySequence(Counter(calls), true);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(a->IsShow());
    EXPECT_FALSE(b->IsShow());
    // Two seconds would be ample for another pass, so a count still at 1 means isLoop had no
    // effect on the immediate run.
    Step(20);
    EXPECT_EQ(calls, 1);
}

TEST_F(SequenceTest, ALoopingSequenceStartsAgainWithoutTheCallback) {
    ScaleAnimation* a = Member(0.2f, 0.2f);
    BaseAnimationSequence* s = Sequence();
    s->isLoop = true;
    s->animationSequence.push_back(Group(0.1f, {{a, InvokeMethodType::Play}}));
    int calls = 0, plays = 0;
    s->PlaySequence(Counter(calls), false);
    auto countShows = [&] { plays += a->IsShow() ? 1 : 0; };
    // A pass takes 0.1 s of delay, 0.2 s of show and 0.2 s of hide, so 30 steps hold about six.
    // One pass leaves a shown for about two of the samples, which is why more than 4 proves a
    // repeat.
    for (int i = 0; i < 30; ++i) {
        Step(1);
        countShows();
    }
    EXPECT_EQ(calls, 1);
    EXPECT_GT(plays, 4);  // it kept playing
}

TEST_F(SequenceTest, PlayingAgainCancelsTheEarlierRun) {
    ScaleAnimation* a = Member(0.5f);
    ScaleAnimation* b = Member(0.2f);
    BaseAnimationSequence* s = Sequence();
    s->animationSequence.push_back(Group(0, {{a, InvokeMethodType::Show}}));
    s->animationSequence.push_back(Group(0, {{b, InvokeMethodType::Show}}));
    int first = 0, second = 0;
    s->PlaySequence(Counter(first), false);
    Step(2);
    s->PlaySequence(Counter(second), false);  // completes a: its hook no longer advances the first run
    // Were the first run still listening, the completion of a would have started its second group
    // and shown b.
    EXPECT_FALSE(b->IsShow());
    Step(10);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(SequenceTest, NoneEntriesAreSkippedAndSetInBeginMovesShownMembers) {
    ScaleAnimation* a = Member(0.2f);
    a->setInBegin = true;
    a->Show(true);
    BaseAnimationSequence* s = Sequence();
    s->shouldSetInBegin = true;
    s->animationSequence.push_back(Group(0, {{a, InvokeMethodType::None}}));
    s->PlaySequence(nullptr, false);
    EXPECT_FLOAT_EQ(a->transform()->localScale().x, 1);  // a None entry is not prepared
    s->animationSequence[0].animations.push_back({Engine::Ref<BaseAnimation>(a), InvokeMethodType::Show});
    // Shown again so that the scale starts from 1 and the jump to 0 comes from PlaySequence alone,
    // with no step between.
    a->Show(true);
    s->PlaySequence(nullptr, false);
    EXPECT_FLOAT_EQ(a->transform()->localScale().x, 0);
}

// ---------------------------------------------------------------- buttons

class ButtonAnimationTest : public Testing::UiFrameworkTest {};

TEST_F(ButtonAnimationTest, PressingShrinksAndReleasingRestoresAndRestartsThePulse) {
    GameObject* go = Element("Button");
    auto* loop = go->AddComponent<LoopScaleButtonAnimation>();
    loop->beginOnStart = false;
    loop->animationInfo = Timing(1.0f);
    loop->animationInfo.ease = Engine::Ease::Custom;
    loop->animationInfo.curve = Engine::AnimationCurve::Constant(0, 1, 1);
    auto* press = go->AddComponent<PressedButtonAnimation>();
    press->pressedDownScale = 0.8f;
    press->pressedAnimationInfo = Timing(0.2f);
    press->unpressedAnimationInfo = Timing(0.2f);
    go->SetActive(true);
    loop->StartAnimation();
    Engine::UI::PointerEventData pointer;
    press->OnPointerDown(pointer);
    EXPECT_TRUE(loop->IsAnimationStopped());
    Step(2);
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 0.8f);
    press->OnPointerUp(pointer);
    // Halfway back from 0.8 to 1 the scale is 0.9. The pulse stays stopped until the release has
    // ended, so the two do not drive the same scale together.
    Step(1);
    EXPECT_NEAR(go->transform()->localScale().x, 0.9f, 1e-4);
    EXPECT_TRUE(loop->IsAnimationStopped());
    Step(1);
    EXPECT_FALSE(loop->IsAnimationStopped());
}

TEST_F(ButtonAnimationTest, ALockedButtonDoesNotMove) {
    GameObject* go = Element("Button");
    auto* press = go->AddComponent<PressedButtonAnimation>();
    press->pressedDownScale = 0.5f;
    press->pressedAnimationInfo = Timing(0.4f);
    go->SetActive(true);
    Engine::UI::PointerEventData pointer;
    press->OnPointerDown(pointer);
    Step(2);
    // Two steps into a 0.4 s press, so the lock catches the scale on its way; the five steps after
    // it would be enough to finish the press.
    press->SetIsAnimationLocked(true);  // stays where it is
    float held = go->transform()->localScale().x;
    Step(5);
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, held);
    // While locked, a release does not bring the scale back and a new press does not shrink it
    // further.
    press->OnPointerUp(pointer);
    press->OnPointerDown(pointer);
    Step(5);
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, held);
}

TEST_F(ButtonAnimationTest, TheImageSwitchShowsItsFirstChoiceAndSwapsOnEveryClick) {
    GameObject* go = Element("Switch");
    GameObject* first = Element("On", go->transform());
    GameObject* second = Element("Off", go->transform());
    auto* button = go->AddComponent<Engine::UI::Button>();
    auto* change = go->AddComponent<ChangeImageButtonComponent>();
    // False makes second the image shown on activation; each press then swaps the two at once,
    // without a step.
    change->isFirstImage = false;
    change->firstImage = first->AddComponent<Engine::UI::Image>();
    change->secondImage = second->AddComponent<Engine::UI::Image>();
    go->SetActive(true);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_TRUE(second->activeSelf());
    button->Press();
    EXPECT_TRUE(first->activeSelf());
    EXPECT_FALSE(second->activeSelf());
    button->Press();
    EXPECT_FALSE(first->activeSelf());
}

}  // namespace

namespace {

TEST_F(SequenceTest, MembersThatOutliveTheSequenceCallIntoNothing) {
    ScaleAnimation* a = Member(0.3f);
    BaseAnimationSequence* s = Sequence();
    s->animationSequence.push_back(Group(0, {{a, InvokeMethodType::Show}}));
    int calls = 0;
    s->PlaySequence(Counter(calls), false);
    // The sequence goes at once, while a still has its 0.3 s show ahead. That show runs on to its
    // end, but the callback belongs to the sequence's run and is not called.
    Engine::DestroyImmediate(s->gameObject());
    Step(5);  // a's completion runs the hook of a destroyed sequence (ASan)
    EXPECT_TRUE(a->IsShow());
    EXPECT_EQ(calls, 0);
}

}  // namespace
