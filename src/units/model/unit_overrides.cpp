/*
 * Holds one replaceable factory function for the whole process and makes each unit's overrides
 * controller through it.
 */
#include "units/model/unit_overrides.hpp"

#include "core/logging/custom_debug.hpp"
#include "platform/util/static_reset.hpp"

namespace Units {
namespace {

UnitOverridesFactory::Function& Current() {
    static UnitOverridesFactory::Function function;
    // Registered once, on the first call; the callback needs no capture because the function is
    // static, and after a reset Create logs and returns null until SetSource runs again.
    static const bool registered = Engine::StaticReset::Register([] { function = nullptr; });
    (void)registered;
    return function;
}

}  // namespace

void UnitOverridesFactory::SetSource(Function create) { Current() = std::move(create); }

std::unique_ptr<IUnitOverridesController> UnitOverridesFactory::Create(
    BaseUnit* unit, std::vector<std::shared_ptr<IOverridingData>> data) {
    if (!Current()) {
        FyrnCommon::FyrnApplication::Debug::CustomDebug::LogError(
            "UnitOverridesFactory: no overrides controller is connected; the overrides are not applied");
        return nullptr;
    }
    return Current()(unit, std::move(data));
}

}  // namespace Units
