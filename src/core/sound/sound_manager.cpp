/*
 * Plays keyed sounds on reusable wrappers and retires them once per frame. The Play variants meet
 * in PlayInternal, which applies the caps, finds the config, takes a wrapper and enters it in
 * activeSounds and in its key's list. Stop only queues a wrapper; Update takes it out, runs its
 * finish callback and hands it to Release, which parks it for TakeWrapper or destroys it. Pause
 * and mute calls reach the wrappers active at that moment, while the stored switches, block and
 * game pause also shape later plays. Awake must run before the first play, as it supplies the
 * template and the caps.
 */
#include "core/sound/sound_manager.hpp"

#include <algorithm>

#include "core/logging/custom_debug.hpp"
#include "persistence/prefs/common_prefs.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/time/time.hpp"
#include "platform/tween/shortcuts.hpp"
#include "platform/util/static_reset.hpp"

namespace FyrnCommon::SoundManager {

using FyrnCommon::FyrnApplication::Debug::CustomDebug;

namespace {

Engine::Ref<SoundManager>& StoredInstance() {
    static Engine::Ref<SoundManager> instance;
    // Being a static's initializer, the registration runs once, on the first call, however often
    // the instance is asked for.
    static const bool registered = Engine::StaticReset::Register([] { instance.Reset(); });
    (void)registered;
    return instance;
}

}  // namespace

SoundManager* SoundManager::Instance() { return StoredInstance().Get(); }

// Both switches start as true, so WriteSwitch acts here only for a saved "off". The component's
// own config wins over the shared one. maxSoundsCount has to be read before the reserves, because
// ParkedLimit is computed from it.
void SoundManager::Awake() {
    StoredInstance() = Engine::Ref<SoundManager>(this);
    SetIsSoundEnabled(Persistence::CommonPrefs::IsSoundEnabled());
    SetIsMusicEnabled(Persistence::CommonPrefs::IsMusicEnabled());
    SoundManagerConfig* config = soundManagerConfig ? soundManagerConfig.Get() : SoundManagerConfig::Instance();
    if (config == nullptr) {
        CustomDebug::LogError("SoundManager has no SoundManagerConfig; no sound can play");
        emptyConfig_ = std::make_unique<SoundManagerConfig>();
        config = emptyConfig_.get();
    }
    config_ = config;
    silenceNoSoundExceptions = config->silenceNoSoundExceptions;
    audioSourceWrapperTemplate = config->audioSourceWrapperTemplate;
    maxSoundsCount = config->maxSoundsCount;
    // The lists are made for the cap at once, so that the first frame in
    // which more sounds play or end together than ever before allocates
    // nothing once their wrappers exist.
    activeSounds.reserve(ParkedLimit());
    soundsToRemove.reserve(ParkedLimit());
    removing_.reserve(ParkedLimit());
    parked_.reserve(ParkedLimit());
    removed_.reserve(ParkedLimit());
}

// A cap of 10 gives 20. A cap of zero or below counts as 1 and gives 2, so the cast never sees a
// negative number.
std::size_t SoundManager::ParkedLimit() const { return 2 * static_cast<std::size_t>(std::max(maxSoundsCount, 1)); }

AudioSourceWrapper* SoundManager::TakeWrapper() {
    while (!parked_.empty()) {
        Engine::Ref<AudioSourceWrapper> parked = std::move(parked_.back());
        parked_.pop_back();
        AudioSourceWrapper* wrapper = parked.Get();
        // A parked wrapper's object may have been destroyed meanwhile; its Ref then yields null
        // and is dropped, and the next one is tried.
        if (wrapper == nullptr) continue;
        wrapper->gameObject()->SetActive(true);
        return wrapper;
    }
    return Engine::Instantiate(audioSourceWrapperTemplate.Get(), transform());
}

// Takes the Ref by value so that the caller can move its own in. The holder count below is only
// right once the active list, the key's list and the frame's queue have let go of the wrapper; a
// leftover copy in one of them would get it destroyed instead of parked.
void SoundManager::Release(Engine::Ref<AudioSourceWrapper> ref) {
    AudioSourceWrapper* wrapper = ref.Get();
    if (wrapper == nullptr) return;
    if (wrapper->playedKey_ != nullptr) {
        if (auto list = activeSoundsByKey.find(*wrapper->playedKey_); list != activeSoundsByKey.end())
            std::erase(list->second, ref);
    }
    wrapper->EndPlay();
    // The wrapper itself and `ref` hold its life record; a third holder is
    // someone who would reach the next sound through it.
    const bool referred = ref.RawLife().use_count() > 2;
    if (referred || !wrapper->source || parked_.size() >= ParkedLimit()) {
        Engine::Destroy(wrapper->gameObject());
        return;
    }
    wrapper->gameObject()->SetActive(false);
    parked_.push_back(std::move(ref));
}

// Falls back to an empty config when the real one is gone, so callers can always use the
// reference; lookups then find no key. The fallback is made on first need, hence the const_cast in
// a const method.
SoundManagerConfig& SoundManager::Config() const {
    if (SoundManagerConfig* config = config_.Get()) return *config;
    if (!emptyConfig_) const_cast<SoundManager*>(this)->emptyConfig_ = std::make_unique<SoundManagerConfig>();
    return *emptyConfig_;
}

// ---------------------------------------------------------------- playing

AudioSourceWrapper* SoundManager::Play(const SoundKey& soundKey, Callback finishCallback) {
    return Play(soundKey, transform()->position(), std::move(finishCallback), 0);
}

AudioSourceWrapper* SoundManager::Play(const SoundKey& soundKey, float delay, Callback finishCallback) {
    return Play(soundKey, transform()->position(), std::move(finishCallback), delay);
}

AudioSourceWrapper* SoundManager::Play(const SoundKey& soundKey, const glm::vec3& position, Callback finishCallback,
                                       float delay) {
    return PlayInternal(soundKey, position, std::move(finishCallback), delay, std::nullopt, std::nullopt);
}

AudioSourceWrapper* SoundManager::PlaySoundWithFade(const SoundKey& soundKey, float duration,
                                                    std::optional<float> targetVolume, Callback finishCallback,
                                                    float delay) {
    return PlayInternal(soundKey, transform()->position(), std::move(finishCallback), delay, duration, targetVolume);
}

AudioSourceWrapper* SoundManager::PlaySoundWithScaledFade(const SoundKey& soundKey, float duration, float volumeFactor,
                                                          Callback finishCallback, float delay) {
    return PlayInternal(soundKey, transform()->position(), std::move(finishCallback), delay, duration, std::nullopt,
                        volumeFactor);
}

// With a cap of 10 and 10 active, 10 + 1 exceeds it and the search runs from index 9 down. One
// wrapper at most is stopped per play. When every active wrapper ignores the limit, none is
// stopped and the new sound goes over the cap.
void SoundManager::EvictForGlobalCap() {
    if (static_cast<int>(activeSounds.size()) + 1 <= maxSoundsCount) return;
    for (std::size_t i = activeSounds.size(); i-- > 0;) {
        AudioSourceWrapper* wrapper = activeSounds[i].Get();
        if (wrapper != nullptr && !wrapper->ShouldIgnoreLimit()) {
            Stop(wrapper);
            return;
        }
    }
}

// With a cap of 2 and a list [a, b], b leaves and is stopped, and the caller then appends the new
// sound c, giving [a, c]: the oldest sounds survive. The stopped wrapper leaves this list at once,
// though it stays in activeSounds until Update, so further plays in the same frame count
// correctly.
void SoundManager::ApplyKeyCap(const std::string& key) {
    auto list = activeSoundsByKey.find(key);
    if (list == activeSoundsByKey.end()) return;
    std::erase_if(list->second, [](const Engine::Ref<AudioSourceWrapper>& w) { return !w || !w->IsValid(); });
    auto cap = SoundsLimiter().find(key);
    if (cap == SoundsLimiter().end() || list->second.empty()) return;
    if (static_cast<int>(list->second.size()) < cap->second) return;
    Engine::Ref<AudioSourceWrapper> newest = list->second.back();
    list->second.pop_back();
    Stop(newest.Get());
}

AudioSourceWrapper* SoundManager::PlayInternal(const SoundKey& soundKey, const glm::vec3& position,
                                               Callback finishCallback, float delay, std::optional<float> fadeDuration,
                                               std::optional<float> fadeTarget, float fadeTargetFactor) {
    // Both caps are applied before the key is looked up, so a play that ends in null further down
    // may already have stopped another sound. A play refused before a wrapper is taken drops
    // finishCallback without calling it.
    if (soundKey.IsKeyEmpty()) return nullptr;
    const std::string& key = soundKey.key;
    EvictForGlobalCap();
    ApplyKeyCap(key);

    auto found = SoundConfigs().find(key);
    if (found == SoundConfigs().end() || !found->second) {
        if (!silenceNoSoundExceptions) CustomDebug::LogError("Sound with key " + key + " not found");
        return nullptr;
    }
    SoundConfig& config = *found->second;
    if (config.clips.empty()) {
        if (!silenceNoSoundExceptions) CustomDebug::LogError("SoundConfig with key \"" + key + "\" has no sound");
        return nullptr;
    }
    bool startPaused = false;
    if (isGamePaused && !config.canPlayOnGamePaused) {
        // A one-shot sound is refused here rather than held back until the game resumes; a config
        // that loops or changes its sounds while looping goes on and is paused at the end of this
        // method.
        if (!config.loop && !config.shouldChangeSoundsWhileLooping) return nullptr;
        startPaused = true;
    }
    bool watched = config.delayBetweenSounds.maxValue > 0;
    if (watched && !soundDelaysController.CanPlay(key)) return nullptr;
    if (!audioSourceWrapperTemplate) {
        CustomDebug::LogError("SoundManagerConfig has no audio source wrapper template; sound " + key + " not played");
        return nullptr;
    }

    AudioSourceWrapper* wrapper = TakeWrapper();
    wrapper->transform()->SetPosition(position);
    wrapper->Initialize(config, *this, std::move(finishCallback));
    // The clip is known only after Initialize has drawn it. The wrapper has not joined any of the
    // manager's lists yet, so destroying it leaves nothing to undo there.
    if (wrapper->Clip() == nullptr) {
        CustomDebug::LogError("SoundConfig with key \"" + key + "\" has null sound in sounds list");
        Engine::DestroyImmediate(wrapper->gameObject());
        return nullptr;
    }
    wrapper->source->mute = ShouldMute(wrapper->TypeOfSound);
    if (fadeDuration) {
        // The drawn volume is read now, because the callback sets the volume to 0 before the fade
        // begins. A drawn volume of 0.8 with a factor of 0.5 fades up to 0.4. The callback must be
        // set before PlayAfterDelay, which may lead to the start.
        float target = (fadeTarget ? *fadeTarget : wrapper->Volume()) * fadeTargetFactor;
        float duration = *fadeDuration;
        wrapper->startPlayingCallback = [target, duration](AudioSourceWrapper* w) {
            if (!w->source) return;
            w->SetVolume(0);
            Engine::TweenVolume(*w->source, target, duration)->SetUpdate(true).SetLink(w->gameObject());
        };
    }
    wrapper->PlayAfterDelay(delay + config.startPlayDelay + soundKey.soundDelay);

    activeSounds.emplace_back(wrapper);
    auto keyList = activeSoundsByKey.try_emplace(key).first;
    keyList->second.emplace_back(wrapper);
    // The pointer refers to the key stored in the map. Rehashing an unordered_map does not move
    // its elements, and entries are not erased even when their list is empty, so it stays valid
    // until Release uses it.
    wrapper->playedKey_ = &keyList->first;
    if (watched) soundDelaysController.Watch(key, *wrapper);
    if (startPaused) wrapper->Pause(GAME_PAUSED);
    return wrapper;
}

AudioSourceWrapper* SoundManager::AddSoundAndPlay(const SoundKey& soundKey, Engine::AudioClip* clip,
                                                  Callback finishCallback) {
    if (!ContainsSound(soundKey.key)) AddSound(soundKey.key, clip, false, 0);
    return Play(soundKey, std::move(finishCallback));
}

// The cap is stored even when the existing config is kept, so this can also set the cap of a
// registered key. A limit of 0 leaves an earlier cap in place.
void SoundManager::AddSound(const std::string& key, SoundConfig* config, bool replaceIfExist, int limit) {
    if (config == nullptr) return;
    if (replaceIfExist || !ContainsSound(key)) SoundConfigs()[key] = Engine::Ref<SoundConfig>(config);
    if (limit > 0) SoundsLimiter()[key] = limit;
}

void SoundManager::AddSound(const std::string& key, Engine::AudioClip* clip, bool replaceIfExist, int limit) {
    if (clip == nullptr) return;
    SoundConfig* config = nullptr;
    if (replaceIfExist || !ContainsSound(key)) {
        auto made = std::make_unique<SoundConfig>();
        made->SetName(key);
        made->clips.emplace_back(clip);
        // The config object takes ownership through Adopt; the table receives just a Ref to it.
        config = Config().Adopt(std::move(made));
    }
    if (config != nullptr) SoundConfigs()[key] = Engine::Ref<SoundConfig>(config);
    if (limit > 0) SoundsLimiter()[key] = limit;
}

bool SoundManager::ContainsSound(const std::string& key) const { return SoundConfigs().contains(key); }

// ---------------------------------------------------------------- stopping and fading

bool SoundManager::IsActive(const AudioSourceWrapper* wrapper) const {
    if (wrapper == nullptr) return false;
    return std::any_of(activeSounds.begin(), activeSounds.end(),
                       [wrapper](const Engine::Ref<AudioSourceWrapper>& w) { return w.Get() == wrapper; });
}

// The wrapper stays active and audible until the next Update. Stopping it twice queues it twice
// and returns true both times; Update skips the second entry.
bool SoundManager::Stop(AudioSourceWrapper* wrapper) {
    if (!IsActive(wrapper)) return false;
    soundsToRemove.emplace_back(wrapper);
    return true;
}

void SoundManager::StopAll() {
    for (std::size_t i = 0; i < activeSounds.size(); ++i) Stop(activeSounds[i].Get());
}

// The callback is not called when there is no wrapper or source to fade. The lambda holds Refs
// because manager or wrapper may be gone by the end of the fade; Stop then gets null and does
// nothing. While the tween holds its Ref, Release sees a third holder and destroys the wrapper, so
// this fade cannot stop a later sound on it.
void SoundManager::StopSoundWithFade(AudioSourceWrapper* wrapper, float duration, std::function<void()> callback) {
    if (wrapper == nullptr || !wrapper->source) return;
    Engine::Ref<SoundManager> self(this);
    Engine::Ref<AudioSourceWrapper> faded(wrapper);
    Engine::TweenVolume(*wrapper->source, 0.0f, duration)
        ->SetUpdate(true)
        .SetLink(wrapper->gameObject())
        .OnComplete([self, faded, callback = std::move(callback)] {
            if (self) self->Stop(faded.Get());
            if (callback) callback();
        });
}

void SoundManager::FadeSound(AudioSourceWrapper* wrapper, float duration, float targetVolume) {
    if (wrapper == nullptr || !wrapper->source) return;
    Engine::TweenVolume(*wrapper->source, targetVolume, duration)->SetUpdate(true).SetLink(wrapper->gameObject());
}

// ---------------------------------------------------------------- pausing and muting

template <class F>
void SoundManager::ForEachActive(F&& f) {
    // Indexing with the size read anew on each pass keeps the loop valid if f makes the vector
    // grow.
    for (std::size_t i = 0; i < activeSounds.size(); ++i)
        if (AudioSourceWrapper* w = activeSounds[i].Get()) f(*w);
}

void SoundManager::Pause(AudioSourceWrapper* wrapper, const std::string& reason) {
    if (wrapper != nullptr) wrapper->Pause(reason);
}
void SoundManager::Unpause(AudioSourceWrapper* wrapper, const std::string& reason) {
    if (wrapper != nullptr) wrapper->Unpause(reason);
}
// The reason is not remembered by the manager, so sounds played after this call are not paused by
// it. The same holds for MuteAll.
void SoundManager::PauseAll(const std::string& reason) {
    ForEachActive([&](AudioSourceWrapper& w) { w.Pause(reason); });
}
void SoundManager::UnpauseAll(const std::string& reason) {
    ForEachActive([&](AudioSourceWrapper& w) { w.Unpause(reason); });
}
void SoundManager::PauseAllInGameSounds(SoundType type, const std::string& reason) {
    ForEachActive([&](AudioSourceWrapper& w) {
        if (w.TypeOfSound == type && !w.CanPlayOnGamePaused()) w.Pause(reason);
    });
}
void SoundManager::UnpauseAllInGameSounds(SoundType type, const std::string& reason) {
    ForEachActive([&](AudioSourceWrapper& w) {
        if (w.TypeOfSound == type && !w.CanPlayOnGamePaused()) w.Unpause(reason);
    });
}
void SoundManager::Mute(AudioSourceWrapper* wrapper, const std::string& reason) {
    if (wrapper != nullptr) wrapper->Mute(reason);
}
void SoundManager::Unmute(AudioSourceWrapper* wrapper, const std::string& reason) {
    if (wrapper != nullptr) wrapper->Unmute(reason);
}
void SoundManager::MuteAll(const std::string& reason) {
    ForEachActive([&](AudioSourceWrapper& w) { w.Mute(reason); });
}
void SoundManager::UnmuteAll(const std::string& reason) {
    ForEachActive([&](AudioSourceWrapper& w) { w.Unmute(reason); });
}
void SoundManager::SetMuted(AudioSourceWrapper* wrapper, bool muted, const std::string& reason) {
    if (muted)
        Mute(wrapper, reason);
    else
        Unmute(wrapper, reason);
}
void SoundManager::SetMutedAll(bool muted, const std::string& reason) {
    if (muted)
        MuteAll(reason);
    else
        UnmuteAll(reason);
}

// One flag serves all reasons, so the latest call decides whether new sounds start muted.
void SoundManager::SetBlocked(bool blocked, const std::string& reason) {
    isBlocked = blocked;
    ForEachActive([&](AudioSourceWrapper& w) { SetMuted(&w, blocked, reason); });
}

// Pausing only sets the flag that PlayInternal reads; sounds already active play on unless paused
// through another call. Resuming lifts the GAME_PAUSED reason from every active wrapper.
void SoundManager::SetIsGamePaused(bool paused) {
    if (paused == isGamePaused) return;
    isGamePaused = paused;
    if (!paused) ForEachActive([](AudioSourceWrapper& w) { w.Unpause(GAME_PAUSED); });
}

bool SoundManager::ShouldMute(SoundType type) const {
    bool enabled = type == SoundType::Common ? isSoundEnabled : isMusicEnabled;
    return !enabled || isBlocked;
}

// The new value is stored before the wrappers are visited. Turning a switch on during a block
// still mutes them, and an unchanged value returns early without saving again.
void SoundManager::WriteSwitch(SoundType type, bool value) {
    bool& stored = type == SoundType::Common ? isSoundEnabled : isMusicEnabled;
    if (value == stored) return;
    stored = value;
    ForEachActive([&](AudioSourceWrapper& w) {
        if (w.TypeOfSound != type) return;
        if (!value || isBlocked)
            w.Mute("");
        else
            w.Unmute("");
    });
    if (type == SoundType::Common)
        Persistence::CommonPrefs::SetIsSoundEnabled(value);
    else
        Persistence::CommonPrefs::SetIsMusicEnabled(value);
}

void SoundManager::SetIsSoundEnabled(bool value) { WriteSwitch(SoundType::Common, value); }
void SoundManager::SetIsMusicEnabled(bool value) { WriteSwitch(SoundType::Music, value); }

// Nothing is stored, so later plays follow ShouldMute alone. Passing false unmutes only the types
// whose switch is on, and none during a block.
void SoundManager::SetIsMutedGlobally(bool muted) {
    ForEachActive([&](AudioSourceWrapper& w) {
        if (muted || ShouldMute(w.TypeOfSound))
            w.Mute("");
        else
            w.Unmute("");
    });
}

// ---------------------------------------------------------------- the frame

void SoundManager::Update() {
    bool missing = false;
    for (const Engine::Ref<AudioSourceWrapper>& ref : activeSounds) {
        AudioSourceWrapper* w = ref.Get();
        if (w == nullptr) {
            missing = true;
            continue;
        }
        const Engine::AudioSource* source = w->source.Get();
        if (source == nullptr) continue;
        if (source->time() > 0) w->didStart = true;
        if (w->IsDone(*source)) soundsToRemove.push_back(ref);
    }
    // Stops asked by the finish callbacks below wait for the next frame.
    removing_.swap(soundsToRemove);
    // A finish callback may destroy this manager, after which no member may be touched, not even
    // the queue being walked. The Ref detects that, and is made only in frames that remove
    // something.
    Engine::Ref<SoundManager> self;
    if (!removing_.empty()) self = Engine::Ref<SoundManager>(this);
    for (const Engine::Ref<AudioSourceWrapper>& ref : removing_) {
        AudioSourceWrapper* w = ref.Get();
        // Skips wrappers that are gone and repeated entries, such as a sound that was stopped and
        // also found done. Leaving activeSounds before Finish means that a callback stopping its
        // own sound gets false and queues nothing.
        if (w == nullptr || !IsActive(w)) continue;
        std::erase_if(activeSounds, [w](const Engine::Ref<AudioSourceWrapper>& a) { return a.Get() == w; });
        w->Finish();
        if (!self) return;  // a callback destroyed the manager
        if (ref) removed_.push_back(ref);
    }
    // Cleared before Release runs, since the Refs held here would count as further holders and
    // prevent parking.
    removing_.clear();
    // Parked after every callback ran, so that none of them sees a wrapper
    // already given to another sound.
    for (Engine::Ref<AudioSourceWrapper>& ref : removed_) Release(std::move(ref));
    removed_.clear();
    if (missing) std::erase_if(activeSounds, [](const Engine::Ref<AudioSourceWrapper>& a) { return !a; });
    soundDelaysController.Update(Engine::Time::deltaTime());
}

}  // namespace FyrnCommon::SoundManager
