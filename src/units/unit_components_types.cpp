/*
 * Registers general unit components, such as animation, weapons, respawn and clothes, together
 * with one settings asset and one data record. The calls stand alone and pass nothing to one
 * another. A type added here needs its header above and the call that matches its kind.
 */
#include "units/unit_components_types.hpp"

#include "platform/resources/content_registration.hpp"
#include "platform/serialization/record_registration.hpp"
#include "units/animation_unit_component.hpp"
#include "units/animations_randomizer_unit_component.hpp"
#include "units/camera_target_unit_component.hpp"
#include "units/clothes_unit_component.hpp"
#include "units/equipment_unit_component.hpp"
#include "units/model/animators_info.hpp"
#include "units/model/vocabulary/i_overriding_data.hpp"
#include "units/notification_transform_unit_component.hpp"
#include "units/pushable_unit_component.hpp"
#include "units/register_unit_component.hpp"
#include "units/respawn_unit_component.hpp"
#include "units/save_state_enemy_component.hpp"
#include "units/unit_weapon_component.hpp"
#include "units/units_list.hpp"
#include "units/weapon_holster_component.hpp"

namespace Units {

void RegisterUnitComponentsTypes() {
    Engine::RegisterComponent<PushableUnitComponent>("Units.PushableUnitComponent");

    Engine::RegisterComponent<AnimationUnitComponent>("Units.AnimationUnitComponent");
    Engine::RegisterComponent<AnimationsRandomizerUnitComponent>("Units.AnimationsRandomizerUnitComponent");
    // The one settings asset among the components here, so it takes a different call from its
    // neighbours.
    Engine::RegisterSettingsAsset<AnimatorsInfo>("Units.AnimatorsInfo");
    Engine::RegisterComponent<UnitWeaponComponent>("Units.UnitWeaponComponent");
    Engine::RegisterComponent<WeaponHolsterComponent>("Units.WeaponHolsterComponent");
    Engine::RegisterComponent<CameraTargetUnitComponent>("Units.CameraTargetUnitComponent");
    Engine::RegisterComponent<RespawnUnitComponent>("Units.RespawnUnitComponent");
    Engine::RegisterComponent<SaveStateEnemyComponent>("Units.SaveStateEnemyComponent");
    // RegisterUnitComponent is itself a component class given as the template argument, not
    // another registration function.
    Engine::RegisterComponent<RegisterUnitComponent>("Units.RegisterUnitComponent");
    Engine::RegisterComponent<UnitsList>("Units.UnitsList");

    Engine::RegisterComponent<NotificationTransformUnitComponent>("Units.NotificationTransformUnitComponent");

    Engine::RegisterComponent<BackpackUnitComponent>("Units.BackpackUnitComponent");
    Engine::RegisterComponent<ClothesUnitComponent>("Units.ClothesUnitComponent");

    // This record is registered for both content and JSON, with IOverridingData as the second
    // type. It is plain data behind that interface, so it does not go through RegisterComponent
    // like the types above.
    Engine::RegisterContentAndJsonRecord<SaveStateOverridingData, IOverridingData>("Units.SaveStateOverridingData");
}

}  // namespace Units
