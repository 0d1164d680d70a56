#include "platform/tween/tween.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "fixtures/platform_test.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/serialization/reflection.hpp"
#include "platform/time/time.hpp"
#include "platform/tween/sequence.hpp"
#include "platform/tween/shortcuts.hpp"
#include "platform/tween/value_tween.hpp"

namespace {

using namespace Engine;

class TweenTest : public Testing::PlatformTest {
protected:
    // A float tween of `value` with a log of its callbacks.
    ValueTweenPtr<float> FloatTween(float end, float duration) {
        auto t = TweenTo<float>([this] { return value; }, [this](const float& v) { value = v; }, end, duration);
        t->SetEase(Ease::Linear);
        t->OnStart([this] { log.push_back("start"); });
        t->OnStepComplete([this] { log.push_back("step"); });
        t->OnComplete([this] { log.push_back("complete"); });
        t->OnKill([this] { log.push_back("kill"); });
        return t;
    }
    int Count(const std::string& what) const { return static_cast<int>(std::count(log.begin(), log.end(), what)); }

    float value = 0;
    std::vector<std::string> log;
};

TEST_F(TweenTest, WaitsTheDelayThenPlaysTheDurationAndCompletesOnce) {
    auto t = FloatTween(10, 1.0f);
    t->SetDelay(0.5f);
    StepFrames(4, 0.1f);
    EXPECT_FLOAT_EQ(value, 0);
    EXPECT_EQ(Count("start"), 0);
    StepFrames(6, 0.1f);  // 0.5 s into the duration
    EXPECT_NEAR(value, 5, 1e-4);
    EXPECT_EQ(Count("start"), 1);
    StepFrames(5, 0.1f);
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "step", "complete", "kill"}));
    EXPECT_FALSE(t->IsActive());
    StepFrames(5, 0.1f);
    EXPECT_EQ(Count("complete"), 1);
}

TEST_F(TweenTest, ADelayChangedDuringThePlayCountsFromTheNextStep) {
    auto t = FloatTween(10, 1.0f);
    StepFrames(3, 0.1f);
    EXPECT_NEAR(value, 3, 1e-4);
    t->SetDelay(1.0f);  // the tween is now back inside its delay
    StepFrames(6, 0.1f);
    EXPECT_NEAR(value, 3, 1e-4) << "nothing is applied while waiting";
    StepFrames(6, 0.1f);  // 0.5 s past the new delay
    EXPECT_NEAR(value, 5, 1e-4);
}

TEST_F(TweenTest, AKilledTweenNeverCompletesUnlessTheKillCompletes) {
    auto a = FloatTween(10, 1.0f);
    StepFrames(2, 0.1f);
    a->Kill();
    StepFrames(20, 0.1f);
    EXPECT_EQ(Count("complete"), 0);
    EXPECT_EQ(Count("kill"), 1);
    EXPECT_FALSE(a->IsActive());
    a->Kill(true);  // dead: nothing more
    EXPECT_EQ(Count("complete"), 0);

    log.clear();
    auto b = FloatTween(4, 1.0f);
    b->Kill(true);
    EXPECT_FLOAT_EQ(value, 4);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "step", "complete", "kill"}));
}

TEST_F(TweenTest, CompleteWithoutCallbacksReachesTheEndSilently) {
    auto t = FloatTween(3, 1.0f);
    t->Complete(false);
    EXPECT_FLOAT_EQ(value, 3);
    EXPECT_EQ(Count("complete"), 0);
    EXPECT_EQ(Count("kill"), 1);
}

struct LoopCase {
    const char* name;
    LoopType type;
    float time;
    float expected;
};

class TweenLoopTest : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoopTest, ValuesAlongThreeLoops) {
    const LoopCase& c = GetParam();
    value = 0;
    auto t = FloatTween(10, 1.0f);
    t->SetLoops(3, c.type);
    StepFrames(static_cast<int>(std::lround(c.time / 0.05f)), 0.05f);
    EXPECT_NEAR(value, c.expected, 1e-3) << c.name << " at " << c.time;
}

INSTANTIATE_TEST_SUITE_P(Loops, TweenLoopTest,
                         ::testing::Values(LoopCase{"restart", LoopType::Restart, 1.5f, 5},
                                           LoopCase{"restart end", LoopType::Restart, 3.0f, 10},
                                           LoopCase{"yoyo back", LoopType::Yoyo, 1.25f, 7.5f},
                                           LoopCase{"yoyo end", LoopType::Yoyo, 3.0f, 10},
                                           LoopCase{"yoyo second end", LoopType::Yoyo, 2.0f, 0},
                                           LoopCase{"incremental", LoopType::Incremental, 1.5f, 15},
                                           LoopCase{"incremental end", LoopType::Incremental, 3.0f, 30}),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             std::replace(n.begin(), n.end(), ' ', '_');
                             return n;
                         });

TEST_F(TweenTest, StepCompleteRunsPerLoopAndCompleteAfterTheLast) {
    auto t = FloatTween(1, 0.5f);
    t->SetLoops(3);
    StepFrames(16, 0.1f);
    EXPECT_EQ(Count("step"), 3);
    EXPECT_EQ(Count("complete"), 1);
}

TEST_F(TweenTest, EndlessLoopsRunUntilKilledAndIgnoreComplete) {
    auto t = FloatTween(1, 0.5f);
    t->SetLoops(-1, LoopType::Yoyo);
    StepFrames(100, 0.1f);
    EXPECT_TRUE(t->IsPlaying());
    EXPECT_EQ(Count("step"), 20);
    t->Complete();
    EXPECT_TRUE(t->IsActive());
    t->Kill();
    EXPECT_EQ(Count("complete"), 0);
}

TEST_F(TweenTest, UnscaledTweensRunWhileTheGameIsStopped) {
    auto scaled = FloatTween(1, 1.0f);
    float other = 0;
    auto unscaled = TweenTo<float>([&] { return other; }, [&](const float& v) { other = v; }, 1, 1.0f);
    unscaled->SetEase(Ease::Linear).SetUpdate(true);
    Time::SetTimeScale(0);
    StepFrames(5, 0.1f);
    EXPECT_FLOAT_EQ(value, 0);
    EXPECT_NEAR(other, 0.5f, 1e-4);
    scaled->Kill();
}

TEST_F(TweenTest, PerTweenTimeScaleMultipliesTheClock) {
    auto t = FloatTween(10, 1.0f);
    t->SetTimeScale(2);
    StepFrames(3, 0.1f);
    EXPECT_NEAR(value, 6, 1e-4);
}

TEST_F(TweenTest, PauseHoldsAndPlayGoesOn) {
    auto t = FloatTween(10, 1.0f);
    StepFrames(2, 0.1f);
    t->Pause();
    EXPECT_FALSE(t->IsPlaying());
    EXPECT_TRUE(t->IsActive());
    StepFrames(5, 0.1f);
    EXPECT_NEAR(value, 2, 1e-4);
    t->Play();
    StepFrames(2, 0.1f);
    EXPECT_NEAR(value, 4, 1e-4);
}

// A pause from a callback of the step that starts the tween, or that ends a
// loop, holds from the next frame on, as a pause between frames does.
TEST_F(TweenTest, APauseFromTheTweensOwnCallbackHolds) {
    struct Case {
        const char* name;
        bool onStart;  // else from the end of the first loop
    };
    for (const Case& c : {Case{"start", true}, Case{"loop end", false}}) {
        SCOPED_TRACE(c.name);
        value = 0;
        auto t = FloatTween(10, 1.0f);
        t->SetLoops(2, LoopType::Restart);
        if (c.onStart)
            t->OnStart([&] { t->Pause(); });
        else
            t->OnStepComplete([&] { t->Pause(); });
        StepFrames(c.onStart ? 1 : 11, 0.1f);
        const float paused = value;
        EXPECT_FALSE(t->IsPlaying());
        StepFrames(5, 0.1f);
        EXPECT_FLOAT_EQ(value, paused);
        t->Play();
        StepFrames(2, 0.1f);
        EXPECT_NEAR(value, paused + 2, 1e-3);
        t->Kill();
    }
}

TEST_F(TweenTest, KillAndCompleteByTextIdObjectIdAndTarget) {
    int owner = 0;
    auto a = FloatTween(1, 1.0f);
    a->SetId("shake");
    auto b = FloatTween(1, 1.0f);
    b->SetId(&owner);
    auto c = FloatTween(1, 1.0f);
    c->SetTarget(&owner);
    EXPECT_TRUE(Tweens::IsTweening("shake"));
    EXPECT_EQ(Tweens::Kill("shake"), 1);
    EXPECT_FALSE(a->IsActive());
    EXPECT_EQ(Tweens::Complete(&owner, false), 1);
    EXPECT_FALSE(b->IsActive());
    EXPECT_EQ(Tweens::KillTarget(&owner, true), 1);
    EXPECT_EQ(Count("complete"), 1);  // only the target kill completed
    EXPECT_EQ(Tweens::Kill("nothing"), 0);
    EXPECT_EQ(Tweens::Kill(TweenId()), 0);
}

