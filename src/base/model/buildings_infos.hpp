#pragma once
// BuildingsInfos: the settings asset of the base buildings (a settings-asset
// singleton): per building type its sort priority, whether its upgrades are
// shown by the camera, and its UI info (a building's name, which the item
// info popups read).
#include <boost/describe/class.hpp>
#include <map>

#include "base/model/building_ui_info.hpp"
#include "base/model/vocabulary/building_type.hpp"
#include "core/singleton/settings_asset_singleton.hpp"

namespace Base {

struct BuildingDefaultInfo {
    int priority = 0;  // sort key
    bool shouldShowUpgradeByCamera = true;
    BuildingUiInfo uiInfo;
};
BOOST_DESCRIBE_STRUCT(BuildingDefaultInfo, (), (priority, shouldShowUpgradeByCamera, uiInfo))

class BuildingsInfos : public FyrnCommon::Singleton::SettingsAssetSingleton<BuildingsInfos> {
public:
    std::map<BuildingType, BuildingDefaultInfo> buildingFullInfos;

    // None when the asset or its entry for the type is missing.
    static const BuildingDefaultInfo* GetBuildingInfo(BuildingType buildingType);

    BOOST_DESCRIBE_CLASS(BuildingsInfos, (), (buildingFullInfos), (), ())
};

}  // namespace Base
