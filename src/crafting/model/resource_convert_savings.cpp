/*
 * Stores each converter's cycle and fuel records through CustomPrefs. Every getter and setter
 * builds its key with Key, and the two prefixes keep one converter's cycle apart from its fuel.
 */
#include "crafting/model/resource_convert_savings.hpp"

#include "persistence/prefs/custom_prefs.hpp"
#include "persistence/saving/save_manager.hpp"

namespace Persistence {

std::string ResourceConvertSavings::Key(const char* prefix, Crafting::ResourceConverterType type) {
    // Renaming an enum member changes its key, so records saved under the old name are no longer
    // found. If a value such as 9 has no name, its number is used, giving "fuel_saved_info_9".
    std::string_view name = Engine::EnumName(type);
    return std::string(prefix) + (name.empty() ? std::to_string(static_cast<int>(type)) : std::string(name));
}

Crafting::ResourceConvertSavedInfo ResourceConvertSavings::GetResourceConvertSavedInfo(
    Crafting::ResourceConverterType type) const {
    return CustomPrefs::GetObjectValue(Key(RESOURCE_CONVERT_SAVED_INFO_PREFIX, type),
                                       Crafting::ResourceConvertSavedInfo{}, false);
}
void ResourceConvertSavings::SetResourceConvertSavedInfo(const Crafting::ResourceConvertSavedInfo& info,
                                                         Crafting::ResourceConverterType type) const {
    CustomPrefs::SetObjectValue(Key(RESOURCE_CONVERT_SAVED_INFO_PREFIX, type), info, false, false);
}

Crafting::FuelSavedInfo ResourceConvertSavings::GetFuelSavedInfo(Crafting::ResourceConverterType type) const {
    return CustomPrefs::GetObjectValue(Key(FUEL_SAVED_INFO_PREFIX, type), Crafting::FuelSavedInfo{}, false);
}
void ResourceConvertSavings::SetFuelSavedInfo(const Crafting::FuelSavedInfo& info,
                                              Crafting::ResourceConverterType type) const {
    CustomPrefs::SetObjectValue(Key(FUEL_SAVED_INFO_PREFIX, type), info, false, false);
}

}  // namespace Persistence

namespace Persistence {

Persistence::ResourceConvertSavings& SaveManager::ResourceConvertSavings() {
    // The class needs its namespace here: inside SaveManager the bare name finds this function
    // instead.
    return Instance<Persistence::ResourceConvertSavings>();
}

}  // namespace Persistence
