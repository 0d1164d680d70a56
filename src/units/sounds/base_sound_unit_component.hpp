#pragma once
// BaseSoundUnitComponent: the base of the unit components that play keyed
// sounds. Initialize injects the component's services from the scene's
// container (Construct(soundManager)), then runs the base hook; without a
// bound sound manager it plays through the application's one
// (SoundManager::Instance). PlaySound plays nothing for an empty key.
#include "core/sound/sound_key.hpp"
#include "core/sound/sound_manager.hpp"
#include "platform/di/container.hpp"
#include "platform/object/object.hpp"
#include "units/base_object.hpp"
#include "units/unit_component.hpp"

namespace Units {

class BaseSoundUnitComponent : public UnitComponent<BaseObject>, public Engine::DI::IInjectable {
public:
    using SoundKey = FYRNCommon::SoundManager::SoundKey;
    using SoundManager = FyrnCommon::SoundManager::SoundManager;

    using UnitComponent<BaseObject>::Initialize;
    void Initialize(BaseObject* model) override;
    void Inject(const Engine::DI::DiContainer& container) override;
    void Construct(SoundManager* manager) { soundManager = Engine::Ref<SoundManager>(manager); }

    SoundManager* GetSoundManager() const;

protected:
    void PlaySound(const SoundKey& key) const;

    Engine::Ref<SoundManager> soundManager;
};

}  // namespace Units
