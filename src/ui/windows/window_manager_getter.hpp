#pragma once
// WindowManagerGetter: how services that outlive a scene reach the window
// manager of the scene that is loaded: it holds one function returning the
// current manager and calls it on every use (null when there is none).
#include <functional>

#include "ui/model/i_window_manager.hpp"

namespace UI {

class WindowManagerGetter {
public:
    explicit WindowManagerGetter(std::function<IWindowManager*()> getter) : getter(std::move(getter)) {}

    IWindowManager* Instance() const { return getter ? getter() : nullptr; }

private:
    std::function<IWindowManager*()> getter;
};

}  // namespace UI
