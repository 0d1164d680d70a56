/*
 * Plays sounds in groups, one per identifier, on pooled controllers. PlayAudio applies the repeat
 * delay, takes a controller and starts it at once or through a delayed call; StopAudio detaches
 * the whole group and fades it with one tween; ReturnToPool takes a finished controller out of its
 * group. Delayed steps compare the serial they recorded with the controller's present one and skip
 * it on a mismatch. The music and sound switches live in the device preferences and are announced
 * through static events.
 */
#include "core/runtime/audio/audio_player.hpp"

#include <functional>
#include <string>

#include "core/logging/custom_debug.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/prefs/device_prefs.hpp"
#include "platform/scene/scene.hpp"
#include "platform/time/time.hpp"
#include "platform/tween/shortcuts.hpp"
#include "platform/tween/value_tween.hpp"
#include "platform/util/static_reset.hpp"

namespace FyrnCommon::Audio {

using FyrnCommon::FyrnApplication::Debug::CustomDebug;

namespace {

struct PlayerStatics {
    Engine::Ref<AudioPlayer> instance;
    Engine::Event<bool> musicChanged;
    Engine::Event<bool> soundChanged;
};

PlayerStatics& Statics() {
    static PlayerStatics statics;
    // The events are cleared in place, so references handed out earlier still refer to them after
    // a reset.
    static const bool registered = Engine::StaticReset::Register([] {
        statics.instance.Reset();
        statics.musicChanged.Clear();
        statics.soundChanged.Clear();
    });
    (void)registered;
    return statics;
}

// A missing key reads as 1, so a switch is on until it is turned off.
bool ReadSwitch(const char* key) { return Engine::DevicePrefs::GetInt(key, 1) == 1; }

}  // namespace

// Text identifiers hash by content and others by the identity of their object, so two ids built
// apart from the same text hash alike.
std::size_t AudioIdHash::operator()(const Engine::TweenId& id) const {
    return id.IsText() ? std::hash<std::string>()(id.Text()) : std::hash<const void*>()(id.ObjectIdentity());
}

AudioPlayer* AudioPlayer::Instance() { return Statics().instance.Get(); }
Engine::Event<bool>& AudioPlayer::OnMusicEnableStateChange() { return Statics().musicChanged; }
Engine::Event<bool>& AudioPlayer::OnSoundEnableStateChange() { return Statics().soundChanged; }

bool AudioPlayer::IsMusicEnabled() { return ReadSwitch(IS_MUSIC_ENABLED_SAVE_KEY); }
bool AudioPlayer::IsSoundEnabled() { return ReadSwitch(IS_SOUND_ENABLED_SAVE_KEY); }

// Raises the event even when the value is unchanged; Awake uses this to announce the stored state.
void AudioPlayer::SetIsMusicEnabled(bool value) {
    Engine::DevicePrefs::SetInt(IS_MUSIC_ENABLED_SAVE_KEY, value ? 1 : 0);
    OnMusicEnableStateChange().Raise(value);
}

void AudioPlayer::SetIsSoundEnabled(bool value) {
    Engine::DevicePrefs::SetInt(IS_SOUND_ENABLED_SAVE_KEY, value ? 1 : 0);
    OnSoundEnableStateChange().Raise(value);
}

void AudioPlayer::Awake() {
    PlayerStatics& s = Statics();
    // The first player keeps the role; a later one destroys its own object before it builds a pool
    // or touches the preferences.
    if (s.instance && s.instance.Get() != this) {
        Engine::Destroy(gameObject());
        return;
    }
    s.instance = Engine::Ref<AudioPlayer>(this);

    Engine::GameObject* child = Engine::GameObject::Create("AudioSource");
    child->transform()->SetParent(transform(), false);
    auto* source = child->AddComponent<Engine::AudioSource>();
    auto* templateController = child->AddComponent<AudioSourceController>();
    templateController->audioSource = source;
    audioSourceControllerTemplate = templateController;
    // Copied while the template is still active. TakeController copies it after it has been
    // switched off, and so activates its copy itself.
    for (int i = 0; i < AUDIO_SOURCE_POOL_COUNT; ++i)
        audioPool.emplace_back(Engine::Instantiate(templateController, transform()));
    child->SetActive(false);

    for (const char* key : {IS_MUSIC_ENABLED_SAVE_KEY, IS_SOUND_ENABLED_SAVE_KEY})
        if (!Engine::DevicePrefs::HasKey(key)) Engine::DevicePrefs::SetInt(key, 1);
    // Writes the stored values back to raise both events, so listeners already subscribed learn
    // the starting state.
    SetIsMusicEnabled(IsMusicEnabled());
    SetIsSoundEnabled(IsSoundEnabled());

    transform()->SetParent(nullptr);
    Engine::SceneManager::DontDestroyOnLoad(gameObject());
}

void AudioPlayer::Update() {
    float delta = Engine::Time::deltaTime();
    // IsLocked adds an identifier to both containers together, so this finds an existing entry and
    // adds to the time since its last accepted play.
    for (const Engine::TweenId& id : idKyes) currentIdToDelay[id] += delta;
}

// The first play of an identifier is not locked. With a delay of 0.5 and 0.2 passed, the result is
// true and the time runs on; with force it is still true but the time restarts, so the caller has
// to weigh force itself.
bool AudioPlayer::IsLocked(const Engine::TweenId& id, const AudioUnit& unit, bool force) {
    auto it = currentIdToDelay.find(id);
    if (it == currentIdToDelay.end()) {
        currentIdToDelay.emplace(id, 0.0f);
        idKyes.push_back(id);
        return false;
    }
    bool locked = it->second < unit.audioInfo.delayBetweenSameSounds;
    if (!locked || force) it->second = 0;  // an accepted play restarts the time
    return locked;
}

// Pooled references whose object was destroyed are dropped on the way. An empty pool grows by a
// copy of the template; without a template the result is null.
AudioSourceController* AudioPlayer::TakeController() {
    while (!audioPool.empty()) {
        Engine::Ref<AudioSourceController> pooled = audioPool.front();
        audioPool.pop_front();
        if (pooled) return pooled.Get();
    }
    if (!audioSourceControllerTemplate) return nullptr;
    AudioSourceController* made = Engine::Instantiate(audioSourceControllerTemplate.Get(), transform());
    made->gameObject()->SetActive(true);
    return made;
}

void AudioPlayer::PlayAudio(const AudioUnit* unit, const Engine::TweenId& id, bool force, bool isOnlyOneSoundLikeThis) {
    if (unit == nullptr || !unit->clip) return;
    if (!id.IsSet()) {
        CustomDebug::LogError("AudioPlayer: a sound needs an identifier to play under");
        return;
    }
    // IsLocked is called first even for a forced play, because it also records the identifier and
    // restarts its time.
    if (IsLocked(id, *unit, force) && !force) return;
    if (isOnlyOneSoundLikeThis && playingObjects.contains(id)) return;
    ControllerList& list = playingObjects[id];

    const AudioInfo& info = unit->audioInfo;
    const AudioAnimationInfos& ramps =
        info.isRewriteSoundAnimationInfo ? info.audioAnimationInfo : defaultAudioAnimationInfo;
    AudioSourceController* controller = TakeController();
    if (controller == nullptr) return;
    controller->TakeFromPool();
    controller->additionalAudioSourceControllers.clear();
    controller->ApplyUnit(*unit);
    controller->PlaingId = id;
    // The position the controller gets when it is appended below; ReturnToPool finds it by this
    // number.
    controller->Index = static_cast<int>(list.size());
    controller->OnStopEvent = true;

    int serial = controller->PlaySerial();
    if (info.delayToPlaySound > 0) {
        // The player and the controller may be destroyed before the delay ends, so the callback
        // holds checked references, and a copy of the unit, which belongs to the caller.
        Engine::Ref<AudioPlayer> self(this);
        Engine::Ref<AudioSourceController> ref(controller);
        UI::TweenAnimationInfo ramp = ramps.enableAudioAnimationInfo;
        AudioUnit copy = *unit;
        // Carries the sound's identifier, so StopAudio's Kill also cancels a start that is still
        // waiting.
        Engine::Tweens::DelayedCall(
            info.delayToPlaySound,
            [self, ref, serial, copy, ramp, id] {
                if (self && ref) self->Start(*ref, serial, copy, ramp, id);
            },
            true)
            ->SetId(id)
            .SetLink(gameObject());
    } else {
        Start(*controller, serial, *unit, ramps.enableAudioAnimationInfo, id);
    }
    // Looked up again, since list would dangle if its entry was erased while the sound was
    // starting.
    playingObjects[id].emplace_back(controller);

    std::vector<AudioUnit> additional = unit->additionalClipsToPlay;  // a copy: playing may touch the unit's owner
    // Forced, because the main clip has just restarted the delay of this same identifier and would
    // lock them out. Their own additional clips follow by recursion.
    for (const AudioUnit& more : additional) PlayAudio(&more, id, true, false);
}

void AudioPlayer::Start(AudioSourceController& controller, int serial, const AudioUnit& unit,
                        const UI::TweenAnimationInfo& ramp, const Engine::TweenId& id) {
    // Another serial means the controller has left the play this start was meant for.
    if (controller.PlaySerial() != serial || !controller.audioSource) return;
    controller.Play();
    Engine::AudioSource& source = *controller.audioSource;
    if (ramp.Duration() > 0) {
        auto tween = Engine::TweenVolume(source, unit.audioInfo.maxVolume, ramp.Duration());
        // Fixes the start at the minimum volume; otherwise the rise would depend on what the
        // source's last use left behind.
        tween->ChangeStartValue(unit.audioInfo.minVolume);
        ramp.Setup(tween, id);
    } else {
        source.volume = unit.audioInfo.maxVolume;
    }
}

void AudioPlayer::StopAudio(const Engine::TweenId& id, const UI::TweenAnimationInfo* settings) {
    auto it = playingObjects.find(id);
    if (it == playingObjects.end()) return;
    // Has to come before the new fade is made, which runs under the same identifier and would be
    // killed too.
    Engine::Tweens::Kill(id);
    it = playingObjects.find(id);  // killing earlier fades of the id may have handed controllers back
    if (it == playingObjects.end()) return;
    // The group leaves the map before the fade begins, so a sound played under this identifier
    // meanwhile gets a list of its own.
    ControllerList controllers = std::move(it->second);
    playingObjects.erase(it);

    struct Faded {
        Engine::Ref<AudioSourceController> controller;
        int serial;
        float startVolume;
    };
    // Shared by the update and kill callbacks, which run after this call has returned.
    auto faded = std::make_shared<std::vector<Faded>>();
    for (const Engine::Ref<AudioSourceController>& ref : controllers) {
        AudioSourceController* c = ref.Get();
        if (c == nullptr) continue;
        c->StartPitch = c->audioSource ? c->audioSource->pitch : 0.0f;
        c->StartVolume = c->audioSource ? c->audioSource->volume : 0.0f;
        // Marks the controller as being in no list, so ReturnToPool skips the search.
        c->Index = -1;
        faded->push_back({ref, c->PlaySerial(), c->StartVolume});
    }
    // Without given settings, the first controller's unit decides for the whole group; if that
    // controller is gone, the player's default applies.
    if (settings == nullptr) {
        const AudioSourceController* first = controllers.empty() ? nullptr : controllers.front().Get();
        const AudioInfo* info = first != nullptr ? &first->audioUnit.audioInfo : nullptr;
        settings = info != nullptr && info->isRewriteSoundAnimationInfo
                       ? &info->audioAnimationInfo.disableAudioAnimationInfo
                       : &defaultAudioAnimationInfo.disableAudioAnimationInfo;
    }
    auto mine = [](const Faded& f) { return f.controller && f.controller->PlaySerial() == f.serial; };
    // One share runs from 1 to 0 and scales each source from its own volume, which keeps their
    // balance: a source that began at 0.8 is at 0.2 when the share is 0.25.
    auto tween = Engine::TweenTo<float>([] { return 1.0f; },
                                        [faded, mine](const float& share) {
                                            for (const Faded& f : *faded)
                                                if (mine(f) && f.controller->audioSource)
                                                    f.controller->audioSource->volume = f.startVolume * share;
                                        },
                                        0.0f, settings->Duration());
    tween->ChangeStartValue(1.0f);
    settings->Setup(tween, id);
    tween->SetLink(gameObject());
    // Stopping is tied to the kill, so a fade that is cut short by another StopAudio also ends its
    // sounds.
    tween->OnKill([faded, mine] {
        for (const Faded& f : *faded)
            if (mine(f)) f.controller->Stop();
    });
}

void AudioPlayer::ReturnToPool(AudioSourceController& controller) {
    // Joins at the back while TakeController takes from the front, so the controller that has
    // waited longest is used next.
    audioPool.emplace_back(&controller);
    if (controller.Index < 0) return;
    auto it = playingObjects.find(controller.PlaingId);
    if (it == playingObjects.end()) return;
    ControllerList& list = it->second;
    std::size_t at = static_cast<std::size_t>(controller.Index);
    // A number that no longer points at this controller must not remove another one's entry.
    if (at >= list.size() || list[at].Get() != &controller) return;
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(at));
    if (list.empty()) {
        playingObjects.erase(it);
        return;
    }
    // Closes the gap: after entry 1 of four is removed, the former 2 and 3 become 1 and 2.
    for (std::size_t i = at; i < list.size(); ++i)
        if (AudioSourceController* c = list[i].Get()) c->Index = static_cast<int>(i);
}

}  // namespace FyrnCommon::Audio
