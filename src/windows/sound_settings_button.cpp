/*
 * Connects a toolkit button to one of the sound manager's on/off flags. Awake obtains the manager,
 * sets the first look and subscribes to the click; a click runs the derived class's override,
 * which flips its flag and then calls the base to report the result.
 */
#include "windows/sound_settings_button.hpp"

#include "core/architecture/game_extensions.hpp"
#include "core/sound/sound_manager.hpp"
#include "persistence/analytic_manager/analytic_manager.hpp"
#include "platform/ui/button.hpp"
#include "ui/animations/change_image_button_component.hpp"

namespace Windows {

void SoundSettingsButton::Construct(SoundManager* manager) { soundManager = manager; }

void SoundSettingsButton::Inject(const Engine::DI::DiContainer& container) {
    Construct(container.TryResolve<SoundManager>());
}

void SoundSettingsButton::Awake() {
    // Injection comes first because IsSoundEnabled, used below for the first look, reads the
    // manager it supplies.
    Core::GameExtensions::InjectSelf(this);
    button = GetComponent<Engine::UI::Button>();
    changeImageButtonComponent = GetComponent<UI::ChangeImageButtonComponent>();
    if (UI::ChangeImageButtonComponent* images = changeImageButtonComponent.Get())
        images->ChangeImage(IsSoundEnabled());
    // The handler is virtual, so the click reaches the derived override although the base
    // subscribes.
    if (Engine::UI::Button* b = button.Get()) b->onClick.Add(this, &SoundSettingsButton::OnButtonClicked);
}

void SoundSettingsButton::OnDestroy() {
    if (Engine::UI::Button* b = button.Get()) b->onClick.Remove(this, &SoundSettingsButton::OnButtonClicked);
}

// The overrides call this after flipping the flag, so it reports the new state: a click while the
// music is on sends false.
void SoundSettingsButton::OnButtonClicked() {
    Persistence::AnalyticManager::TrackSoundEnabled(IsSoundEnabled(), SoundType());
}

bool BackgroundMusicSettingsButton::IsSoundEnabled() const {
    const SoundManager* manager = Manager();
    return manager != nullptr && manager->IsMusicEnabled();
}

void BackgroundMusicSettingsButton::OnButtonClicked() {
    // The flip must precede the base call, or the old state would be reported.
    if (SoundManager* manager = Manager()) manager->SetIsMusicEnabled(!manager->IsMusicEnabled());
    SoundSettingsButton::OnButtonClicked();
}

bool GameSoundsSettingsButton::IsSoundEnabled() const {
    const SoundManager* manager = Manager();
    return manager != nullptr && manager->IsSoundEnabled();
}

void GameSoundsSettingsButton::OnButtonClicked() {
    if (SoundManager* manager = Manager()) manager->SetIsSoundEnabled(!manager->IsSoundEnabled());
    SoundSettingsButton::OnButtonClicked();
}

}  // namespace Windows
