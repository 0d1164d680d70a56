/*
 * Searches the authored template list linearly, skipping empty references, so list order decides
 * between several matches.
 */
#include "ui/windows/all_windows_data.hpp"

#include <typeinfo>

namespace UI {

BaseWindow* AllWindowsData::GetWindowTemplate(std::type_index exactType) const {
    for (const Engine::Ref<BaseWindow>& window : allWindows) {
        BaseWindow* w = window.Get();
        // typeid on the dereferenced pointer gives the object's dynamic class, and the null test
        // must precede it.
        if (w != nullptr && std::type_index(typeid(*w)) == exactType) return w;
    }
    return nullptr;
}

BaseWindow* AllWindowsData::FindTemplate(bool (*matches)(const BaseWindow&)) const {
    for (const Engine::Ref<BaseWindow>& window : allWindows)
        if (BaseWindow* w = window.Get(); w != nullptr && matches(*w)) return w;
    return nullptr;
}

}  // namespace UI
