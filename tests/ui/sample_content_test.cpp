/*
 * Loads the first scene of the sample content and steps it for 30 frames, expecting two live
 * tweens and a log without errors or exceptions.
 */
#include <gtest/gtest.h>

#include "platform/resources/resources.hpp"
#include "platform/scene/scene.hpp"
#include "platform/tween/tween.hpp"
#include "ui_test_support.hpp"

namespace {

class SampleContentTest : public Testing::UiFrameworkTest {};

TEST_F(SampleContentTest, TheBootSplashPulsesThroughATween) {
    Engine::SceneManager::SetBuildScenes(Engine::Resources::ReadBuildList());
    // The 0 is an index into the build list, so the list is set first.
    Engine::SceneManager::LoadScene(0);
    StepFrames(30);
    // The logo's pulse and the splash's wait before it loads.
    EXPECT_EQ(Engine::Tweens::ActiveCount(), 2);
    EXPECT_EQ(CountLogs(Engine::LogType::Error) + CountLogs(Engine::LogType::Exception), 0);
}

}  // namespace
