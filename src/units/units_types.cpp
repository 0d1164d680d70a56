#include "units/units_types.hpp"

#include "combat/equipment/cloth.hpp"
#include "combat/model/damage_block_cloth_modification.hpp"
#include "combat/physics/trigger_events_tracker.hpp"
#include "platform/resources/content_registration.hpp"
#include "platform/serialization/record_registration.hpp"
#include "units/animation_unit_component.hpp"
#include "units/animations_randomizer_unit_component.hpp"
#include "units/armor_unit_component.hpp"
#include "units/body_part_bone.hpp"
#include "units/bone_child_hierarchy.hpp"
#include "units/break_body_parts_unit_component.hpp"
#include "units/breaking_skeleton_skinned_mesh.hpp"
#include "units/camera_target_unit_component.hpp"
#include "units/clothes_unit_component.hpp"
#include "units/damage_notification_unit_component.hpp"
#include "units/damageable_unit_component.hpp"
#include "units/death_explosion_unit_component.hpp"
#include "units/death_unit_component.hpp"
#include "units/drop_parts_unit_component.hpp"
#include "units/enemy.hpp"
#include "units/equipment_unit_component.hpp"
#include "units/forcable_character_behaviour.hpp"
#include "units/heal_zone_unit_component.hpp"
#include "units/healable_unit_component.hpp"
#include "units/health_unit_component.hpp"
#include "units/level_object.hpp"
#include "units/main_character.hpp"
#include "units/model/animation_overriding_data.hpp"
#include "units/model/animators_info.hpp"
#include "units/model/armor_overriding_data.hpp"
#include "units/model/attack_weapon_overriding_data.hpp"
#include "units/model/death_overriding_data.hpp"
#include "units/model/death_type_configs.hpp"
#include "units/model/enemy_skins.hpp"
#include "units/model/force_on_death_presets_config.hpp"
#include "units/model/health_overriding_data.hpp"
#include "units/model/stick_breaking_parts_to_weapon_config.hpp"
#include "units/model/unit_overriding_data.hpp"
#include "units/model/vocabulary/i_overriding_data.hpp"
#include "units/model/weapon_holster_overriding_data.hpp"
#include "units/notification_transform_unit_component.hpp"
#include "units/object_bone.hpp"
#include "units/object_ragdoll.hpp"
#include "units/player_entrance_checker.hpp"
#include "units/pushable_unit_component.hpp"
#include "units/register_unit_component.hpp"
#include "units/respawn_unit_component.hpp"
#include "units/save_state_enemy_component.hpp"
#include "units/saving_health_unit_component.hpp"
#include "units/self_damage_unit_component.hpp"
#include "units/slicable_manager.hpp"
#include "units/slice_presets_config.hpp"
#include "units/sliceable_ragdoll_pools.hpp"
#include "units/sliceable_unit_component.hpp"
#include "units/stun_unit_component.hpp"
#include "units/super_hit_component.hpp"
#include "units/unit_model.hpp"
#include "units/unit_weapon_component.hpp"
#include "units/units_list.hpp"
#include "units/weapon_holster_component.hpp"

