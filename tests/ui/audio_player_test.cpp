/*
 * Drives AudioPlayer against a headless audio backend and follows its sources from the pool into
 * the list of the id they play for and back again. A test builds units over generated clips, plays
 * or stops them under an id, steps time, then compares the pool count, the playing lists and the
 * number of Play calls the backend recorded. Between them the tests cover replay locks, start
 * delays, volume ramps, fades that overlap a reuse, and the stored switches. The last two turn to
 * AudioLoader, first to how it trims a path and then to what it refuses to load.
 */
#include "core/runtime/audio/audio_player.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/runtime/audio/audio_loader.hpp"
#include "fixtures/platform_test.hpp"
#include "platform/audio/audio.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/audio/headless_audio_backend.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/platform.hpp"
#include "platform/prefs/device_prefs.hpp"
#include "platform/time/time.hpp"

namespace {

using FyrnCommon::Audio::AudioLoader;
using FyrnCommon::Audio::AudioPlayer;
using FyrnCommon::Audio::AudioSourceController;
using FyrnCommon::Audio::AudioUnit;

class AudioPlayerTest : public Testing::PlatformTest {
protected:
    void TearDown() override {
        Engine::Platform::Reset();  // the scene goes before the clips it holds
        PlatformTest::TearDown();
    }
    // Created on first use, so a test can write preferences or subscribe to events before the
    // player's start-up code runs.
    AudioPlayer& Player() {
        if (!player) player = Engine::GameObject::Create("AudioPlayer")->AddComponent<AudioPlayer>();
        return *player;
    }
    // Builds a one-channel clip at 1000 samples a second, so 0.5 seconds becomes 500 samples. The
    // volume range of 0.2 to 0.8 is what the ramp tests measure against.
    AudioUnit Unit(float seconds, float delayBetweenSameSounds = 0) {
        clips.push_back(Engine::AudioClip::Create("clip" + std::to_string(clips.size()),
                                                  static_cast<int>(seconds * 1000), 1, 1000));
        AudioUnit unit;
        // The unit borrows the clip. Each clip sits behind a unique_ptr, so this address stays
        // good when the vector grows.
        unit.clip = clips.back().get();
        unit.audioInfo.minVolume = 0.2f;
        unit.audioInfo.maxVolume = 0.8f;
        unit.audioInfo.delayBetweenSameSounds = delayBetweenSameSounds;
        return unit;
    }
    // Null means the id has no entry at all, which is different from an empty list. The pointer
    // leads into the player's own map and goes stale once that entry is erased, so tests ask again
    // after a change.
    const AudioPlayer::ControllerList* Playing(const Engine::TweenId& id) {
        auto it = Player().PlayingObjects().find(id);
        return it == Player().PlayingObjects().end() ? nullptr : &it->second;
    }
    // Counts the Play calls recorded by the backend, not the sources sounding now, so a refused
    // play leaves the number as it was.
    int PlayCount() { return Engine::Audio::headless()->Count(Engine::AudioCallKind::Play); }

