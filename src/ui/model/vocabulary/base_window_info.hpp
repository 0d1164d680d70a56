#pragma once
// BaseWindowInfo: the base of every window's info record, handed to a
// window with its show (BaseWindowWithInfo::ShowWithInfo). Its two optional
// callbacks run after the window's own events: onShowed when the show has
// ended, onHided (with shouldDestroy) when a hide has ended. Derived
// records add their fields after these. Records are shared (the caller and
// the window hold the same one).
#include <functional>

namespace UI {

class BaseWindow;

class BaseWindowInfo {
public:
    std::function<void(BaseWindow*, bool)> onHided;
    std::function<void(BaseWindow*)> onShowed;

    BaseWindowInfo() = default;
    BaseWindowInfo(std::function<void(BaseWindow*, bool)> onHided, std::function<void(BaseWindow*)> onShowed)
        : onHided(std::move(onHided)), onShowed(std::move(onShowed)) {}
    virtual ~BaseWindowInfo() = default;
};

}  // namespace UI
