/*
 * Springs an enemy out of a looting object and times what follows. Awake has the dependencies
 * injected, CanBePerformed tells whether the ambush is still available, and Execute creates the
 * enemy, freezes it and schedules the later steps through Delayed. Those steps hold Engine::Ref
 * copies and check them when they run, so each tolerates its object being destroyed.
 */
#include "level_objects/looting/unpredictable_loot_component.hpp"

#include <utility>

#include "core/architecture/game_extensions.hpp"
#include "core/update/paused_delayed_calls_manager.hpp"
#include "level/presets/enemy_preset.hpp"
#include "level_objects/looting/looting_object.hpp"
#include "platform/object/game_object.hpp"
#include "platform/tween/shortcuts.hpp"
#include "platform/tween/tween.hpp"
#include "units/animation_unit_component.hpp"
#include "units/characters_manager.hpp"
#include "units/enemy.hpp"
#include "units/main_character.hpp"

namespace LevelObjects {

void UnpredictableLootComponent::Awake() { Core::GameExtensions::InjectSelf(this); }

void UnpredictableLootComponent::Inject(const Engine::DI::DiContainer& container) {
    // Either dependency may be missing: Delayed then falls back to plain tweens, and Execute skips
    // the player's attack pause.
    Construct(container.TryResolve<Units::CharactersManager>(),
              container.TryResolve<Core::PausedDelayedCallsManager>());
}

void UnpredictableLootComponent::Construct(Units::CharactersManager* charactersManager,
                                           Core::PausedDelayedCallsManager* delayedCalls) {
    charactersManager_ = charactersManager;
    pausedDelayedCallsManager_ = delayedCalls;
}

bool UnpredictableLootComponent::CanBePerformed() const {
    const Level::EnemyPreset* preset = enemyPreset.Get();
    // The null tests come first, as the preset is dereferenced by the two checks that follow.
    return lootingObject.IsSet() && lootingObject.Get() != nullptr && preset != nullptr && preset->CanSpawn() &&
           !preset->WasSpawned();
}

void UnpredictableLootComponent::Delayed(float delay, Engine::GameObject* link, std::function<void()> step) {
    Engine::TweenPtr call = pausedDelayedCallsManager_ != nullptr
                                ? pausedDelayedCallsManager_->DelayedCall(delay, std::move(step), false)
                                : Engine::Tweens::DelayedCall(delay, std::move(step), false);
    // Linking ties the call's life to the object; without a link the step still runs and relies on
    // its own reference check.
    if (call && link != nullptr) call->SetLink(link);
}

void UnpredictableLootComponent::Execute() {
    Level::EnemyPreset* preset = enemyPreset.Get();
    if (preset == nullptr) return;
    Units::Enemy* enemy = preset->CreateUnit();
    if (enemy == nullptr) return;
    // Taken before the animation starts, because the enemy may be destroyed by that call; the
    // check after it then ends the sequence.
    const Engine::Ref<Units::Enemy> spawned(enemy);

    if (shouldUseMovement && movementPoint) {
        Engine::TweenPtr move =
            Engine::TweenMove(*enemy->transform(), movementPoint->position(), movementInfo.Duration());
        movementInfo.Setup(std::move(move), enemy->gameObject());
    }
    enemy->CanMove = false;
    if (Units::AnimationUnitComponent* animation = enemy->GetAnimationUnitComponent())
        animation->PlayAnimation(activationState, nullptr, false);
    if (!spawned) return;

    const Engine::Ref<Engine::Animator> lid = lootAnimator;
    if (Engine::Animator* animator = lid.Get()) animator->SetTrigger(PLAY_KEY);
    LootingObject* container = lootingObject.Get();
    // Both delays count from this moment and not from each other: with closeDelay 1 and
    // attackDelay 2, the lid closes after one second and the enemy is released after two.
    Delayed(closeDelay, container != nullptr ? container->gameObject() : nullptr, [lid] {
        if (Engine::Animator* animator = lid.Get()) animator->SetTrigger(PLAY_BACKWARDS_KEY);
    });
    Delayed(attackDelay, enemy->gameObject(), [spawned] {
        if (Units::Enemy* held = spawned.Get()) held->CanMove = true;
    });

    if (!shouldUsePlayerAttackDelay) return;
    Units::MainCharacter* character = charactersManager_ != nullptr ? charactersManager_->GetMainCharacter() : nullptr;
    if (character == nullptr) return;
    // Cleared only once the character is known to exist, and the call below is what sets it back.
    character->CanAttack = false;
    const Engine::Ref<Units::MainCharacter> player(character);
    Delayed(playerAttackDelay, character->gameObject(), [player] {
        if (Units::MainCharacter* held = player.Get()) held->CanAttack = true;
    });
}

}  // namespace LevelObjects
