// Change animations: hide, turning point and show in one sequence; the
// start values read when Play is called; the pause with the update lock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "behaviour/unit_ui/change_animations.hpp"
#include "core/update/update_manager.hpp"
#include "fixtures/platform_test.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/object/transform.hpp"

namespace {

using Behaviour::MoveTransformChangeAnimation;
using Behaviour::ScaleChangeAnimation;

// Sixty frames make one second, but only roughly, as 1/60 is not exact in binary. The tests
// therefore step one frame more, such as 31 after 30, to be surely past a boundary.
constexpr float kFrame = 1.0f / 60.0f;

// With linear easing half the time gives half the way, so the expected values can be worked out
// from the frame count.
UI::TweenAnimationInfo Linear(float duration) {
    UI::TweenAnimationInfo info(duration, 0.0f);
    info.ease = Engine::Ease::Linear;
    return info;
}

// The animation component sits on the root, while the child `look_` is the transform that it moves
// or scales.
class ChangeAnimationTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        root_ = Engine::GameObject::Create("Building");
        look_ = Engine::GameObject::Create("Look");
        look_->transform()->SetParent(root_->transform(), false);
        look_->transform()->SetPosition({1, 0, 0});
    }
    // One second of hiding and one of showing. Both parts use the same transform and an offset of
    // 2 up; only the end-offset flag differs. Each call adds another component to the root.
    MoveTransformChangeAnimation* Move() {
        auto* move = root_->AddComponent<MoveTransformChangeAnimation>();
        move->hideTransformAnimation = Linear(1.0f);
        move->showTransformAnimation = Linear(1.0f);
        Behaviour::TransformInfo up;
        up.transform = look_->transform();
        up.offset = {0, 2, 0};
        up.isEndOffset = true;
        Behaviour::TransformInfo down = up;
        down.isEndOffset = false;
        move->hideTransformsInfos = {up};
        move->showTransformsInfos = {down};
        return move;
    }
    float Height() const { return look_->transform()->position().y; }

    Engine::GameObject* root_ = nullptr;
    Engine::GameObject* look_ = nullptr;
    std::vector<std::string> log_;
};

// An end offset moves it up by 2 while hiding; a plain offset brings it
// down from 2 above where it stood at Play back to that point.
TEST_F(ChangeAnimationTest, TheMoveRisesThenComesBackDownAfterTheTurningPoint) {
    MoveTransformChangeAnimation* move = Move();
    // The added 0.5 rounds to the nearest whole number, so a height of 1.9999 is still logged as
    // 2.
    move->Play([&] { log_.push_back("hidden at " + std::to_string(static_cast<int>(Height() + 0.5f))); },
               [&] { log_.push_back("showed"); }, true);
    StepFrames(30, kFrame);
    EXPECT_NEAR(Height(), 1.0f, 0.05f);
    StepFrames(31, kFrame);
    EXPECT_EQ(log_, (std::vector<std::string>{"hidden at 2"}));
    // Frame 91 is 31 frames into the descent: 2 * (1 - 31/60) is about 0.97.
    StepFrames(30, kFrame);
    EXPECT_NEAR(Height(), 1.0f, 0.1f) << "coming down";
    StepFrames(40, kFrame);
    EXPECT_NEAR(Height(), 0.0f, 1e-4f);
    EXPECT_EQ(log_, (std::vector<std::string>{"hidden at 2", "showed"}));
    EXPECT_FALSE(move->IsPlaying());
}

TEST_F(ChangeAnimationTest, APlainScaleFromZeroGrowsToTheScaleOfPlayAndEmptyPartsOnlyWait) {
    look_->transform()->SetLocalScale({2, 2, 2});
    auto* scale = root_->AddComponent<ScaleChangeAnimation>();
    scale->hideScalesAnimation = Linear(0.5f);  // empty: only waits
    scale->showScalesAnimation = Linear(1.0f);
    Behaviour::ScaleInfo grow;
    grow.transform = look_->transform();
    grow.scale = glm::vec3(0.0f);
    scale->showScalesInfos = {grow};
    scale->Play([&] { log_.push_back("hidden"); }, nullptr, true);
    StepFrames(20, kFrame);
    // Twenty frames are 0.33 s, short of the 0.5 s that the hide part lasts.
    EXPECT_TRUE(log_.empty()) << "the empty hide part waits its duration";
    EXPECT_FLOAT_EQ(look_->transform()->localScale().x, 2.0f);
    StepFrames(11, kFrame);
    EXPECT_EQ(log_.size(), 1u);
    // Frame 31 is one frame into the growth, so the scale is about 2/60 = 0.03. The target of 2 is
    // the scale the object had at Play.
    EXPECT_LT(look_->transform()->localScale().x, 0.2f) << "jumped to zero as the part began";
    StepFrames(30, kFrame);
    EXPECT_NEAR(look_->transform()->localScale().x, 1.0f, 0.1f);
    StepFrames(40, kFrame);
    EXPECT_FLOAT_EQ(look_->transform()->localScale().x, 2.0f);
}

