/*
 * Ties the C++ classes of the behaviour layer to fixed text names in one straight run of
 * registration calls. Components, records under a base type and a settings asset go through
 * different registration templates, so the kind of a class decides which call it needs. Each name
 * is a literal written out by hand, independent of the C++ identifier: renaming a class leaves its
 * registered name alone, and a new class gets no name here until a call for it is added. The
 * templates take the classes themselves, which is why their headers are included.
 */
#include "behaviour/behaviour_types.hpp"

#include "behaviour/ai/ai_behaviour_states_unit_component.hpp"
#include "behaviour/ai/ai_states.hpp"
#include "behaviour/ai/attack_area_visual.hpp"
#include "behaviour/ai/bot_nearest_unit_activator.hpp"
#include "behaviour/ai/move_by_nav_mesh_component.hpp"
#include "behaviour/ai/nav_mesh_path_calculator.hpp"
#include "behaviour/ai/nearest_unit_activator.hpp"
#include "behaviour/ai/patrol_movement_unit_component.hpp"
#include "behaviour/ai/policeman_nearest_unit_activator.hpp"
#include "behaviour/ai/run_direction.hpp"
#include "behaviour/find_nearest_unit_component.hpp"
#include "behaviour/interaction/character_interaction_component.hpp"
#include "behaviour/interaction/loot_body_unit_component.hpp"
#include "behaviour/interaction/survivor_unit.hpp"
#include "behaviour/interaction/survivor_unit_gift_loot_component.hpp"
#include "behaviour/interaction/unit_survivor_interaction_component.hpp"
#include "behaviour/interaction/unlock_dialog_with_items_unit_component.hpp"
#include "behaviour/model/bots_config.hpp"
#include "behaviour/model/character_preview_renderer.hpp"
#include "behaviour/outline_unit_component.hpp"
#include "behaviour/ui_main_character_renderer.hpp"
#include "behaviour/unit_ui/ads_loot_ui_item.hpp"
#include "behaviour/unit_ui/ads_loot_ui_view.hpp"
#include "behaviour/unit_ui/change_animations.hpp"
#include "behaviour/unit_ui/material_animators.hpp"
#include "behaviour/unit_ui/model_hint_point_unit_component.hpp"
#include "behaviour/unit_ui/model_renderers.hpp"
#include "behaviour/unit_ui/modificator_on_unit_view.hpp"
#include "behaviour/unit_ui/modificators_on_unit_group_view.hpp"
#include "behaviour/unit_ui/nickname_unit_component.hpp"
#include "behaviour/unit_ui/pick_progress.hpp"
#include "behaviour/unit_ui/progress_bar_view.hpp"
#include "behaviour/unit_ui/render_camera_studio.hpp"
#include "behaviour/unit_ui/speaking_bubble_unit_component.hpp"
#include "behaviour/unit_ui/ui_bullets_view.hpp"
#include "behaviour/unit_ui/ui_nickname_view.hpp"
#include "behaviour/unit_ui/unit_object_ui.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/resources/content_registration.hpp"

