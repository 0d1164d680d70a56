/*
 * Finds the popup for a stat type by scanning the list in order and skipping null entries.
 */
#include "units/stats/stats_items.hpp"

namespace Units {

std::shared_ptr<const UI::IPopupInfo> StatsItems::GetPopupInfoData(CharacterStatType type,
                                                                   BaseObject* mainCharacter) const {
    for (const auto& data : statData)
        if (data != nullptr && data->Type() == type) return data->GetPopupInfo(mainCharacter);
    return nullptr;
}

}  // namespace Units
