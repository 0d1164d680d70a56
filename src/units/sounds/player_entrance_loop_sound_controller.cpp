/*
 * Plays, fades and stops one sound in answer to trigger events, SetCanPlay and the per-frame
 * CustomUpdate. These meet in TryPlay and Stop, which use the held audio wrapper as the sign that
 * a sound is running. Awake must come first, since it gets the manager and settles whether the
 * sound loops, and loops and one-shots take different paths afterwards. Registration with the
 * update loop follows canPlay and the enabled state.
 */
#include "units/sounds/player_entrance_loop_sound_controller.hpp"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "core/architecture/game_extensions.hpp"
#include "core/extensions/layers.hpp"
#include "core/update/update_manager.hpp"
#include "level/current_level.hpp"
#include "level/level.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/transform.hpp"
#include "units/base_object.hpp"
#include "units/main_character.hpp"

namespace Units {

using Core::Sounds::FadeType;
using FyrnCommon::SoundManager::SoundManager;

namespace {

// Degrees between two directions; 0 when either is (nearly) zero.
float AngleBetween(const glm::vec3& from, const glm::vec3& to) {
    // The squared lengths are multiplied in double before a single square root. For (1, 0, 0) and
    // (0, 0, 2) that gives 2, the cosine is 0 and the result is 90 degrees.
    const double lengths = std::sqrt(static_cast<double>(glm::dot(from, from)) * glm::dot(to, to));
    if (lengths < 1e-15) return 0.0f;
    // Rounding can push the quotient just past 1 or -1, where acos gives NaN; the clamp prevents
    // that.
    const double cosine = std::clamp(static_cast<double>(glm::dot(from, to)) / lengths, -1.0, 1.0);
    return static_cast<float>(std::acos(cosine) * 180.0 / 3.14159265358979323846);
}

void SetLayerWithChildren(Engine::Transform& transform, int layer) {
    transform.gameObject()->SetLayer(layer);
    for (int i = 0; i < transform.childCount(); ++i) SetLayerWithChildren(*transform.GetChild(i), layer);
}

}  // namespace

void PlayerEntranceLoopSoundController::Inject(const Engine::DI::DiContainer& container) {
    soundManager = Engine::Ref<SoundManager>(container.TryResolve<SoundManager>());
}

void PlayerEntranceLoopSoundController::Awake() {
    Core::GameExtensions::InjectSelf(this);
    // Without a manager or a config for the key the flag stays false, and the sound is handled as
    // a one-shot.
    if (SoundManager* manager = soundManager.Get(); manager != nullptr && manager->soundManagerConfig)
        if (const auto* config = manager->soundManagerConfig->TryGetSoundConfig(sound)) isLoopSound = config->loop;
    SetLayerWithChildren(*transform(), Helper::Layers::OnlyPlayerCollisionLayer());
}

void PlayerEntranceLoopSoundController::OnEnable() {
    if (canPlay) Register();
}

void PlayerEntranceLoopSoundController::OnDisable() {
    Unregister();
    Stop();
}

void PlayerEntranceLoopSoundController::OnDestroy() {
    Unregister();
    Stop();
}

void PlayerEntranceLoopSoundController::Register() {
    if (registered) return;
    Core::UpdateManager::AddToUpdate(static_cast<Core::IUpdate*>(this));
    registered = true;
}

void PlayerEntranceLoopSoundController::Unregister() {
    if (!registered) return;
    // The flag is cleared even when the update manager no longer exists, in which case there is
    // nothing to be removed from.
    registered = false;
    if (Core::UpdateManager::IsInstanceExist())
        Core::UpdateManager::RemoveFromUpdate(static_cast<Core::IUpdate*>(this));
}

void PlayerEntranceLoopSoundController::SetCanPlay(bool value) {
    if (value == canPlay) return;
    canPlay = value;
    if (value) {
        // An inactive object is not registered here; OnEnable does it later, because canPlay is
        // already set.
        if (isActiveAndEnabled()) Register();
        TryPlay();
    } else {
        Unregister();
        Stop();
    }
}

void PlayerEntranceLoopSoundController::TryPlay() {
    if (!canPlay || !isPlayerInTrigger || sound.IsKeyEmpty() || audioSourceWrapper) return;
    SoundManager* manager = soundManager.Get();
    if (manager == nullptr) return;
    audioSourceWrapper =
        fadeType == FadeType::OnStart ? manager->PlaySoundWithFade(sound, playFadeDuration) : manager->Play(sound);
}

void PlayerEntranceLoopSoundController::Stop() {
    FyrnCommon::SoundManager::AudioSourceWrapper* wrapper = audioSourceWrapper.Get();
    // A one-shot keeps its wrapper, so TryPlay does not start a second copy while the first is
    // still held.
    if (wrapper == nullptr || !isLoopSound) return;
    if (SoundManager* manager = soundManager.Get()) {
        if (fadeType == FadeType::OnStart)
            manager->StopSoundWithFade(wrapper, stopFadeDuration);
        else
            manager->Stop(wrapper);
    }
    audioSourceWrapper.Reset();
}

void PlayerEntranceLoopSoundController::TryStop() {
    Stop();
    if (!shouldPlaySoundOnExit) return;
    if (SoundManager* manager = soundManager.Get())
        manager->PlaySoundWithScaledFade(exitSound, exitSoundFadeDuration, exitSoundVolumeFactor);
}

void PlayerEntranceLoopSoundController::OnEnter(Units::MainCharacter* character) {
    // Detects the destruction of this object during the base call, after which no member may be
    // touched.
    Engine::Ref<PlayerEntranceLoopSoundController> self(this);
    TriggerPlayerEntranceChecker::OnEnter(character);
    if (!self) return;
    if (isLoopSound && (!shouldCheckPlayerAngle || isPlayerWithinAngle)) TryPlay();
}

void PlayerEntranceLoopSoundController::OnExit(Units::MainCharacter* character) {
    Engine::Ref<PlayerEntranceLoopSoundController> self(this);
    TriggerPlayerEntranceChecker::OnExit(character);
    if (!self) return;
    if (!shouldCheckPlayerAngle || isPlayerWithinAngle) TryStop();
}

void PlayerEntranceLoopSoundController::SetIsPlayerWithinAngle(bool value) {
    if (value == isPlayerWithinAngle) return;
    isPlayerWithinAngle = value;
    if (value && isPlayerInTrigger)
        TryPlay();
    else
        TryStop();
}

void PlayerEntranceLoopSoundController::CustomUpdate(float) {
    if (!canPlay) return;
    if (!isLoopSound) TryPlay();
    if (shouldCheckPlayerAngle && mainCharacter) {
        const glm::vec3 toPlayer = mainCharacter->transform()->position() - transform()->position();
        // The comparison is strict: with a soundAngle of 45, a player at exactly 45 degrees is
        // outside.
        SetIsPlayerWithinAngle(AngleBetween(toPlayer, transform()->forward()) < soundAngle);
    }
    // Read only now, because the steps above can start or stop the sound in this same frame.
    FyrnCommon::SoundManager::AudioSourceWrapper* wrapper = audioSourceWrapper.Get();
    if (wrapper == nullptr || fadeType != FadeType::ByDistance || maxFadeDistance <= 0) return;
    const Units::MainCharacter* player = Level::FindCurrentLevelCharacter();
    if (player == nullptr) return;
    const float distance = glm::distance(transform()->position(), player->transform()->position());
    // With a maxFadeDistance of 5.3, a distance of 2.65 gives volume 0.5; from 5.3 on the clamp
    // holds it at 0.
    wrapper->SetVolume(std::clamp(MAX_VOLUME_FACTOR - distance / maxFadeDistance, 0.0f, MAX_VOLUME_FACTOR));
}

}  // namespace Units