TEST_F(ChangeAnimationTest, ADependentAnimationWaitsForTheLockToBeReleased) {
    auto* updates = Core::UpdateManager::Instance();
    // Only its address matters: it identifies who holds the lock, and the same address has to
    // release it.
    int requester = 0;
    updates->LockUpdate(&requester);
    MoveTransformChangeAnimation* move = Move();
    // The last argument is false, which ties the run to the update lock; with true it plays on
    // while the lock is held.
    move->Play(nullptr, nullptr, false);
    StepFrames(30, kFrame);
    EXPECT_NEAR(Height(), 0.0f, 1e-4f) << "paused at its first frame";
    updates->UnlockUpdate(&requester);
    StepFrames(30, kFrame);
    // Thirty frames after the release it is exactly halfway up, so the locked frames did not count
    // towards the run.
    EXPECT_NEAR(Height(), 1.0f, 0.05f);
    updates->LockUpdate(&requester);
    StepFrames(30, kFrame);
    EXPECT_NEAR(Height(), 1.0f, 0.05f) << "paused again";
    updates->UnlockUpdate(&requester);
    // The first run is still halfway and shares the same transform, so only IsPlaying is checked
    // for the second one and not the height.
    MoveTransformChangeAnimation* independent = Move();
    updates->LockUpdate(&requester);
    independent->Play(nullptr, nullptr, true);
    StepFrames(10, kFrame);
    EXPECT_TRUE(independent->IsPlaying());
    // Released before the end, as the lock is held under the address of a local variable.
    updates->UnlockUpdate(&requester);
}

TEST_F(ChangeAnimationTest, PlayDuringARunCompletesTheOldOneFirst) {
    MoveTransformChangeAnimation* move = Move();
    move->Play([&] { log_.push_back("first hidden"); }, [&] { log_.push_back("first showed"); }, true);
    StepFrames(20, kFrame);
    move->Play([&] { log_.push_back("second hidden"); }, nullptr, true);
    // Play finishes the old run within the call, so both of its callbacks are logged in order with
    // no frame stepped. The new run then starts from height 0 and not from the 0.67 reached after
    // 20 frames.
    EXPECT_EQ(log_, (std::vector<std::string>{"first hidden", "first showed"}));
    EXPECT_NEAR(Height(), 0.0f, 1e-4f) << "the old run ended where it shows";
    StepFrames(70, kFrame);
    EXPECT_EQ(log_.back(), "second hidden");
}

TEST_F(ChangeAnimationTest, TheScaleLoopGoesBackAndForth) {
    auto* loop = look_->AddComponent<Behaviour::ScaleLoopAnimation>();
    loop->tweenAnimationInfo = Linear(1.0f);
    loop->from = glm::vec3(1.0f);
    loop->to = glm::vec3(2.0f);
    // The loop starts without a call to Play. Frames 31, 61 and 91 give about 1.52, 1.98 and 1.48,
    // the last one on the way back.
    StepFrames(31, kFrame);
    EXPECT_NEAR(look_->transform()->localScale().x, 1.5f, 0.05f);
    StepFrames(30, kFrame);
    EXPECT_NEAR(look_->transform()->localScale().x, 2.0f, 0.05f);
    StepFrames(30, kFrame);
    EXPECT_NEAR(look_->transform()->localScale().x, 1.5f, 0.05f) << "on its way back";
    Engine::DestroyImmediate(look_);
    StepFrames(10, kFrame);  // the loop died with its object
}

}  // namespace
