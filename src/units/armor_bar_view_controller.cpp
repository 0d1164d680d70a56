/*
 * Follows the unit's armour component and mirrors its pool in a bar. The constructor subscribes,
 * each change goes through OnArmorCountChanged to GetOrCreateBar, and IsFactorShown decides
 * between showing and hiding.
 */
#include "units/armor_bar_view_controller.hpp"

#include "units/armor_unit_component.hpp"
#include "units/base_object.hpp"

namespace Units {

ArmorBarViewController::ArmorBarViewController(UnitProgressBar* barTemplate, float factorForShow, BaseObject* unit)
    : barTemplate(barTemplate), factorForShow(factorForShow), unit(unit) {
    if (unit != nullptr) armour = unit->GetUnitComponent<ArmorUnitComponent>();
    if (!armour) return;
    armourChanged = armour->OnArmorCountChanged().Subscribe(
        [this](ArmorType armorType, float amount) { OnArmorCountChanged(armorType, amount); });
    if (!IsFactorShown()) {
        bar.Reserve(barTemplate);
        return;
    }
    if (UnitProgressBar* shown = GetOrCreateBar()) shown->TryShow(false);
}

ArmorBarViewController::~ArmorBarViewController() { Dispose(); }

// The subscription goes first, so no later armour change can make the bar again. The destructor
// calls this too, so it must bear a second call.
void ArmorBarViewController::Dispose() {
    armourChanged.Reset();
    isDisposed = true;
    bar.Remove();
}

void ArmorBarViewController::ElementRemoved(UnitUiElement* element) { bar.Forget(element); }

bool ArmorBarViewController::IsFactorShown() const {
    const float factor = armour ? armour->CurrentFactor() : 0.0f;
    // With factorForShow 0.5, a pool of 40 out of 100 shows the bar, while 60 or 0 hides it.
    return factor > 0 && factor <= factorForShow;
}

UnitProgressBar* ArmorBarViewController::GetOrCreateBar() {
    if (bar) return bar.Get();
    if (!barTemplate || !unit || !armour) return nullptr;
    UnitProgressBar* made = bar.Create(barTemplate.Get(), unit->UnitObjectUi(), this);
    if (made != nullptr) made->Initialize(armour->CurrentIntAmount(), armour->CurrentFactor());
    return made;
}

void ArmorBarViewController::OnArmorCountChanged(ArmorType armorType, float amount) {
    (void)amount;
    // The event's amount is unused: the bar reads the rounded amount and the factor from the
    // component, so both describe the same pool.
    if (isDisposed || armorType != ArmorType::Default) return;
    UnitProgressBar* shown = GetOrCreateBar();
    if (shown == nullptr || !armour) return;
    shown->ChangeAmount(armour->CurrentIntAmount(), armour->CurrentFactor());
    if (IsFactorShown())
        shown->TryShow(false);
    else
        shown->TryHide(false, false);
}

}  // namespace Units
