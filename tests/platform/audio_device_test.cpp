// The device backend on SDL's dummy audio driver: it plays through
// SDL2_mixer in real time without sound hardware.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "fixtures/platform_test.hpp"
#include "platform/audio/audio.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/audio/sdl_mixer_audio_backend.hpp"
#include "platform/object/game_object.hpp"
#include "platform/resources/resources.hpp"

namespace {

using namespace Engine;

class AudioDeviceTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        ASSERT_TRUE(Audio::UseDevice("dummy"));
        device = dynamic_cast<SdlMixerAudioBackend*>(&Audio::backend());
        ASSERT_NE(device, nullptr);
        EXPECT_EQ(device->driverName(), "dummy");
        clip = Resources::Load<AudioClip>("audio/clips/click");  // 0.08 s
        ASSERT_NE(clip, nullptr);
        source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
        source->clip = clip;
    }
    // Real time, for the device to mix.
    static void Wait(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }
    // Real time until the device's mixer thread has played `voice` to its
    // end (a loaded machine may run the mixer late), at most ten seconds.
    void WaitUntilDone(int voice) const {
        for (int i = 0; i < 200 && device->Channel(voice) && device->Channel(voice)->playing; ++i) Wait(0.05);
    }

    SdlMixerAudioBackend* device = nullptr;
    AudioClip* clip = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(AudioDeviceTest, PlaysPausesAndStopsAGeneratedClip) {
    source->loop = true;
    source->volume = 0.5f;
    source->Play();
    auto channel = device->Channel(source->voice());
    ASSERT_TRUE(channel);
    EXPECT_TRUE(channel->playing);
    EXPECT_FALSE(channel->paused);
    EXPECT_EQ(channel->volume, 64);
    source->Pause();
    EXPECT_TRUE(device->Channel(source->voice())->paused);
    source->UnPause();
    EXPECT_FALSE(device->Channel(source->voice())->paused);
    source->mute = true;
    StepFrames(1);
    EXPECT_EQ(device->Channel(source->voice())->volume, 0);
    source->Stop();
    EXPECT_FALSE(device->Channel(source->voice()));
}

TEST_F(AudioDeviceTest, ALoopKeepsPlayingOnTheDeviceAndAOneShotEnds) {
    auto* once = GameObject::Create("Once")->AddComponent<AudioSource>();
    once->clip = clip;
    source->loop = true;
    source->Play();
    once->Play();
    Wait(0.4);  // five times the clip's length
    WaitUntilDone(once->voice());
    EXPECT_TRUE(device->Channel(source->voice())->playing);
    EXPECT_FALSE(device->Channel(once->voice())->playing);  // the device is done; the clock has not stepped
    StepFrames(1, 0.1f);                                    // the clock ends the one-shot and frees its channel
    EXPECT_FALSE(device->Channel(once->voice()));
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(device->Channel(source->voice())->playing);
}

TEST_F(AudioDeviceTest, AResetClosesTheDeviceSoItCanOpenAgain) {
    source->Play();
    Audio::UseHeadless();
    EXPECT_NE(Audio::headless(), nullptr);
    EXPECT_TRUE(Audio::UseDevice("dummy"));
    EXPECT_TRUE(Audio::UseDevice("dummy"));  // already on the device: nothing changes
}

}  // namespace