TEST_F(TweenTest, ALinkedTweenDiesSilentlyWithItsObject) {
    GameObject* owner = GameObject::Create("Owner");
    auto t = FloatTween(1, 1.0f);
    t->SetLink(owner);
    StepFrames(2, 0.1f);
    DestroyImmediate(owner);
    EXPECT_FALSE(t->IsActive());
    t->Complete();
    StepFrames(20, 0.1f);
    EXPECT_EQ(Count("complete"), 0);
    EXPECT_EQ(Count("kill"), 0);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, AShortcutDiesWithItsTarget) {
    GameObject* go = GameObject::Create("Scaled");
    auto t = TweenLocalScale(*go->transform(), 2.0f, 1.0f);
    StepFrames(2, 0.1f);
    Destroy(go);
    StepFrames(20, 0.1f);  // must not touch the freed transform (ASan)
    EXPECT_FALSE(t->IsActive());
}

// A callback of the step that destroys the tween's own object: nothing more
// of that step is applied to it, and the tween dies silently.
TEST_F(TweenTest, ACallbackThatDestroysTheTweensObjectEndsItsStep) {
    enum class From { OnStart, OnStepComplete };
    struct Case {
        const char* name;
        From from;
        bool shortcut;  // a shortcut guarded by its transform, or a value tween linked to the object
    };
    const Case cases[] = {
        {"shortcut, OnStart", From::OnStart, true},
        {"shortcut, a loop's OnStepComplete", From::OnStepComplete, true},
        {"linked tween, OnStart", From::OnStart, false},
        {"linked tween, a loop's OnStepComplete", From::OnStepComplete, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* go = GameObject::Create("Target");
        int setsAfter = 0;
        bool destroyed = false;
        TweenPtr t;
        if (c.shortcut) {
            t = TweenLocalScale(*go->transform(), 2.0f, 0.25f);  // ASan: no write to the freed transform
        } else {
            t = TweenTo<float>([] { return 0.0f; }, [&](const float&) { setsAfter += destroyed ? 1 : 0; }, 1.0f, 0.25f);
            t->SetLink(go);
        }
        int kills = 0;
        t->SetLoops(3).OnKill([&] { ++kills; });
        auto destroy = [&] {
            if (std::exchange(destroyed, true)) return;
            DestroyImmediate(go);
        };
        if (c.from == From::OnStart)
            t->OnStart(destroy);
        else
            t->OnStepComplete(destroy);
        StepFrames(6, 0.1f);
        EXPECT_TRUE(destroyed);
        EXPECT_FALSE(t->IsActive());
        EXPECT_EQ(setsAfter, 0);
        EXPECT_EQ(kills, 0);
    }
}

TEST_F(TweenTest, KeptAliveTweenRestartsWithItsDelay) {
    auto t = FloatTween(10, 1.0f);
    t->SetDelay(0.5f).SetAutoKill(false);
    StepFrames(20, 0.1f);
    EXPECT_TRUE(t->IsActive());
    EXPECT_TRUE(t->IsComplete());
    EXPECT_FALSE(t->IsPlaying());
    t->Restart();
    EXPECT_FLOAT_EQ(value, 0);  // rewound to the start value
    StepFrames(4, 0.1f);
    EXPECT_FLOAT_EQ(value, 0);  // waiting the delay again
    StepFrames(11, 0.1f);
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_EQ(Count("complete"), 2);
    EXPECT_EQ(Count("start"), 2);
}

TEST_F(TweenTest, ChangeEndValueRetargetsWithoutRestarting) {
    auto t = FloatTween(10, 1.0f);
    StepFrames(5, 0.1f);
    t->ChangeEndValue(20);
    StepFrames(1, 0.1f);
    EXPECT_NEAR(value, 12, 1e-3);  // 0.6 of the way from 0 to 20
    StepFrames(4, 0.1f);
    EXPECT_FLOAT_EQ(value, 20);
    EXPECT_EQ(Count("start"), 1);
}

TEST_F(TweenTest, CallbacksMayKillOrRestartTheirOwnTween) {
    TweenPtr keep;
    auto t = FloatTween(1, 0.2f);
    t->OnUpdate([&] { t->Kill(); });
    StepFrames(1, 0.1f);
    EXPECT_FALSE(t->IsActive());
    EXPECT_EQ(Count("complete"), 0);

    int completions = 0;
    auto u = TweenTo<float>([] { return 0.0f; }, [](const float&) {}, 1, 0.2f);
    u->SetAutoKill(false).OnComplete([&] {
        if (++completions < 3) u->Restart();
    });
    StepFrames(20, 0.1f);
    EXPECT_EQ(completions, 3);
}

// Tweens made by a callback during an update start with the next update,
// even when so many are made that the running list moves in memory; the
// tweens after the callback's own still run in the update that made them.
TEST_F(TweenTest, TweensMadeDuringAnUpdateStartWithTheNextOne) {
    std::vector<float> made(200, 0.0f);
    auto first = FloatTween(1, 1);
    float later = 0;
    auto second = TweenTo<float>([&] { return later; }, [&](const float& v) { later = v; }, 1, 1);
    second->SetEase(Ease::Linear);
    bool once = false;
    first->OnUpdate([&] {
        if (once) return;
        once = true;
        for (float& m : made) {
            float* target = &m;
            TweenTo<float>([target] { return *target; }, [target](const float& v) { *target = v; }, 1, 1)
                ->SetEase(Ease::Linear);
        }
    });
    StepFrames(1, 0.25f);
    EXPECT_FLOAT_EQ(later, 0.25f);
    EXPECT_FLOAT_EQ(made.front(), 0.0f);
    EXPECT_FLOAT_EQ(made.back(), 0.0f);
    StepFrames(1, 0.25f);
    EXPECT_FLOAT_EQ(later, 0.5f);
    EXPECT_FLOAT_EQ(made.front(), 0.25f);
    EXPECT_FLOAT_EQ(made.back(), 0.25f);
}

// The same among more tweens than the update asks for ahead of time: from
// a callback early in the walk, in the middle, or among the last tweens,
// the tweens after it still run in that update, each once, and the ones it
// made start with the next update.
TEST_F(TweenTest, TweensMadeDuringALongUpdateStartWithTheNextOneWhereverTheCallbackIs) {
    constexpr int kRunning = 40;
    for (int caller : {0, 5, 20, kRunning - 3, kRunning - 1}) {
        SCOPED_TRACE("callback on tween " + std::to_string(caller));
        std::vector<float> values(kRunning, 0.0f);
        std::vector<int> sets(kRunning, 0);
        std::vector<float> made(300, 0.0f);
        for (int i = 0; i < kRunning; ++i) {
            float* v = &values[static_cast<std::size_t>(i)];
            int* n = &sets[static_cast<std::size_t>(i)];
            auto t = TweenTo<float>([v] { return *v; },
                                    [v, n](const float& x) {
                                        *v = x;
                                        ++*n;
                                    },
                                    1, 1);
            t->SetEase(Ease::Linear);
            if (i != caller) continue;
            t->OnUpdate([&made, once = false]() mutable {
                if (std::exchange(once, true)) return;
                for (float& m : made) {
                    float* target = &m;
                    TweenTo<float>([target] { return *target; }, [target](const float& x) { *target = x; }, 1, 1)
                        ->SetEase(Ease::Linear);
                }
            });
        }
        StepFrames(1, 0.25f);
        for (int i = 0; i < kRunning; ++i) {
            EXPECT_FLOAT_EQ(values[static_cast<std::size_t>(i)], 0.25f) << i;
            EXPECT_EQ(sets[static_cast<std::size_t>(i)], 1) << i;
        }
        EXPECT_FLOAT_EQ(made.front(), 0.0f);
        EXPECT_FLOAT_EQ(made.back(), 0.0f);
        StepFrames(1, 0.25f);
        EXPECT_FLOAT_EQ(values.back(), 0.5f);
        EXPECT_FLOAT_EQ(made.front(), 0.25f);
        EXPECT_FLOAT_EQ(made.back(), 0.25f);
        Tweens::KillAll();
    }
}

// A plain frame reads no callback, id, target or curve of a tween that has
// none: setting one later, also from a callback during a frame, or dropping
// it, takes effect from the next frame on.
TEST_F(TweenTest, SettingsMadeOrDroppedWhilePlayingTakeEffectAtTheNextFrame) {
    int updates = 0, lateUpdates = 0;
    auto bare = TweenTo<float>([] { return 0.0f; }, [](const float&) {}, 1, 1.0f);
    EXPECT_FALSE(bare->Id().IsSet());
    EXPECT_EQ(bare->Target(), nullptr);
    EXPECT_FALSE(bare->EaseCurve());
    StepFrames(1, 0.1f);
    auto host = TweenTo<float>([] { return 0.0f; }, [](const float&) {}, 1, 1.0f);
    host->OnUpdate([&] {
        if (++updates == 2) bare->OnUpdate([&] { ++lateUpdates; });
    });
    StepFrames(3, 0.1f);
    EXPECT_EQ(lateUpdates, 1) << "set during the second frame, after the bare tween's own update";
    bare->OnUpdate(nullptr);
    bare->SetEase(AnimationCurve::Linear(0, 0, 1, 2));
    StepFrames(1, 0.1f);
    EXPECT_EQ(lateUpdates, 1);
    EXPECT_NEAR(bare->EaseCurve()->Evaluate(0.5f), 1.0f, 1e-6f);
    bare->SetEase(Ease::Linear);
    EXPECT_FALSE(bare->EaseCurve());
    bare->SetId("late");
    EXPECT_EQ(Tweens::Kill("late"), 1);
    EXPECT_FALSE(bare->IsActive());
}

// Most frames take a short path that trusts what the last full step found
// about the current loop; every jump (complete, restart, a restart from the
// tween's own callback) must make the next frame find it again.
TEST_F(TweenTest, TheFrameAfterAJumpStepsFromWhereTheJumpLanded) {
    auto t = FloatTween(10, 1.0f);
    t->SetLoops(2).SetAutoKill(false);
    StepFrames(3, 0.1f);
    EXPECT_NEAR(value, 3, 1e-4);
    t->Complete();
    EXPECT_FLOAT_EQ(value, 10);
    StepFrames(2, 0.1f);
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_FLOAT_EQ(t->Elapsed(), 2.0f) << "a complete tween stays at its end";
    t->Restart(false);
    StepFrames(3, 0.1f);
    EXPECT_NEAR(value, 3, 1e-4);

    const int stepsBefore = Count("step");
    int restarts = 0;
    t->OnUpdate([&] {
        if (value > 5.5f && restarts == 0) {
            ++restarts;
            t->Restart(false);
        }
    });
    StepFrames(3, 0.1f);  // 0.6 s: restarted from the callback
    EXPECT_FLOAT_EQ(value, 0);
    StepFrames(2, 0.1f);
    EXPECT_NEAR(value, 2, 1e-4);
    StepFrames(10, 0.1f);  // into the second loop
    EXPECT_NEAR(value, 2, 1e-4);
    EXPECT_EQ(Count("step") - stepsBefore, 1) << "the first loop of this play";
}

// Most frames step with what the last full step chose for the ease: an
// ease changed during the play is the one of the very next frame, forwards
// and in a yoyo's backward loop, for a plain value tween and a shortcut.
TEST_F(TweenTest, AnEaseChangedDuringThePlayEasesTheNextFrame) {
    const AnimationCurve curve({Keyframe(0, 0, 0, 3), Keyframe(1, 1, 0, 0)});
    struct Case {
        Ease ease;
        float overshoot;
        bool withCurve;
        float period = 0;
    } cases[] = {{Ease::InQuad, kDefaultEaseOvershoot, false},
                 {Ease::OutQuad, kDefaultEaseOvershoot, false},
                 {Ease::Unset, kDefaultEaseOvershoot, false},
                 {Ease::InBack, 2.5f, false},
                 {Ease::OutBack, 2.5f, false},
                 {Ease::InOutSine, kDefaultEaseOvershoot, false},
                 {Ease::OutElastic, 1.5f, false, 0.2f},
                 {Ease::InElastic, 1.0f, false, 0.7f},
                 {Ease::Custom, kDefaultEaseOvershoot, false},
                 {Ease::Custom, kDefaultEaseOvershoot, true}};
    for (const Case& c : cases) {
        auto eased = [&](float t) {
            return c.withCurve ? curve.Evaluate(t) : EvaluateEase(c.ease, t, c.overshoot, c.period);
        };
        auto setEase = [&](Tween& t) {
            if (c.withCurve)
                t.SetEase(curve);
            else
                t.SetEase(c.ease, c.overshoot, c.period);
        };
        value = 0;
        auto plain = FloatTween(10, 1.0f);
        GameObject* go = GameObject::Create("Scaled");
        auto scale = TweenLocalScale(*go->transform(), 2.0f, 1.0f);
        scale->SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
        StepFrames(3, 0.1f);
        setEase(*plain);
        StepFrames(1, 0.1f);
        EXPECT_NEAR(value, 10 * eased(0.4f), 1e-4) << EnumName(c.ease) << (c.withCurve ? " curve" : "");
        StepFrames(11, 0.1f);  // 1.5 s: the scale's backward loop
        setEase(*scale);
        StepFrames(1, 0.1f);
        EXPECT_NEAR(go->transform()->localScale().x, 1 + eased(0.4f), 1e-4)
            << EnumName(c.ease) << (c.withCurve ? " curve" : "");
        Tweens::KillAll();
        Destroy(go);
    }
}

// The tween evaluates its own copy of a custom curve, put in time order
// when it is set, as the curve itself evaluates keys given out of order.
// A curve set in place of another during the play eases the next frame by
// the new curve's keys, whatever became of the old ones; a plain ease set
// then eases the frame after.
TEST_F(TweenTest, ACurveReplacedDuringThePlayEasesByTheNewKeys) {
    const AnimationCurve first({Keyframe(0, 0, 0, 3), Keyframe(1, 1, 0, 0)});
    const AnimationCurve second({Keyframe(0, 0), Keyframe(0.5f, 0.9f), Keyframe(1, 1)});
    auto t = FloatTween(10, 1.0f);
    t->SetEase(first);
    StepFrames(3, 0.1f);
    EXPECT_NEAR(value, 10 * first.Evaluate(0.3f), 1e-4);
    t->SetEase(second);
    StepFrames(1, 0.1f);
    EXPECT_NEAR(value, 10 * second.Evaluate(0.4f), 1e-4);
    t->SetEase(Ease::Linear);
    StepFrames(1, 0.1f);
    EXPECT_NEAR(value, 5, 1e-4);
}

// The smooth step over 0..1 eases by a short form of its own; a curve put
// in its place during the play, or put in place of another, eases the very
// next frame by its own keys.
TEST_F(TweenTest, TheSmoothStepCurveAndTheCurvesSetInItsPlaceEaseByTheirKeys) {
    const AnimationCurve smooth = AnimationCurve::EaseInOut(0, 0, 1, 1);
    const AnimationCurve sloped({Keyframe(0, 0, 0, 0.001f), Keyframe(1, 1)});
    const AnimationCurve higher = AnimationCurve::EaseInOut(0, 0, 1, 2);
    auto t = FloatTween(10, 1.0f);
    t->SetEase(smooth).SetLoops(-1, LoopType::Yoyo);
    struct Step {
        const AnimationCurve* curve;
        float progress;  // after the frame
    } steps[] = {{&smooth, 0.1f}, {&smooth, 0.2f}, {&sloped, 0.3f}, {&smooth, 0.4f},
                 {&higher, 0.5f}, {&smooth, 0.6f}, {&smooth, 0.7f}};
    for (const Step& step : steps) {
        t->SetEase(*step.curve);
        StepFrames(1, 0.1f);
        EXPECT_FLOAT_EQ(value, 10 * step.curve->Evaluate(step.progress)) << step.progress;
    }
    // The backward loop of the yoyo: 1.2 s is 0.8 of the way back.
    StepFrames(5, 0.1f);
    EXPECT_NEAR(value, 10 * smooth.Evaluate(0.8f), 1e-5);
}

TEST_F(TweenTest, ACustomCurveWithKeysOutOfOrderEasesAsTheSortedCurve) {
    AnimationCurve curve;
    curve.keys = {Keyframe(1, 1), Keyframe(0, 0), Keyframe(0.25f, 0.75f)};
    auto t = FloatTween(1, 1.0f);
    t->SetEase(curve);
    StepFrames(5, 0.1f);
    EXPECT_NEAR(value, curve.Evaluate(0.5f), 1e-5);
    EXPECT_NEAR(value, AnimationCurve(curve.keys).Evaluate(0.5f), 1e-5);
}

TEST_F(TweenTest, DelayedCallRunsOnceOnRealTimeByDefault) {
    int calls = 0;
    Tweens::DelayedCall(0.3f, [&] { ++calls; });
    Time::SetTimeScale(0);
    StepFrames(2, 0.1f);
    EXPECT_EQ(calls, 0);
    StepFrames(1, 0.1f);
    EXPECT_EQ(calls, 1);
    StepFrames(5, 0.1f);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, ADelayedCallsWaitRunsItsOnUpdateAndPausesWhenPaused) {
    int calls = 0;
    int updates = 0;
    TweenPtr call = Tweens::DelayedCall(
        0.5f, [&] { ++calls; }, false);
    call->OnUpdate([&] { ++updates; });
    StepFrames(3, 0.1f);
    EXPECT_EQ(updates, 3);
    EXPECT_NEAR(call->Elapsed(), 0.3f, 1e-5f);
    call->Pause();
    StepFrames(2, 0.1f);
    EXPECT_EQ(updates, 3);
    EXPECT_NEAR(call->Elapsed(), 0.3f, 1e-5f);
    call->Play();
    StepFrames(1, 0.1f);
    EXPECT_EQ(updates, 4);
    EXPECT_EQ(calls, 0);
    StepFrames(1, 0.1f);
    EXPECT_EQ(calls, 1);
    StepFrames(2, 0.1f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(updates, 5) << "the call's last frame runs OnUpdate once, then nothing more";
}

TEST_F(TweenTest, DelayedCallsMadeInTheMemoryOfEndedOnesCarryNothingOfThem) {
    // Ended delayed calls give their memory back for the next ones; a new
    // call must show none of an old one's id, link, callbacks or state.
    int oldCalls = 0;
    int oldKills = 0;
    GameObject* owner = GameObject::Create("Owner");
    for (int i = 0; i < 8; ++i) {
        TweenPtr old = Tweens::DelayedCall(
            0.1f, [&] { ++oldCalls; }, false);
        old->SetId("old").SetLink(owner).OnKill([&] { ++oldKills; });
    }
    TweenPtr kept = Tweens::DelayedCall(
        0.1f, [&] { ++oldCalls; }, false);
    StepFrames(2, 0.1f);
    EXPECT_EQ(oldCalls, 9);
    EXPECT_EQ(oldKills, 8);
    EXPECT_FALSE(kept->IsActive()) << "a handle kept past the end still reads its own ended tween";

    std::vector<int> calls(8, 0);
    std::vector<TweenPtr> fresh;
    for (int i = 0; i < 8; ++i)
        fresh.push_back(Tweens::DelayedCall(
            0.2f, [&calls, i] { ++calls[i]; }, false));
    EXPECT_EQ(Tweens::Kill(TweenId("old")), 0) << "no new call has an old one's id";
    Destroy(owner);
    StepFrames(3, 0.1f);  // the link of an old call would end a new one here
    EXPECT_EQ(calls, std::vector<int>(8, 1));
    EXPECT_EQ(oldCalls, 9);
    EXPECT_EQ(oldKills, 8) << "no old OnKill runs again";
    EXPECT_FALSE(kept->IsActive());
}

TEST_F(TweenTest, ZeroDurationTweensCompleteOnTheirFirstUpdate) {
    auto t = FloatTween(5, 0);
    EXPECT_FLOAT_EQ(value, 0);
    StepFrames(1, 0.1f);
    EXPECT_FLOAT_EQ(value, 5);
    EXPECT_EQ(Count("complete"), 1);
}

TEST_F(TweenTest, RotationTakesTheShortestWayOrSpinsPastAFullTurn) {
    GameObject* go = GameObject::Create("Arrow");
    go->transform()->SetLocalEulerAngles({0, 0, 350});
    TweenLocalRotate(*go->transform(), {0, 0, 10}, 1.0f)->SetEase(Ease::Linear);
    StepFrames(5, 0.1f);
    EXPECT_NEAR(go->transform()->localEulerAngles().z, 0, 1e-2);  // through 360, not back through 180
    StepFrames(5, 0.1f);

    GameObject* spinner = GameObject::Create("Spinner");
    auto spin = TweenLocalRotate(*spinner->transform(), {0, 0, 720}, 1.0f, RotateMode::FastBeyond360);
    spin->SetEase(Ease::Linear);
    float turned = 0;
    spin->OnUpdate([&] { turned = spin->EndValue().z * 0 + 720 * spin->Elapsed(); });
    StepFrames(10, 0.1f);
    EXPECT_NEAR(turned, 720, 1e-2);
    EXPECT_NEAR(spinner->transform()->localEulerAngles().z, 0, 1e-2);
}

float setByFunction = 0;
void SetByFunction(const float& v) { setByFunction = v; }

// A setter given as a lambda (called in place in steady frames), as a
// std::function and as a plain function sets the same values every frame,
// through loops, eases and incremental loops.
TEST_F(TweenTest, EveryKindOfSetterSetsTheSameValues) {
    struct Case {
        const char* name;
        LoopType loopType;
        Ease ease;
    };
    const Case cases[] = {
        {"yoyo, out-quad", LoopType::Yoyo, Ease::OutQuad},
        {"incremental, linear", LoopType::Incremental, Ease::Linear},
        {"restart, elastic", LoopType::Restart, Ease::OutElastic},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        float byLambda = 0, byStdFunction = 0;
        setByFunction = 0;
        const std::function<void(const float&)> stdSetter = [&](const float& v) { byStdFunction = v; };
        const std::vector<ValueTweenPtr<float>> tweens = {
            TweenTo<float>([&] { return byLambda; }, [&](const float& v) { byLambda = v; }, 4, 0.5f),
            TweenTo<float>([&] { return byStdFunction; }, stdSetter, 4, 0.5f),
            TweenTo<float>([] { return setByFunction; }, &SetByFunction, 4, 0.5f),
        };
        for (const auto& t : tweens) t->SetEase(c.ease).SetLoops(3, c.loopType);
        for (int frame = 0; frame < 18; ++frame) {
            StepFrames(1, 0.1f);
            ASSERT_EQ(byLambda, byStdFunction) << "frame " << frame;
            ASSERT_EQ(byLambda, setByFunction) << "frame " << frame;
        }
        EXPECT_NEAR(byLambda, c.loopType == LoopType::Incremental ? 12.0f : 4.0f, 1e-4);
    }
}

// The running tweens' frame state lies in one array in walk order (the
// tweens' handles point into it): tweens die, join sequences and are made
// while others run, and the array drops and takes them in between updates,
// moving the rest. Through all of that each handle keeps acting on its own
// tween, and a dead tween is never set or called back again.
TEST_F(TweenTest, HandlesKeepTheirTweensWhileTheRunningSetIsRepacked) {
    constexpr int kTweens = 64;  // more than the walk asks for ahead of time
    std::vector<float> values(kTweens, 0.0f);
    std::vector<int> setsAfterDeath(kTweens, 0);
    std::vector<bool> dead(kTweens, false);
    std::vector<ValueTweenPtr<float>> tweens;
    for (int i = 0; i < kTweens; ++i) {
        const auto at = static_cast<std::size_t>(i);
        auto t = TweenTo<float>([&values, at] { return values[at]; },
                                [&values, &setsAfterDeath, &dead, at](const float& v) {
                                    values[at] = v;
                                    if (dead[at]) ++setsAfterDeath[at];
                                },
                                10.0f, 1.0f);
        t->SetEase(Ease::Linear).SetAutoKill(false);
        tweens.push_back(t);
    }
    StepFrames(1, 0.1f);
    // Every third dies; the array drops them at the end of the next update.
    for (int i = 0; i < kTweens; i += 3) {
        tweens[static_cast<std::size_t>(i)]->Kill();
        dead[static_cast<std::size_t>(i)] = true;
    }
    StepFrames(1, 0.1f);
    // More tweens than the array holds: it grows and moves.
    std::vector<float> more(200, 0.0f);
    for (float& m : more) {
        float* target = &m;
        TweenTo<float>([target] { return *target; }, [target](const float& v) { *target = v; }, 1.0f, 1.0f)
            ->SetEase(Ease::Linear);
    }
    StepFrames(1, 0.1f);
    // Each survivor's own state and settings, through its handle.
    tweens[1]->Pause();
    tweens[2]->ChangeEndValue(20.0f);
    tweens[4]->SetTimeScale(2.0f);
    StepFrames(2, 0.1f);
    for (int i = 0; i < kTweens; ++i) {
        SCOPED_TRACE(i);
        const auto at = static_cast<std::size_t>(i);
        if (dead[at]) {
            EXPECT_FALSE(tweens[at]->IsActive());
            EXPECT_NEAR(values[at], 1.0f, 1e-4f);  // as it was when it died
            continue;
        }
        float expected = i == 1 ? 3.0f : i == 2 ? 20.0f * 0.5f : i == 4 ? 7.0f : 5.0f;
        EXPECT_NEAR(values[at], expected, 1e-4f);
        EXPECT_NEAR(tweens[at]->Elapsed(), i == 1 ? 0.3f : i == 4 ? 0.7f : 0.5f, 1e-5f);
    }
    EXPECT_NEAR(more.back(), 0.3f, 1e-5f);
    for (int n : setsAfterDeath) EXPECT_EQ(n, 0);
}

// A running set past a megabyte of slots lies in memory of its own (on huge
// pages where the system grants them): it grows there, is laid out again
// when tweens die and moves when it grows further, and every tween, a
// sequence's children among them, keeps its state through each move.
TEST_F(TweenTest, ALargeRunningSetKeepsEveryTweenThroughItsMoves) {
    constexpr int kTweens = 9000;  // more than a megabyte of slots
    std::vector<float> values(kTweens, 0.0f);
    std::vector<TweenPtr> tweens;
    for (int i = 0; i < kTweens; ++i) {
        float* target = &values[static_cast<std::size_t>(i)];
        auto t = TweenTo<float>([target] { return *target; }, [target](const float& v) { *target = v; }, 10.0f, 2.0f);
        t->SetEase(Ease::Linear);
        tweens.push_back(t);
    }
    float first = 0, second = 0;
    auto a = TweenTo<float>([&] { return first; }, [&](const float& v) { first = v; }, 1.0f, 1.0f);
    auto b = TweenTo<float>([&] { return second; }, [&](const float& v) { second = v; }, 2.0f, 1.0f);
    a->SetEase(Ease::Linear);
    b->SetEase(Ease::Linear);
    NewSequence()->Append(a).Append(b);
    StepFrames(3, 0.1f);
    for (int i = 0; i < kTweens; i += 3) tweens[static_cast<std::size_t>(i)]->Kill();
    StepFrames(1, 0.1f);  // the array is laid out again at its end
    std::vector<float> more(2 * kTweens, 0.0f);
    for (float& m : more) {
        float* target = &m;
        TweenTo<float>([target] { return *target; }, [target](const float& v) { *target = v; }, 1.0f, 1.0f)
            ->SetEase(Ease::Linear);
    }
    StepFrames(8, 0.1f);  // the array grows and moves; the sequence reaches its second child
    for (int i = 0; i < kTweens; ++i) {
        const float expected = i % 3 == 0 ? 1.5f : 6.0f;  // killed after 0.3 s, or 1.2 s in
        if (std::fabs(values[static_cast<std::size_t>(i)] - expected) > 1e-3f) {
            ADD_FAILURE() << "tween " << i << " is at " << values[static_cast<std::size_t>(i)] << ", not " << expected;
            break;
        }
    }
    EXPECT_NEAR(more.front(), 0.8f, 1e-4f);
    EXPECT_NEAR(more.back(), 0.8f, 1e-4f);
    EXPECT_NEAR(first, 1.0f, 1e-4f);
    EXPECT_NEAR(second, 0.4f, 1e-4f);
}

// A tween killed from another tween's callback, before or after it in the
// walk, in the array or made since the last update (not yet taken into the
// array), and a shortcut whose target another tween's callback destroys:
// none of them is set or called back again, in that frame or later.
TEST_F(TweenTest, ATweenKilledOrLeftWithoutItsTargetByAnothersCallbackIsNeverCalledAgain) {
    enum class Victim { Earlier, Later, MadeThisFrame, TargetDestroyed };
    const std::pair<const char*, Victim> cases[] = {
        {"earlier in the walk", Victim::Earlier},
        {"later in the walk", Victim::Later},
        {"made since the last update", Victim::MadeThisFrame},
        {"shortcut whose target is destroyed", Victim::TargetDestroyed},
    };
    for (const auto& [name, which] : cases) {
        SCOPED_TRACE(name);
        constexpr int kFiller = 20;  // puts the victim beyond the walk's look ahead
        std::vector<float> filler(kFiller, 0.0f);
        auto makeFiller = [&](int from, int to) {
            for (int i = from; i < to; ++i) {
                float* target = &filler[static_cast<std::size_t>(i)];
                TweenTo<float>([target] { return *target; }, [target](const float& v) { *target = v; }, 1, 1);
            }
        };
        bool killed = false;
        int callsAfter = 0;
        int kills = 0;
        GameObject* go = GameObject::Create("Target");
        TweenPtr victim;
        auto makeVictim = [&] {
            if (which == Victim::TargetDestroyed) {
                victim = TweenLocalScale(*go->transform(), 2.0f, 1.0f);  // ASan: never writes the freed transform
            } else {
                victim = TweenTo<float>([] { return 0.0f; }, [&](const float&) { callsAfter += killed ? 1 : 0; }, 1.0f,
                                        1.0f);
            }
            victim->OnUpdate([&] { callsAfter += killed ? 1 : 0; });
            victim->OnKill([&] { ++kills; });
        };
        if (which == Victim::Earlier) makeVictim();
        makeFiller(0, kFiller / 2);
        int frames = 0;
        auto killer = TweenTo<float>([] { return 0.0f; }, [](const float&) {}, 1.0f, 1.0f);
        killer->OnUpdate([&] {
            if (++frames != 2 || killed) return;
            if (which == Victim::MadeThisFrame) makeVictim();
            if (which == Victim::TargetDestroyed)
                DestroyImmediate(go);
            else
                victim->Kill();
            killed = true;
        });
        makeFiller(kFiller / 2, kFiller);
        if (which == Victim::Later || which == Victim::TargetDestroyed) makeVictim();
        StepFrames(6, 0.1f);
        EXPECT_TRUE(killed);
        EXPECT_FALSE(victim->IsActive());
        EXPECT_EQ(callsAfter, 0);
        EXPECT_EQ(kills, which == Victim::TargetDestroyed ? 0 : 1);  // a lost target's tween dies silently
        if (which != Victim::TargetDestroyed) DestroyImmediate(go);
        Tweens::KillAll();
    }
}

// KillAll from a callback of a control call (Complete, outside any update)
// while a sequence steps its children: the running set stays as it is
// until the next update, and nothing is called after its tween died.
TEST_F(TweenTest, KillAllFromACallbackOfAControlCallLeavesTheRunningSetForTheNextUpdate) {
    float a = 0, b = 0;
    int callsAfter = 0;
    bool killedAll = false;
    auto first = TweenTo<float>([&] { return a; }, [&](const float& v) { a = v; }, 1.0f, 1.0f);
    auto second = TweenTo<float>([&] { return b; },
                                 [&](const float& v) {
                                     b = v;
                                     callsAfter += killedAll ? 1 : 0;
                                 },
                                 1.0f, 1.0f);
    first->OnComplete([&] {
        killedAll = true;
        Tweens::KillAll();
    });
    second->OnUpdate([&] { callsAfter += killedAll ? 1 : 0; });
    StepFrames(2, 0.1f);
    first->Complete();
    EXPECT_TRUE(killedAll);
    EXPECT_FALSE(second->IsActive());
    StepFrames(3, 0.1f);
    EXPECT_EQ(callsAfter, 0);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, ActiveCountCountsTopLevelTweens) {
    auto a = FloatTween(1, 1);
    auto s = NewSequence();
    s->Append(TweenTo<float>([] { return 0.0f; }, [](const float&) {}, 1, 1));
    EXPECT_EQ(Tweens::ActiveCount(), 2);
    Tweens::KillAll();
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

// ---------------------------------------------------------------- sequences

class SequenceTest : public TweenTest {
protected:
    ValueTweenPtr<float> Track(float& target, float end, float duration) {
        auto t = TweenTo<float>([&target] { return target; }, [&target](const float& v) { target = v; }, end, duration);
        t->SetEase(Ease::Linear);
        return t;
    }
};

// A full step looks at a tween's callbacks only once one was set. Each
// callback set alone, before the play or part way through it, on a
// top-level tween or on a sequence's child, runs as often as it does
// among all the others (from the frame it was set on).
TEST_F(SequenceTest, ACallbackSetAloneRunsAsOftenAsAmongTheOthers) {
    using Set = void (*)(Tween&, std::function<void()>);
    struct Case {
        const char* name;
        Set set;
    };
    const Case cases[] = {
        {"OnStart", [](Tween& t, std::function<void()> f) { t.OnStart(std::move(f)); }},
        {"OnUpdate", [](Tween& t, std::function<void()> f) { t.OnUpdate(std::move(f)); }},
        {"OnStepComplete", [](Tween& t, std::function<void()> f) { t.OnStepComplete(std::move(f)); }},
        {"OnComplete", [](Tween& t, std::function<void()> f) { t.OnComplete(std::move(f)); }},
        {"AppendOnComplete", [](Tween& t, std::function<void()> f) { t.AppendOnComplete(std::move(f)); }},
        {"OnKill", [](Tween& t, std::function<void()> f) { t.OnKill(std::move(f)); }},
    };
    // Two loops of 0.5 s in 0.1 s frames; `setAt` frames pass before the
    // callback is set. Returns its calls.
    auto play = [&](const Case& c, bool nested, bool withOthers, int setAt) {
        float target = 0;
        auto tween = Track(target, 1, 0.5f);
        tween->SetLoops(2);
        if (withOthers) {
            tween->OnStart([] {}).OnUpdate([] {}).OnStepComplete([] {}).OnComplete([] {}).OnKill([] {});
        }
        if (nested) NewSequence()->Append(tween);
        int calls = 0;
        StepFrames(setAt, 0.1f);
        c.set(*tween, [&calls] { ++calls; });
        StepFrames(14 - setAt, 0.1f);
        EXPECT_FALSE(tween->IsActive());
        return calls;
    };
    for (const Case& c : cases) {
        for (bool nested : {false, true}) {
            for (int setAt : {0, 3}) {
                SCOPED_TRACE(std::string(c.name) + (nested ? " on a child" : " on a tween") + ", set after " +
                             std::to_string(setAt) + " frames");
                const int amongOthers = play(c, nested, true, setAt);
                if (setAt == 0) {
                    EXPECT_GT(amongOthers, 0);
                }
                EXPECT_EQ(play(c, nested, false, setAt), amongOthers);
            }
        }
    }
}

TEST_F(SequenceTest, AppendJoinInsertIntervalAndCallbackTiming) {
    float a = 0, b = 0, c = 0;
    std::vector<std::string> events;
    auto s = NewSequence();
    s->Append(Track(a, 1, 1.0f));  // 0..1
    s->Join(Track(b, 1, 0.5f));    // 0..0.5
    s->AppendInterval(0.5f);       // 1..1.5
    s->AppendCallback([&] { events.push_back("cb@" + std::to_string(Time::time())); });
    s->Insert(0.25f, Track(c, 1, 0.5f));  // 0.25..0.75
    s->OnComplete([&] { events.push_back("done"); });
    EXPECT_FLOAT_EQ(s->Duration(), 1.5f);
    StepFrames(5, 0.1f);
    EXPECT_NEAR(a, 0.5f, 1e-4);
    EXPECT_FLOAT_EQ(b, 1);
    EXPECT_NEAR(c, 0.5f, 1e-4);
    StepFrames(10, 0.1f);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1], "done");
    EXPECT_FALSE(s->IsActive());
}

TEST_F(SequenceTest, AnAppendedTweenStartsWhereThePreviousEnded) {
    float x = 0;
    auto s = NewSequence();
    s->Append(Track(x, 10, 0.5f));
    s->Append(Track(x, 20, 0.5f));
    StepFrames(7, 0.1f);
    EXPECT_NEAR(x, 14, 1e-3);
}

TEST_F(SequenceTest, ChildDelaysCountInsideTheirSlot) {
    float x = 0;
    auto s = NewSequence();
    auto step = Track(x, 1, 0.5f);
    step->SetDelay(0.5f);
    s->Append(step);
    EXPECT_FLOAT_EQ(s->Duration(), 1.0f);
    StepFrames(5, 0.1f);
    EXPECT_FLOAT_EQ(x, 0);
    StepFrames(5, 0.1f);
    EXPECT_FLOAT_EQ(x, 1);
}

TEST_F(SequenceTest, KillingASequenceKillsItsChildrenWithoutCompletion) {
    float x = 0;
    int childCompletes = 0, childKills = 0;
    auto child = Track(x, 1, 1.0f);
    child->OnComplete([&] { ++childCompletes; }).OnKill([&] { ++childKills; });
    auto s = NewSequence();
    s->Append(child);
    StepFrames(2, 0.1f);
    s->Kill();
    EXPECT_FALSE(child->IsActive());
    EXPECT_EQ(childKills, 1);
    StepFrames(20, 0.1f);
    EXPECT_EQ(childCompletes, 0);
}

TEST_F(SequenceTest, ChildCallbacksRunInOrderAndCompletionRunsOnceOnALongFrame) {
    float x = 0, y = 0;
    std::vector<std::string> order;
    auto first = Track(x, 1, 0.2f);
    first->OnComplete([&] { order.push_back("first"); });
    auto second = Track(y, 1, 0.2f);
    second->OnComplete([&] { order.push_back("second"); });
    auto s = NewSequence();
    s->Append(first).AppendCallback([&] { order.push_back("between"); }).Append(second);
    s->OnComplete([&] { order.push_back("sequence"); });
    StepFrames(1, 1.0f / 3.0f);  // one frame past the whole sequence
    StepFrames(1, 0.1f);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "between", "second", "sequence"}));
}

