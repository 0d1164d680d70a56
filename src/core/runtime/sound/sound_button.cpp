/*
 * Plays the configured sound on each click of the button found on its own object.
 */
#include "core/runtime/sound/sound_button.hpp"

#include "core/architecture/game_extensions.hpp"
#include "platform/ui/button.hpp"

namespace Core::Sounds {

using FyrnCommon::SoundManager::SoundManager;

void SoundButton::Inject(const Engine::DI::DiContainer& container) {
    soundManager = Engine::Ref<SoundManager>(container.TryResolve<SoundManager>());
}

void SoundButton::Awake() {
    GameExtensions::InjectSelf(this);
    button = GetComponent<Engine::UI::Button>();
    // Without a button component nothing is subscribed; the stored reference lets OnDestroy remove
    // the same listener.
    if (Engine::UI::Button* b = button.Get()) b->onClick.Add(this, &SoundButton::Button_OnClick);
}

void SoundButton::OnDestroy() {
    if (Engine::UI::Button* b = button.Get()) b->onClick.Remove(this, &SoundButton::Button_OnClick);
}

void SoundButton::Button_OnClick() {
    // A button with no sound key set stays silent, without asking the manager.
    if (clickSound.IsKeyEmpty()) return;
    if (SoundManager* manager = soundManager.Get()) manager->Play(clickSound);
}

}  // namespace Core::Sounds
