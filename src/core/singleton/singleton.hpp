#pragma once
// Singleton<T>: the one instance of a scene component class. Instance is, on
// first use:
//   1. a copy of the template listed for T in the default-objects asset,
//      named after the template followed by "(Create from default list)",
//      kept across scene loads when the entry says so;
//   2. else the first active object of class T in the loaded scenes;
//   3. else a new object named after T's full type name followed by
//      "(create automatics)", with a T added to it.
// A destroyed instance counts as absent. A T that is enabled while no live
// instance exists becomes the instance; a second one does not replace it.
// Base is the behaviour class the singleton derives from (a platform
// component such as the mesh cutter); it must derive from Engine::Behaviour.
#include <string>

#include "core/singleton/singleton_default_objects.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/scene/scene.hpp"
#include "platform/serialization/type_registry.hpp"
#include "platform/util/static_reset.hpp"

namespace FyrnCommon::Singleton {

template <class T, class Base = Engine::Behaviour>
class Singleton : public Base {
public:
    static T* Instance() {
        Engine::Ref<T>& stored = Stored();
        if (!stored) Create();
        return stored.Get();
    }
    static bool IsInstanceExist() { return static_cast<bool>(Stored()); }

protected:
    void OnEnableFramework() override {
        Engine::Ref<T>& stored = Stored();
        if (!stored) stored = Engine::Ref<T>(static_cast<T*>(this));
    }

private:
    static Engine::Ref<T>& Stored() {
        static Engine::Ref<T> stored;
        static const bool registered = Engine::StaticReset::Register([] { stored.Reset(); });
        (void)registered;
        return stored;
    }

    static void Create() {
        Engine::Ref<T>& stored = Stored();
        auto [componentTemplate, keep] = SingletonDefaultObjects::GetObject<T>();
        if (componentTemplate != nullptr) {
            T* copy = Engine::Instantiate(componentTemplate);
            if (copy != nullptr) {
                stored = Engine::Ref<T>(copy);
                copy->gameObject()->SetName(componentTemplate->gameObject()->name() + "(Create from default list)");
                if (keep) Engine::SceneManager::DontDestroyOnLoad(copy->gameObject());
                return;
            }
        }
        if (T* found = Engine::FindFirstObjectByType<T>()) {
            stored = Engine::Ref<T>(found);
            return;
        }
        Engine::GameObject* object =
            Engine::GameObject::Create(Engine::TypeRegistry::FullNameOf(typeid(T)) + "(create automatics)");
        stored = Engine::Ref<T>(object->AddComponent<T>());
    }
};

}  // namespace FyrnCommon::Singleton
