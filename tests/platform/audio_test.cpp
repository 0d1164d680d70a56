/*
 * Checks audio from the bytes up: WAV headers parsed from files built in memory, clips loaded as
 * content, then sources played on a headless backend that records the calls it gets. The playback
 * tests move the clock by hand with StepFrames and compare a source's own state with that record,
 * so positions come out as predictable numbers without sound hardware. The backend and the clock
 * are static state that the tests change, so each test relies on the fixture for a known start.
 */
#include "platform/audio/audio.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "fixtures/platform_test.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_mixer_group.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/audio/headless_audio_backend.hpp"
#include "platform/audio/wav_header.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/resources/resources.hpp"
#include "platform/time/time.hpp"
#include "platform/tween/shortcuts.hpp"

namespace {

using namespace Engine;

// ---------------------------------------------------------------- WAV headers

// A WAV file built from chunks, for the header cases.
struct WavBuilder {
    std::string bytes;

    // Writes the low byte first, as RIFF stores its numbers, whatever the byte order of the host:
    // 8000, or 0x1F40, becomes 40 1F 00 00.
    static std::string Le32(std::uint32_t v) {
        return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF), static_cast<char>((v >> 16) & 0xFF),
                static_cast<char>((v >> 24) & 0xFF)};
    }
    static std::string Le16(std::uint16_t v) { return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }
    // Builds the 16-byte body of a format chunk. A negative blockAlign is worked out from the
    // rest, so 2 channels of 32 bits give 8 bytes a frame. Cases pass their own value to
    // contradict the other fields, or where the formula would give 0, as for 1 channel of 4 bits.
    static std::string Format(int format, int channels, int rate, int bits, int blockAlign = -1) {
        if (blockAlign < 0) blockAlign = channels * bits / 8;
        return Le16(static_cast<std::uint16_t>(format)) + Le16(static_cast<std::uint16_t>(channels)) +
               Le32(static_cast<std::uint32_t>(rate)) + Le32(static_cast<std::uint32_t>(rate * blockAlign)) +
               Le16(static_cast<std::uint16_t>(blockAlign)) + Le16(static_cast<std::uint16_t>(bits));
    }
    // Appends a chunk and returns the builder, so calls chain in file order. The default for
    // declared means the body's real size; another value goes into the header as it is, which lets
    // a case lie about the length.
    WavBuilder& Chunk(const std::string& id, const std::string& body, std::uint32_t declared = 0xFFFFFFFF) {
        bytes += id + Le32(declared == 0xFFFFFFFF ? static_cast<std::uint32_t>(body.size()) : declared) + body;
        // RIFF chunks start at even offsets, so an odd body gets a pad byte that its size leaves
        // out: "abc" declares 3 and takes up 4. Without it, the next chunk's id would sit one byte
        // early.
        if (body.size() % 2 == 1 && declared == 0xFFFFFFFF) bytes += '\0';
        return *this;
    }
    std::string File(const std::string& riff = "RIFF", const std::string& wave = "WAVE") const {
        // The RIFF size leaves out its own 8-byte header but counts the four letters of the form
        // type, hence the 4.
        return riff + Le32(static_cast<std::uint32_t>(bytes.size() + 4)) + wave + bytes;
    }
};

TEST(WavHeader, ReadsTheLengthFromTheFormatAndDataChunks) {
    struct Case {
        const char* name;
        std::string file;
        int channels;
        int frequency;
        double length;
    };
    std::string mono16 = WavBuilder::Format(1, 1, 8000, 16);
    // Length is data bytes over bytes per second: 16000 / (8000 * 2) gives 1.0, and 3200 / (4000 *
    // 8) gives 0.1. The second case has the parser step over an unknown, padded chunk and accept
    // data that comes before its format.
    std::vector<Case> cases = {
        {"16-bit mono", WavBuilder().Chunk("fmt ", mono16).Chunk("data", std::string(16000, '\0')).File(), 1, 8000,
         1.0},
        {"a list chunk and data before format",
         WavBuilder().Chunk("LIST", "abc").Chunk("data", std::string(8000, '\0')).Chunk("fmt ", mono16).File(), 1, 8000,
         0.5},
        {"32-bit float stereo",
         WavBuilder().Chunk("fmt ", WavBuilder::Format(3, 2, 4000, 32)).Chunk("data", std::string(3200, '\0')).File(),
         2, 4000, 0.1},
    };
    for (const Case& c : cases) {
        std::string error;
        std::optional<WavInfo> info = ParseWavHeader(c.file, error);
        // Asserts rather than expects, because the lines below dereference the optional.
        ASSERT_TRUE(info) << c.name << ": " << error;
        EXPECT_EQ(info->channels, c.channels) << c.name;
        EXPECT_EQ(info->frequency, c.frequency) << c.name;
        EXPECT_DOUBLE_EQ(info->Length(), c.length) << c.name;
    }
}

