/*
 * Binds each concrete weapon component class to the text name it is known by in content. One call
 * to the function below makes the whole set known, and the calls neither return anything nor pass
 * data to one another. Content that names one of these components can be resolved to its class
 * only once this has run, so it belongs before such content is loaded. Each name is the namespace
 * and the class name joined by a dot.
 */
#include "combat/weapon_components/weapon_components_types.hpp"

#include "behaviour/unit_ui/pick_progress.hpp"
#include "combat/weapon.hpp"
#include "combat/weapon_components/boomerang_throw_component.hpp"
#include "combat/weapon_components/drop_parts_component.hpp"
#include "combat/weapon_components/overheat_weapon_component.hpp"
#include "combat/weapon_components/overridable_weapon_components.hpp"
#include "combat/weapon_components/pickable_weapon_component.hpp"
#include "combat/weapon_components/slice_weapon_component.hpp"
#include "combat/weapon_components/sound_weapon_component.hpp"
#include "combat/weapon_components/stick_breaking_parts_weapon_component.hpp"
#include "combat/weapon_components/weapon_collide_damage_component.hpp"
#include "combat/weapon_components/weapon_pack_throw_component.hpp"
#include "combat/weapon_components/weapon_throw_component.hpp"
#include "combat/weapon_components/weapon_trigger_damage_component.hpp"
#include "combat/weapon_components/weapon_visual_components.hpp"
#include "platform/animation/animator.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/resources/content_registration.hpp"
#include "ui/effects/effect_handler.hpp"

namespace Combat {

// The names are plain string literals, so renaming a class leaves its string as it was. Changing a
// string cuts off any content that still uses the old one, while a new component needs its own
// line here and its header among the includes.
void RegisterWeaponComponentsTypes() {
    Engine::RegisterComponent<DistanceDamageWeaponComponent>("Combat.DistanceDamageWeaponComponent");
    Engine::RegisterComponent<UnitSpeedWeaponComponent>("Combat.UnitSpeedWeaponComponent");
    Engine::RegisterComponent<BunchWeaponComponent>("Combat.BunchWeaponComponent");
    Engine::RegisterComponent<BulletVisualWeaponComponent>("Combat.BulletVisualWeaponComponent");
    Engine::RegisterComponent<AnimationWeaponComponent>("Combat.AnimationWeaponComponent");
    Engine::RegisterComponent<HideModelWeaponComponent>("Combat.HideModelWeaponComponent");
    Engine::RegisterComponent<LayerChangerWeaponComponent>("Combat.LayerChangerWeaponComponent");
    Engine::RegisterComponent<WeaponShapeComponent>("Combat.WeaponShapeComponent");
    Engine::RegisterComponent<WeaponCollideDamageComponent>("Combat.WeaponCollideDamageComponent");
    Engine::RegisterComponent<WeaponTriggerDamageComponent>("Combat.WeaponTriggerDamageComponent");
    // The base WeaponBaseThrowComponent, which this class and the pack throw derive from, gets no
    // entry of its own here; the same holds for WeaponCollisionDamageComponent, the base of the
    // trigger damage.
    Engine::RegisterComponent<WeaponThrowComponent>("Combat.WeaponThrowComponent");
    Engine::RegisterComponent<WeaponPackThrowComponent>("Combat.WeaponPackThrowComponent");
    Engine::RegisterComponent<BoomerangThrowComponent>("Combat.BoomerangThrowComponent");
    Engine::RegisterComponent<SliceWeaponComponent>("Combat.SliceWeaponComponent");
    Engine::RegisterComponent<StickBreakingPartsWeaponComponent>("Combat.StickBreakingPartsWeaponComponent");
    Engine::RegisterComponent<DropPartsComponent>("Combat.DropPartsComponent");
    Engine::RegisterComponent<OverheatWeaponComponent>("Combat.OverheatWeaponComponent");
    Engine::RegisterComponent<SoundWeaponComponent>("Combat.SoundWeaponComponent");
    Engine::RegisterComponent<PickableWeaponComponent>("Combat.PickableWeaponComponent");
}

}  // namespace Combat
