#pragma once
// StatsItems: the settings asset of the character stat descriptions
// (settings/StatsItems.json), a list of StatData of mixed kinds.
// GetPopupInfoData(type, character) asks the first description of the type
// for its popup; with none there is no popup. GetStatData<T>() is the first
// description that is a T, or none.
#include <boost/describe/class.hpp>
#include <memory>
#include <vector>

#include "core/singleton/settings_asset_singleton.hpp"
#include "ui/model/popup_info.hpp"
#include "units/stats/stat_data.hpp"

namespace Units {

class StatsItems : public FyrnCommon::Singleton::SettingsAssetSingleton<StatsItems> {
public:
    std::vector<std::shared_ptr<StatData>> statData;

    std::shared_ptr<const UI::IPopupInfo> GetPopupInfoData(CharacterStatType type, BaseObject* mainCharacter) const;

    template <class T>
    const T* GetStatData() const {
        for (const auto& data : statData)
            if (const T* typed = dynamic_cast<const T*>(data.get())) return typed;
        return nullptr;
    }

    BOOST_DESCRIBE_CLASS(StatsItems, (), (statData), (), ())
};

}  // namespace Units
