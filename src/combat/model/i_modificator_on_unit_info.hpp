#pragma once
// What the status icons over a unit need, as combat sees it.
//
// IModificatorOnUnitInfo: whatever an icon shows (every modificator
// handler): its picture and its timer fill (1 just applied, 0 run out).
//
// IModificatorsOnUnitGroup and IModificatorIconView: the group of icons in
// a unit's UI stack and one icon of it, implemented by the unit UI views.
// CreateModificatorView takes an icon from the group's pool and shows it;
// RemoveModificatorView hides it (an icon the group does not hold changes
// nothing).
namespace Engine {
class Sprite;
}

namespace Combat {

class IModificatorOnUnitInfo {
public:
    virtual ~IModificatorOnUnitInfo() = default;
    virtual Engine::Sprite* ModificatorOnUnitIcon() const = 0;
    virtual float GetMaxLostDurationFactor() const = 0;
};

class IModificatorIconView {
public:
    virtual ~IModificatorIconView() = default;
    virtual void SetTimerFillAmount(float fillAmount) = 0;
};

class IModificatorsOnUnitGroup {
public:
    virtual ~IModificatorsOnUnitGroup() = default;
    virtual IModificatorIconView* CreateModificatorIcon(Engine::Sprite* icon) = 0;
    virtual void RemoveModificatorIcon(IModificatorIconView* icon) = 0;
};

}  // namespace Combat
