#pragma once
// AudioPlayer: the studio's older audio player, kept beside the sound
// manager; no feature plays through it. It plays audio units under an
// identifier of the caller's choosing (a text or any object identity, as
// tween ids are) from a pool of reusable audio sources.
//
// Made: the first player becomes Instance (a later one destroys its own
// object), builds a template controller and 20 pooled copies under itself,
// stores the music and sound switches as 1 when absent ("is_music_enabled",
// "is_sound_enabled", kept directly in the device store) and raises both
// switch events, and survives scene loads.
//
// PlayAudio(unit, id, force, onlyOne): nothing plays without a unit or
// clip, when the id is locked and force is not set, or when onlyOne is set
// and the id is playing. The lock: an id is locked while the time since
// its last accepted play (game time) is below the unit's
// delayBetweenSameSounds. Every play that reaches the lock counts; an
// accepted play, forced or not, restarts the id's time. The source starts
// after delayToPlaySound seconds of real time (at once when 0) and ramps
// from minVolume to maxVolume over the enable ramp (or jumps there); then
// every additional unit plays under the same id, forced. Pending starts and
// ramps are tagged with the id.
//
// StopAudio(id, settings): stops the tagged work of the id, forgets the id
// and fades each of its sources from its present volume to 0 over the
// settings (or the disable ramp of its first unit, or the default), then
// stops them. A fade that is killed first stops them too, and a source that
// meanwhile went back to the pool and plays for another id is left alone.
//
// A controller handed back leaves its id's list; the later controllers of
// the list move up by one (their Index follows).
#include <boost/describe/class.hpp>
#include <deque>
#include <unordered_map>
#include <vector>

#include "core/model/audio_unit.hpp"
#include "core/runtime/audio/audio_source_controller.hpp"
#include "platform/events/event.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/tween/tween_id.hpp"

namespace FyrnCommon::Audio {

struct AudioIdHash {
    std::size_t operator()(const Engine::TweenId& id) const;
};

class AudioPlayer : public Engine::Behaviour {
public:
    static constexpr int AUDIO_SOURCE_POOL_COUNT = 20;
    static constexpr const char* IS_MUSIC_ENABLED_SAVE_KEY = "is_music_enabled";
    static constexpr const char* IS_SOUND_ENABLED_SAVE_KEY = "is_sound_enabled";

    using ControllerList = std::vector<Engine::Ref<AudioSourceController>>;
    using PlayingTable = std::unordered_map<Engine::TweenId, ControllerList, AudioIdHash>;

    AudioAnimationInfos defaultAudioAnimationInfo;

    static AudioPlayer* Instance();
    static Engine::Event<bool>& OnMusicEnableStateChange();
    static Engine::Event<bool>& OnSoundEnableStateChange();

    // An unset id plays nothing (one error line).
    void PlayAudio(const AudioUnit* unit, const Engine::TweenId& id, bool force, bool isOnlyOneSoundLikeThis);
    void StopAudio(const Engine::TweenId& id, const UI::TweenAnimationInfo* settings = nullptr);

    static bool IsMusicEnabled();
    static void SetIsMusicEnabled(bool value);
    static bool IsSoundEnabled();
    static void SetIsSoundEnabled(bool value);

    const PlayingTable& PlayingObjects() const { return playingObjects; }
    int PoolCount() const { return static_cast<int>(audioPool.size()); }

    // A controller's hand-back (AudioSourceController::Stop).
    void ReturnToPool(AudioSourceController& controller);

    void Awake() override;
    void Update() override;

    BOOST_DESCRIBE_CLASS(AudioPlayer, (), (defaultAudioAnimationInfo), (), ())

private:
    // Whether the id is locked for the unit; updates its time.
    bool IsLocked(const Engine::TweenId& id, const AudioUnit& unit, bool force);
    AudioSourceController* TakeController();
    // The behaviour's own Start stays as it is; this one starts a sound.
    using Engine::Behaviour::Start;
    void Start(AudioSourceController& controller, int serial, const AudioUnit& unit, const UI::TweenAnimationInfo& ramp,
               const Engine::TweenId& id);

    std::deque<Engine::Ref<AudioSourceController>> audioPool;
    std::unordered_map<Engine::TweenId, float, AudioIdHash> currentIdToDelay;
    std::vector<Engine::TweenId> idKyes;
    PlayingTable playingObjects;
    Engine::Ref<AudioSourceController> audioSourceControllerTemplate;
};

}  // namespace FyrnCommon::Audio
