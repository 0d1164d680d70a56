/*
 * Keeps one process-wide pointer to the current playable character's initializer, plus the event
 * that announces each change of it. The constructor takes over the pointer, builds the controllers
 * and raises the event, and Dispose undoes this in its own order. Subscribers go through the same
 * static state, so they can register before any character exists.
 */
#include "units/playable_character_initializer.hpp"

#include "combat/mass_damage_controller.hpp"
#include "level/player_remote_config_applier.hpp"
#include "platform/util/static_reset.hpp"
#include "units/main_character.hpp"

namespace Units {
namespace {

struct Statics {
    Engine::Event<PlayableCharacterInitializer*> onUpdated;
    PlayableCharacterInitializer* playableCharacter = nullptr;
};

// The lambda can reach statics without a capture because it is a function-local static. The
// registration runs on the first call only, and a reset empties the same object, so references
// handed out by OnUpdated() stay valid.
Statics& Current() {
    static Statics statics;
    static const bool registered = Engine::StaticReset::Register([] {
        statics.onUpdated.Clear();
        statics.playableCharacter = nullptr;
    });
    (void)registered;
    return statics;
}

}  // namespace

Engine::Event<PlayableCharacterInitializer*>& PlayableCharacterInitializer::OnUpdated() { return Current().onUpdated; }
PlayableCharacterInitializer* PlayableCharacterInitializer::PlayableCharacter() { return Current().playableCharacter; }

Engine::Subscription PlayableCharacterInitializer::SubscribeOnUpdate(Handler handler) {
    if (!handler) return {};
    Engine::Subscription subscription = OnUpdated().Subscribe(handler);
    // The handler was passed to Subscribe as a copy, so it is still callable here. It must accept
    // null, which it gets when no character is current.
    handler(PlayableCharacter());
    return subscription;
}

PlayableCharacterInitializer::PlayableCharacterInitializer(MainCharacter* character)
    : MainCharacterInitializer(character, true, false, true) {
    Current().playableCharacter = this;
    mainCharacterSavingChanger = std::make_unique<MainCharacterSavingChanger>(character);
    massDamageController = std::make_unique<Combat::MassDamageController>(character);
    extraDamageController = std::make_unique<ExtraDamageController>(character);
    Level::PlayerRemoteConfigApplier applier(character);
    // Raised last so that subscribers find both controllers already built.
    OnUpdated().Raise(this);
}

PlayableCharacterInitializer::~PlayableCharacterInitializer() { PlayableCharacterInitializer::Dispose(); }

void PlayableCharacterInitializer::Dispose() {
    if (isPlayableDisposed) return;
    isPlayableDisposed = true;
    MainCharacterInitializer::Dispose();
    if (Current().playableCharacter == this) {
        Current().playableCharacter = nullptr;
        // The pointer is cleared before the event, so handlers that read PlayableCharacter() also
        // see null, while this object's controllers are not yet disposed.
        OnUpdated().Raise(nullptr);
    }
    if (mainCharacterSavingChanger) mainCharacterSavingChanger->Dispose();
    if (massDamageController) massDamageController->Dispose();
    if (extraDamageController) extraDamageController->Dispose();
}

}  // namespace Units
