/*
 * Ties running handlers to icons owned by the unit's UI. AddModificator fetches or makes the group
 * and joins the update loop, CustomUpdate copies each handler's remaining factor into its icon,
 * and removing the last entry undoes both. Icons can vanish on their own and are checked through
 * an engine handle before use. Handlers are held by plain pointer, so an entry must be removed
 * before its handler is destroyed.
 */
#include "combat/modificators/modificator_on_unit_view_controller.hpp"

#include "core/model/common_objects_data.hpp"
#include "core/update/update_manager.hpp"
#include "units/base_object.hpp"

namespace Combat {

ModificatorOnUnitViewController::ModificatorOnUnitViewController(Units::BaseObject* unit) : unit(unit) {
    modificators.reserve(4);
}

ModificatorOnUnitViewController::~ModificatorOnUnitViewController() { Dispose(); }

void ModificatorOnUnitViewController::SetRegistered(bool registered) {
    // Makes repeated calls harmless: RemoveCurrentGroup runs again from Dispose and the
    // destructor.
    if (registered == registered_) return;
    registered_ = registered;
    if (registered)
        Core::UpdateManager::AddToUpdate(static_cast<Core::IUpdate*>(this));
    else
        Core::UpdateManager::RemoveFromUpdate(static_cast<Core::IUpdate*>(this));
}

// Returns null if any link is missing: the unit, its UI, the template or the created element.
IModificatorsOnUnitGroup* ModificatorOnUnitViewController::GetGroup() {
    if (Units::UnitUiElement* group = modificatorOnUnitGroup.Get())
        return dynamic_cast<IModificatorsOnUnitGroup*>(group);
    Units::BaseObject* owner = unit.Get();
    if (owner == nullptr) return nullptr;
    Units::IUnitUi* ui = owner->UnitObjectUi();
    if (ui == nullptr) return nullptr;
    // The template is reached through its engine object: combat sees the
    // group's view only as a unit UI element.
    const auto templateRef = Core::CommonObjectsData::ModificatorsOnUnitGroupView();
    const auto& life = templateRef.RawLife();
    const auto* groupTemplate = life != nullptr ? dynamic_cast<const Units::UnitUiElement*>(life->object) : nullptr;
    if (groupTemplate == nullptr) return nullptr;
    Units::UnitUiElement* created = ui->CreateUnitUiElement(groupTemplate, this);
    if (created == nullptr) return nullptr;
    modificatorOnUnitGroup = created;
    // Remembered so that the group is later removed from the UI that made it, without asking the
    // unit, which may be gone by then.
    holder_ = ui;
    return dynamic_cast<IModificatorsOnUnitGroup*>(created);
}

void ModificatorOnUnitViewController::AddModificator(IModificatorOnUnitInfo* info) {
    IModificatorsOnUnitGroup* group = GetGroup();
    // Checked before registering, so a unit without a group stays out of the update loop.
    if (group == nullptr || info == nullptr) return;
    if (modificators.empty()) SetRegistered(true);
    IModificatorIconView* view = group->CreateModificatorIcon(info->ModificatorOnUnitIcon());
    // The cast goes sideways from the view interface to its engine object. A null view gives a
    // null handle; the entry is kept and CustomUpdate passes over it.
    modificators.push_back({info, view, Engine::Ref<Engine::Object>(dynamic_cast<Engine::Object*>(view))});
}

void ModificatorOnUnitViewController::RemoveModificator(IModificatorOnUnitInfo* info) {
    for (auto it = modificators.begin(); it != modificators.end(); ++it) {
        if (it->modificatorOnUnitInfo != info) continue;
        Units::UnitUiElement* groupElement = modificatorOnUnitGroup.Get();
        // The icon is handed back just when group and icon both still exist; the entry is erased
        // regardless.
        if (auto* group = dynamic_cast<IModificatorsOnUnitGroup*>(groupElement); group != nullptr && it->viewObject)
            group->RemoveModificatorIcon(it->modificatorOnUnitView);
        modificators.erase(it);
        break;
    }
    if (modificators.empty()) RemoveCurrentGroup();
}

void ModificatorOnUnitViewController::RemoveCurrentGroup() {
    SetRegistered(false);
    Units::IUnitUi* ui = holder_.Get();
    Units::UnitUiElement* group = modificatorOnUnitGroup.Get();
    if (ui != nullptr && group != nullptr) ui->RemoveUnitUiElement(group);
    modificatorOnUnitGroup.Reset();
}

void ModificatorOnUnitViewController::Dispose() {
    // Leaves the update loop before the list is emptied.
    RemoveCurrentGroup();
    modificators.clear();
}

void ModificatorOnUnitViewController::ElementRemoved(Units::UnitUiElement* element) {
    // Entries stay in the list here, so RemoveModificator can still find them.
    if (element != nullptr && modificatorOnUnitGroup.Get() == element) modificatorOnUnitGroup.Reset();
}

void ModificatorOnUnitViewController::CustomUpdate(float) {
    for (const ModificatorOnUnitViewInfo& entry : modificators)
        if (entry.viewObject)
            entry.modificatorOnUnitView->SetTimerFillAmount(entry.modificatorOnUnitInfo->GetMaxLostDurationFactor());
}

}  // namespace Combat
