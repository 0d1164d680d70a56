#pragma once
// BuildingInfo: the rules of one building from the remote configuration:
// its level records (record k is the upgrade from level k to k + 1, with
// its price, unlock rules, texts and value upgraders), the build step, the
// repair threshold and lists, the parts that cost nothing, and the map
// locations it unlocks. The price lookups, texts and window flags come with
// the building rules.
#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "base/model/building_group_link.hpp"
#include "base/model/items/items_list.hpp"
#include "base/model/vocabulary/building_part_link.hpp"
#include "base/model/vocabulary/building_type.hpp"
#include "base/model/vocabulary/object_upgraders_list.hpp"
#include "behaviour/model/vocabulary/interaction_type.hpp"
#include "core/settings/bool_enum.hpp"
#include "inventory/model/item_data.hpp"
#include "missions/model/vocabulary/mission_number.hpp"
#include "world_map/model/vocabulary/location_type.hpp"

namespace Buildings {

// Unlock rules and texts of a build, repair or upgrade step.
struct BuildingMetaInfo {
    bool isRewriteUpgradeButtonText = false;
    std::string newButtonText;
    bool isRewriteDescriptionText = false;
    std::string newDescription;
    int playerLevelToOpen = 0;                                            // experience level
    Base::BuildingType connectedBuildingType = Base::BuildingType::None;  // None: no condition
    int buildingLevelToOpen = 0;
    std::vector<Base::BuildingType> upgradeTypes;  // upgraded for free with this step
};
BOOST_DESCRIBE_STRUCT(BuildingMetaInfo, (),
                      (isRewriteUpgradeButtonText, newButtonText, isRewriteDescriptionText, newDescription,
                       playerLevelToOpen, connectedBuildingType, buildingLevelToOpen, upgradeTypes))

// A price for a set of groups or parts.
template <class TLink>
struct ItemsForGroup {
    std::vector<TLink> links;
    std::vector<Inventory::ItemData> items;

    BOOST_DESCRIBE_CLASS(ItemsForGroup, (), (links, items), (), ())
};

struct BuildedPartsItemRewrite {
    int groupesBuilded = 0;
    std::vector<Inventory::ItemData> newItemsToUpgrade;
};
BOOST_DESCRIBE_STRUCT(BuildedPartsItemRewrite, (), (groupesBuilded, newItemsToUpgrade))

// One level record.
struct BuildingFullInfo {
    bool isRewriteItemsToRepair = false;
    Base::ItemsList itemsToRepair;
    Core::BoolEnum shouldHideInUpgradeWindow = Core::BoolEnum::None;  // None keeps the building's flag
    Base::ObjectUpgradersList upgradeValuesInfos;
    bool isUpgradedByInteraction = false;
    Behaviour::InteractionType interactionType = Behaviour::InteractionType::None;
    Base::ItemsToUpgradeBuilding itemsToUpgradeBuilding;
    bool isUpgradeByParts = false;
    std::vector<ItemsForGroup<Base::BuildingGroupLink>> groupItemsToUpgrade;
    Base::ItemsToUpgradeBuilding defaultItemsToUpgradePart;
    std::vector<ItemsForGroup<Base::BuildingPartLink>> partsItemsToUpgrade;
    BuildingMetaInfo buildingMetaInfo;
};
BOOST_DESCRIBE_STRUCT(BuildingFullInfo, (),
                      (isRewriteItemsToRepair, itemsToRepair, shouldHideInUpgradeWindow, upgradeValuesInfos,
                       isUpgradedByInteraction, interactionType, itemsToUpgradeBuilding, isUpgradeByParts,
                       groupItemsToUpgrade, defaultItemsToUpgradePart, partsItemsToUpgrade, buildingMetaInfo))

// The rules of one building, held by reference and named by their class.
// Of its operations only the JSON steps are here; the rest come with the
// buildings.
class IBuildingInfo {
public:
    virtual ~IBuildingInfo() = default;
    // Before the rules are written to JSON.
    virtual void PrepareJson() {}
    // After the rules were read from JSON: the value upgraders are built
    // from their own JSON texts (with the level upgraders).
    virtual void InitializeFromJson() {}
};

class BuildingInfo : public IBuildingInfo {
public:
    Missions::MissionNumber availableAfterMission;
    Base::ObjectUpgradersList startUpgradeValuesInfos;
    bool shouldHideInUpgradeWindow = false;
    bool shouldHideWhenUpgradeInWindow = false;
    bool isFakeRepairOnFirstLevel = false;
    std::string closeLocationDescriptionText;
    std::vector<WorldMap::LocationType> locationsToUnlockByBuilding;
    int minimumLevelToBeDamaged = 0;
    std::vector<Base::BuildingType> lockedByRepairBuildings;
    float conditionToRepair = 0.95f;  // a part at or below this health factor needs repair
    Base::ItemsList itemsToRepair;
    BuildingMetaInfo repairMetaInfo;
    bool isNeedBuild = false;
    Base::ItemsList itemsToBuild;
    BuildingMetaInfo buildMetaInfo;
    std::vector<Base::BuildingPartLink> buildPartsWithoutPrice;
    std::vector<BuildedPartsItemRewrite> buildedPartsItemRewrites;
    std::vector<BuildingFullInfo> buildingFullInfos;

    BOOST_DESCRIBE_CLASS(BuildingInfo, (),
                         (availableAfterMission, startUpgradeValuesInfos, shouldHideInUpgradeWindow,
                          shouldHideWhenUpgradeInWindow, isFakeRepairOnFirstLevel, closeLocationDescriptionText,
                          locationsToUnlockByBuilding, minimumLevelToBeDamaged, lockedByRepairBuildings,
                          conditionToRepair, itemsToRepair, repairMetaInfo, isNeedBuild, itemsToBuild, buildMetaInfo,
                          buildPartsWithoutPrice, buildedPartsItemRewrites, buildingFullInfos),
                         (), ())
};

}  // namespace Buildings
