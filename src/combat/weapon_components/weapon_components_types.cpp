#include "combat/weapon_components/weapon_components_types.hpp"

#include "combat/weapon_components/overridable_weapon_components.hpp"
#include "combat/weapon_components/weapon_visual_components.hpp"
#include "platform/animation/animator.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/resources/content_registration.hpp"
#include "ui/effects/effect_handler.hpp"

namespace Combat {

void RegisterWeaponComponentsTypes() {
    Engine::RegisterComponent<DistanceDamageWeaponComponent>("Combat.DistanceDamageWeaponComponent");
    Engine::RegisterComponent<UnitSpeedWeaponComponent>("Combat.UnitSpeedWeaponComponent");
    Engine::RegisterComponent<BunchWeaponComponent>("Combat.BunchWeaponComponent");
    Engine::RegisterComponent<BulletVisualWeaponComponent>("Combat.BulletVisualWeaponComponent");
    Engine::RegisterComponent<AnimationWeaponComponent>("Combat.AnimationWeaponComponent");
    Engine::RegisterComponent<HideModelWeaponComponent>("Combat.HideModelWeaponComponent");
    Engine::RegisterComponent<LayerChangerWeaponComponent>("Combat.LayerChangerWeaponComponent");
    Engine::RegisterComponent<WeaponShapeComponent>("Combat.WeaponShapeComponent");
}

}  // namespace Combat