TEST_F(SequenceTest, RestartLoopsReplayTheChildrenAndTheirCallbacks) {
    float x = 0;
    int calls = 0;
    auto s = NewSequence();
    s->Append(Track(x, 1, 0.5f)).AppendCallback([&] { ++calls; });
    s->SetLoops(3);
    StepFrames(6, 0.1f);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(x, 0.2f, 1e-3);
    StepFrames(20, 0.1f);
    EXPECT_EQ(calls, 3);
    EXPECT_FLOAT_EQ(x, 1);
}

TEST_F(SequenceTest, CompletingWithoutCallbacksSkipsChildCallbacks) {
    float x = 0;
    int calls = 0;
    auto s = NewSequence();
    s->Append(Track(x, 1, 0.5f)).AppendCallback([&] { ++calls; });
    s->Complete(false);
    EXPECT_FLOAT_EQ(x, 1);
    EXPECT_EQ(calls, 0);
    auto t = NewSequence();
    t->Append(Track(x, 2, 0.5f)).AppendCallback([&] { ++calls; });
    t->Complete(true);
    EXPECT_EQ(calls, 1);
}

// a (0..0.5 s, complete at 0.7 s), b (0.5..1 s, playing) and c (1..1.5 s,
// not reached yet): the one whose linked object is destroyed, between two
// frames or from a callback in the walk, is never set or called back again,
// not even by the kill of its sequence.
TEST_F(SequenceTest, AChildWhoseObjectIsDestroyedDiesSilentlyWhereverTheWalkIs) {
    struct Case {
        const char* name;
        int linked;       // a, b or c
        bool inCallback;  // destroyed by a callback at 0.65 s, else after 0.7 s
        bool killAtOnce;  // the sequence is killed right after, else two frames later
    };
    const Case cases[] = {
        {"complete child, between frames, killed at once", 0, false, true},
        {"complete child, from a callback, killed at once", 0, true, true},
        {"complete child, between frames, killed later", 0, false, false},
        {"playing child, between frames, killed at once", 1, false, true},
        {"playing child, from a callback, killed later", 1, true, false},
        {"child not reached, between frames, killed later", 2, false, false},
        {"child not reached, from a callback, killed later", 2, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* owner = GameObject::Create("Owner");
        float values[3] = {0, 0, 0};
        std::vector<std::string> events;
        auto s = NewSequence();
        ValueTweenPtr<float> children[3];
        for (int i = 0; i < 3; ++i) {
            children[i] = Track(values[i], 1, 0.5f);
            const std::string name(1, static_cast<char>('a' + i));
            children[i]->OnStart([&events, name] { events.push_back(name + " start"); });
            children[i]->OnKill([&events, name] { events.push_back(name + " kill"); });
            if (i == c.linked) children[i]->SetLink(owner);
            s->Append(children[i]);
        }
        if (c.inCallback) s->InsertCallback(0.65f, [&] { DestroyImmediate(owner); });
        StepFrames(7, 0.1f);
        if (!c.inCallback) DestroyImmediate(owner);
        const float left = values[c.linked];
        EXPECT_FALSE(children[c.linked]->IsActive());
        if (!c.killAtOnce) StepFrames(2, 0.1f);
        s->Kill();
        EXPECT_FLOAT_EQ(values[c.linked], left);
        const std::string linked(1, static_cast<char>('a' + c.linked));
        EXPECT_EQ(std::count(events.begin(), events.end(), linked + " kill"), 0);
        EXPECT_EQ(std::count(events.begin(), events.end(), linked + " start"), c.linked == 2 ? 0 : 1);
        EXPECT_EQ(events.size(), 4u);  // a's and b's starts, the other two children's kills
    }
}

// a plays over 0..0.5 s and b over 0.5..1 s. At 0.7 s a is complete, and
// the steps after pass over it; every way back to the start plays it anew.
TEST_F(SequenceTest, ChildrenPassedOverPlayAgainAfterEveryWayBack) {
    enum class Back { Loop, Restart, RestartFromCallback };
    struct Case {
        const char* name;
        int loops;
        LoopType type;
        Back back;
        int framesAfter;  // frames of 0.1 s after the first 0.7 s (and the Restart)
        float a, b;
    };
    const Case cases[] = {
        {"a restarting loop", 2, LoopType::Restart, Back::Loop, 6, 0.6f, 0},    // 1.3 s: the second loop at 0.3
        {"a yoyo loop backwards", 3, LoopType::Yoyo, Back::Loop, 11, 0.4f, 0},  // 1.8 s: at 0.2, going back
        {"the yoyo's next loop", 3, LoopType::Yoyo, Back::Loop, 16, 0.6f, 0},   // 2.3 s: at 0.3 again
        {"Restart", 1, LoopType::Restart, Back::Restart, 3, 0.6f, 0},
        {"Restart from a callback at 0.75 s", 1, LoopType::Restart, Back::RestartFromCallback, 4, 0.6f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        float a = 0, b = 0;
        bool restarted = false;
        auto s = NewSequence();
        s->Append(Track(a, 1, 0.5f)).Append(Track(b, 1, 0.5f));
        if (c.back == Back::RestartFromCallback)
            s->InsertCallback(0.75f, [&] {
                if (!std::exchange(restarted, true)) s->Restart();
            });
        s->SetLoops(c.loops, c.type);
        StepFrames(7, 0.1f);
        EXPECT_FLOAT_EQ(a, 1);
        EXPECT_NEAR(b, 0.4f, 1e-4);
        if (c.back == Back::Restart) s->Restart();
        StepFrames(c.framesAfter, 0.1f);
        EXPECT_NEAR(a, c.a, 1e-4);
        EXPECT_NEAR(b, c.b, 1e-4);
        s->Kill();
    }
}

TEST_F(SequenceTest, ANestedSequenceWhoseObjectAStepDestroysTakesItsChildrenAlongInThatStep) {
    GameObject* owner = GameObject::Create("Owner");
    float a = 0, x = 0;
    auto inner = NewSequence();
    auto child = Track(x, 1, 0.5f);
    inner->Append(child).SetLink(owner);
    auto s = NewSequence();
    s->Append(Track(a, 1, 0.5f))
        .InsertCallback(0.65f, [&] { DestroyImmediate(owner); })
        .Insert(1.0f, inner);  // not reached when its object goes
    StepFrames(7, 0.1f);
    EXPECT_FALSE(inner->IsActive());
    EXPECT_FALSE(child->IsActive());
    StepFrames(6, 0.1f);
    EXPECT_FLOAT_EQ(x, 0);
}

TEST_F(SequenceTest, AChildInsertedAfterTheStartBeforeOthersPlaysInItsSlot) {
    float a = 0, b = 0, c = 0;
    auto s = NewSequence();
    s->Append(Track(a, 1, 0.5f)).Append(Track(b, 1, 0.5f));
    StepFrames(2, 0.1f);
    s->Insert(0.3f, Track(c, 1, 0.2f));  // placed after b, but starts before it
    StepFrames(2, 0.1f);
    EXPECT_NEAR(c, 0.5f, 1e-4);
    StepFrames(4, 0.1f);
    EXPECT_FLOAT_EQ(c, 1);
    EXPECT_NEAR(b, 0.6f, 1e-4);
}

TEST_F(SequenceTest, TweensPlacedFromAChildsKillCallbackDieWithTheSequence) {
    float x = 0;
    std::vector<ValueTweenPtr<float>> placed;
    auto s = NewSequence();
    auto child = Track(x, 1, 1.0f);
    child->OnKill([&] {
        for (int i = 0; i < 8; ++i) {  // enough to move the children's storage
            placed.push_back(Track(x, 2, 0.5f));
            s->Append(placed.back());
        }
    });
    auto next = Track(x, 3, 1.0f);
    s->Append(child).Append(next);
    StepFrames(2, 0.1f);
    s->Kill();
    EXPECT_FALSE(child->IsActive());
    EXPECT_FALSE(next->IsActive());
    ASSERT_EQ(placed.size(), 8u);
    for (auto& t : placed) EXPECT_FALSE(t->IsActive());
}

// a and b play together over 0..1 s, in steady frames; at 0.5 s a's OnUpdate
// changes something that b's step in the same frame must see.
TEST_F(SequenceTest, AChangeMadeInsideASteadyFrameReachesTheChildrenAfterIt) {
    enum class Change { DestroyBsObject, KillTheSequence, DelayB, InsertAtTheStart };
    struct Case {
        const char* name;
        Change change;
        float b;       // b right after that frame
        bool bActive;  // and after it
    };
    const Case cases[] = {
        {"b's object destroyed", Change::DestroyBsObject, 0.4f, false},
        {"the sequence killed", Change::KillTheSequence, 0.4f, false},
        {"b given a delay", Change::DelayB, 0.3f, true},  // b's next step counts the new delay
        {"a child inserted at the start", Change::InsertAtTheStart, 0.5f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* owner = GameObject::Create("Owner");
        float a = 0, b = 0, late = 0;
        int bKills = 0;
        bool changed = false;
        auto s = NewSequence();
        auto ta = Track(a, 1, 1.0f);
        auto tb = Track(b, 1, 1.0f);
        tb->SetLink(owner).OnKill([&] { ++bKills; });
        ta->OnUpdate([&] {
            if (a < 0.45f || std::exchange(changed, true)) return;
            switch (c.change) {
                case Change::DestroyBsObject:
                    DestroyImmediate(owner);
                    break;
                case Change::KillTheSequence:
                    s->Kill();
                    break;
                case Change::DelayB:
                    tb->SetDelay(0.2f);
                    break;
                case Change::InsertAtTheStart:
                    s->Insert(0, Track(late, 1, 1.0f));
                    break;
            }
        });
        s->Append(ta).Join(tb);
        StepFrames(5, 0.1f);
        ASSERT_TRUE(changed);
        EXPECT_NEAR(b, c.b, 1e-4);
        EXPECT_NEAR(late, c.change == Change::InsertAtTheStart ? 0.5f : 0.0f, 1e-4);  // placed and played in that frame
        EXPECT_EQ(tb->IsActive(), c.bActive);
        EXPECT_EQ(bKills, c.change == Change::KillTheSequence ? 1 : 0);
        StepFrames(2, 0.1f);
        EXPECT_NEAR(a, c.change == Change::KillTheSequence ? 0.5f : 0.7f, 1e-4);
        EXPECT_NEAR(b, c.bActive ? c.b + 0.2f : c.b, 1e-4);
        s->Kill();
        if (c.change != Change::DestroyBsObject) DestroyImmediate(owner);
    }
}

// Children that tween transforms step in steady frames with no look at
// the sequence after each. An OnUpdate set on one of them during the play
// runs from the next frame on, and what it changes reaches the child after
// it in that frame, as with any child.
TEST_F(SequenceTest, AnOnUpdateSetDuringThePlayOnATransformTweenInASequenceRunsAndItsChangeReachesTheNext) {
    struct Pair {
        GameObject* a;
        GameObject* b;  // null once destroyed
        SequencePtr sequence;
        TweenPtr tb;
    };
    struct Case {
        const char* name;
        void (*change)(Pair&);
        float b;       // b's scale right after the second frame with the callback (0.5 s)
        bool bActive;  // and after it
        bool sequenceKilled;
    };
    const Case cases[] = {
        {"nothing changed", [](Pair&) {}, 1.5f, true, false},
        {"b's object destroyed",
         [](Pair& p) {
             DestroyImmediate(p.b);
             p.b = nullptr;
         },
         0, false, false},
        {"the sequence killed", [](Pair& p) { p.sequence->Kill(); }, 1.4f, false, true},
        // b's next step counts the new delay
        {"b given a delay", [](Pair& p) { p.tb->SetDelay(0.2f); }, 1.3f, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pair p{GameObject::Create("A"), GameObject::Create("B"), NewSequence(), nullptr};
        auto ta = TweenLocalScale(*p.a->transform(), 2.0f, 1.0f);
        p.tb = TweenLocalScale(*p.b->transform(), 2.0f, 1.0f);
        ta->SetEase(Ease::Linear);
        p.tb->SetEase(Ease::Linear);
        p.sequence->Append(ta).Join(p.tb);
        StepFrames(3, 0.1f);  // steady frames
        int updates = 0;
        ta->OnUpdate([&] {
            if (++updates == 2) c.change(p);
        });
        StepFrames(2, 0.1f);
        EXPECT_EQ(updates, 2);
        EXPECT_NEAR(p.a->transform()->localScale().x, 1.5f, 1e-4);
        if (p.b != nullptr) {
            EXPECT_NEAR(p.b->transform()->localScale().x, c.b, 1e-4);
        }
        EXPECT_EQ(p.tb->IsActive(), c.bActive);
        StepFrames(2, 0.1f);
        EXPECT_EQ(updates, c.sequenceKilled ? 2 : 4);
        EXPECT_NEAR(p.a->transform()->localScale().x, c.sequenceKilled ? 1.5f : 1.7f, 1e-4);
        if (p.b != nullptr) {
            EXPECT_NEAR(p.b->transform()->localScale().x, c.bActive ? c.b + 0.2f : c.b, 1e-4);
        }
        p.sequence->Kill();
        DestroyImmediate(p.a);
        if (p.b != nullptr) DestroyImmediate(p.b);
    }
}

// A child's OnStart that restarts its sequence: the child is back at its
// start, and it starts again (OnStart again) when the timeline reaches it.
TEST_F(SequenceTest, AChildThatRestartsItsSequenceFromItsOnStartStartsAgain) {
    float x = 0;
    int starts = 0;
    auto s = NewSequence();
    auto child = Track(x, 1, 1.0f);
    child->OnStart([&] {
        if (++starts == 1) s->Restart();
    });
    s->Append(child);
    StepFrames(1, 0.1f);  // the restart inside the child's start
    EXPECT_EQ(starts, 1);
    EXPECT_FLOAT_EQ(x, 0);
    StepFrames(3, 0.1f);
    EXPECT_EQ(starts, 2);
    EXPECT_NEAR(x, 0.3f, 1e-4);
}

// Joined children of different lengths: a steady frame steps every child
// of the window, however wide, and the window narrows as they end.
TEST_F(SequenceTest, EveryJoinedChildPlaysToItsEndHoweverManyRunAtOnce) {
    for (int count : {1, 4, 5, 9}) {
        SCOPED_TRACE(count);
        std::vector<float> values(static_cast<std::size_t>(count), 0.0f);
        auto s = NewSequence();
        for (int i = 0; i < count; ++i) {
            auto child = Track(values[static_cast<std::size_t>(i)], 1, 0.5f * static_cast<float>(i + 1));
            if (i == 0)
                s->Append(child);
            else
                s->Join(child);
        }
        for (int frame = 1; frame <= 5 * count + 1; ++frame) {
            StepFrames(1, 0.1f);
            for (int i = 0; i < count; ++i) {
                float expected = std::min(1.0f, 0.1f * static_cast<float>(frame) / (0.5f * static_cast<float>(i + 1)));
                ASSERT_NEAR(values[static_cast<std::size_t>(i)], expected, 1e-4)
                    << "child " << i << ", frame " << frame;
            }
        }
        EXPECT_FALSE(s->IsActive());
    }
}

// A tween that ran at the top level before it joined a sequence: the
// running set moves its slot back inside it at the end of the first update
// of the sequence (and moves the next tween's slot to where it was), and
// from then on the sequence's frames step it, and the tweens beside it
// step themselves, as if it had joined before it ever ran. (The next
// tween runs at half speed, so that its timeline stays behind the
// sequence's.)
TEST_F(SequenceTest, ATweenThatRanBeforeItJoinedPlaysInItsSequenceAndLeavesTheOthersAlone) {
    float before = 0;
    float after = 0;
    Track(before, 2.0f, 2.0f);
    GameObject* go = GameObject::Create("Scaled");
    auto scale = TweenLocalScale(*go->transform(), 3.0f, 1.0f);
    scale->SetEase(Ease::Linear);
    Track(after, 2.0f, 2.0f)->SetTimeScale(0.5f);
    StepFrames(1, 0.1f);
    ASSERT_NEAR(go->transform()->localScale().x, 1.2f, 1e-5f);
    NewSequence()->Append(scale);
    for (int frame = 1; frame <= 8; ++frame) {
        StepFrames(1, 0.1f);
        SCOPED_TRACE(frame);
        // The sequence starts at the scale's place: its first frame finds it there.
        EXPECT_NEAR(go->transform()->localScale().x, 1.2f + 0.2f * static_cast<float>(frame - 1), 1e-4f);
        EXPECT_NEAR(before, 0.1f * static_cast<float>(frame + 1), 1e-5f);
        EXPECT_NEAR(after, 0.05f * static_cast<float>(frame + 1), 1e-5f);
    }
    Destroy(go);
}

// The running set keeps a sequence's children's slots right behind the
// sequence's own and moves them with it when it grows or drops a dead
// tween, in the middle of the play, while the sequence steps them frame by
// frame from where it last found them: each child plays on exactly as
// before, and a child's handle outlives its sequence.
TEST_F(SequenceTest, ChildrenPlayOnWhileTheRunningSetMovesTheirSlots) {
    enum class Move { Grow, DropADeadTween, Both };
    const std::pair<const char*, Move> moves[] = {
        {"the array grows", Move::Grow},
        {"a dead tween before them is dropped", Move::DropADeadTween},
        {"both at once", Move::Both},
    };
    // Transform shortcuts first: their sequence's frames step them from the
    // slots it found, while a float tween's also reach them through its handle.
    for (bool transforms : {true, false}) {
        for (const auto& [name, move] : moves) {
            for (bool nested : {false, true}) {
                SCOPED_TRACE(std::string(name) + (transforms ? ", transform shortcuts" : ", float tweens") +
                             (nested ? ", inside another sequence" : ""));
                float dying = 0;
                auto victim = Track(dying, 1, 10);
                GameObject* go = GameObject::Create("Sequenced");
                Transform& t = *go->transform();
                float a = 0, b = 0, c = 0;
                // A and B over the first second, C over the second one.
                TweenPtr first, second, third;
                if (transforms) {
                    first = TweenLocalMove(t, {1, 0, 0}, 1);
                    second = TweenLocalScale(t, 3, 1);
                    third = TweenLocalMove(t, {1, 3, 0}, 1);
                } else {
                    first = Track(a, 1, 1);
                    second = Track(b, 2, 1);
                    third = Track(c, 3, 1);
                }
                for (Tween* each : {first.get(), second.get(), third.get()}) each->SetEase(Ease::Linear);
                SequencePtr sequence = NewSequence();
                sequence->Append(first).Join(second).Append(third);
                SequencePtr outer;
                if (nested) {
                    outer = NewSequence();
                    outer->Append(sequence);
                }
                auto expect = [&](int frame) {
                    const float at = 0.1f * static_cast<float>(frame);
                    const float one = std::min(at, 1.0f);
                    const float two = std::clamp(at - 1.0f, 0.0f, 1.0f);
                    if (transforms) {
                        EXPECT_NEAR(t.localPosition().x, one, 1e-4f) << frame;
                        EXPECT_NEAR(t.localScale().x, 1 + 2 * one, 1e-4f) << frame;
                        EXPECT_NEAR(t.localPosition().y, 3 * two, 1e-4f) << frame;
                    } else {
                        EXPECT_NEAR(a, one, 1e-4f) << frame;
                        EXPECT_NEAR(b, 2 * one, 1e-4f) << frame;
                        EXPECT_NEAR(c, 3 * two, 1e-4f) << frame;
                    }
                    // Each child's own state, where its handle finds it.
                    EXPECT_NEAR(first->Elapsed(), one, 1e-4f) << frame;
                    EXPECT_NEAR(second->Elapsed(), one, 1e-4f) << frame;
                    EXPECT_NEAR(third->Elapsed(), two, 1e-4f) << frame;
                };
                std::vector<float> more(move == Move::DropADeadTween ? 0 : 300, 0.0f);
                for (int frame = 1; frame <= 25; ++frame) {
                    StepFrames(1, 0.1f);
                    expect(frame);
                    if (frame == 4 || frame == 14) {
                        // In the middle of the first children, then of the last one.
                        for (std::size_t i = frame == 4 ? 0 : more.size() / 2;
                             i < (frame == 4 ? more.size() / 2 : more.size()); ++i)
                            Track(more[i], 1, 10);
                        if (move != Move::Grow && frame == 4) victim->Kill();
                        if (move != Move::Grow && frame == 14) Track(dying, 1, 10)->Kill();
                    }
                }
                EXPECT_FALSE(sequence->IsActive());
                // The sequences go; the children's handles still tell their state.
                sequence.reset();
                outer.reset();
                StepFrames(2, 0.1f);
                for (const TweenPtr& child : {first, second, third}) {
                    EXPECT_FALSE(child->IsActive());
                    EXPECT_TRUE(child->IsComplete());
                }
                Tweens::KillAll();
                DestroyImmediate(go);
            }
        }
    }
}

TEST_F(SequenceTest, AnEmptySequenceCompletesOnItsFirstUpdate) {
    int done = 0;
    auto s = NewSequence();
    s->OnComplete([&] { ++done; });
    EXPECT_EQ(done, 0);
    StepFrames(1, 0.1f);
    EXPECT_EQ(done, 1);
}

}  // namespace

// Inverted play runs from the end value to the start over the whole
// duration, reads the start when it starts, and stays inverted on Restart.
TEST_F(TweenTest, InvertedPlayRunsFromTheEndToTheStartOverTheFullDuration) {
    value = 0.25f;
    auto t = FloatTween(1.0f, 1.0f);
    t->SetInverted().SetDelay(0.2f).SetAutoKill(false);
    EXPECT_TRUE(t->IsInverted());
    value = 0.0f;  // the start is read when the delay ends
    StepFrames(3, 0.1f);
    EXPECT_NEAR(value, 0.9f, 1e-4);
    StepFrames(4, 0.1f);
    EXPECT_NEAR(value, 0.5f, 1e-4);
    StepFrames(5, 0.1f);
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_FLOAT_EQ(t->StartValue(), 1.0f);
    EXPECT_FLOAT_EQ(t->EndValue(), 0.0f);
    EXPECT_EQ(Count("complete"), 1);
    t->Restart(false);
    StepFrames(3, 0.1f);
    EXPECT_NEAR(value, 0.7f, 1e-4);
}
