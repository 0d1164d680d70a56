#pragma once
// BaseSavings: the buildings of the player base.
// A savings class keeps no copy of the data: every member reads or writes
// its key in the store when it is called. SaveManager hands out the one
// instance.
// Its two migration flags live in memory only: the migration sets them at
// start, and the first read of the buildings converts the stored value and
// clears them.
#include <map>

#include "base/model/building_save_data.hpp"
#include "base/model/vocabulary/building_type.hpp"
#include "persistence/saving/save_manager.hpp"

namespace Persistence {

class BaseSavings {
public:
    static constexpr const char* BUILDINGS_UPGRADE_KEYS = "buildings_upgrade_keys";

    // The stored buildings are in the old building form (builds before 120).
    bool ShouldFixBuildingSaveData = false;
    // The stored parts lack their building type and level (builds before 130).
    bool ShouldFixBuildPartInSaveData = false;

    BaseSavings() = default;

    // Package JSON, an object keyed by the types' numbers; empty when absent.
    std::map<Base::BuildingType, Base::BuildingSaveData> BuildingsSaveData();
    void SetBuildingsSaveData(const std::map<Base::BuildingType, Base::BuildingSaveData>& value) const;

private:
    std::map<Base::BuildingType, Base::BuildingSaveData> Read() const;
};

}  // namespace Persistence

namespace Persistence::SaveManager {
Persistence::BaseSavings& BaseSavings();
}
