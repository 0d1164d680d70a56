#pragma once
// DiContainer: the dependency-injection container that managers and
// controllers are filled from. An object that takes dependencies implements
// IInjectable and reads what it needs from the container in Inject.
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace Engine::DI {

class DiContainer;

class IInjectable {
public:
    virtual ~IInjectable() = default;
    virtual void Inject(const DiContainer& container) = 0;
};

class DiContainer {
public:
    explicit DiContainer(const DiContainer* parent = nullptr) : parent_(parent) {}

    // Binds an instance the container does not own.
    template <class T>
    void BindInstance(T* instance) {
        bindings_[typeid(T)] = std::shared_ptr<void>(std::shared_ptr<void>(), instance);
    }
    // Binds an instance the container owns.
    template <class T>
    void BindOwned(std::shared_ptr<T> instance) {
        bindings_[typeid(T)] = std::move(instance);
    }
    // The bound instance of T here or in a parent container, or null.
    template <class T>
    T* TryResolve() const {
        for (const DiContainer* c = this; c != nullptr; c = c->parent_) {
            auto it = c->bindings_.find(typeid(T));
            if (it != c->bindings_.end()) return static_cast<T*>(it->second.get());
        }
        return nullptr;
    }
    void Inject(IInjectable& object) const { object.Inject(*this); }
    const DiContainer* Parent() const { return parent_; }

private:
    const DiContainer* parent_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> bindings_;
};

}  // namespace Engine::DI
