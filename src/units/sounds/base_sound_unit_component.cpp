/*
 * Gives derived components one way to play a keyed sound, using the injected manager when there is
 * one.
 */
#include "units/sounds/base_sound_unit_component.hpp"

#include "core/architecture/game_extensions.hpp"

namespace Units {

void BaseSoundUnitComponent::Initialize(BaseObject* model) {
    Core::GameExtensions::InjectSelf(this);
    UnitComponent<BaseObject>::Initialize(model);
}

void BaseSoundUnitComponent::Inject(const Engine::DI::DiContainer& container) {
    if (auto* manager = container.TryResolve<SoundManager>()) Construct(manager);
}

BaseSoundUnitComponent::SoundManager* BaseSoundUnitComponent::GetSoundManager() const {
    // Checked on every call, so if the injected manager goes away later, playback falls back to
    // the shared instance.
    if (SoundManager* manager = soundManager.Get()) return manager;
    return SoundManager::Instance();
}

void BaseSoundUnitComponent::PlaySound(const SoundKey& key) const {
    if (key.IsKeyEmpty()) return;
    if (SoundManager* manager = GetSoundManager()) manager->Play(key);
}

}  // namespace Units
