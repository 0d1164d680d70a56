/*
 * Runs a sound manager against a headless audio backend and checks which wrappers are active, what
 * reaches the backend and which callbacks run. Tests fill the config table through the fixture
 * first, because the first call that needs the manager builds it from that config. They then step
 * frames by hand: a stop takes effect on the source at once, while the wrapper leaves the active
 * list and calls back in the next frame. A removed wrapper is parked under the manager for reuse
 * unless an Engine::Ref still points at it, so the choice between a raw pointer and a Ref in a
 * test decides which of the two paths runs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "persistence/prefs/common_prefs.hpp"
#include "platform/events/event.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/time/time.hpp"
#include "platform/tween/tween.hpp"
#include "sound_test_support.hpp"

namespace {

using Engine::AudioCallKind;
using Testing::SoundManagerTest;

// ---------------------------------------------------------------- keys and errors

TEST_F(SoundManagerTest, EmptyKeysPlayNothingWithoutAWord) {
    // The table does hold a config under this key, so the null result below comes from the key
    // being refused and not from a failed lookup.
    Entry("none");
    for (const char* key : {"none", ""}) EXPECT_EQ(Play(key), nullptr) << key;
    SoundKey* missing = nullptr;
    EXPECT_TRUE(FYRNCommon::SoundManager::SoundKeyExtensions::IsNullEmpty(missing));
    EXPECT_TRUE(Logs().empty());
}

TEST_F(SoundManagerTest, MissingKeysAndConfigsWithoutClipsAreReportedUnlessSilenced) {
    // Entry puts one clip in the config before it runs the setup, so an empty list or a null clip
    // has to be forced here.
    Entry("no_clips", 1, [](SoundConfig& c) { c.clips.clear(); });
    Entry("null_clip", 1, [](SoundConfig& c) { c.clips.assign(1, nullptr); });
    struct Case {
        const char* key;
        const char* error;
    };
    const Case cases[] = {
        {"missing", "Sound with key missing not found"},
        {"no_clips", "SoundConfig with key \"no_clips\" has no sound"},
        {"null_clip", "SoundConfig with key \"null_clip\" has null sound in sounds list"},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so the count of one error belongs to this key alone.
        ClearLogs();
        EXPECT_EQ(Play(c.key), nullptr) << c.key;
        EXPECT_EQ(CountLogs(Engine::LogType::Error), 1) << c.key;
        EXPECT_EQ(CountLogsContaining(c.error), 1) << c.key;
    }
    // The removal of the wrapper made for the null clip needs a frame, so the child count is read
    // after it.
    StepFrames(1);
    EXPECT_EQ(ActiveCount(), 0);
    EXPECT_EQ(Manager().transform()->childCount(), 0);  // the wrapper of the null clip is gone
    config->silenceNoSoundExceptions = true;
    // Drops the fixture's reference, so the next Play builds a second manager that starts with the
    // changed config. The first manager's object is not destroyed by this.
    manager.Reset();
    ClearLogs();
    EXPECT_EQ(Play("missing"), nullptr);
    EXPECT_EQ(Play("no_clips"), nullptr);
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 0);
}

// The two clip lengths, 1 s and 2 s, tell which entry was taken. The second Play shows that the
// duplicate is reported once and not again for later plays.
TEST_F(SoundManagerTest, TwoEntriesWithOneKeyTheFirstWinsWithOneErrorLine) {
    Entry("shot", 1.0f);
    Entry("shot", 2.0f);
    AudioSourceWrapper* w = Play("shot");
    ASSERT_NE(w, nullptr);
    EXPECT_FLOAT_EQ(w->Clip()->length(), 1.0f);
    EXPECT_EQ(CountLogsContaining("SoundKey shot is duplicated"), 1);
    Play("shot");
    EXPECT_EQ(CountLogsContaining("is duplicated"), 1);
}

// ---------------------------------------------------------------- caps

TEST_F(SoundManagerTest, TheGlobalCapStopsTheNewestSoundThatDoesNotIgnoreTheLimit) {
    for (int i = 0; i < 10; ++i)
        Entry("s" + std::to_string(i), 5, [&](SoundConfig& c) { c.shouldIgnoreLimit = i == 9; });
    Entry("new", 5);
    for (int i = 0; i < 10; ++i) Play("s" + std::to_string(i));
    StepFrames(1);
    ASSERT_EQ(ActiveCount(), 10);
    AudioSourceWrapper* added = Play("new");
    ASSERT_NE(added, nullptr);
    // The stopped s8 stays in the active list until this frame removes it, so the list is compared
    // only afterwards.
    StepFrames(1);
    EXPECT_EQ(ActiveClips(), (std::vector<std::string>{"s0", "s1", "s2", "s3", "s4", "s5", "s6", "s7", "s9", "new"}));
    EXPECT_EQ(Backend().Count(AudioCallKind::Stop, "s8"), 1);
    EXPECT_TRUE(added->source->isPlaying());
}

// Ten sounds play already, so x stops j, y stops x and z stops y. A stopped sound no longer counts
// towards the cap although it is still listed; if it did, each play of the burst would have to
// stop more than one. The list holds 10 + 3 = 13 until the next frame, then a to i and z.
TEST_F(SoundManagerTest, ABurstOfPlaysInOneFrameEvictsTheSoundCreatedJustBefore) {
    for (const char* key : {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "x", "y", "z"}) Entry(key, 5);
    for (const char* key : {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"}) Play(key);
    StepFrames(1);
    int finished = 0;
    // The sounds a to j were played without a callback, so the counter sees the end of x and y but
    // not that of j.
    for (const char* key : {"x", "y", "z"}) Play(key, [&](AudioSourceWrapper*) { ++finished; });
    EXPECT_EQ(ActiveCount(), 13);  // stopped sounds stay until the next frame
    EXPECT_EQ(finished, 0);
    StepFrames(1);
    EXPECT_EQ(ActiveClips(), (std::vector<std::string>{"a", "b", "c", "d", "e", "f", "g", "h", "i", "z"}));
    EXPECT_EQ(finished, 2);  // x and y were stopped, each by the play after it
}

// With a cap of 2, the third play finds first and second playing and stops second, the newer one.
// The oldest sound of a key therefore survives a run of quick plays.
TEST_F(SoundManagerTest, APerKeyCapStopsTheNewerOfThePlayingSounds) {
    Entry("step", 5);
    config->soundsLimiter["step"] = 2;
    AudioSourceWrapper* first = Play("step");
    // Held as a Ref because this wrapper goes away during the test: the Ref can be asked whether
    // its object is destroyed, where a raw pointer would dangle. Holding it also makes the removal
    // destroy the wrapper instead of parking it.
    Engine::Ref<AudioSourceWrapper> second = Play("step");
    AudioSourceWrapper* third = Play("step");
    StepFrames(1);
    ASSERT_EQ(ActiveCount(), 2);
    EXPECT_EQ(Manager().ActiveSounds()[0].Get(), first);
    EXPECT_EQ(Manager().ActiveSounds()[1].Get(), third);
    EXPECT_TRUE(second.IsDestroyed());
}

// The range {1, 1} fixes the drawn pause at one second. The clip ends at 0.5 s, so the key is
// refused at 0.55 s and 1.35 s and free at 1.5 s. Frames of 0.05 s keep these moments exact enough
// to test both sides of the limit.
TEST_F(SoundManagerTest, AKeyWithAPauseBetweenPlaysNeverOverlapsAndRestsAfterwards) {
    Entry("bell", 0.5f, [](SoundConfig& c) { c.delayBetweenSounds = {1, 1}; });
    ASSERT_NE(Play("bell"), nullptr);
    EXPECT_EQ(Play("bell"), nullptr);  // while it plays
    StepSeconds(0.55, 0.05f);          // it ends in the frame at 0.5 s
    EXPECT_EQ(ActiveCount(), 0);
    EXPECT_EQ(Play("bell"), nullptr);  // resting
    StepSeconds(0.8, 0.05f);
    EXPECT_EQ(Play("bell"), nullptr);
    StepSeconds(0.15, 0.05f);  // one second after the frame it ended in
    EXPECT_NE(Play("bell"), nullptr);
    // Five plays were asked for and two reached the backend, so a refused play starts no source.
    EXPECT_EQ(Backend().Count(AudioCallKind::Play, "bell"), 2);
}

TEST_F(SoundManagerTest, TheRestingTimeRunsOnGameTime) {
    Entry("bell", 0.1f, [](SoundConfig& c) { c.delayBetweenSounds = {1, 1}; });
    Play("bell");
    StepSeconds(0.2, 0.05f);
    ASSERT_EQ(ActiveCount(), 0);
    // With the time scale at 0, two real seconds pass, twice the length of the rest. The key is
    // still refused, which a rest measured in real time would not do.
    Engine::Time::SetTimeScale(0);
    StepSeconds(2, 0.05f);
    EXPECT_EQ(Play("bell"), nullptr);
    Engine::Time::SetTimeScale(1);
    StepSeconds(1.05, 0.05f);
    EXPECT_NE(Play("bell"), nullptr);
}

// ---------------------------------------------------------------- game pause

TEST_F(SoundManagerTest, WhileTheGameIsPausedOnlyLoopsThatMayNotPlayStartPaused) {
    Entry("shot", 1, [](SoundConfig& c) { c.canPlayOnGamePaused = false; });
    Entry("ambience", 1, [](SoundConfig& c) {
        c.canPlayOnGamePaused = false;
        c.loop = true;
    });
    Entry("button", 1);
    Manager().SetIsGamePaused(true);
    EXPECT_EQ(Play("shot"), nullptr);
    AudioSourceWrapper* button = Play("button");
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->source->isPlaying());
    AudioSourceWrapper* ambience = Play("ambience");
    ASSERT_NE(ambience, nullptr);
    EXPECT_EQ(ambience->pausedReasons, std::vector<std::string>{"game_paused"});
    EXPECT_FALSE(ambience->source->isPlaying());
    // Half a minute of frames would not matter either: a clip position still at 0 shows that the
    // source has not advanced while paused.
    StepFrames(30);
    EXPECT_FLOAT_EQ(ambience->Time(), 0);
    Manager().SetIsGamePaused(false);
    EXPECT_TRUE(ambience->source->isPlaying());
    EXPECT_TRUE(ambience->pausedReasons.empty());
}

// Three sounds separate the two conditions: steps meets both, ui has the right type but may play
// on pause, and song may not play on pause but is of another type. The pause must reach steps
// alone.
TEST_F(SoundManagerTest, InGamePausesTouchOnlyTheTypeAndSoundsThatMayNotPlayOnPause) {
    Entry("steps", 5, [](SoundConfig& c) { c.canPlayOnGamePaused = false; });
    Entry("ui", 5);
    Entry("song", 5, [](SoundConfig& c) {
        c.canPlayOnGamePaused = false;
        c.soundType = SoundType::Music;
    });
    AudioSourceWrapper* steps = Play("steps");
    AudioSourceWrapper* ui = Play("ui");
    AudioSourceWrapper* song = Play("song");
    Manager().PauseAllInGameSounds(SoundType::Common, "window");
    EXPECT_TRUE(steps->IsPaused());
    EXPECT_FALSE(ui->IsPaused());
    EXPECT_FALSE(song->IsPaused());
    Manager().UnpauseAllInGameSounds(SoundType::Common, "window");
    EXPECT_TRUE(steps->source->isPlaying());
}

// ---------------------------------------------------------------- reasons and switches

TEST_F(SoundManagerTest, PauseAndMuteReasonsAllHaveToGo) {
    Entry("engine", 5, [](SoundConfig& c) { c.loop = true; });
    AudioSourceWrapper* w = Play("engine");
    Manager().Mute(w, "cutscene");
    Manager().Mute(w, "menu");
    Manager().Unmute(w, "cutscene");
    EXPECT_TRUE(w->IsMuted());
    Manager().Unmute(w, "menu");
    EXPECT_FALSE(w->IsMuted());
    // With the switch off, removing the last reason must not unmute the sound, because the mute
    // state then falls back to the switch.
    Manager().SetIsSoundEnabled(false);
    Manager().Mute(w, "menu");
    Manager().Unmute(w, "menu");
    EXPECT_TRUE(w->IsMuted());  // follows the switch once no reason is left

    Manager().Pause(w, "a");
    // The same reason is added twice on purpose. Pauses are not counted in pairs: one Unpause
    // removes both entries of "a" and leaves just "b".
    Manager().Pause(w, "a");
    Manager().Pause(w, "b");
    Manager().Unpause(w, "a");  // every entry of the reason goes
    EXPECT_TRUE(w->IsPaused());
    EXPECT_EQ(w->pausedReasons, std::vector<std::string>{"b"});
    Manager().Unpause(w, "b");
    EXPECT_TRUE(w->source->isPlaying());
}

// The two switches are separate, both in their effect on playing sounds and in the saved
// preferences. A sound played while its switch is off still gets a wrapper and starts muted, so
// turning the switch on again makes it audible.
TEST_F(SoundManagerTest, TheSoundSwitchMutesOnlyCommonSoundsAndIsSaved) {
    Entry("shot", 5);
    Entry("song", 5, [](SoundConfig& c) { c.soundType = SoundType::Music; });
    AudioSourceWrapper* shot = Play("shot");
    AudioSourceWrapper* song = Play("song");
    Manager().SetIsSoundEnabled(false);
    EXPECT_TRUE(shot->IsMuted());
    EXPECT_FALSE(song->IsMuted());
    EXPECT_FALSE(Persistence::CommonPrefs::IsSoundEnabled());
    EXPECT_TRUE(Persistence::CommonPrefs::IsMusicEnabled());
    AudioSourceWrapper* later = Play("shot");
    EXPECT_TRUE(later->IsMuted());
    Manager().SetIsMusicEnabled(false);
    EXPECT_TRUE(song->IsMuted());
    EXPECT_FALSE(Manager().IsMusicEnabled());
    // Music is still switched off at this point, so shot becoming audible shows that one switch
    // does not wait for the other.
    Manager().SetIsSoundEnabled(true);
    EXPECT_FALSE(shot->IsMuted());
}

TEST_F(SoundManagerTest, TheSavedSwitchesApplyWhenTheManagerIsMade) {
    // Has to come before the first Manager() or Play call, as the manager takes the saved values
    // when it is made. Entry only fills the table and does not create it.
    Persistence::CommonPrefs::SetIsSoundEnabled(false);
    Entry("shot", 5);
    Entry("song", 5, [](SoundConfig& c) { c.soundType = SoundType::Music; });
    EXPECT_FALSE(Manager().IsSoundEnabled());
    EXPECT_TRUE(Manager().IsMusicEnabled());
    EXPECT_TRUE(Play("shot")->IsMuted());
    EXPECT_FALSE(Play("song")->IsMuted());
}

// A block adds its reason to the sounds already playing and mutes those started during it.
// IsSoundEnabled reads false meanwhile although the switch was not touched, so the getter tells
// whether sound can be heard now and not what the player chose.
TEST_F(SoundManagerTest, BlockingMutesWithItsReasonAndTheSwitchesReadFalse) {
    Entry("shot", 5);
    AudioSourceWrapper* shot = Play("shot");
    Manager().SetBlocked(true, "ad");
    EXPECT_TRUE(shot->IsMuted());
    EXPECT_EQ(shot->mutedReasons, std::vector<std::string>{"ad"});
    EXPECT_FALSE(Manager().IsSoundEnabled());
    EXPECT_TRUE(Play("shot")->IsMuted());
    Manager().SetBlocked(false, "ad");
    EXPECT_FALSE(shot->IsMuted());
    // The global mute needs no reason and has to be lifted by its own call.
    Manager().SetIsMutedGlobally(true);
    EXPECT_TRUE(shot->IsMuted());
    Manager().SetIsMutedGlobally(false);
    EXPECT_FALSE(shot->IsMuted());
}

// ---------------------------------------------------------------- stopping, callbacks, fades

TEST_F(SoundManagerTest, AStoppedSoundCallsItsFinishCallbackOnTheNextFrame) {
    Entry("shot", 5);
    int finished = 0;
    int raised = 0;
    AudioSourceWrapper* w = Play("shot", [&](AudioSourceWrapper*) { ++finished; });
    auto subscription = w->OnFinished.Subscribe([&](AudioSourceWrapper*) {
        EXPECT_EQ(finished, 1);  // the caller's callback comes first
        ++raised;
    });
    EXPECT_TRUE(Manager().Stop(w));
    EXPECT_EQ(finished, 0);
    StepFrames(1);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(raised, 1);
    // The raw pointer is still valid here because no Ref points at the wrapper, which is why it
    // was parked and not destroyed.
    EXPECT_FALSE(Manager().Stop(w));
    StepFrames(1);
    EXPECT_FALSE(w->gameObject()->activeSelf());  // parked for the next play
    EXPECT_EQ(finished, 1);
}

TEST_F(SoundManagerTest, ASoundThatEndsIsRemovedAfterItsClipAndOnlyOnce) {
    struct Case {
        float clipSeconds;
        float frameSeconds;
    };
    // The last two end within one frame: they still count as started.
    const Case cases[] = {{0.5f, 0.1f}, {0.01f, 1.0f / 60.0f}, {0.2f, 0.5f}};
    // The length is part of the key, which keeps the three entries apart. They are in the table
    // before the first Play creates the manager.
    for (Case c : cases) Entry("clip" + std::to_string(c.clipSeconds), c.clipSeconds);
    for (Case c : cases) {
        std::string key = "clip" + std::to_string(c.clipSeconds);
        int finished = 0;
        Play(key, [&](AudioSourceWrapper*) { ++finished; });
        // Three extra frames leave room for the start, the end of the clip and the removal. For
        // the last case this is 0.2 + 3 * 0.5 = 1.7 s, so a second removal of the same sound would
        // show up in the counter.
        StepSeconds(c.clipSeconds + 3 * c.frameSeconds, c.frameSeconds);
        EXPECT_EQ(finished, 1) << key;
        EXPECT_EQ(ActiveCount(), 0) << key;
    }
}

// The removal runs foreign code while it walks the active sounds, and that code may add to the
// list, stop other entries, or destroy the wrapper or the manager itself. Anything the manager
// reads after a callback may therefore have changed or gone.
TEST_F(SoundManagerTest, FinishCallbacksMayPlayStopOrDestroyInsideTheRemoval) {
    Entry("a", 5);
    Entry("b", 5);
    Entry("c", 5);
    // Played before a, so the callback of a can capture it and c stands ahead of b in the list.
    AudioSourceWrapper* c = Play("c");
    AudioSourceWrapper* a = Play("a", [&](AudioSourceWrapper* self) {
        Play("b");
        Manager().Stop(c);                             // waits for the next frame
        Engine::DestroyImmediate(self->gameObject());  // the wrapper destroys itself
    });
    Manager().Stop(a);
    StepFrames(1);
    // The wrapper of a is gone, b was added during the removal, and c is stopped but still listed
    // until the following frame.
    EXPECT_EQ(ActiveClips(), (std::vector<std::string>{"c", "b"}));
    StepFrames(1);
    EXPECT_EQ(ActiveClips(), (std::vector<std::string>{"b"}));

    AudioSourceWrapper* last =
        Play("a", [&](AudioSourceWrapper*) { Engine::DestroyImmediate(Manager().gameObject()); });
    Manager().Stop(last);
    StepFrames(2);
    // Asks the reference directly, because Manager() would build a new manager when the old one is
    // gone.
    EXPECT_FALSE(manager);
}

// Without this cleanup a dead wrapper would hold its key as playing for good, as a key with a
// pause between plays refuses to overlap. A destroyed wrapper also starts no rest, so the next
// play succeeds at once and not after a second.
TEST_F(SoundManagerTest, AWrapperDestroyedByOthersIsDropped) {
    Entry("bell", 5, [](SoundConfig& c) { c.delayBetweenSounds = {1, 1}; });
    AudioSourceWrapper* w = Play("bell");
    Engine::DestroyImmediate(w->gameObject());
    StepFrames(1);
    EXPECT_EQ(ActiveCount(), 0);
    EXPECT_NE(Play("bell"), nullptr);  // the key is free again
}

// Game time stands still here, so a fade that moves at all must run on real time. Without a target
// it ends at the volume drawn from the range, 0.5; a target given by the caller, 0.9, replaces the
// drawn one.
TEST_F(SoundManagerTest, AFadeInWithoutATargetReachesTheDrawnVolumeOnRealTime) {
    Entry("song", 5, [](SoundConfig& c) { c.volumeRange = {0.5f, 0.5f}; });
    Engine::Time::SetTimeScale(0);
    AudioSourceWrapper* w = Manager().PlaySoundWithFade(SoundKey("song"), 1.0f);
    ASSERT_NE(w, nullptr);
    EXPECT_FLOAT_EQ(w->Volume(), 0.0f);
    StepSeconds(1.1, 0.1f);
    EXPECT_FLOAT_EQ(w->Volume(), 0.5f);
    AudioSourceWrapper* louder = Manager().PlaySoundWithFade(SoundKey("song"), 0.5f, 0.9f);
    StepSeconds(0.6, 0.1f);
    EXPECT_FLOAT_EQ(louder->Volume(), 0.9f);
}

TEST_F(SoundManagerTest, AFadeInWaitsForADelayedStart) {
    Entry("song", 5, [](SoundConfig& c) { c.startPlayDelay = 0.5f; });
    AudioSourceWrapper* w = Manager().PlaySoundWithFade(SoundKey("song", 0.5f), 1.0f, 1.0f);
    StepSeconds(0.9, 0.1f);
    EXPECT_FALSE(w->source->isPlaying());
    EXPECT_FLOAT_EQ(w->Volume(), 1.0f);  // untouched until the start
    StepSeconds(0.2, 0.1f);
    EXPECT_TRUE(w->source->isPlaying());
    EXPECT_LT(w->Volume(), 0.3f);
}

TEST_F(SoundManagerTest, StopWithFadeEndsTheSoundAndCallsBack) {
    Entry("song", 5);
    AudioSourceWrapper* w = Play("song");
    bool called = false;
    Manager().StopSoundWithFade(w, 0.5f, [&] { called = true; });
    // With no wrapper there is nothing to fade, and the callback must not run; if it did,
    // ADD_FAILURE would fail the test.
    Manager().StopSoundWithFade(nullptr, 0.5f, [&] { ADD_FAILURE(); });
    // At 0.4 s of a 0.5 s fade the sound is still audible. At 0.7 s the fade is over and there has
    // been a frame for the removal.
    StepSeconds(0.4, 0.1f);
    EXPECT_GT(w->Volume(), 0.0f);
    EXPECT_FALSE(called);
    StepSeconds(0.3, 0.1f);
    EXPECT_TRUE(called);
    EXPECT_EQ(ActiveCount(), 0);
}

// Three delays add up to one second: 0.3 from the config, 0.2 from the key and 0.5 from the call.
// Before the pause 0.5 s of it runs, the second spent paused does not count, and after it 0.4 s
// and 0.1 s complete the delay. The time scale of 0 shows that it is real time that counts.
TEST_F(SoundManagerTest, ADelayedStartRunsOnRealTimeAndPausesWhilePending) {
    Entry("late", 5, [](SoundConfig& c) { c.startPlayDelay = 0.3f; });
    Engine::Time::SetTimeScale(0);
    AudioSourceWrapper* w = Manager().Play(SoundKey("late", 0.2f), 0.5f);
    StepSeconds(0.5, 0.1f);
    Manager().Pause(w, "menu");
    StepSeconds(1.0, 0.1f);
    EXPECT_FALSE(w->source->isPlaying());
    Manager().Unpause(w, "menu");
    StepSeconds(0.4, 0.1f);
    EXPECT_FALSE(w->source->isPlaying());
    StepSeconds(0.1, 0.1f);  // one second of the delay has run
    EXPECT_TRUE(w->source->isPlaying());
}

// The clip lasts 0.2 s and the interval is 0.5 s, so there is silence between two clips: nothing
// plays at 0.45 s, and the second clip plays at 0.55 s. Both ranges have equal ends, which keeps
// the draw out of the test.
TEST_F(SoundManagerTest, AClipChangingLoopPlaysNewClipsAtIntervalsOfGameTime) {
    SoundConfig& rain = Entry("rain", 0.2f, [](SoundConfig& c) {
        c.loop = true;
        c.shouldChangeSoundsWhileLooping = true;
        c.firstLoopSoundsInterval = {0.5f, 0.5f};
        c.loopSoundsInterval = {0.5f, 0.5f};
    });
    rain.clips.emplace_back(Clip("rain2", 0.2f));
    AudioSourceWrapper* w = Play("rain");
    // The source itself must not loop, or it would repeat one clip without a gap; the wrapper
    // starts each new clip instead.
    EXPECT_FALSE(w->source->loop);
    StepSeconds(0.45, 0.05f);
    EXPECT_FALSE(w->source->isPlaying());
    StepSeconds(0.1, 0.05f);
    EXPECT_TRUE(w->source->isPlaying());
    StepSeconds(2.0, 0.05f);
    // The count includes the first start, and it must stay the same below while game time stands
    // still.
    EXPECT_EQ(Backend().Count(AudioCallKind::Play), 5);
    EXPECT_EQ(ActiveCount(), 1);  // a loop is never done
    Engine::Time::SetTimeScale(0);
    StepSeconds(2.0, 0.05f);
    EXPECT_EQ(Backend().Count(AudioCallKind::Play), 5);
}

// ---------------------------------------------------------------- parked wrappers

// A component that plays a sound and hears its end, reaching itself only
// through a reference, as the game's callers do.
class SoundOwner : public Engine::Behaviour {
public:
    // Both callbacks check the owner's reference before they count, so they may outlive the owner.
    // The counters belong to the caller and must outlive the sound, since the callbacks write to
    // them directly.
    void PlayOn(FyrnCommon::SoundManager::SoundManager& manager, const std::string& key, int& finished, int& heard) {
        Engine::Ref<SoundOwner> self(this);
        int* finishedCount = &finished;
        sound = manager.Play(FYRNCommon::SoundManager::SoundKey(key), [self, finishedCount](auto*) {
            if (self) ++*finishedCount;
        });
        // A refused play gives null, and then there is no event to subscribe to.
        if (sound)
            heardEnd = sound->OnFinished.Subscribe([self, &heard](auto*) {
                if (self) ++heard;
            });
    }
    // A reference like this one makes the manager destroy the wrapper at its removal instead of
    // parking it, for as long as the owner holds it.
    Engine::Ref<FyrnCommon::SoundManager::AudioSourceWrapper> sound;
    Engine::Subscription heardEnd;
};

// The first play leaves as much state behind as it can: a running fade-in and fade-out, a mute
// reason, a pause reason and two callbacks. The second play gets the same wrapper and must show
// none of it.
TEST_F(SoundManagerTest, ARemovedWrapperIsParkedAndStartsItsNextPlayLikeANewOne) {
    Entry("alarm", 5, [](SoundConfig& c) { c.volumeRange = {0.4f, 0.4f}; });
    Entry("click", 0.5f, [](SoundConfig& c) { c.volumeRange = {0.8f, 0.8f}; });
    int finished = 0;
    int raised = 0;
    // A raw pointer on purpose, since a Ref would keep the wrapper from being parked. It also
    // allows the check below that the next play returns the same object.
    AudioSourceWrapper* w =
        Manager().PlaySoundWithFade(SoundKey("alarm"), 2.0f, std::nullopt, [&](AudioSourceWrapper*) { ++finished; });
    auto subscription = w->OnFinished.Subscribe([&](AudioSourceWrapper*) { ++raised; });
    Manager().Mute(w, "ad");
    Manager().Pause(w, "menu");
    Manager().StopSoundWithFade(w, 5.0f);  // still running when the stop below removes it
    StepFrames(2);
    Manager().Stop(w);
    StepFrames(1);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(w->gameObject()->activeSelf());
    EXPECT_FALSE(w->source->isPlaying());
    EXPECT_EQ(Manager().transform()->childCount(), 1);

    AudioSourceWrapper* reused = Play("click");
    ASSERT_EQ(reused, w);
    EXPECT_TRUE(reused->gameObject()->activeSelf());
    // Still one child, so the second play took the parked wrapper and made no new one.
    EXPECT_EQ(Manager().transform()->childCount(), 1);
    EXPECT_EQ(reused->Clip()->name(), "click");
    EXPECT_TRUE(reused->source->isPlaying());
    EXPECT_FALSE(reused->IsMuted());
    EXPECT_FALSE(reused->IsPaused());
    EXPECT_TRUE(reused->mutedReasons.empty());
    StepSeconds(0.2);
    EXPECT_FLOAT_EQ(reused->Volume(), 0.8f);  // neither the old fade-in nor the fade-out touch it
    StepSeconds(0.5);
    EXPECT_EQ(ActiveCount(), 0);
    EXPECT_EQ(finished, 1);  // the first play's callbacks are gone with it
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(Backend().Count(AudioCallKind::Play, "click"), 1);
}

// Reuse would let an old reference control a stranger's sound: its holder could stop or mute
// whatever plays next. The manager therefore destroys a wrapper that is still referred to, and the
// old reference reads as destroyed.
TEST_F(SoundManagerTest, AWrapperThatSomeoneStillRefersToIsDestroyedNotReused) {
    Entry("shot", 5);
    Engine::Ref<AudioSourceWrapper> kept = Play("shot");
    Manager().Stop(kept.Get());
    StepFrames(1);
    EXPECT_TRUE(kept.IsDestroyed());
    Engine::Ref<AudioSourceWrapper> next = Play("shot");
    EXPECT_NE(next.Get(), nullptr);
    EXPECT_FALSE(Manager().Stop(kept.Get()));  // the old reference reaches no other sound
    EXPECT_TRUE(next->source->isPlaying());
}

TEST_F(SoundManagerTest, ParkedWrappersLeaveTheirKeysListsAndCaps) {
    Entry("step", 0.1f);
    config->soundsLimiter["step"] = 2;
    // Later rounds play on wrappers parked by earlier ones. If a parked wrapper still counted
    // under its key, the cap of 2 would stop a sound from the second round on; the stop count of 0
    // at the end rules that out.
    for (int round = 0; round < 3; ++round) {
        AudioSourceWrapper* first = Play("step");
        AudioSourceWrapper* second = Play("step");
        StepSeconds(0.05);
        EXPECT_EQ(ActiveCount(), 2) << round;  // parked wrappers do not count towards the key's cap
        EXPECT_TRUE(first->source->isPlaying() && second->source->isPlaying()) << round;
        StepSeconds(0.2);
        EXPECT_EQ(ActiveCount(), 0) << round;
    }
    // Six plays shared two wrappers, the highest number that was active at one time.
    EXPECT_EQ(Manager().transform()->childCount(), 2);
    EXPECT_EQ(Backend().Count(AudioCallKind::Stop), 0);
}

TEST_F(SoundManagerTest, ASoundsOwnerMayDieAtAnyTimeAroundItsPooledWrapper) {
    // Each case destroys the owner at another point of its sound's life; a
    // second owner's sound then takes the parked wrapper. Under the
    // sanitizers a callback that reaches a dead owner is reported.
    enum class When { BeforeTheDelayedStart, WhilePlaying, InItsFinishCallback, AfterTheEnd };
    Entry("late", 0.2f, [](SoundConfig& c) { c.startPlayDelay = 0.1f; });
    Entry("next", 0.2f);
    for (When when : {When::BeforeTheDelayedStart, When::WhilePlaying, When::InItsFinishCallback, When::AfterTheEnd}) {
        SCOPED_TRACE(static_cast<int>(when));
        // The backend counts over the whole test, so each round compares with the count at its own
        // start.
        const int playsBefore = Backend().Count(AudioCallKind::Play, "late");
        Engine::GameObject* ownerObject = Engine::GameObject::Create("Owner");
        SoundOwner* owner = ownerObject->AddComponent<SoundOwner>();
        int finished = 0;
        int heard = 0;
        owner->PlayOn(Manager(), "late", finished, heard);
        AudioSourceWrapper* w = owner->sound.Get();
        ASSERT_NE(w, nullptr);
        // Declared outside the branch, so the subscription object still exists while the frames
        // below are stepped.
        Engine::Subscription kill;
        if (when == When::InItsFinishCallback)
            kill =
                w->OnFinished.Subscribe([ownerObject](AudioSourceWrapper*) { Engine::DestroyImmediate(ownerObject); });
        if (when == When::BeforeTheDelayedStart) Engine::DestroyImmediate(ownerObject);
        // The delay is 0.1 s and the clip 0.2 s, so the sound is playing at 0.15 s and over by
        // 0.45 s. The two destructions around this step depend on these times.
        StepSeconds(0.15);
        if (when == When::WhilePlaying) Engine::DestroyImmediate(ownerObject);
        StepSeconds(0.3);
        EXPECT_EQ(ActiveCount(), 0);
        EXPECT_EQ(Backend().Count(AudioCallKind::Play, "late"), playsBefore + 1);  // the owner's death stops nothing
        // In the other two cases the owner is dead before the sound ends, so its reference reads
        // false and neither counter moves. In the finish case both of its callbacks run before its
        // object is destroyed.
        const bool ownerHeardTheEnd = when == When::InItsFinishCallback || when == When::AfterTheEnd;
        EXPECT_EQ(finished, ownerHeardTheEnd ? 1 : 0);
        EXPECT_EQ(heard, ownerHeardTheEnd ? 1 : 0);
        if (when == When::AfterTheEnd) Engine::DestroyImmediate(ownerObject);
        StepFrames(1);

        Engine::GameObject* secondObject = Engine::GameObject::Create("Second");
        SoundOwner* second = secondObject->AddComponent<SoundOwner>();
        int secondFinished = 0;
        int secondHeard = 0;
        second->PlayOn(Manager(), "next", secondFinished, secondHeard);
        StepSeconds(0.3);
        EXPECT_EQ(secondFinished, 1);
        EXPECT_EQ(secondHeard, 1);
        EXPECT_EQ(finished, ownerHeardTheEnd ? 1 : 0);  // the dead owner hears nothing of the next sound
        EXPECT_EQ(heard, ownerHeardTheEnd ? 1 : 0);
        Engine::DestroyImmediate(secondObject);
    }
}

// Destroying the manager is not a finish: its wrappers die with it, and neither the caller's
// callback nor the subscribers of OnFinished are called, then or in later frames.
TEST_F(SoundManagerTest, TheManagerDiesWithItsPlayingAndParkedWrappers) {
    Entry("long", 5);
    Entry("short", 0.1f);
    Engine::Ref<SoundOwner> owner = Engine::GameObject::Create("Owner")->AddComponent<SoundOwner>();
    int finished = 0;
    int heard = 0;
    Play("short");
    StepSeconds(0.2);  // parked
    owner->PlayOn(Manager(), "long", finished, heard);
    Engine::Ref<AudioSourceWrapper> playing = owner->sound;
    Engine::DestroyImmediate(Manager().gameObject());
    EXPECT_FALSE(manager);
    EXPECT_FALSE(playing);
    StepFrames(2);
    // The owner goes last on purpose: its subscription and its reference outlive the wrapper they
    // belong to and are released only now.
    Engine::DestroyImmediate(owner->gameObject());
    StepFrames(1);
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(heard, 0);
}

// ---------------------------------------------------------------- run-time sounds

TEST_F(SoundManagerTest, ASoundAddedFromABareClipPlaysAtVolumeAndPitchOne) {
    Engine::AudioClip* boom = Clip("boom", 1);
    AudioSourceWrapper* w = Manager().AddSoundAndPlay(SoundKey("boom"), boom);
    ASSERT_NE(w, nullptr);
    EXPECT_FLOAT_EQ(w->Volume(), 1.0f);
    EXPECT_FLOAT_EQ(w->source->pitch, 1.0f);
    EXPECT_TRUE(config->TryGetSoundConfig(SoundKey("boom")) != nullptr);  // seen through the config too
    Engine::AudioClip* other = Clip("other", 2);
    // With false as the third argument an existing key keeps its clip. With true the clip is
    // replaced, and the last argument becomes the cap of the key.
    Manager().AddSound("boom", other, false, 0);
    EXPECT_EQ(Play("boom")->Clip(), boom);
    Manager().AddSound("boom", other, true, 1);
    EXPECT_EQ(Play("boom")->Clip(), other);
    EXPECT_EQ(config->soundsLimiter["boom"], 1);
    // The cast chooses the overload that takes a config; a null config must leave the table
    // without the key.
    Manager().AddSound("none_added", static_cast<SoundConfig*>(nullptr));
    EXPECT_FALSE(Manager().ContainsSound("none_added"));
}

}  // namespace
