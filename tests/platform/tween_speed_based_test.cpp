// Speed-based tweens (the length from the values at each start and
// restart), the rewind that leaves a tween waiting, and the endless
// relative rotation.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "fixtures/platform_test.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/object/transform.hpp"
#include "platform/tween/sequence.hpp"
#include "platform/tween/shortcuts.hpp"
#include "platform/tween/value_tween.hpp"

namespace {

using namespace Engine;

// Steps tweens through fixed frames and checks the length they work out, the value they reach and
// how often they complete. FloatTween ties each tween to the fixture's `value` and `completed`, so
// a test that makes several tweens in a loop resets both before each one.
class SpeedBasedTweenTest : public Testing::PlatformTest {
protected:
    // The last argument of TweenTo is a duration until SetSpeedBased makes it units a second. The
    // start is read from `value` when the tween starts, so a test sets `value` before the first
    // step.
    ValueTweenPtr<float> FloatTween(float end, float speed) {
        auto t = TweenTo<float>([this] { return value; }, [this](const float& v) { value = v; }, end, speed);
        t->SetEase(Ease::Linear);
        t->OnComplete([this] { ++completed; });
        t->SetSpeedBased();
        return t;
    }
    // Turns +Z by the rotation and measures it in the XZ plane. atan2 gives -180 to 180 degrees,
    // so a turn to 345 reads as -15.
    static float YawOf(const Transform& t) {
        const glm::vec3 forward = t.localRotation() * glm::vec3(0.0f, 0.0f, 1.0f);
        return glm::degrees(std::atan2(forward.x, forward.z));
    }

