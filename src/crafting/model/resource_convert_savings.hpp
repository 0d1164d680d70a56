#pragma once
// ResourceConvertSavings: the resource converters' cycles and fuel, by the
// converter type's member name ("fuel_saved_info_Furnace").
// A savings class keeps no copy of the data: every member reads or writes
// its key in the store when it is called. SaveManager hands out the one
// instance.
#include <string>

#include "crafting/model/fuel_saved_info.hpp"
#include "crafting/model/resource_convert_saved_info.hpp"
#include "crafting/model/resource_converter_type.hpp"
#include "persistence/saving/save_manager.hpp"

namespace Persistence {

class ResourceConvertSavings {
public:
    static constexpr const char* RESOURCE_CONVERT_SAVED_INFO_PREFIX = "resource_convert_saved_info_";
    static constexpr const char* FUEL_SAVED_INFO_PREFIX = "fuel_saved_info_";

    ResourceConvertSavings() = default;

    // Package JSON; new records when absent.
    Crafting::ResourceConvertSavedInfo GetResourceConvertSavedInfo(Crafting::ResourceConverterType type) const;
    void SetResourceConvertSavedInfo(const Crafting::ResourceConvertSavedInfo& info,
                                     Crafting::ResourceConverterType type) const;
    Crafting::FuelSavedInfo GetFuelSavedInfo(Crafting::ResourceConverterType type) const;
    void SetFuelSavedInfo(const Crafting::FuelSavedInfo& info, Crafting::ResourceConverterType type) const;

    static std::string Key(const char* prefix, Crafting::ResourceConverterType type);
};

}  // namespace Persistence

namespace Persistence::SaveManager {
Persistence::ResourceConvertSavings& ResourceConvertSavings();
}