TEST(WavHeader, RejectsWhatIsNoReadableWav) {
    std::string pcm = WavBuilder::Format(1, 1, 8000, 16);
    std::string data = std::string(100, '\0');
    struct Case {
        const char* name;
        std::string file;
        const char* reason;
    };
    // Each reason is a fragment of the expected message, so a file refused on other grounds still
    // fails the test. The truncated case declares 5000 bytes over a body of 100. The block size
    // case claims 3 bytes a frame where 2 channels of 16 bits take 4.
    std::vector<Case> cases = {
        {"empty", "", "not a RIFF WAVE file"},
        {"text", "this is no sound", "not a RIFF WAVE file"},
        {"another RIFF form", WavBuilder().Chunk("fmt ", pcm).File("RIFF", "AVI "), "not a RIFF WAVE file"},
        {"no format", WavBuilder().Chunk("data", data).File(), "no \"fmt \" chunk"},
        {"no data", WavBuilder().Chunk("fmt ", pcm).File(), "no \"data\" chunk"},
        {"data past the end", WavBuilder().Chunk("fmt ", pcm).Chunk("data", data, 5000).File(), "past the end"},
        {"short format", WavBuilder().Chunk("fmt ", pcm.substr(0, 10)).Chunk("data", data).File(), "too short"},
        {"compressed", WavBuilder().Chunk("fmt ", WavBuilder::Format(2, 1, 8000, 4, 1)).Chunk("data", data).File(),
         "unsupported sample format"},
        {"no channels", WavBuilder().Chunk("fmt ", WavBuilder::Format(1, 0, 8000, 16, 2)).Chunk("data", data).File(),
         "channel count"},
        {"no rate", WavBuilder().Chunk("fmt ", WavBuilder::Format(1, 1, 0, 16)).Chunk("data", data).File(),
         "sample rate"},
        {"wrong block size",
         WavBuilder().Chunk("fmt ", WavBuilder::Format(1, 2, 8000, 16, 3)).Chunk("data", data).File(), "block size"},
    };
    for (const Case& c : cases) {
        std::string error;
        // Parsing reports failure through an empty result and the error text, not by throwing.
        EXPECT_FALSE(ParseWavHeader(c.file, error)) << c.name;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    }
}

// ---------------------------------------------------------------- clips as content

class AudioClipContentTest : public Testing::PlatformTest {};

TEST_F(AudioClipContentTest, TheSampleClipsKnowTheirLengthFromTheirHeader) {
    struct Case {
        const char* path;
        float length;
    };
    for (Case c : {Case{"audio/clips/click", 0.08f}, Case{"audio/clips/theme", 1.5f}, Case{"audio/clips/hit", 0.25f}}) {
        auto* clip = Resources::Load<AudioClip>(c.path);
        ASSERT_NE(clip, nullptr) << c.path;
        EXPECT_NEAR(clip->length(), c.length, 1e-4) << c.path;
        EXPECT_EQ(clip->channels(), 1);
        EXPECT_EQ(clip->frequency(), 22050);
        EXPECT_TRUE(std::filesystem::exists(clip->filePath()));
    }
}

TEST_F(AudioClipContentTest, ABadClipFileIsAContentErrorNamingTheFile) {
    Resources::SetContentRoot(Testing::FixturesDir() / "content_audio");
    struct Case {
        const char* asset;
        const char* names;
    };
    for (Case c : {Case{"audio/Missing", "audio/missing.wav is unreadable: no such file"},
                   Case{"audio/Unreadable", "audio/not_a_wav.wav is unreadable: not a RIFF WAVE file"},
                   Case{"audio/Outside", "must not contain \"..\""}, Case{"audio/NoFile", "needs its WAV file"}}) {
        try {
            Resources::LoadAsset(c.asset);
            // Reached only when the load does not throw; without it, a bad asset that loads would
            // pass unnoticed.
            ADD_FAILURE() << c.asset << " loaded";
        } catch (const ContentError& e) {
            // The error's file is the JSON asset that was asked for, while the message checked
            // next names the WAV file or the rule that was broken.
            EXPECT_EQ(e.file(), std::string("settings/") + c.asset + ".json");
            EXPECT_NE(std::string(e.what()).find(c.names), std::string::npos) << e.what();
        }
    }
    // A good clip under the same content root shows that the failures above come from the assets
    // themselves and not from the root.
    auto* stereo = Resources::Load<AudioClip>("audio/Short");
    ASSERT_NE(stereo, nullptr);
    EXPECT_EQ(stereo->channels(), 2);
    EXPECT_FLOAT_EQ(stereo->length(), 0.1f);
}

