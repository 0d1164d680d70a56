#pragma once
// AllWindowsData: the settings asset listing every window template (each
// the window component of a template root, {"$template": path} in the
// list), in authored order. A listed template whose root has no window
// component is a content error naming the template.
//
// GetWindowTemplate<T> is the first template whose class is T or derives
// from T; the form with a type is the first template whose class is exactly
// that type. Both give none when there is no such template.
#include <boost/describe/class.hpp>
#include <typeindex>
#include <vector>

#include "core/singleton/settings_asset_singleton.hpp"
#include "platform/object/object.hpp"
#include "ui/windows/base_window.hpp"

namespace UI {

class AllWindowsData : public FyrnCommon::Singleton::SettingsAssetSingleton<AllWindowsData> {
public:
    std::vector<Engine::Ref<BaseWindow>> allWindows;

    template <class T>
    T* GetWindowTemplate() const {
        for (const Engine::Ref<BaseWindow>& window : allWindows)
            if (auto* found = dynamic_cast<T*>(window.Get())) return found;
        return nullptr;
    }
    BaseWindow* GetWindowTemplate(std::type_index exactType) const;
    // The first template that `matches` accepts.
    BaseWindow* FindTemplate(bool (*matches)(const BaseWindow&)) const;

    BOOST_DESCRIBE_CLASS(AllWindowsData, (), (allWindows), (), ())
};

}  // namespace UI
