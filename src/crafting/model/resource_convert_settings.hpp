#pragma once
// ResourceConvertSettings: the resource converters of the base
// ("resource_convert_settings"): per converter kind its recipes, source
// slots, fuel use and ad rewards; the fuels; the skip time; and the largest
// stack of a converter slot. A default record has no lists, so no converter
// is set up.
#include <boost/describe/class.hpp>
#include <optional>
#include <vector>

#include "base/model/items/items_list.hpp"
#include "core/timers/duration_settings.hpp"
#include "crafting/model/resource_converter_type.hpp"
#include "inventory/model/item_data.hpp"

namespace Crafting {

struct MultiConverterInfo {
    std::vector<ResourceConverterType> multiConverterTypes;
};
BOOST_DESCRIBE_STRUCT(MultiConverterInfo, (), (multiConverterTypes))

struct ResourceConvertRecipe {
    Base::ItemsList sourceItems;  // consumed by one cycle
    Inventory::ItemData resultItem;
    Core::DurationSettings convertTime;
    int minBuildingLevel = 0;  // from 0
};
BOOST_DESCRIBE_STRUCT(ResourceConvertRecipe, (), (sourceItems, resultItem, convertTime, minBuildingLevel))

struct ResourceConvertRecipesList {
    std::vector<ResourceConvertRecipe> recipes;  // in priority order
};
BOOST_DESCRIBE_STRUCT(ResourceConvertRecipesList, (), (recipes))

struct ConverterAdRewardsByLevel {
    int level = 0;  // lowest building level
    std::vector<Inventory::ItemData> rewards;
};
BOOST_DESCRIBE_STRUCT(ConverterAdRewardsByLevel, (), (level, rewards))

struct ResourceConverterInfo {
    ResourceConverterType resourceConverterType = ResourceConverterType::None;
    bool isMultiConverter = false;
    MultiConverterInfo multiConverterInfo;
    bool shouldUseFuel = false;
    int sourceItemsCount = 0;
    ResourceConvertRecipesList recipesList;
    std::vector<ConverterAdRewardsByLevel> adRewardsByLevels;
};
BOOST_DESCRIBE_STRUCT(ResourceConverterInfo, (),
                      (resourceConverterType, isMultiConverter, multiConverterInfo, shouldUseFuel, sourceItemsCount,
                       recipesList, adRewardsByLevels))

struct ResourceConverterInfoList {
    std::vector<ResourceConverterInfo> resourceConverterInfos;
};
BOOST_DESCRIBE_STRUCT(ResourceConverterInfoList, (), (resourceConverterInfos))

struct ResourceConvertFuelInfo {
    Inventory::ItemData fuelItemData;  // its amount is not used
    Core::DurationSettings burnTime;   // of one unit
};
BOOST_DESCRIBE_STRUCT(ResourceConvertFuelInfo, (), (fuelItemData, burnTime))

struct ResourceConvertFuelInfoList {
    std::vector<ResourceConvertFuelInfo> fuelInfos;
};
BOOST_DESCRIBE_STRUCT(ResourceConvertFuelInfoList, (), (fuelInfos))

struct ResourceConvertSettings {
    std::optional<ResourceConverterInfoList> resourceConverterInfoList;
    std::optional<ResourceConvertFuelInfoList> resourceConvertFuelInfoList;
    Core::DurationSettings rewardSkipTime;
    bool shouldSkipByItem = false;
    int maxItemSlotStack = 0;
};
BOOST_DESCRIBE_STRUCT(ResourceConvertSettings, (),
                      (resourceConverterInfoList, resourceConvertFuelInfoList, rewardSkipTime, shouldSkipByItem,
                       maxItemSlotStack))

}  // namespace Crafting
