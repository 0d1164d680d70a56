#pragma once
// SingletonDefaultObjects: the settings asset that lists the templates and
// settings assets the two singleton bases use before they fall back to
// searching the scene or loading by class name.
#include <boost/describe/class.hpp>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/singleton/settings_asset_singleton.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/game_object.hpp"

namespace FyrnCommon::Singleton {

struct DefaultObjectInfo {
    Engine::Ref<Engine::Behaviour> componentTemplate;  // a component on a template
    bool isNeedKeepAcrossScenes = false;
};
BOOST_DESCRIBE_STRUCT(DefaultObjectInfo, (), (componentTemplate, isNeedKeepAcrossScenes))

class SingletonDefaultObjects : public SettingsAssetSingleton<SingletonDefaultObjects> {
public:
    std::vector<DefaultObjectInfo> objects;
    std::vector<Engine::Ref<Engine::SettingsAsset>> settingsAssets;

    // The first listed template that is a T, with its keep flag; none and
    // false when the asset is missing or lists none.
    template <class T>
    static std::pair<T*, bool> GetObject() {
        SingletonDefaultObjects* self = Instance();
        if (self == nullptr) return {nullptr, false};
        for (const DefaultObjectInfo& info : self->objects)
            if (T* t = dynamic_cast<T*>(info.componentTemplate.Get())) return {t, info.isNeedKeepAcrossScenes};
        return {nullptr, false};
    }

    // The first listed settings asset that is a T, or none.
    template <class T>
    static T* GetSettingsAsset() {
        SingletonDefaultObjects* self = Instance();
        if (self == nullptr) return nullptr;
        for (const auto& asset : self->settingsAssets)
            if (T* t = dynamic_cast<T*>(asset.Get())) return t;
        return nullptr;
    }

    BOOST_DESCRIBE_CLASS(SingletonDefaultObjects, (), (objects, settingsAssets), (), ())
};

template <class T>
T* SettingsAssetSingleton<T>::Find() {
    if constexpr (!std::is_same_v<T, SingletonDefaultObjects>) {
        if (T* listed = SingletonDefaultObjects::GetSettingsAsset<T>()) return listed;
    }
    return Engine::Resources::Load<T>(Engine::TypeRegistry::ShortNameOf(typeid(T)));
}

}  // namespace FyrnCommon::Singleton
