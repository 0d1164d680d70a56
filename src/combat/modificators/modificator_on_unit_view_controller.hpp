#pragma once
// ModificatorOnUnitViewController: the status icons over one unit, one per
// modificator handler, each with its timer fill. The group is made in the
// unit's UI stack with the first icon (from the common objects' group
// template; none when the unit has no UI holder: then no icons, the
// handlers work all the same) and removed with the last; an icon added after that
// makes a new group. While it has icons the controller is in the update loop and
// refreshes every fill each frame. The stack may remove the group on its
// own (after the unit's death): the controller forgets it, and icons
// removed afterwards only leave its list; no group is made for a removal.
#include <vector>

#include "combat/model/i_modificator_on_unit_info.hpp"
#include "core/update/update_interfaces.hpp"
#include "platform/object/object.hpp"
#include "units/unit_ui.hpp"

namespace Units {
class BaseObject;
}

namespace Combat {

struct ModificatorOnUnitViewInfo {
    IModificatorOnUnitInfo* modificatorOnUnitInfo = nullptr;
    IModificatorIconView* modificatorOnUnitView = nullptr;
    // The icon's object, so that an icon gone with its group is never used.
    Engine::Ref<Engine::Object> viewObject;
};

class ModificatorOnUnitViewController : public Core::IUpdate, public Units::IUnitElementController {
public:
    explicit ModificatorOnUnitViewController(Units::BaseObject* unit);
    ~ModificatorOnUnitViewController() override;
    ModificatorOnUnitViewController(const ModificatorOnUnitViewController&) = delete;
    ModificatorOnUnitViewController& operator=(const ModificatorOnUnitViewController&) = delete;

    void AddModificator(IModificatorOnUnitInfo* info);
    void RemoveModificator(IModificatorOnUnitInfo* info);
    void Dispose();
    void ElementRemoved(Units::UnitUiElement* element) override;
    void CustomUpdate(float deltaTime) override;
    bool IsIndependenceUpdate() const override { return false; }

    Units::UnitUiElement* Group() const { return modificatorOnUnitGroup.Get(); }
    const std::vector<ModificatorOnUnitViewInfo>& Modificators() const { return modificators; }

private:
    IModificatorsOnUnitGroup* GetGroup();
    void RemoveCurrentGroup();
    void SetRegistered(bool registered);

    Engine::Ref<Units::UnitUiElement> modificatorOnUnitGroup;
    Engine::Ref<Units::IUnitUi> holder_;
    std::vector<ModificatorOnUnitViewInfo> modificators;
    Engine::Ref<Units::BaseObject> unit;
    bool registered_ = false;
};

}  // namespace Combat