    Engine::Ref<AudioPlayer> player;
    std::vector<std::unique_ptr<Engine::AudioClip>> clips;
};

TEST_F(AudioPlayerTest, ThePoolGrowsBeyondTwentyAndTakesTheExtraBack) {
    EXPECT_EQ(Player().PoolCount(), 20);
    AudioUnit unit = Unit(0.5f);
    // Twenty ids empty the pool and the twenty-first needs a source made for it. When the clips
    // end all 21 go to the pool, which therefore stays larger than it began.
    for (int i = 0; i < 21; ++i) Player().PlayAudio(&unit, Engine::TweenId("shot" + std::to_string(i)), false, false);
    EXPECT_EQ(Player().PoolCount(), 0);
    EXPECT_EQ(PlayCount(), 21);
    StepSeconds(0.8, 0.05f);
    EXPECT_EQ(Player().PoolCount(), 21);
    EXPECT_TRUE(Player().PlayingObjects().empty());
}

TEST_F(AudioPlayerTest, TheDelayLockRefusesAnEarlyReplayUnlessForcedAndAForcedPlayRestartsTheTime) {
    AudioUnit unit = Unit(0.1f, 1.0f);
    Engine::TweenId id("click");
    Player().PlayAudio(&unit, id, false, false);
    // The clip lasts 0.1 s and is long over by now, so the refusal below comes from the 1 s lock
    // and not from a sound still playing.
    StepSeconds(0.5, 0.05f);
    Player().PlayAudio(&unit, id, false, false);
    EXPECT_EQ(PlayCount(), 1);
    Player().PlayAudio(&unit, id, true, false);
    EXPECT_EQ(PlayCount(), 2);
    StepSeconds(0.7, 0.05f);  // 1.2 s after the first play, 0.7 s after the forced one
    Player().PlayAudio(&unit, id, false, false);
    EXPECT_EQ(PlayCount(), 2);
    // 0.7 + 0.35 = 1.05 s since the forced play, just past the lock of 1 s.
    StepSeconds(0.35, 0.05f);
    Player().PlayAudio(&unit, id, false, false);
    EXPECT_EQ(PlayCount(), 3);
}

TEST_F(AudioPlayerTest, OnlyOneLikeThisRefusesWhileTheIdPlays) {
    AudioUnit unit = Unit(0.5f);
    int owner = 0;
    Engine::TweenId id(&owner);
    Player().PlayAudio(&unit, id, false, true);
    // The third argument forces a play past the delay lock, yet it does not get past the fourth,
    // which refuses while the id is playing.
    Player().PlayAudio(&unit, id, true, true);
    EXPECT_EQ(PlayCount(), 1);
    StepSeconds(0.8, 0.05f);
    Player().PlayAudio(&unit, id, false, true);
    EXPECT_EQ(PlayCount(), 2);
}

TEST_F(AudioPlayerTest, WhenTheMiddleOfThreeStopsTheLastMovesUp) {
    AudioUnit longer = Unit(5.0f);
    AudioUnit shorter = Unit(0.3f);
    Engine::TweenId id("chord");
    Player().PlayAudio(&longer, id, false, false);
    Player().PlayAudio(&shorter, id, false, false);
    Player().PlayAudio(&longer, id, false, false);
    ASSERT_EQ(Playing(id)->size(), 3u);
    // Held by reference because its slot changes: it starts at 2 and has to report 1 once the
    // middle source is gone. Index and list position must agree after each removal.
    Engine::Ref<AudioSourceController> last = (*Playing(id))[2];
    StepSeconds(0.6, 0.05f);  // the short one ends and stops itself
    ASSERT_EQ(Playing(id)->size(), 2u);
    EXPECT_EQ(last->Index, 1);
    EXPECT_EQ((*Playing(id))[1], last);
    last->Stop();
    ASSERT_EQ(Playing(id)->size(), 1u);
    (*Playing(id))[0]->Stop();
    // Stopping the last source removes the id's entry as well, so no empty list stays behind.
    EXPECT_EQ(Playing(id), nullptr);
    EXPECT_EQ(Player().PoolCount(), 20);
}

TEST_F(AudioPlayerTest, AStartWaitsOnRealTimeAndRampsUpToTheMaximum) {
    AudioUnit unit = Unit(5.0f);
    unit.audioInfo.delayToPlaySound = 0.5f;
    unit.audioInfo.isRewriteSoundAnimationInfo = true;
    unit.audioInfo.audioAnimationInfo.enableAudioAnimationInfo.duration = 1.0f;
    unit.audioInfo.audioAnimationInfo.enableAudioAnimationInfo.isNeedIgnoreTimeScale = true;
    // Scaled time now stands still, so both the delay and the ramp can advance on real time alone.
    Engine::Time::SetTimeScale(0);
    Engine::TweenId id("music");
    Player().PlayAudio(&unit, id, false, false);
    const Engine::AudioSource& source = *(*Playing(id))[0]->audioSource;
    StepSeconds(0.4, 0.1f);
    EXPECT_FALSE(source.isPlaying());
    StepSeconds(0.2, 0.1f);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_LT(source.volume, 0.8f);
    // 1.7 s in all: the 0.5 s delay and the 1 s ramp end at 1.5 s, so the volume has settled at
    // its maximum.
    StepSeconds(1.1, 0.1f);
    EXPECT_FLOAT_EQ(source.volume, 0.8f);
}

TEST_F(AudioPlayerTest, AdditionalUnitsPlayUnderTheSameIdAndStopWithIt) {
    AudioUnit unit = Unit(5.0f, 10.0f);
    unit.additionalClipsToPlay = {Unit(5.0f, 10.0f), Unit(5.0f, 10.0f)};
    Engine::TweenId id("layers");
    Player().PlayAudio(&unit, id, false, false);
    EXPECT_EQ(PlayCount(), 3);  // forced past the lock the first play set
    ASSERT_EQ(Playing(id)->size(), 3u);
    Player().StopAudio(id);
    // The entry goes at once, while the three sources are still fading; they reach the pool after
    // the ramp.
    EXPECT_EQ(Playing(id), nullptr);
    StepSeconds(0.3, 0.05f);  // the default disable ramp: 0.2 s
    EXPECT_EQ(Engine::Audio::headless()->Count(Engine::AudioCallKind::Stop), 3);
    EXPECT_EQ(Player().PoolCount(), 20);
}

TEST_F(AudioPlayerTest, AStopFadesFromThePresentVolumeAndLeavesReusedSourcesAlone) {
    AudioUnit unit = Unit(5.0f);
    UI::TweenAnimationInfo slow(1.0f, 0.0f);
    slow.ease = Engine::Ease::Linear;
    Engine::TweenId id("a");
    Player().PlayAudio(&unit, id, false, false);
    // Taken before the stop, since the id's list cannot be reached afterwards. An Index of -1 then
    // marks a controller that belongs to no list.
    Engine::Ref<AudioSourceController> controller = (*Playing(id))[0];
    StepSeconds(0.3, 0.1f);  // past the default start ramp (0.2 s): at the maximum, 0.8
    Player().StopAudio(id, &slow);
    EXPECT_EQ(controller->Index, -1);
    // Half of a linear one-second fade from 0.8 leaves 0.4.
    StepSeconds(0.5, 0.1f);
    EXPECT_NEAR(controller->audioSource->volume, 0.4f, 0.01f);
    // A second stop of the id kills the first fade, which stops its sources.
    Player().PlayAudio(&unit, id, true, false);
    // The first source is stopped and back in the pool, while the second has just begun its own
    // fade and is still out: 20 - 1 = 19.
    Player().StopAudio(id, &slow);
    EXPECT_FALSE(controller->audioSource->isPlaying());
    EXPECT_EQ(Player().PoolCount(), 19);
}

TEST_F(AudioPlayerTest, AFadingSourceThatEndedAndPlaysForAnotherIdIsLeftAlone) {
    AudioUnit brief = Unit(0.3f);
    AudioUnit longer = Unit(5.0f);
    UI::TweenAnimationInfo slow(1.0f, 0.0f);
    Engine::TweenId id("brief");
    Player().PlayAudio(&brief, id, false, false);
    Player().StopAudio(id, &slow);
    StepSeconds(0.6, 0.1f);  // the clip ended during the fade: its source went back to the pool
    int others = Player().PoolCount();
    // Draining the whole pool guarantees that the recycled source is among those now playing,
    // whatever order the pool hands them out in.
    for (int i = 0; i < others; ++i)
        Player().PlayAudio(&longer, Engine::TweenId("b" + std::to_string(i)), false, false);
    // 1.2 s since the stop, past the one-second fade. Its end must not silence the source that now
    // plays for another id.
    StepSeconds(0.6, 0.1f);  // the fade ends
    int playing = 0;
    for (const auto& [key, list] : Player().PlayingObjects())
        for (const auto& c : list) playing += c->audioSource->isPlaying() ? 1 : 0;
    EXPECT_EQ(playing, others);
    EXPECT_EQ(Player().PoolCount(), 0);
}

TEST_F(AudioPlayerTest, ASecondPlayerDestroysItselfAndTheSwitchesAreStoredAsOneWhenAbsent) {
    std::vector<bool> music;
    auto subscription = AudioPlayer::OnMusicEnableStateChange().Subscribe([&](bool v) { music.push_back(v); });
    Engine::DevicePrefs::SetInt(AudioPlayer::IS_SOUND_ENABLED_SAVE_KEY, 0);
    AudioPlayer& first = Player();
    // The fallback of -1 shows that a 1 was really written for the absent key, while the sound key
    // stored as 0 above keeps its value.
    EXPECT_EQ(Engine::DevicePrefs::GetInt(AudioPlayer::IS_MUSIC_ENABLED_SAVE_KEY, -1), 1);
    EXPECT_FALSE(AudioPlayer::IsSoundEnabled());
    EXPECT_EQ(music, std::vector<bool>{true});
    auto* second = Engine::GameObject::Create("Later")->AddComponent<AudioPlayer>();
    // The reference turns false once the object is destroyed, which is seen after the next frame.
    Engine::Ref<Engine::GameObject> secondObject = second->gameObject();
    StepFrames(1);
    EXPECT_FALSE(secondObject);
    EXPECT_EQ(AudioPlayer::Instance(), &first);
    AudioPlayer::SetIsMusicEnabled(false);
    EXPECT_EQ(Engine::DevicePrefs::GetInt(AudioPlayer::IS_MUSIC_ENABLED_SAVE_KEY, -1), 0);
    EXPECT_EQ(music, (std::vector<bool>{true, false}));
}

TEST_F(AudioPlayerTest, NothingPlaysWithoutAUnitAClipOrAnId) {
    AudioUnit unit = Unit(1.0f);
    AudioUnit noClip;
    Player().PlayAudio(nullptr, Engine::TweenId("x"), true, false);
    Player().PlayAudio(&noClip, Engine::TweenId("x"), true, false);
    // Of the three refused plays, just this one, with the empty id, accounts for the logged
    // message.
    Player().PlayAudio(&unit, Engine::TweenId(), true, false);
    EXPECT_EQ(PlayCount(), 0);
    EXPECT_EQ(CountLogsContaining("needs an identifier"), 1);
}

TEST(AudioLoaderPath, ThePrefixGoesOnlyAtTheStartAndAnExtensionOnlyAtTheEnd) {
    struct Case {
        const char* path;
        const char* prepared;
    };
    // Only the final extension is cut, so a.wav.mp3 becomes a.wav, and a prefix in the middle of a
    // path or a .wav inside a folder name is kept.
    for (Case c : {Case{"Assets/Resources/audio/clips/click.wav", "audio/clips/click"},
                   Case{"audio/clips/theme.mp3", "audio/clips/theme"},
                   Case{"music/Assets/Resources/a.wav.mp3", "music/Assets/Resources/a.wav"},
                   Case{"sounds/wave.wavs/x", "sounds/wave.wavs/x"}, Case{"Assets/Resources/", ""}}) {
        EXPECT_EQ(AudioLoader::PrepareObjectPath(c.path), c.prepared) << c.path;
    }
}

class AudioLoaderTest : public Testing::PlatformTest {};

TEST_F(AudioLoaderTest, LoadsOnlyInsideTheContentFolder) {
    auto* clip = AudioLoader::LoadObject<Engine::AudioClip>("Assets/Resources/audio/clips/click.wav");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "click");
    // A missing file inside the folder is an ordinary null result without an error, unlike the
    // paths below, which are logged one by one.
    EXPECT_EQ(AudioLoader::LoadObject<Engine::AudioClip>("audio/clips/none.wav"), nullptr);
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 0);
    // An absolute path, one that starts by climbing out, and one that goes down a level and then
    // up two.
    for (const char* bad : {"/etc/passwd", "../content/audio/clips/click", "audio/../../x.wav"})
        EXPECT_EQ(AudioLoader::LoadObject<Engine::AudioClip>(bad), nullptr) << bad;
    EXPECT_EQ(CountLogsContaining("is no path inside the content folder"), 3);
}

}  // namespace
