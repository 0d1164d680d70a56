#pragma once
// IBaseOverridableComponent<T>: the typed form of IOverridableComponent that
// a unit and its components implement, T being the one class of overriding
// data they accept.
//
// It answers the list form for them: OverridingDataType is T, and the list
// form's TryApplyOverridingData passes an object of exactly class T on to the
// typed TryApplyOverridingData and ignores anything else (none included), so
// an implementer only ever sees its own record. GetCurrentOverridingData
// stays the list form's: it gives a new T holding the current values.
//
// An implementer overrides the typed operation and brings the list form's
// name into its scope (`using IBaseOverridableComponent<T>::TryApplyOverridingData;`)
// so that both stay callable on it.
#include <typeinfo>

#include "units/model/i_overridable_component.hpp"

namespace Units {

template <class T>
class IBaseOverridableComponent : public IOverridableComponent {
public:
    std::type_index OverridingDataType() const final { return typeid(T); }

    void TryApplyOverridingData(const IOverridingData* overridingData) final {
        if (overridingData == nullptr || typeid(*overridingData) != typeid(T)) return;
        TryApplyOverridingData(static_cast<const T&>(*overridingData));
    }

    virtual void TryApplyOverridingData(const T& overridingData) = 0;
};

}  // namespace Units
