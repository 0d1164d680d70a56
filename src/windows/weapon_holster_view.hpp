#pragma once
// WeaponHolsterView: the HUD's strip of weapon slots, one per holster of
// the main character's WeaponHolsterComponent, in holster order.
//
// Each slot is made from the first entry of weaponHolsterSlotParentsByTemplate
// whose template serves exactly the holster's kind (a WeaponHolsterSlot a
// regular holster, a CraftedWeaponHolsterSlot a crafted one), under that
// entry's parent; a holster no template serves gets no slot. The strip is
// made anew when the view first finds the main character's holster
// component (the current level character; looked for every frame until
// found, and again once it is gone) and on every change of its regular
// slot count; a weapon changed in a holster sets that slot again; a change
// of the current holster selects its slot and deselects the others (the
// fists: none selected).
//
// WeaponHolsterSlot.Initialize(holster): without a holster or with an
// empty one the slot shows lockedRoot and hides unlockObjects; with a
// weapon it shows the weapon's icon (its backpack item's data) on `icon`,
// shows unlockObjects and hides lockedRoot. Select shows the slot's
// selectAnimations, Deselect hides them. isSelectorLocked keeps the player
// from switching weapon; SelectSlot switches from code. Missing or destroyed pieces are
// left out.
#include <boost/describe/class.hpp>
#include <vector>

#include "platform/events/event.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object.hpp"
#include "platform/object/transform.hpp"
#include "platform/ui/image.hpp"
#include "ui/animations/base_animation.hpp"

namespace Units {
class BaseWeaponHolster;
class WeaponHolsterComponent;
}  // namespace Units

namespace Windows {

class WeaponHolsterSlot : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Image> icon;
    Engine::Ref<Engine::GameObject> lockedRoot;
    std::vector<Engine::Ref<Engine::GameObject>> unlockObjects;
    std::vector<Engine::Ref<UI::BaseAnimation>> selectAnimations;

    // Whether this kind of slot serves the holster (a regular one).
    virtual bool Serves(const Units::BaseWeaponHolster& holster) const;
    void Initialize(Units::BaseWeaponHolster* holster);
    void Select();
    void Deselect();
    Units::BaseWeaponHolster* WeaponHolster() const { return holster_; }

    BOOST_DESCRIBE_CLASS(WeaponHolsterSlot, (), (icon, lockedRoot, unlockObjects, selectAnimations), (), ())

private:
    Units::BaseWeaponHolster* holster_ = nullptr;
};

// The slot of a crafted holster.
class CraftedWeaponHolsterSlot : public WeaponHolsterSlot {
public:
    bool Serves(const Units::BaseWeaponHolster& holster) const override;

    BOOST_DESCRIBE_CLASS(CraftedWeaponHolsterSlot, (WeaponHolsterSlot), (), (), ())
};

struct WeaponHolsterSlotParent {
    Engine::Ref<WeaponHolsterSlot> slotTemplate;
    Engine::Ref<Engine::Transform> parent;
};
BOOST_DESCRIBE_STRUCT(WeaponHolsterSlotParent, (), (slotTemplate, parent))

class WeaponHolsterView : public Engine::Behaviour {
public:
    std::vector<WeaponHolsterSlotParent> weaponHolsterSlotParentsByTemplate;
    // While set, the player cannot switch weapon (during a super hit).
    bool isSelectorLocked = false;

    // Makes the holster the character's current one (hiding the weapon in
    // hand); the fists for none or an empty one. Nothing without a
    // character's holster component.
    void SelectSlot(Units::BaseWeaponHolster* holster);

    // The slots in holster order.
    const std::vector<Engine::Ref<WeaponHolsterSlot>>& WeaponSlots() const { return weaponSlots; }
    WeaponHolsterSlot* ActiveSlot() const { return activeSlot.Get(); }

    void Update() override;
    void OnDestroy() override;

    BOOST_DESCRIBE_CLASS(WeaponHolsterView, (), (weaponHolsterSlotParentsByTemplate), (), ())

private:
    Engine::Ref<Units::WeaponHolsterComponent> weaponHolsterComponent;
    std::vector<Engine::Ref<WeaponHolsterSlot>> weaponSlots;
    Engine::Ref<WeaponHolsterSlot> activeSlot;
    std::vector<Engine::Subscription> subscriptions;

    void Connect(Units::WeaponHolsterComponent& component);
    void ReCreateSlots();
    void DestroySlots();
    void ChangeWeaponHolder(Units::BaseWeaponHolster* holster);
    WeaponHolsterSlot* SlotOf(const Units::BaseWeaponHolster* holster) const;
};

}  // namespace Windows
