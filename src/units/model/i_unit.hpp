#pragma once
// IUnit: what runtime components and the UI containers see of a unit: its
// transform, its runtime components and its damage blocker (what worn
// clothes act on).
#include <memory>
#include <vector>

#include "units/model/i_unit_runtime_component.hpp"

namespace Engine {
class Transform;
}

namespace Units {

class IDamageBlocker;

class IUnit {
public:
    virtual ~IUnit() = default;
    virtual Engine::Transform* Transform() const = 0;
    virtual const std::vector<std::unique_ptr<IUnitRuntimeComponent>>& RuntimeComponents() const = 0;
    // What absorbs the unit's damage (armour, clothes); none by default.
    virtual IDamageBlocker* DamageBlocker() const { return nullptr; }

    // The first runtime component that is a T, else none.
    template <class T>
    T* GetUnitRuntimeComponent() const {
        for (const auto& component : RuntimeComponents())
            if (T* typed = dynamic_cast<T*>(component.get())) return typed;
        return nullptr;
    }
};

}  // namespace Units