    float value = 0;
    int completed = 0;
};

TEST_F(SpeedBasedTweenTest, OneLoopLastsTheDistanceOverTheSpeed) {
    struct Row {
        float start, end, speed, length;
    };
    // The distance has no sign: from 4 to -2 is 6, at 3 a second 2 s. From 1 to 1 is 0, so that
    // tween completes in its first frame.
    for (const Row& row : {Row{0, 10, 5, 2}, Row{4, -2, 3, 2}, Row{1, 1, 5, 0}}) {
        SCOPED_TRACE(row.end);
        value = row.start;
        completed = 0;
        auto t = FloatTween(row.end, row.speed);
        StepFrames(1, 0.25f);
        EXPECT_NEAR(t->Duration(), row.length, 1e-5f);
        if (row.length > 0) {
            EXPECT_NEAR(value, row.start + (row.end - row.start) * 0.25f / row.length, 1e-4f);
            // For 2 s this makes 7 frames in all, 1.75 s. The two frames below cross the end and
            // go one past it, which also shows that completion does not repeat.
            StepFrames(static_cast<int>(row.length / 0.25f) - 2, 0.25f);
            EXPECT_EQ(completed, 0) << "still short of the end";
        }
        StepFrames(2, 0.25f);
        EXPECT_EQ(completed, 1);
        EXPECT_FLOAT_EQ(value, row.end);
    }
    // A vector's distance is its length.
    glm::vec3 position(0.0f);
    // The length of (3, 0, 4) is 5, at 2.5 a second 2 s.
    auto v = TweenTo<glm::vec3>([&] { return position; }, [&](const glm::vec3& p) { position = p; },
                                glm::vec3(3.0f, 0.0f, 4.0f), 2.5f);
    v->SetSpeedBased();
    StepFrames(1, 0.1f);
    EXPECT_NEAR(v->Duration(), 2.0f, 1e-5f);
}

TEST_F(SpeedBasedTweenTest, ARestartAfterANewEndValueTakesTheNewLength) {
    auto t = FloatTween(4, 2);
    // A tween killed on completion could not be restarted below.
    t->SetAutoKill(false);
    StepFrames(12, 0.25f);
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(value, 4);
    t->ChangeEndValue(12);
    t->Restart();
    // Read before any frame, so Restart itself must take the new length. It also goes back to 0
    // first: measured from the 4 reached, the length would be 8 / 2 = 4 s.
    EXPECT_NEAR(t->Duration(), 6.0f, 1e-5f) << "12 from the start 0 at 2 a second";
    StepFrames(12, 0.25f);
    EXPECT_NEAR(value, 6.0f, 1e-4f);
    StepFrames(13, 0.25f);
    EXPECT_EQ(completed, 2);
    EXPECT_FLOAT_EQ(value, 12);
}

TEST_F(SpeedBasedTweenTest, ARewoundTweenWaitsAtItsStartUntilRestarted) {
    auto t = FloatTween(10, 10);
    t->SetAutoKill(false);
    // Rewound before it ever started: it only waits.
    t->Rewind();
    StepFrames(20, 0.1f);
    EXPECT_FLOAT_EQ(value, 0);
    EXPECT_FALSE(t->IsPlaying());
    t->Restart();
    EXPECT_TRUE(t->IsPlaying());
    StepFrames(5, 0.1f);
    EXPECT_NEAR(value, 5, 1e-4f);
    // Rewound mid-play: back to the start value, and it stays there.
    t->Rewind();
    // No frame has passed since the rewind, so Rewind itself writes the start value.
    EXPECT_FLOAT_EQ(value, 0);
    StepFrames(20, 0.1f);
    EXPECT_FLOAT_EQ(value, 0);
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(t->IsActive()) << "kept, not killed";
    t->Restart();
    // The play lasts 10 / 10 = 1 s; the eleventh frame covers rounding in the sum of 0.1 s steps.
    StepFrames(11, 0.1f);
    EXPECT_EQ(completed, 1);
}

TEST_F(SpeedBasedTweenTest, ASpeedOfZeroOrLessIsRefusedOnceAndCompletesAtOnce) {
    for (float speed : {0.0f, -3.0f}) {
        SCOPED_TRACE(speed);
        ClearLogs();
        value = 0;
        completed = 0;
        // The handle is dropped at once, yet the tween still runs. The error is counted before any
        // frame, so it comes from the setup.
        FloatTween(10, speed);
        EXPECT_EQ(CountLogs(LogType::Error), 1);
        StepFrames(1, 0.1f);
        EXPECT_EQ(completed, 1);
        EXPECT_FLOAT_EQ(value, 10);
        StepFrames(3, 0.1f);
        EXPECT_EQ(CountLogs(LogType::Error), 1) << "one error, not one a frame";
    }
    // A kind without values cannot be speed-based: it keeps its duration.
    ClearLogs();
    auto call = Tweens::DelayedCall(1.0f, [] {});
    call->SetSpeedBased();
    EXPECT_FALSE(call->IsSpeedBased());
    EXPECT_EQ(CountLogs(LogType::Error), 1);
}

TEST_F(SpeedBasedTweenTest, AnEndlessRelativeRotationTurnsOnFromWhereEachLoopEnded) {
    auto* object = GameObject::Create("Spinner");
    Transform& t = *object->transform();
    t.SetLocalRotation(glm::angleAxis(glm::radians(30.0f), glm::vec3(0.0f, 1.0f, 0.0f)));
    // The axis has length 2, but a loop still turns 90 degrees: only its direction counts.
    auto spin = TweenLocalRotateEndless(t, glm::vec3(0.0f, 2.0f, 0.0f), 90.0f, 180.0f);
    // Each loop of 90 degrees lasts half a second at 180 degrees a second.
    StepFrames(1, 0.25f);
    EXPECT_NEAR(spin->Duration(), 0.5f, 1e-5f);
    EXPECT_NEAR(YawOf(t), 30.0f + 45.0f, 1e-3f);
    StepFrames(2, 0.25f);
    EXPECT_NEAR(YawOf(t), 30.0f + 135.0f, 1e-3f) << "the second loop goes on from the first's end";
    // Seven frames make 1.75 s, or 315 degrees at 180 a second. From 30 that is 345, which YawOf
    // reads as -15.
    StepFrames(4, 0.25f);
    EXPECT_NEAR(YawOf(t), 30.0f + 315.0f - 360.0f, 1e-3f);
    EXPECT_TRUE(spin->IsPlaying()) << "endless";
    // Against the clock with a negative angle, and dead with its transform.
    DestroyImmediate(object);
    StepFrames(1, 0.25f);
    EXPECT_FALSE(spin->IsActive());
    auto* other = GameObject::Create("Other");
    // The speed stays positive and the angle's sign gives the direction: a quarter of the 1 s loop
    // turns -90 degrees.
    auto back = TweenLocalRotateEndless(*other->transform(), glm::vec3(0.0f, 1.0f, 0.0f), -360.0f, 360.0f);
    StepFrames(1, 0.25f);
    EXPECT_NEAR(YawOf(*other->transform()), -90.0f, 1e-3f);
}

}  // namespace
