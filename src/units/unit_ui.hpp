#pragma once
// What units see of the world UI above them. The unit behaviour subsystem
// implements it (its UnitObjectUi and the elements it shows); the unit root
// takes its holder from the object pool, a copy of the common objects
// settings' unit UI template.
//
// IUnitUi: the UI holder above one unit. SetEnableUi shows or hides it;
// DestroyAllElements removes every element and calls onComplete once they
// are all hidden; CreateUnitUiElement takes an element like the template
// from the pool, places it among the unit's elements and remembers the
// controller, which RemoveUnitUiElement tells through ElementRemoved.
// Both are scene components, so units hold them by Ref.
#include <functional>
#include <type_traits>

#include "platform/object/behaviour.hpp"

namespace Engine {
class Transform;
}

namespace Units {

class UnitUiElement;

class IUnitElementController {
public:
    virtual ~IUnitElementController() = default;
    virtual void ElementRemoved(UnitUiElement* element) = 0;
};

// One element of a unit's UI (a health bar, a nickname, ...). The holder
// stacks its elements upwards by Priority (lower stands lower), leaving
// TopYOffset above each, and shows its canvas while one IsShown.
class UnitUiElement : public Engine::Behaviour {
public:
    virtual int Priority() const { return 0; }
    virtual float TopYOffset() const { return 0; }
    virtual bool IsShown() const { return true; }

protected:
    UnitUiElement() = default;
};

// A bar with a number: the health bar over a unit.
class UnitProgressBar : public UnitUiElement {
public:
    // Activates the bar with its number and fill, shown or hidden by its
    // own settings.
    virtual void Initialize(int amount, float factor) = 0;
    virtual void ChangeAmount(int amount, float factor) = 0;
    virtual void TryShow(bool isImmediate) = 0;
    virtual void TryHide(bool isImmediate, bool isForce) = 0;

protected:
    UnitProgressBar() = default;
};

class IUnitUi : public Engine::Behaviour {
public:
    virtual void SetEnableUi(bool isEnabled) = 0;
    virtual void DestroyAllElements(std::function<void()> onComplete) = 0;
    virtual UnitUiElement* CreateUnitUiElement(const UnitUiElement* elementTemplate,
                                               IUnitElementController* controller) = 0;
    virtual void RemoveUnitUiElement(UnitUiElement* element) = 0;

    template <class T>
    T* CreateUnitUiElement(const T* elementTemplate, IUnitElementController* controller) {
        static_assert(std::is_base_of_v<UnitUiElement, T>);
        return dynamic_cast<T*>(CreateUnitUiElement(static_cast<const UnitUiElement*>(elementTemplate), controller));
    }

protected:
    IUnitUi() = default;
};

}  // namespace Units
