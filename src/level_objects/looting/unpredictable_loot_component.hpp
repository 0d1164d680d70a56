#pragma once
// UnpredictableLootComponent: an enemy that bursts out of a looting object
// the first time the player finishes the interaction with it, in place of
// the container opening.
//
// It can act while it is bound to a looting object and its enemyPreset may
// spawn and has not spawned. Execute creates the preset's enemy (nothing
// more when none comes of it); with shouldUseMovement the enemy moves to
// movementPoint over movementInfo (the tween linked to the enemy); the enemy
// may not move and plays activationState; the lid fires "Play"; after
// closeDelay the lid fires "PlayBackwards"; after attackDelay the enemy may
// move again; with shouldUsePlayerAttackDelay the main character may not
// attack until playerAttackDelay has passed. The delays are paused delayed
// calls (they wait while the update loop is locked), each linked to the
// object it changes (the looting object's scene object, the enemy, the
// main character), so a destroyed one drops its step.
//
// The preset reports itself spawned afterwards, so the component acts once
// and the next completed interaction opens the container. Dispose does
// nothing. The characters manager and the paused delayed calls are
// injected from the scene's container when the component wakes; without
// the delayed calls the delayed steps run as plain delayed calls.
#include <boost/describe/class.hpp>
#include <functional>

#include "level_objects/looting/base_unpredictable_loot_component.hpp"
#include "platform/di/container.hpp"
#include "platform/object/transform.hpp"
#include "ui/model/tween_animation_info.hpp"
#include "units/model/animation_type.hpp"

namespace Core {
class PausedDelayedCallsManager;
}
namespace Level {
class EnemyPreset;
}
namespace Units {
class CharactersManager;
}

namespace LevelObjects {

class UnpredictableLootComponent : public BaseUnpredictableLootComponent, public Engine::DI::IInjectable {
public:
    static constexpr const char* PLAY_KEY = "Play";
    static constexpr const char* PLAY_BACKWARDS_KEY = "PlayBackwards";

    // Authored.
    Units::AnimationType activationState = Units::AnimationType::GetOutOfCloset;
    Engine::Ref<Level::EnemyPreset> enemyPreset;
    float closeDelay = 1.0f;
    float attackDelay = 1.0f;
    bool shouldUsePlayerAttackDelay = false;
    float playerAttackDelay = 1.0f;
    bool shouldUseMovement = false;
    UI::TweenAnimationInfo movementInfo;
    Engine::Ref<Engine::Transform> movementPoint;

    void Inject(const Engine::DI::DiContainer& container) override;
    void Construct(Units::CharactersManager* charactersManager, Core::PausedDelayedCallsManager* delayedCalls);

    bool CanBePerformed() const override;
    void Execute() override;
    void Dispose() override {}

    void Awake() override;

    BOOST_DESCRIBE_CLASS(UnpredictableLootComponent, (BaseUnpredictableLootComponent),
                         (activationState, enemyPreset, closeDelay, attackDelay, shouldUsePlayerAttackDelay,
                          playerAttackDelay, shouldUseMovement, movementInfo, movementPoint),
                         (), ())

private:
    void Delayed(float delay, Engine::GameObject* link, std::function<void()> step);

    Units::CharactersManager* charactersManager_ = nullptr;
    Core::PausedDelayedCallsManager* pausedDelayedCallsManager_ = nullptr;
};

}  // namespace LevelObjects
