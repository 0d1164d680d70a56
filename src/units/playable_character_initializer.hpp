#pragma once
// PlayableCharacterInitializer: the set-up of the one character the player
// controls in a level (the level makes it right after it instantiates the
// character, and disposes it when the level is destroyed). On top of the
// main character set-up (craft weapon on, no preview, mirroring the
// player), it becomes PlayableCharacter, then makes the character's saving
// changer, mass damage controller, extra damage controller and applies the
// remote difficulty settings, in that order, and last raises OnUpdated with
// itself.
//
// Dispose runs the base disposal; when this initializer is still the
// current PlayableCharacter, that becomes none and OnUpdated(none) is
// raised; then the saving changer, the mass damage controller and the extra
// damage controller are disposed. A second call does nothing; the
// destructor runs it.
//
// Only the current initializer clears PlayableCharacter (and tells the
// subscribers none) on disposal: a level is built before the old one is
// disposed, and the old initializer must not take the live character away
// from the skills.
//
// SubscribeOnUpdate adds a handler and calls it at once with the current
// PlayableCharacter (none before any); the returned token removes it when
// reset or destroyed (UnsubscribeOnUpdate).
#include <functional>
#include <memory>

#include "platform/events/event.hpp"
#include "units/extra_damage_controller.hpp"
#include "units/main_character_initializer.hpp"
#include "units/main_character_saving_changer.hpp"

namespace Combat {
class MassDamageController;
}

namespace Units {

class PlayableCharacterInitializer : public MainCharacterInitializer {
public:
    using Handler = std::function<void(PlayableCharacterInitializer*)>;

    explicit PlayableCharacterInitializer(MainCharacter* mainCharacter);
    ~PlayableCharacterInitializer() override;

    static Engine::Event<PlayableCharacterInitializer*>& OnUpdated();
    static PlayableCharacterInitializer* PlayableCharacter();
    static Engine::Subscription SubscribeOnUpdate(Handler handler);
    static void UnsubscribeOnUpdate(Engine::Subscription& subscription) { subscription.Reset(); }

    void Dispose() override;

    ExtraDamageController* GetExtraDamageController() const { return extraDamageController.get(); }
    Combat::MassDamageController* MassDamageController() const { return massDamageController.get(); }

private:
    std::unique_ptr<MainCharacterSavingChanger> mainCharacterSavingChanger;
    std::unique_ptr<Combat::MassDamageController> massDamageController;
    std::unique_ptr<ExtraDamageController> extraDamageController;
    bool isPlayableDisposed = false;
};

}  // namespace Units
