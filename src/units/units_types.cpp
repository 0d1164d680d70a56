#include "units/units_types.hpp"

#include "platform/resources/content_registration.hpp"
#include "platform/serialization/record_registration.hpp"
#include "units/animation/animation_overriding_data.hpp"
#include "units/animation/animation_unit_component.hpp"
#include "units/animation/animations_randomizer_unit_component.hpp"
#include "units/animation/animators_info.hpp"
#include "units/bodies/body_part_bone.hpp"
#include "units/bodies/bone_child_hierarchy.hpp"
#include "units/bodies/break_body_parts_unit_component.hpp"
#include "units/bodies/breaking_skeleton_skinned_mesh.hpp"
#include "units/bodies/drop_parts_unit_component.hpp"
#include "units/bodies/forcable_character_behaviour.hpp"
#include "units/bodies/force_on_death_presets_config.hpp"
#include "units/bodies/object_bone.hpp"
#include "units/bodies/object_ragdoll.hpp"
#include "units/bodies/slicable_manager.hpp"
#include "units/bodies/slice_presets_config.hpp"
#include "units/bodies/sliceable_ragdoll_pools.hpp"
#include "units/bodies/sliceable_unit_component.hpp"
#include "units/bodies/stick_breaking_parts_to_weapon_config.hpp"
#include "units/core/camera_target_unit_component.hpp"
#include "units/core/enemy.hpp"
#include "units/core/enemy_skins.hpp"
#include "units/core/level_object.hpp"
#include "units/core/notification_transform_unit_component.hpp"
#include "units/core/pushable_unit_component.hpp"
#include "units/core/register_unit_component.hpp"
#include "units/core/respawn_unit_component.hpp"
#include "units/core/save_state_enemy_component.hpp"
#include "units/core/unit_model.hpp"
#include "units/core/unit_overriding_data.hpp"
#include "units/core/units_list.hpp"
#include "units/currency/currency_on_kill.hpp"
#include "units/damage/armor_overriding_data.hpp"
#include "units/damage/armor_unit_component.hpp"
#include "units/damage/damage_notification_unit_component.hpp"
#include "units/damage/damageable_unit_component.hpp"
#include "units/damage/death_explosion_unit_component.hpp"
#include "units/damage/death_overriding_data.hpp"
#include "units/damage/death_type_configs.hpp"
#include "units/damage/death_unit_component.hpp"
#include "units/damage/heal_zone_unit_component.hpp"
#include "units/damage/healable_unit_component.hpp"
#include "units/damage/health_unit_component.hpp"
#include "units/damage/saving_health_unit_component.hpp"
#include "units/damage/self_damage_unit_component.hpp"
#include "units/damage/stun_unit_component.hpp"
#include "units/damage/super_hit_component.hpp"
#include "units/equipment/attack_weapon_overriding_data.hpp"
#include "units/equipment/cloth.hpp"
#include "units/equipment/clothes_unit_component.hpp"
#include "units/equipment/damage_block_cloth_modification.hpp"
#include "units/equipment/equipment_unit_component.hpp"
#include "units/equipment/unit_weapon_component.hpp"
#include "units/equipment/weapon_holster_component.hpp"
#include "units/equipment/weapon_holster_overriding_data.hpp"
#include "units/health_overriding_data.hpp"
#include "units/main_character.hpp"
#include "units/player_entrance_checker.hpp"
#include "units/sounds/building_sound_unit_component.hpp"
#include "units/sounds/character_sound_unit_component.hpp"
#include "units/sounds/enemy_sound_unit_component.hpp"
#include "units/sounds/foot_steps_area.hpp"
#include "units/sounds/player_collision_sound_controller.hpp"
#include "units/sounds/player_entrance_loop_sound_controller.hpp"
#include "units/sounds/player_haptic_unit_component.hpp"
#include "units/sounds/player_sound_unit_component.hpp"
#include "units/sounds/speed_based_switch_sound_unit_component.hpp"
#include "units/trigger_events_tracker.hpp"

