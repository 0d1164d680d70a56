#pragma once
// What units see of the world UI above them. The unit behaviour subsystem
// implements it (its UnitObjectUi and the elements it shows); the unit root
// takes its holder from the object pool, a copy of the common objects
// settings' unit UI template.
//
// IUnitUi: the UI holder above one unit. SetEnableUi shows or hides it;
// DestroyAllElements removes every element and calls onComplete once they
// have all finished hiding; CreateUnitUiElement takes an element like the
// template from the pool, places it in the unit's stack and remembers the
// controller, which RemoveUnitUiElement tells through ElementRemoved. It
// also offers its transform and the container of the currency announcers
// over the unit. Both are scene components, so units hold them by Ref.
#include <functional>
#include <type_traits>

#include "platform/events/action.hpp"
#include "platform/events/event.hpp"
#include "platform/object/behaviour.hpp"

namespace Engine {
class Transform;
namespace UI {
class RectTransform;
}
}  // namespace Engine
namespace UI {
class CurrencyAnnouncerContainer;
}

namespace Units {

class UnitUiElement;

// Whoever asked for an element: told when the stack removes it, so that it
// drops its reference there.
class IUnitElementController {
public:
    virtual ~IUnitElementController() = default;
    virtual void ElementRemoved(UnitUiElement* element) = 0;
};

// One element of a unit's UI stack (a bar, a nickname, the status icons).
// The stack places each element on the nearest shown one below it, with
// the lower one's TopYOffset and the element's BottomYOffset between them
// (heights of RectTransform), ordered by Priority (lower stands lower). It
// follows OnShow (the element became shown) and OnHidden (it finished
// hiding) through the four subscription operations; Hide plays the
// element's hide and then calls back; Dispose runs when the stack removes
// the element.
class UnitUiElement : public Engine::Behaviour {
public:
    using ElementHandler = Engine::Action<UnitUiElement*>;

    virtual void AddOnShow(const ElementHandler& handler) { onShow.Add(handler); }
    virtual void RemoveOnShow(const ElementHandler& handler) { onShow.Remove(handler); }
    virtual void AddOnHidden(const ElementHandler& handler) { onHidden.Add(handler); }
    virtual void RemoveOnHidden(const ElementHandler& handler) { onHidden.Remove(handler); }
    // The element's own rectangle (none when its transform is not one).
    virtual Engine::UI::RectTransform* RectTransform() const;
    virtual float TopYOffset() const = 0;
    virtual float BottomYOffset() const = 0;
    virtual int Priority() const = 0;
    virtual bool IsShown() const = 0;
    virtual void Hide(bool isImmediate, std::function<void()> callback) = 0;
    virtual void Dispose() = 0;

protected:
    // Room for the stack's two handlers: taking an element into a stack
    // allocates nothing.
    UnitUiElement() {
        onShow.Reserve(1);
        onHidden.Reserve(1);
    }
    void RaiseOnShow() { onShow.Raise(this); }
    void RaiseOnHidden() { onHidden.Raise(this); }

private:
    Engine::Event<UnitUiElement*> onShow;
    Engine::Event<UnitUiElement*> onHidden;
};

// A bar with a number: the health and armour bars over a unit.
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
    virtual Engine::Transform* Transform() { return transform(); }
    virtual UI::CurrencyAnnouncerContainer* CurrencyAnnouncerContainer() const = 0;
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
