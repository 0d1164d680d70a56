#pragma once
// IUnit: what runtime components and the UI containers see of a unit: its
// transform and its runtime components.
#include <memory>
#include <vector>

#include "units/core/i_unit_runtime_component.hpp"

namespace Engine {
class Transform;
}

namespace Units {

class IUnit {
public:
    virtual ~IUnit() = default;
    virtual Engine::Transform* Transform() const = 0;
    virtual const std::vector<std::unique_ptr<IUnitRuntimeComponent>>& RuntimeComponents() const = 0;

    // The first runtime component that is a T, else none.
    template <class T>
    T* GetUnitRuntimeComponent() const {
        for (const auto& component : RuntimeComponents())
            if (T* typed = dynamic_cast<T*>(component.get())) return typed;
        return nullptr;
    }
};

}  // namespace Units