// ---------------------------------------------------------------- sources on the clock

class AudioSourceTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // 1000 samples at 1000 a second. The fixture keeps ownership and MakeSource hands out a
        // plain pointer, so positions in the tests below read directly as fractions of one second.
        clip = AudioClip::Create("tone", 1000, 1, 1000);  // one second
    }
    AudioSource* MakeSource(const char* name = "Speaker") {
        auto* go = GameObject::Create(name);
        auto* source = go->AddComponent<AudioSource>();
        source->clip = clip.get();
        return source;
    }
    // Works only while a headless backend is in use, since it dereferences the result. It asks
    // anew on each call, so it follows a change of backend.
    HeadlessAudioBackend& Backend() { return *Audio::headless(); }

    std::unique_ptr<AudioClip> clip;
};

TEST_F(AudioSourceTest, TimeRunsOnRealTimeTimesPitchAndStopsAtTheEnd) {
    AudioSource* source = MakeSource();
    source->pitch = 2.0f;
    Time::SetTimeScale(0);  // game pause does not hold audio
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    StepFrames(1, 0.25f);
    // 0.25 s of real time at pitch 2 moves the position by 0.5 s. The next step reaches 1.0, the
    // clip's end, where the source stops and its time goes back to 0.
    EXPECT_FLOAT_EQ(source->time(), 0.5f);
    StepFrames(1, 0.25f);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
    EXPECT_EQ(Backend().Count(AudioCallKind::Play, "tone"), 1);
    // Running out is recorded as Finish, apart from the Stop that code causes.
    EXPECT_EQ(Backend().Count(AudioCallKind::Finish, "tone"), 1);
    EXPECT_EQ(Audio::playingCount(), 0);
}

TEST_F(AudioSourceTest, ALoopWrapsAndPauseHoldsThePosition) {
    AudioSource* source = MakeSource();
    source->loop = true;
    source->Play();
    StepFrames(3, 0.5f);
    EXPECT_TRUE(source->isPlaying());
    // Three steps make 1.5 s on a clip of one second, so the position wraps to 0.5.
    EXPECT_FLOAT_EQ(source->time(), 0.5f);
    source->Pause();
    // A paused source counts as not playing, so isPlaying alone can't tell a pause from a stop;
    // isPaused does.
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(source->isPaused());
    StepFrames(4, 0.5f);
    EXPECT_FLOAT_EQ(source->time(), 0.5f);
    source->UnPause();
    StepFrames(1, 0.25f);
    EXPECT_FLOAT_EQ(source->time(), 0.75f);
    source->Stop();
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
    const auto& record = Backend().Record();
    // The wrap adds no call of its own: a loop is one Play with the loop flag set, however often
    // it comes round.
    ASSERT_EQ(record.size(), 4u);
    EXPECT_EQ(record[0].kind, AudioCallKind::Play);
    EXPECT_TRUE(record[0].output.loop);
    EXPECT_EQ(record[1].kind, AudioCallKind::Pause);
    EXPECT_EQ(record[2].kind, AudioCallKind::Resume);
    EXPECT_EQ(record[3].kind, AudioCallKind::Stop);
    EXPECT_EQ(record[3].clip, "tone");
}

TEST_F(AudioSourceTest, OutputIsVolumeTimesGroupVolumeAndFollowsChangesNextFrame) {
    AudioMixerGroup group;
    group.SetName("Music");
    group.volume = 0.5f;
    AudioSource* source = MakeSource();
    source->outputAudioMixerGroup = &group;
    source->volume = 0.8f;
    source->Play();
    EXPECT_EQ(Backend().Record().back().group, "Music");
    // 0.8 from the source times 0.5 from the group.
    EXPECT_FLOAT_EQ(Backend().Output(source->voice())->volume, 0.4f);
    group.volume = 1.0f;
    source->mute = true;
    // Still the value sent at Play: writing to the group or the source does not reach the backend
    // until a frame steps.
    EXPECT_FLOAT_EQ(Backend().Output(source->voice())->volume, 0.4f);
    StepFrames(1);
    // Now 0.8 times 1.0. Mute travels as a flag beside the volume and does not set it to zero.
    EXPECT_FLOAT_EQ(Backend().Output(source->voice())->volume, 0.8f);
    EXPECT_TRUE(Backend().Output(source->voice())->mute);
}

