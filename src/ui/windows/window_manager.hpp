#pragma once
// WindowManager: shows and finds the game's windows. This is its first
// form, with what health asks: the active window of a kind, which here is
// the first active and enabled window of that kind in the loaded scenes.
// Opening, queueing and closing windows come with the window framework.
#include "platform/object/object_api.hpp"

namespace UI {

class WindowManager {
public:
    template <class T>
    static bool TryGetActiveWindow(T*& window) {
        window = Engine::FindFirstObjectByType<T>();
        if (window != nullptr && !window->isActiveAndEnabled()) window = nullptr;
        return window != nullptr;
    }
};

}  // namespace UI
