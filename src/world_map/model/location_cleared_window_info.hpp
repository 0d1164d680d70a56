#pragma once
// LocationClearedWindowInfo: the record of the location cleared window: the
// items an auto loot brought, the location and the skill multiplier that
// raised them.
#include <memory>
#include <utility>
#include <vector>

#include "inventory/model/i_backpack_item.hpp"
#include "ui/model/vocabulary/base_window_info.hpp"
#include "world_map/model/vocabulary/location_type.hpp"

namespace WorldMap {

class LocationClearedWindowInfo : public UI::BaseWindowInfo {
public:
    std::vector<std::shared_ptr<Inventory::IBackpackItem>> items;
    LocationType locationType = LocationType::None;
    float multiplier = 1;

    LocationClearedWindowInfo() = default;
    LocationClearedWindowInfo(std::vector<std::shared_ptr<Inventory::IBackpackItem>> items, LocationType location,
                              float multiplier)
        : items(std::move(items)), locationType(location), multiplier(multiplier) {}
};

}  // namespace WorldMap
