#pragma once
// DropPartsComponent: a weapon that falls apart when its last attack is
// used up. At a fire of the weapon's attack component that leaves 0
// attacks, the intact mesh hides, a copy of weaponInPartsTemplate (an
// object carrying an ObjectInParts) is made under partsRoot and broken with
// the parent of this component's transform as the root of its main pieces
// (so they stay in the hand), and the drop effect plays at its configured
// place. A copy with main pieces makes the holder send its drop event and
// switches the weapon away when the copy drops them; one without switches
// it away at once. Switching away happens only while the weapon is
// equipped: the holder's weapon component removes it with Destroy and the
// weapon is destroyed without dropping.
#include <boost/describe/class.hpp>

#include "combat/weapon_base_component.hpp"
#include "platform/events/event.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object.hpp"
#include "platform/object/transform.hpp"
#include "ui/effects/effect_generation_info.hpp"

namespace Combat {

class ObjectInParts;

class DropPartsComponent : public WeaponBaseComponent {
public:
    Engine::Ref<Engine::GameObject> weaponInPartsTemplate;
    Engine::Ref<Engine::GameObject> notBrokenMesh;
    Engine::Ref<Engine::Transform> partsRoot;
    UI::EffectGenerationInfo dropPartsEffect;

    void Initialize(Weapon* weapon) override;
    void OnDestroy() override;

    // The broken copy made at the last attack, or none.
    ObjectInParts* BrokenCopy() const { return brokenCopy.Get(); }

    BOOST_DESCRIBE_CLASS(DropPartsComponent, (WeaponBaseComponent),
                         (weaponInPartsTemplate, notBrokenMesh, partsRoot, dropPartsEffect), (), ())

private:
    void OnFired(int attacksLeft);
    void SwitchWeapon();

    Engine::Ref<ObjectInParts> brokenCopy;
    Engine::Subscription fired_;
    Engine::Subscription mainPartsDrop_;
};

}  // namespace Combat
