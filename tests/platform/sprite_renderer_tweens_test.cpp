/*
 * Runs colour and fade tweens on a sprite renderer by stepping frames of 0.1 s, and reads the
 * renderer's colour between steps. Linear easing makes the halfway values exact enough to compare.
 * The second test destroys the renderer's object under a running tween.
 */
#include "platform/tween/sprite_renderer_tweens.hpp"

#include <gtest/gtest.h>

#include "fixtures/platform_test.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/tween/tween.hpp"

namespace {

class SpriteRendererTweensTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        renderer = Engine::GameObject::Create("Footstep")->AddComponent<Engine::SpriteRenderer>();
        renderer->color = {1, 1, 1, 0};
    }
    Engine::SpriteRenderer* renderer = nullptr;
};

TEST_F(SpriteRendererTweensTest, ColourAndFadeRunFromTheCurrentColour) {
    auto tween = Engine::TweenColor(*renderer, {0, 0.5f, 1, 1}, 1.0f);
    tween->SetEase(Engine::Ease::Linear);
    // Half of the 1 s has passed: red goes 1 to 0, green 1 to 0.5 and alpha 0 to 1, giving 0.5,
    // 0.75 and 0.5.
    StepFrames(5, 0.1f);
    EXPECT_NEAR(renderer->color.r, 0.5f, 1e-4f);
    EXPECT_NEAR(renderer->color.g, 0.75f, 1e-4f);
    EXPECT_NEAR(renderer->color.a, 0.5f, 1e-4f);
    // The sixth step overshoots the end, so rounding in the summed frame times cannot leave the
    // tween short.
    StepFrames(6, 0.1f);
    EXPECT_NEAR(renderer->color.a, 1.0f, 1e-4f);
    Engine::TweenFade(*renderer, 0.0f, 1.0f)->SetEase(Engine::Ease::Linear);
    StepFrames(5, 0.1f);
    EXPECT_NEAR(renderer->color.a, 0.5f, 1e-4f);
    EXPECT_NEAR(renderer->color.g, 0.5f, 1e-4f);  // the fade keeps the other channels
    // The colour tween has ended, so the half-run fade is the one left to kill.
    EXPECT_EQ(Engine::Tweens::KillTarget(renderer), 1);
}

TEST_F(SpriteRendererTweensTest, TheTweenDiesSilentlyWithItsRenderer) {
    bool completed = false;
    Engine::TweenColor(*renderer, {0, 0, 0, 1}, 1.0f)->OnComplete([&] { completed = true; });
    StepFrames(2, 0.1f);
    Engine::DestroyImmediate(renderer->gameObject());
    // These 2 s outlast the tween's 1 s, so a tween still alive would have completed.
    StepFrames(20, 0.1f);
    EXPECT_FALSE(completed);
    EXPECT_EQ(Engine::Tweens::ActiveCount(), 0);
}

}  // namespace
