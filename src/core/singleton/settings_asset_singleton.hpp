#pragma once
// SettingsAssetSingleton<T>: the one instance of a settings asset class.
// Instance is, on first use, the asset of the class listed in the
// default-objects asset, else the one loaded from the resources by the
// class's short name (settings/<ShortName>.json); it is cached, and is none
// when neither exists.
#include <type_traits>

#include "platform/object/object.hpp"
#include "platform/resources/resources.hpp"
#include "platform/resources/settings_asset.hpp"
#include "platform/serialization/type_registry.hpp"
#include "platform/util/static_reset.hpp"

namespace FyrnCommon::Singleton {

class SingletonDefaultObjects;

template <class T>
class SettingsAssetSingleton : public Engine::SettingsAsset {
public:
    static T* Instance() {
        Engine::Ref<T>& stored = Stored();
        if (!stored) stored = Engine::Ref<T>(Find());
        return stored.Get();
    }

private:
    static T* Find();
    static Engine::Ref<T>& Stored() {
        static Engine::Ref<T> stored;
        static const bool registered = Engine::StaticReset::Register([] { stored.Reset(); });
        (void)registered;
        return stored;
    }
};

}  // namespace FyrnCommon::Singleton

// SettingsAssetSingleton<T>::Find needs the default-objects asset; it is
// defined there.
#include "core/singleton/singleton_default_objects.hpp"
