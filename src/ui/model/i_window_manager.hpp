#pragma once
// IWindowManager: what services that outlive a scene use of the scene's
// window manager (through WindowManagerGetter): its show and hide events,
// showing a window by type, and the open ordinary windows.
//
// ShowWindow<T> and ShowWindowWithInfo<T, TInfo> take the window type T (a
// window of type T is one whose class is T or derives from T); they return
// the new window, or null when a window of type T is open (the info record
// is then dropped: its callbacks never run) or no template exists. A
// missing info record is replaced by a new, empty one.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/events/event.hpp"
#include "platform/serialization/type_registry.hpp"

namespace UI {

class BaseWindow;

// A window type as the manager matches it.
struct WindowKind {
    bool (*matches)(const BaseWindow&) = nullptr;
    std::type_index type = typeid(void);

    template <class T>
    static WindowKind Of() {
        return {[](const BaseWindow& w) { return dynamic_cast<const T*>(&w) != nullptr; }, typeid(T)};
    }
    std::string Name() const { return Engine::TypeRegistry::FullNameOf(type); }
};

class IWindowManager {
public:
    virtual ~IWindowManager() = default;

    virtual Engine::Event<BaseWindow*>& OnWindowShow() = 0;
    virtual Engine::Event<BaseWindow*>& OnWindowHide() = 0;
    virtual Engine::Event<>& OnDestroied() = 0;

    template <class T>
    T* ShowWindow() {
        return static_cast<T*>(ShowWindowOfKind(WindowKind::Of<T>(), nullptr));
    }
    virtual std::vector<BaseWindow*> ActiveNonOverlayWindows() const = 0;
    template <class T, class TInfo>
    T* ShowWindowWithInfo(std::shared_ptr<TInfo> info = nullptr) {
        return static_cast<T*>(ShowWindowOfKind(WindowKind::Of<T>(), [info](BaseWindow& window) mutable {
            if (!info) info = std::make_shared<TInfo>();
            static_cast<T&>(window).ShowWithInfo(std::move(info));
        }));
    }

protected:
    // Creates a window of the kind and shows it with `show` (its Show when
    // none); null when none was made.
    virtual BaseWindow* ShowWindowOfKind(const WindowKind& kind, std::function<void(BaseWindow&)> show) = 0;
};

}  // namespace UI
