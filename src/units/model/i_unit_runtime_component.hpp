#pragma once
// Runtime components: plain objects that a unit makes at run time from its
// configurations and that take part in the unit's lifecycle through a
// smaller contract than unit components. The unit root owns them, in
// configuration order.
//
// IUnitRuntimeComponent, in slot order: Initialize (right after its
// creation), UnitSpawned, Kill (no killer, no hit record) and Dispose. There
// is no respawn: after a respawn a runtime component only learns of the next
// spawn. Dispose may come twice (once when a unit's overrides are reverted
// after its body is hidden, once when the pooled unit is spawned again and
// its runtime components are rebuilt); implementations tolerate it.
#include <memory>

namespace Units {

class IUnit;

class IUnitRuntimeComponent {
public:
    virtual ~IUnitRuntimeComponent() = default;
    virtual void Initialize(IUnit* unit) = 0;
    virtual void UnitSpawned() = 0;
    virtual void Kill() = 0;
    virtual void Dispose() = 0;
};

class IUnitRuntimeComponentConfig {
public:
    virtual ~IUnitRuntimeComponentConfig() = default;
    // A new runtime component, or none.
    virtual std::unique_ptr<IUnitRuntimeComponent> CreateComponent() = 0;
};

}  // namespace Units