namespace Units {

void RegisterUnitsTypes() {
    Engine::RegisterComponent<TriggerPlayerEntranceChecker>("Units.TriggerPlayerEntranceChecker");
    Engine::RegisterComponent<CollisionPlayerEntranceChecker>("Units.CollisionPlayerEntranceChecker");
    Engine::RegisterComponent<MainCharacter>("Units.MainCharacter");
    Engine::RegisterComponent<Enemy>("Units.Enemy");
    Engine::RegisterComponent<LevelObject>("Units.LevelObject");
    Engine::RegisterComponent<UnitModel>("Units.UnitModel");
    Engine::RegisterSettingsAsset<EnemySkins>("Units.EnemySkins");
    Engine::RegisterComponent<ObjectBone>("Units.ObjectBone");
    Engine::RegisterComponent<BoneChildHierarchy>("Units.BoneChildHierarchy");
    Engine::RegisterComponent<ObjectRagdoll>("Units.ObjectRagdoll");
    Engine::RegisterComponent<ForcableCharacterBehaviour>("Units.ForcableCharacterBehaviour");
    Engine::RegisterSettingsAsset<ForceOnDeathPresetsConfig>("Units.ForceOnDeathPresetsConfig");
    Engine::RegisterComponent<DropPartsUnitComponent>("Units.DropPartsUnitComponent");
    Engine::RegisterComponent<BreakBodyPartsUnitComponent>("Units.BreakBodyPartsUnitComponent");
    Engine::RegisterComponent<BodyPartBone>("Units.BodyPartBone");
    Engine::RegisterComponent<BreakingSkeletonSkinnedMesh>("Units.BreakingSkeletonSkinnedMesh");
    Engine::RegisterSettingsAsset<StickBreakingPartsToWeaponConfig>("Units.StickBreakingPartsToWeaponConfig");
    Engine::RegisterSettingsAsset<SlicePresetsConfig>("Units.SlicePresetsConfig");
    Engine::RegisterComponent<SliceableUnitComponent>("Units.SliceableUnitComponent");
    Engine::RegisterComponent<SliceableRagdollPools>("Units.SliceableRagdollPools");
    Engine::RegisterComponent<SlicableManager>("Units.SlicableManager");
    Engine::RegisterComponent<PushableUnitComponent>("Units.PushableUnitComponent");
    Engine::RegisterComponent<DamageableUnitComponent>("Units.DamageableUnitComponent");
    Engine::RegisterComponent<HealthUnitComponent>("Units.HealthUnitComponent");
    Engine::RegisterComponent<SavingHealthUnitComponent>("Units.SavingHealthUnitComponent");
    Engine::RegisterComponent<DeathUnitComponent>("Units.DeathUnitComponent");
    Engine::RegisterComponent<DeathExplosionUnitComponent>("Units.DeathExplosionUnitComponent");
    Engine::RegisterComponent<SelfDamageUnitComponent>("Units.SelfDamageUnitComponent");
    Engine::RegisterComponent<AnimationUnitComponent>("Units.AnimationUnitComponent");
    Engine::RegisterComponent<AnimationsRandomizerUnitComponent>("Units.AnimationsRandomizerUnitComponent");
    Engine::RegisterSettingsAsset<AnimatorsInfo>("Units.AnimatorsInfo");
    Engine::RegisterComponent<UnitWeaponComponent>("Units.UnitWeaponComponent");
    Engine::RegisterComponent<WeaponHolsterComponent>("Units.WeaponHolsterComponent");
    Engine::RegisterComponent<CameraTargetUnitComponent>("Units.CameraTargetUnitComponent");
    Engine::RegisterComponent<RespawnUnitComponent>("Units.RespawnUnitComponent");
    Engine::RegisterComponent<SaveStateEnemyComponent>("Units.SaveStateEnemyComponent");
    Engine::RegisterComponent<RegisterUnitComponent>("Units.RegisterUnitComponent");
    Engine::RegisterComponent<UnitsList>("Units.UnitsList");
    Engine::RegisterComponent<HealableUnitComponent>("Units.HealableUnitComponent");
    Engine::RegisterComponent<HealZoneUnitComponent>("Units.HealZoneUnitComponent");
    Engine::RegisterComponent<NotificationTransformUnitComponent>("Units.NotificationTransformUnitComponent");
    Engine::RegisterComponent<ArmorUnitComponent>("Units.ArmorUnitComponent");
    Engine::RegisterComponent<BackpackUnitComponent>("Units.BackpackUnitComponent");
    Engine::RegisterComponent<ClothesUnitComponent>("Units.ClothesUnitComponent");
    Engine::RegisterComponent<StunUnitComponent>("Units.StunUnitComponent");
    Engine::RegisterComponent<SuperHitComponent>("Units.SuperHitComponent");
    Engine::RegisterComponent<DamageNotificationUnitComponent>("Units.DamageNotificationUnitComponent");
    Engine::RegisterRecord<SaveStateOverridingData, IOverridingData>("Units.SaveStateOverridingData");
}

}  // namespace Units
