#pragma once
// PlayerEntranceLoopSoundController: a sound that plays while the player
// character stays in a zone (a trigger), optionally only while the player
// is within an angle of the zone's forward direction, and optionally fading
// with the player's distance.
//
// When created it takes its sound manager, learns from the sound's config
// whether the sound loops, and moves its object and all children to the
// layer "OnlyPlayerCollision". While active and allowed to play (CanPlay)
// it is in the update loop (not called while the loop is locked).
//
// Playing: only when allowed, the player is inside, the key is not empty
// and no sound is held; with fadeType OnStart it fades in over
// playFadeDuration. Stopping: only a held looping sound, with a fade of
// stopFadeDuration for OnStart, else at once; a one-shot is left to end by
// itself. Trying to stop stops, then plays exitSound (when asked) fading in
// over exitSoundFadeDuration to its drawn volume times
// exitSoundVolumeFactor.
//
// The player entering a zone of a looping sound (within the angle when the
// angle is checked) plays it; leaving (when the angle is not checked or the
// player was within it) tries to stop. Each update-loop frame while
// allowed: a one-shot is played again once it ended (so it repeats while
// the player stays inside); with the angle check, the angle between the
// zone's forward direction and the direction to the player decides whether
// the player is within soundAngle, a change to within (while inside)
// plays, any other change tries to stop; a held sound with fadeType
// ByDistance and a positive maxFadeDistance plays at 1 - distance to the
// current level's player character / maxFadeDistance.
//
// Unlike a plain loop that would play on for a zone that is gone: a held
// looping sound is stopped when the zone becomes inactive or is destroyed.
#include <boost/describe/class.hpp>

#include "core/sound/fade_type.hpp"
#include "core/sound/sound_key.hpp"
#include "core/sound/sound_manager.hpp"
#include "core/update/update_interfaces.hpp"
#include "platform/di/container.hpp"
#include "platform/object/object.hpp"
#include "units/player_entrance_checker.hpp"

namespace Units {

class PlayerEntranceLoopSoundController : public TriggerPlayerEntranceChecker,
                                          public Core::IUpdate,
                                          public Engine::DI::IInjectable {
public:
    static constexpr float MAX_VOLUME_FACTOR = 1.0f;

    Core::Sounds::FadeType fadeType = Core::Sounds::FadeType::OnStart;
    float playFadeDuration = 0;
    float stopFadeDuration = 0;
    FYRNCommon::SoundManager::SoundKey sound;
    bool shouldPlaySoundOnExit = false;
    FYRNCommon::SoundManager::SoundKey exitSound;
    float exitSoundFadeDuration = 0;
    float exitSoundVolumeFactor = 1;
    float maxFadeDistance = 5.3f;
    bool shouldCheckPlayerAngle = false;
    float soundAngle = 0;

    bool CanPlay() const { return canPlay; }
    void SetCanPlay(bool value);
    bool IsLoopSound() const { return isLoopSound; }
    bool IsPlayerWithinAngle() const { return isPlayerWithinAngle; }
    FyrnCommon::SoundManager::AudioSourceWrapper* AudioSourceWrapper() const { return audioSourceWrapper.Get(); }

    void Inject(const Engine::DI::DiContainer& container) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnEnter(Units::MainCharacter* character) override;
    void OnExit(Units::MainCharacter* character) override;

    void CustomUpdate(float deltaTime) override;
    bool IsIndependenceUpdate() const override { return false; }

    BOOST_DESCRIBE_CLASS(PlayerEntranceLoopSoundController, (),
                         (fadeType, playFadeDuration, stopFadeDuration, sound, shouldPlaySoundOnExit, exitSound,
                          exitSoundFadeDuration, exitSoundVolumeFactor, maxFadeDistance, shouldCheckPlayerAngle,
                          soundAngle),
                         (), ())

private:
    void TryPlay();
    void Stop();
    void TryStop();
    void SetIsPlayerWithinAngle(bool value);
    void Register();
    void Unregister();

    Engine::Ref<FyrnCommon::SoundManager::AudioSourceWrapper> audioSourceWrapper;
    Engine::Ref<FyrnCommon::SoundManager::SoundManager> soundManager;
    bool canPlay = true;
    bool isLoopSound = false;
    bool isPlayerWithinAngle = false;
    bool registered = false;
};

}  // namespace Units
