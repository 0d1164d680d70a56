/*
 * Puts the attached character into a lying pose when the level starts after the cartoon, then
 * schedules its exit clip. Without the cartoon, a character or its animation component, only the
 * base step has an effect on the scene.
 */
#include "level/controllers/cartoon_level_controller.hpp"

#include "core/architecture/game_extensions.hpp"
#include "platform/di/container.hpp"
#include "platform/object/game_object.hpp"
#include "platform/tween/tween.hpp"
#include "progression/cartoon_helper.hpp"
#include "units/animation_unit_component.hpp"
#include "units/characters_manager.hpp"
#include "units/main_character.hpp"
#include "units/model/animation_type.hpp"

namespace Level {

void CartoonLevelController::Initialize(Level* level, LevelSaver* levelSaver) {
    BaseLevelController::Initialize(level, levelSaver);
    if (!Progression::CartoonHelper::isCartoonShown) return;
    Engine::DI::DiContainer* container = Core::GameExtensions::Container();
    charactersManager_ = container != nullptr ? container->TryResolve<Units::CharactersManager>() : nullptr;
    Units::MainCharacter* character = attachedCharacter.Get();
    Units::AnimationUnitComponent* animation = character != nullptr ? character->GetAnimationUnitComponent() : nullptr;
    if (animation == nullptr) return;
    animation->PlayAnimation(Units::AnimationType::SitLayingEnterExit, nullptr, true);
    // The callback outlives this call, and its link covers the controller's object, not the
    // character. It therefore holds a Ref and looks up both the character and its animation
    // component again when it fires, doing nothing if either is gone.
    Engine::Ref<Units::MainCharacter> sleeper(character);
    Engine::Tweens::DelayedCall(
        sittingDuration,
        [sleeper] {
            if (Units::MainCharacter* awake = sleeper.Get())
                if (Units::AnimationUnitComponent* clips = awake->GetAnimationUnitComponent())
                    clips->ExitAnimationStateWithExitClip(Units::AnimationType::SitLayingEnterExit, nullptr);
        },
        true)
        ->SetLink(gameObject());
}

}  // namespace Level
