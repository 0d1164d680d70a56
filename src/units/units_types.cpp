#include "units/units_types.hpp"

#include "platform/resources/content_reader.hpp"
#include "platform/serialization/record_registration.hpp"
#include "units/bodies/bone_child_hierarchy.hpp"
#include "units/bodies/forcable_character_behaviour.hpp"
#include "units/bodies/force_on_death_presets_config.hpp"
#include "units/bodies/object_bone.hpp"
#include "units/bodies/object_ragdoll.hpp"
#include "units/health_overriding_data.hpp"
#include "units/main_character.hpp"
#include "units/player_entrance_checker.hpp"

namespace Units {

void RegisterUnitsTypes() {
    Engine::RegisterComponent<MainCharacter>("Units.MainCharacter");
    Engine::RegisterComponent<TriggerPlayerEntranceChecker>("Units.TriggerPlayerEntranceChecker");
    Engine::RegisterComponent<CollisionPlayerEntranceChecker>("Units.CollisionPlayerEntranceChecker");

    // Ragdolls and death forces.
    Engine::RegisterComponent<ObjectBone>("Units.ObjectBone");
    Engine::RegisterComponent<BoneChildHierarchy>("Units.BoneChildHierarchy");
    Engine::RegisterComponent<ObjectRagdoll>("Units.ObjectRagdoll");
    Engine::RegisterComponent<ForcableCharacterBehaviour>("Units.ForcableCharacterBehaviour");
    Engine::RegisterSettingsAsset<ForceOnDeathPresetsConfig>("Units.ForceOnDeathPresetsConfig");

    // Overriding data of the units' components.
    Engine::RegisterRecord<Character::Components::Health::HealthOverridingData, Level::IOverridingData>(
        "Character.Components.Health.HealthOverridingData");
}

}  // namespace Units
