#pragma once
// BaseAnimatedUiElement<T>: an animated element (show, hide) filled from an
// info record of type T; SetInfo stores the record and the derived
// elements fill their views from it.
#include <optional>

#include "ui/animations/base_animation.hpp"
#include "ui/widgets/ui_animated_element.hpp"

namespace UI {

template <class T>
class BaseAnimatedUiElement : public UiAnimatedElement {
public:
    virtual void SetInfo(const T& value) { info = value; }
    const std::optional<T>& Info() const { return info; }

protected:
    std::optional<T> info;
};

}  // namespace UI
