/*
 * Turns an item's where-to-get record into one text and stores it in the popup info.
 * FillCollectablePopupInfo picks out collectable items, and WhereToGetText looks up their
 * converters and then their locations, joining the names through Append.
 */
#include "crafting/collectable_popup_content.hpp"

#include <memory>

#include "base/model/buildings_infos.hpp"
#include "core/logging/custom_debug.hpp"
#include "crafting/model/resource_converter_building.hpp"
#include "inventory/items/collectable_items.hpp"
#include "inventory/model/i_backpack_item.hpp"
#include "platform/serialization/reflection.hpp"
#include "ui/popups/item_popup_info.hpp"
#include "world_map/model/level_locations_data.hpp"

namespace Crafting {
namespace {

// Puts the separator in only when text is already there, so "A" then "B" gives "A, B" with no
// comma at either end.
void Append(std::string& text, const std::string& name) {
    if (name.empty()) return;
    if (!text.empty()) text += ", ";
    text += name;
}

void LogNoName(const char* what, const std::string& type) {
    FyrnCommon::FyrnApplication::Debug::CustomDebug::LogError(std::string("No ") + what + " name of " + type +
                                                              " to tell where an item is found");
}

}  // namespace

// Names are not compared with each other, so two converters that map to the same building list it
// twice.
std::string WhereToGetText(const Inventory::CollectableItemData& data) {
    std::string text;
    for (ResourceConverterType converter : data.whereGetItemInfo.resourceConverters) {
        const Base::BuildingType building = ToBuildingType(converter);
        // Having no building is a normal case and is passed over silently, unlike a missing name
        // below, which is logged.
        if (building == Base::BuildingType::None) continue;
        const Base::BuildingDefaultInfo* info = Base::BuildingsInfos::GetBuildingInfo(building);
        // The null test must come first, as the second half reads through the pointer.
        if (info == nullptr || info->uiInfo.Name().empty()) {
            LogNoName("building", std::string(Engine::EnumName(building)));
            continue;
        }
        Append(text, info->uiInfo.Name());
    }
    for (WorldMap::LocationType location : data.whereGetItemInfo.locations) {
        const WorldMap::LocationInfo* info = WorldMap::LevelLocationsData::GetLocationInfo(location);
        if (info == nullptr || info->locationName.empty()) {
            LogNoName("location", std::string(Engine::EnumName(location)));
            continue;
        }
        Append(text, info->locationName);
    }
    return text;
}

void FillCollectablePopupInfo(const Inventory::IBackpackItem& item, UI::ItemPopupInfo& info) {
    // Set before the early return, so the popup has a list, if an empty one, for other kinds of
    // item as well. A new list also drops entries from an earlier fill.
    info.whereToGetInfos = std::make_shared<std::vector<UI::WhereToGetInfo>>();
    // The cast gives null both for missing data and for data of another kind, so one test covers
    // the two.
    const auto* data = dynamic_cast<const Inventory::CollectableItemData*>(item.BackpackUiItemData());
    if (data == nullptr) return;
    std::string text = WhereToGetText(*data);
    if (!text.empty()) info.whereToGetInfos->push_back(UI::WhereToGetInfo{"", std::move(text)});
}

}  // namespace Crafting