TEST_F(AudioSourceTest, AVolumeTweenOnRealTimeFadesTheSourceAndDiesWithIt) {
    AudioSource* source = MakeSource();
    source->loop = true;
    source->volume = 1.0f;
    source->Play();
    // SetUpdate(true) puts the tween on real time; with the time scale at 0 it would otherwise
    // stand still. Linear easing makes the volume 0.5 halfway through the second.
    TweenVolume(*source, 0.0f, 1.0f)->SetEase(Ease::Linear).SetUpdate(true);
    Time::SetTimeScale(0);
    StepFrames(1, 0.5f);
    EXPECT_NEAR(source->volume, 0.5f, 1e-4);
    DestroyImmediate(source->gameObject());
    StepFrames(2, 0.5f);  // the tween dies with its source
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    // Destroying the object ends its play with a Stop and frees the voice, though the test never
    // calls Stop itself.
    EXPECT_EQ(Backend().Count(AudioCallKind::Stop), 1);
    EXPECT_EQ(Backend().VoiceCount(), 0);
}

TEST_F(AudioSourceTest, CodeThatEndsAPlayStopsTheVoice) {
    struct Case {
        const char* name;
        void (*end)(AudioSource&, AudioClip& other);
    };
    AudioClip other;
    const Case cases[] = {
        {"disable", [](AudioSource& s, AudioClip&) { s.SetEnabled(false); }},
        {"deactivate", [](AudioSource& s, AudioClip&) { s.gameObject()->SetActive(false); }},
        {"destroy", [](AudioSource& s, AudioClip&) { DestroyImmediate(&s); }},
        {"new clip", [](AudioSource& s, AudioClip& o) { s.clip = &o; }},
    };
    for (const Case& c : cases) {
        // Clears what earlier cases recorded, so the count of 1 below belongs to this case alone.
        Backend().ClearRecord();
        AudioSource* source = MakeSource(c.name);
        // A loop never runs out by itself, so the end of the play can only come from the case.
        source->loop = true;
        source->Play();
        c.end(*source, other);
        // Changes to a source can take until the next frame to reach the backend, as volume and
        // mute do, so the checks wait for one.
        StepFrames(1);
        EXPECT_EQ(Backend().Count(AudioCallKind::Stop), 1) << c.name;
        EXPECT_EQ(Audio::playingCount(), 0) << c.name;
    }
}

TEST_F(AudioSourceTest, ADisabledSourceOrAMissingClipPlaysNothing) {
    AudioSource* source = MakeSource();
    source->SetEnabled(false);
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(CountLogsContaining("cannot play a disabled audio source on Speaker"), 1);
    source->SetEnabled(true);
    source->clip = nullptr;
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    // Neither refusal gets as far as the backend: the disabled source logs a message, and the
    // source without a clip stays silent.
    EXPECT_TRUE(Backend().Record().empty());
}

TEST_F(AudioSourceTest, ChangingTheBackendStopsWhatPlays) {
    AudioSource* source = MakeSource();
    source->loop = true;
    source->Play();
    // Read only before the swap, because SetBackend replaces the backend this points to.
    HeadlessAudioBackend* old = Audio::headless();
    ASSERT_EQ(old->Count(AudioCallKind::Play), 1);
    Audio::SetBackend(std::make_unique<HeadlessAudioBackend>());
    EXPECT_FALSE(source->isPlaying());
    // The looping play is ended, not carried over, so the new backend starts with no calls.
    EXPECT_TRUE(Audio::headless()->Record().empty());
    EXPECT_EQ(Audio::playingCount(), 0);
}

TEST_F(AudioSourceTest, AnUnopenableDeviceKeepsTheHeadlessBackendWithOneWarning) {
    // A failed open returns false and leaves the headless backend in place, so the game can go on
    // without sound.
    EXPECT_FALSE(Audio::UseDevice("no-such-driver"));
    EXPECT_NE(Audio::headless(), nullptr);
    EXPECT_EQ(CountLogs(LogType::Warning), 1);
    EXPECT_EQ(CountLogsContaining("sound stays headless"), 1);
}

}  // namespace