namespace Units {

void RegisterUnitsTypes() {
    Engine::RegisterComponent<TriggerPlayerEntranceChecker>("Units.TriggerPlayerEntranceChecker");
    Engine::RegisterComponent<CollisionPlayerEntranceChecker>("Units.CollisionPlayerEntranceChecker");
    Engine::RegisterComponent<Combat::TriggerEventsTracker>("Combat.TriggerEventsTracker");
    Engine::RegisterComponent<PlayerCollisionSoundController>("Units.PlayerCollisionSoundController");
    Engine::RegisterComponent<PlayerEntranceLoopSoundController>("Units.PlayerEntranceLoopSoundController");
    Engine::RegisterComponent<FootStepsArea>("Units.FootStepsArea");

    // Unit roots and the visual model.
    Engine::RegisterComponent<MainCharacter>("Units.MainCharacter");
    Engine::RegisterComponent<Enemy>("Units.Enemy");
    Engine::RegisterComponent<LevelObject>("Units.LevelObject");
    Engine::RegisterComponent<UnitModel>("Units.UnitModel");
    Engine::RegisterSettingsAsset<EnemySkins>("Units.EnemySkins");

    // Ragdolls and death forces.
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

    // Unit components.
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
    Engine::RegisterComponent<PlayerSoundUnitComponent>("Units.PlayerSoundUnitComponent");
    Engine::RegisterComponent<BuildingSoundUnitComponent>("Units.BuildingSoundUnitComponent");
    Engine::RegisterComponent<CharacterSoundUnitComponent>("Units.CharacterSoundUnitComponent");
    Engine::RegisterComponent<EnemySoundUnitComponent>("Units.EnemySoundUnitComponent");
    Engine::RegisterComponent<SpeedBasedSwitchSoundUnitComponent>("Units.SpeedBasedSwitchSoundUnitComponent");
    Engine::RegisterComponent<PlayerHapticUnitComponent>("Units.PlayerHapticUnitComponent");
    Engine::RegisterComponent<NotificationTransformUnitComponent>("Units.NotificationTransformUnitComponent");
    Engine::RegisterComponent<ArmorUnitComponent>("Units.ArmorUnitComponent");
    Engine::RegisterComponent<BackpackUnitComponent>("Units.BackpackUnitComponent");
    Engine::RegisterComponent<ClothesUnitComponent>("Units.ClothesUnitComponent");
    Engine::RegisterComponent<StunUnitComponent>("Units.StunUnitComponent");
    Engine::RegisterComponent<SuperHitComponent>("Units.SuperHitComponent");
    Engine::RegisterComponent<DamageNotificationUnitComponent>("Units.DamageNotificationUnitComponent");
    Engine::RegisterComponent<Combat::Cloth>("Combat.Cloth");
    Engine::RegisterComponent<Combat::SkinnedCloth>("Combat.SkinnedCloth");
    Engine::RegisterComponent<Combat::ConnectCloth>("Combat.ConnectCloth");

    // Overriding data of the units and their components.
    Engine::RegisterRecord<Inventory::CurrencyOnKillOverride, IOverridingData>("Inventory.CurrencyOnKillOverride");
    Engine::RegisterRecord<Character::Components::UnitOverridingData, IOverridingData>(
        "Character.Components.UnitOverridingData");
    Engine::RegisterRecord<Character::Components::Health::HealthOverridingData, IOverridingData>(
        "Character.Components.Health.HealthOverridingData");
    Engine::RegisterRecord<Character::Components::Death::DeathOverridingData, IOverridingData>(
        "Character.Components.Death.DeathOverridingData");
    Engine::RegisterRecord<Character::Components::AnimationOverridingData, IOverridingData>(
        "Character.Components.AnimationOverridingData");
    Engine::RegisterRecord<SaveStateOverridingData, IOverridingData>("Units.SaveStateOverridingData");
    Engine::RegisterRecord<WeaponHolsterOverridingData, IOverridingData>(
        "Character.Components.WeaponHolsterOverridingData");
    Engine::RegisterRecord<ArmorOverridingData, IOverridingData>("Character.Components.ArmorOverridingData");
    // The attack records travel in the unit overrides and in the remote
    // weapon configuration.
    Engine::RegisterRecord<AttackWeaponOverridingData, IOverridingData, Combat::IWeaponOverridingData>(
        "Character.Components.AttackWeaponOverridingData");
    Engine::RegisterRecord<DefaultAttackWeaponOverridingData, IOverridingData, Combat::IWeaponOverridingData>(
        "Character.Components.DefaultAttackWeaponOverridingData");
    Engine::RegisterRecord<ZoneAttackWeaponOverridingData, IOverridingData, Combat::IWeaponOverridingData>(
        "Character.Components.ZoneAttackWeaponOverridingData");
    Engine::RegisterRecord<SwitchWeaponOverridingData, IOverridingData, Combat::IWeaponOverridingData>(
        "Character.Components.SwitchWeaponOverridingData");
    Engine::RegisterRecord<DistanceSwitchAttackWeaponOverridingData, IOverridingData, Combat::IWeaponOverridingData>(
        "Character.Components.DistanceSwitchAttackWeaponOverridingData");
    Engine::RegisterRecord<OrderSwitchAttackWeaponOverridingData, IOverridingData, Combat::IWeaponOverridingData>(
        "Character.Components.OrderSwitchAttackWeaponOverridingData");
    Engine::RegisterRecord<Combat::DamageBlockClothModification, Combat::IClothModification>(
        "Combat.DamageBlockClothModification");

    // The remote death tuning of weapons.
    Engine::RegisterRecord<ForceMultiplierDeathTypeConfig, IDeathTypeConfig>("Units.ForceMultiplierDeathTypeConfig");
    Engine::RegisterRecord<SlicePresetsRemoteConfig, IDeathTypeConfig>("Units.SlicePresetsRemoteConfig");
    Engine::RegisterRecord<DeathPresetsRemoteConfig, IDeathTypeConfig>("Units.DeathPresetsRemoteConfig");
}

}  // namespace Units
