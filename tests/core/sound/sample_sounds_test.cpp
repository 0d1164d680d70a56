// The sound manager of the sample content plays a music key and a sound
// key on the headless backend until both end.
#include <gtest/gtest.h>

#include "core/sound/sound_manager.hpp"
#include "fixtures/platform_test.hpp"
#include "platform/audio/audio.hpp"
#include "platform/audio/headless_audio_backend.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/resources/resources.hpp"

namespace {

using FyrnCommon::SoundManager::AudioSourceWrapper;
using FYRNCommon::SoundManager::SoundKey;
using FyrnCommon::SoundManager::SoundManager;

class SampleSoundsTest : public Testing::PlatformTest {};

TEST_F(SampleSoundsTest, AMusicKeyAndASoundKeyPlayToTheirEnd) {
    // The manager is a copy of a template, and SoundManager::Instance() answers with it as soon as
    // it has been made.
    auto* manager =
        Engine::Instantiate(Engine::Resources::LoadTemplate("core/SoundManager")->GetComponent<SoundManager>());
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(SoundManager::Instance(), manager);
    int finished = 0;
    AudioSourceWrapper* music = manager->Play(SoundKey("music_theme"), [&](AudioSourceWrapper*) { ++finished; });
    AudioSourceWrapper* click = manager->Play(SoundKey("ui_click"), [&](AudioSourceWrapper*) { ++finished; });
    ASSERT_NE(music, nullptr);
    ASSERT_NE(click, nullptr);
    int frames = 0;
    // The limit of 600 frames, ten seconds at 60 a second, ends the loop if a sound does not
    // finish, so the test fails instead of hanging.
    while (!manager->ActiveSounds().empty() && frames < 600) {
        StepFrames(1);
        ++frames;
    }
    EXPECT_EQ(finished, 2);
    EXPECT_NEAR(frames, 91, 1);  // the 1.5 s theme at 60 frames a second, removed on the frame it ends

    // The calls are recorded in order: both sounds start, then the short click ends before the
    // theme does.
    const auto& record = Engine::Audio::headless()->Record();
    ASSERT_EQ(record.size(), 4u);
    EXPECT_EQ(record[0].kind, Engine::AudioCallKind::Play);
    EXPECT_EQ(record[0].clip, "theme");
    EXPECT_EQ(record[0].group, "Music");
    // The two factors multiply to 0.48, the volume that reaches the backend.
    EXPECT_FLOAT_EQ(record[0].output.volume, 0.6f * 0.8f);
    EXPECT_NEAR(record[0].clipLength, 1.5f, 1e-4);
    EXPECT_EQ(record[1].kind, Engine::AudioCallKind::Play);
    EXPECT_EQ(record[1].clip, "click");
    EXPECT_EQ(record[1].group, "Sounds");
    EXPECT_EQ(record[2].kind, Engine::AudioCallKind::Finish);
    EXPECT_EQ(record[2].clip, "click");
    // At 60 frames a second 0.08 s is 4.8 frames, so frame 5 is the first one on which the click
    // is over.
    EXPECT_EQ(record[2].frame, 5);  // 0.08 s
    EXPECT_EQ(record[3].kind, Engine::AudioCallKind::Finish);
    EXPECT_EQ(record[3].clip, "theme");
    EXPECT_NEAR(record[3].frame, 90, 1);
    EXPECT_EQ(CountLogs(Engine::LogType::Error) + CountLogs(Engine::LogType::Exception), 0);
}

TEST_F(SampleSoundsTest, TheSampleTableCapsHitsAndRestsPickups) {
    auto* manager =
        Engine::Instantiate(Engine::Resources::LoadTemplate("core/SoundManager")->GetComponent<SoundManager>());
    // Five plays of "hit" in the same frame leave three active, which is the cap in the sample
    // table.
    for (int i = 0; i < 5; ++i) manager->Play(SoundKey("hit"));
    EXPECT_NE(manager->Play(SoundKey("pickup")), nullptr);
    // No frame passes between the two pickups, so the second falls within the rest time. Play then
    // gives null, and callers have to allow for that.
    EXPECT_EQ(manager->Play(SoundKey("pickup")), nullptr);
    StepFrames(1);
    EXPECT_EQ(manager->ActiveSounds().size(), 4u);  // three hits and the pickup
}

}  // namespace
