#pragma once
// OnBaseSpecialInteraction: the base of a survivor's special interaction on
// the base (its own offer, trade or reward), chosen per survivor in its
// content. Virtual operations in slot order: IsEnabled, Dispose, ShowView,
// HideView, Initialize(unit) (keeps the unit, a scene component), Enable, Disable (the last
// two do nothing here). GetUiViewTransform: the unit's head notification
// point when the unit has one, else the unit's transform (defined in the
// base runtime, beside the unit components it reads).
#include <boost/describe/class.hpp>

#include "units/model/i_unit.hpp"
#include "units/model/interface_ref.hpp"

namespace Engine {
class Transform;
}

namespace Base {

class OnBaseSpecialInteraction {
public:
    virtual ~OnBaseSpecialInteraction() = default;

    virtual bool IsEnabled() const = 0;
    virtual void Dispose() = 0;
    virtual void ShowView() = 0;
    virtual void HideView() = 0;
    virtual void Initialize(Units::IUnit* unit) { this->unit = unit; }
    virtual void Enable() {}
    virtual void Disable() {}

    Engine::Transform* GetUiViewTransform() const;
    Units::IUnit* Unit() const { return unit.Get(); }

    BOOST_DESCRIBE_CLASS(OnBaseSpecialInteraction, (), (), (), ())

protected:
    Units::InterfaceRef<Units::IUnit> unit;
};

}  // namespace Base
