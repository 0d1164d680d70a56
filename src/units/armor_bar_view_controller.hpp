#pragma once
// ArmorBarViewController: shows a unit's armour pool as a bar over the unit.
// The armour component makes it when the unit spawns with a bar template
// and disposes it when the unit dies or its object goes.
//
// The bar is made on first need, and only when the unit has a UI holder: an
// element like the template, owned by this controller, taken from a copy
// the controller keeps parked in the template's pool from its
// construction. It is refreshed on every armour change of the Default
// type, and shown while the armour factor (pool over maximum) is above 0
// and at most factorForShow, hidden otherwise. At construction a factor in that range makes and shows it.
// When the unit's UI drops the bar (ElementRemoved) the controller forgets
// it and makes a new one on the next need; Dispose stops following the
// armour and removes the bar from the unit's UI.
//
// A new bar starts with the pool's rounded-up amount, not 0, so a bar
// shown at spawn never reads 0 over a partly spent pool.
#include "platform/events/event.hpp"
#include "platform/object/object.hpp"
#include "units/model/vocabulary/armor_type.hpp"
#include "units/unit_bar_slot.hpp"
#include "units/unit_ui.hpp"

namespace Units {

class ArmorUnitComponent;
class BaseObject;

class ArmorBarViewController : public IUnitElementController {
public:
    ArmorBarViewController(UnitProgressBar* barTemplate, float factorForShow, BaseObject* unit);
    ~ArmorBarViewController() override;
    ArmorBarViewController(const ArmorBarViewController&) = delete;
    ArmorBarViewController& operator=(const ArmorBarViewController&) = delete;

    void Dispose();
    void ElementRemoved(UnitUiElement* element) override;

    UnitProgressBar* Bar() const { return bar.Get(); }
    bool IsDisposed() const { return isDisposed; }

private:
    void OnArmorCountChanged(ArmorType armorType, float amount);
    UnitProgressBar* GetOrCreateBar();
    bool IsFactorShown() const;

    Engine::Ref<UnitProgressBar> barTemplate;
    float factorForShow;
    Engine::Ref<BaseObject> unit;
    Engine::Ref<ArmorUnitComponent> armour;
    Engine::Subscription armourChanged;
    UnitBarSlot bar;
    bool isDisposed = false;
};

}  // namespace Units
