#pragma once
// InterfaceLink<T>: an authored reference to a scene component that is used
// through the interface T.
//
// The value seen through T is cached on first use. The cache never outlives
// its component: once the component is destroyed, Value is none (a
// destroyed component's memory is gone, so the cached pointer must not be
// handed out).
#include <boost/describe/class.hpp>

#include "platform/object/component.hpp"
#include "platform/object/object.hpp"

namespace FyrnCommon::CustomTypes {

template <class T>
class InterfaceLink {
public:
    Engine::Ref<Engine::Component> linkedComponent;

    // The linked component as a T; none when it is not set, does not
    // implement T, or has been destroyed.
    T* Value() {
        if (cachedValue_ == nullptr && linkedComponent) {
            cachedValue_ = dynamic_cast<T*>(linkedComponent.Get());
            cachedFrom_ = linkedComponent;
        }
        if (cachedValue_ != nullptr && !cachedFrom_) cachedValue_ = nullptr;
        return cachedValue_;
    }

    // True when the link is not set or its component has been destroyed.
    bool IsNull() const { return !linkedComponent; }

    BOOST_DESCRIBE_CLASS(InterfaceLink, (), (linkedComponent), (), ())

private:
    T* cachedValue_ = nullptr;
    Engine::Ref<Engine::Component> cachedFrom_;
};

}  // namespace FyrnCommon::CustomTypes