namespace Behaviour {

// Takes no arguments, returns nothing and has no branches, so one call makes every registration
// below in the order written. No result is checked between the calls, so nothing here reacts to a
// name given twice.
void RegisterBehaviourTypes() {
    Engine::RegisterComponent<UnitObjectUi>("Behaviour.UnitObjectUi");
    Engine::RegisterComponent<SurvivorUnit>("Behaviour.SurvivorUnit");
    Engine::RegisterComponent<UiMainCharacterRenderer>("Behaviour.UiMainCharacterRenderer");
    Engine::RegisterComponent<ModificatorsOnUnitGroupView>("Behaviour.ModificatorsOnUnitGroupView");
    Engine::RegisterComponent<AdsLootUiView>("Behaviour.AdsLootUiView");
    // RunDirection has read-only accessors and no setters. Its three private fields are listed in
    // its BOOST_DESCRIBE_CLASS, which lets reflection reach them, so a field added to the class
    // without being described stays invisible to code that goes by the description.
    Engine::RegisterComponent<RunDirection>("Behaviour.RunDirection");
    Engine::RegisterComponent<ProgressBarView>("Behaviour.ProgressBarView");
    Engine::RegisterComponent<PickProgress>("Behaviour.PickProgress");
    Engine::RegisterComponent<UiNicknameView>("Behaviour.UiNicknameView");
    Engine::RegisterComponent<NicknameUnitComponent>("Behaviour.NicknameUnitComponent");
    Engine::RegisterComponent<SpeakingBubbleUnitComponent>("Behaviour.SpeakingBubbleUnitComponent");
    Engine::RegisterComponent<ModelHintPointUnitComponent>("Behaviour.ModelHintPointUnitComponent");
    Engine::RegisterComponent<UiBulletsView>("Behaviour.UiBulletsView");
    Engine::RegisterComponent<ModificatorOnUnitView>("Behaviour.ModificatorOnUnitView");
    Engine::RegisterComponent<AdsLootUiItem>("Behaviour.AdsLootUiItem");
    Engine::RegisterComponent<CharacterInteractionComponent>("Behaviour.CharacterInteractionComponent");
    Engine::RegisterComponent<FindNearestUnitComponent>("Behaviour.FindNearestUnitComponent");
    // The general activator and its bot kind are registered under separate names. The choice
    // between them matters at run time: BotTraversalUnitComponent casts the activators it finds to
    // BotNearestUnitActivator and passes over any other kind.
    Engine::RegisterComponent<NearestUnitActivator>("Behaviour.NearestUnitActivator");
    Engine::RegisterComponent<BotNearestUnitActivator>("Behaviour.BotNearestUnitActivator");
    Engine::RegisterComponent<PolicemanNearestUnitActivator>("Behaviour.PolicemanNearestUnitActivator");
    Engine::RegisterComponent<AttackAreaVisual>("Behaviour.AttackAreaVisual");
    Engine::RegisterComponent<MoveByNavMeshComponent>("Behaviour.MoveByNavMeshComponent");
    Engine::RegisterComponent<AiBehaviourStatesUnitComponent>("Behaviour.AiBehaviourStatesUnitComponent");
    Engine::RegisterComponent<PatrolMovementUnitComponent>("Behaviour.PatrolMovementUnitComponent");
    // The states are registered with BaseState as the second argument, and their names start with
    // AiBehaviours.States although the classes are looked up from namespace Behaviour. A prefix
    // built from the C++ namespace would therefore give a different name.
    Engine::RegisterContentAndJsonRecord<AttackState, BaseState>("AiBehaviours.States.AttackState");
    Engine::RegisterContentAndJsonRecord<RunTowardsNearUnitState, BaseState>(
        "AiBehaviours.States.RunTowardsNearUnitState");
    Engine::RegisterContentAndJsonRecord<GoToRandomPosition, BaseState>("AiBehaviours.States.GoToRandomPosition");
    Engine::RegisterContentAndJsonRecord<DelayState, BaseState>("AiBehaviours.States.DelayState");
    Engine::RegisterContentAndJsonRecord<WaitUntilAttackState, BaseState>("AiBehaviours.States.WaitUntilAttackState");
    Engine::RegisterContentAndJsonRecord<ChangeUnitSettingsState, BaseState>(
        "AiBehaviours.States.ChangeUnitSettingsState");
    Engine::RegisterContentAndJsonRecord<ChangeUnitState, BaseState>("AiBehaviours.States.ChangeUnitState");
    Engine::RegisterContentAndJsonRecord<ShowDirectionToHit, BaseState>("AiBehaviours.States.ShowDirectionToHit");
    Engine::RegisterContentAndJsonRecord<CallSceneEventState, BaseState>("AiBehaviours.States.CallSceneEventState");
    Engine::RegisterContentAndJsonRecord<ForceCompleteWeaponRecharge, BaseState>(
        "AiBehaviours.States.ForceCompleteWeaponRecharge");
    Engine::RegisterComponent<NavMeshPathCalculator>("Behaviour.NavMeshPathCalculator");
    Engine::RegisterComponent<LootBodyUnitComponent>("Behaviour.LootBodyUnitComponent");
    // Material animators use the record call without the JSON part that the states above have.
    // MaterialAnimator, like BaseState, is given only as the base and has no registration of its
    // own here.
    Engine::RegisterContentRecord<MainColorMaterialAnimator, MaterialAnimator>("Behaviour.MainColorMaterialAnimator");
    Engine::RegisterContentRecord<OutlineColorMaterialAnimator, MaterialAnimator>(
        "Behaviour.OutlineColorMaterialAnimator");
    Engine::RegisterContentRecord<OutlineWidthMaterialAnimator, MaterialAnimator>(
        "Behaviour.OutlineWidthMaterialAnimator");
    Engine::RegisterComponent<OutlineUnitComponent>("Behaviour.OutlineUnitComponent");
    Engine::RegisterComponent<MoveTransformChangeAnimation>("Behaviour.MoveTransformChangeAnimation");
    Engine::RegisterComponent<ScaleChangeAnimation>("Behaviour.ScaleChangeAnimation");
    Engine::RegisterComponent<ScaleLoopAnimation>("Behaviour.ScaleLoopAnimation");
    // BotsConfig is the one settings asset in the list; BotsManager takes a pointer to one and
    // hands it to its BotsModel.
    Engine::RegisterSettingsAsset<BotsConfig>("Behaviour.BotsConfig");
    Engine::RegisterComponent<UnlockDialogWithItemsUnitComponent>("Behaviour.UnlockDialogWithItemsUnitComponent");
    Engine::RegisterComponent<SurvivorUnitGiftLootComponent>("Behaviour.SurvivorUnitGiftLootComponent");
    // This class and UiSceneObjectSelfRenderer have no include named after them, so look for them
    // by class name rather than by file name.
    Engine::RegisterComponent<UnitSpecialInteractionComponent>("Behaviour.UnitSpecialInteractionComponent");
    Engine::RegisterComponent<RenderCameraStudio>("Behaviour.RenderCameraStudio");
    Engine::RegisterComponent<UiSceneObjectSelfRenderer>("Behaviour.UiSceneObjectSelfRenderer");
    Engine::RegisterContentRecord<MainCharacterCustomPreviewRenderer, CharacterPreviewRenderer>(
        "Behaviour.MainCharacterCustomPreviewRenderer");
}

}  // namespace Behaviour
