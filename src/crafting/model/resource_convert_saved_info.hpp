#pragma once
// ResourceConvertSavedInfo: one resource converter's cycle. All fields are
// public and saved with the package JSON, so a list left none is left out.
#include <boost/describe/class.hpp>
#include <optional>
#include <vector>

#include "core/timers/duration_settings.hpp"
#include "crafting/model/item_amount.hpp"
#include "platform/time/date_time.hpp"

namespace Crafting {

struct ResourceConvertSavedInfo {
    // Not an aggregate: GCC 12 at -O3 reports its reading as uninitialised.
    ResourceConvertSavedInfo() {}

    // The resources put into the converter, in slot order; a new record has
    // no list.
    std::optional<std::vector<ItemAmount>> sourceItems;
    // The item being produced.
    ItemAmount resultItem;
    // Time left in the cycle.
    Core::DurationSettings remainConvertTime;
    // When the record was saved, for replaying the time spent away.
    Engine::DateTime saveDateTime;
    int skippedByForceSeconds = 0;
    // The building level at which the recipes were last viewed.
    int lastViewedRecipesBuildingLevel = 0;
    // The next ad reward.
    int adRewardIndex = 0;
};
BOOST_DESCRIBE_STRUCT(ResourceConvertSavedInfo, (),
                      (sourceItems, resultItem, remainConvertTime, saveDateTime, skippedByForceSeconds,
                       lastViewedRecipesBuildingLevel, adRewardIndex))

}  // namespace Crafting
