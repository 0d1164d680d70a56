#pragma once
// The overrides controller of a unit, as the unit sees it. The level
// runtime owns the controller (its UnitOverridesController) and connects
// its factory at start-up; units never include the level. ApplyOverrides
// records the current values and applies the overriding data;
// RevertOverrides restores them. TakeOverrides hands a controller a new
// list for its unit's next spawn, so that a pooled unit keeps one
// controller (and its records) from spawn to spawn; a controller that
// cannot take one says false, and the unit makes a new controller. Without
// a factory, overrides are not applied (one error line).
#include <functional>
#include <memory>
#include <vector>

#include "units/model/vocabulary/i_overriding_data.hpp"

namespace Units {

class BaseUnit;

class IUnitOverridesController {
public:
    virtual ~IUnitOverridesController() = default;
    virtual void ApplyOverrides() = 0;
    virtual void RevertOverrides() = 0;
    virtual bool TakeOverrides(const std::vector<std::shared_ptr<IOverridingData>>& overridesData) {
        (void)overridesData;
        return false;
    }
};

class UnitOverridesFactory {
public:
    using Function = std::function<std::unique_ptr<IUnitOverridesController>(
        BaseUnit* unit, std::vector<std::shared_ptr<IOverridingData>> overridesData)>;

    static void SetSource(Function create);
    static std::unique_ptr<IUnitOverridesController> Create(BaseUnit* unit,
                                                            std::vector<std::shared_ptr<IOverridingData>> data);
};

}  // namespace Units
