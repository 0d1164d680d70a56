#pragma once
// RandomLevelLootList: the random refill of looting objects of levels played
// afresh ("random_level_loot_list"): per level, groups of containers with a
// pool of items spread over them, and containers that get items with a
// probability by their open count.
#include <boost/describe/class.hpp>
#include <vector>

#include "core/custom_types/min_max_type.hpp"
#include "inventory/model/item_data.hpp"
#include "level/model/level_loot_object_link.hpp"
#include "level/model/vocabulary/level_link.hpp"

namespace LevelObjects {

using FyrnCommon::CustomTypes::MinMaxType::MinMaxInt;

// One pool entry: the item and the total amount to spread.
struct LevelLootRandomInfo {
    Inventory::ItemData itemData;
    float addProbability = 1;
    int weight = 1;
    bool shouldRewriteMinMaxAmount = false;
    MinMaxInt minMaxItemAmountToAdd;  // amount per draw
};
BOOST_DESCRIBE_STRUCT(LevelLootRandomInfo, (),
                      (itemData, addProbability, weight, shouldRewriteMinMaxAmount, minMaxItemAmountToAdd))

// One group of containers and its pool.
struct LevelRandomLootObjectInfo {
    bool shouldRandomiseLootingObjects = false;
    bool shouldRewriteMinMaxItems = false;
    MinMaxInt minMaxSlots;
    std::vector<Level::LevelLootObjectLink> levelLootObjectLinks;
    bool shouldRewriteOneStepItemsToAdd = false;
    MinMaxInt oneStepItemsToAdd;
    bool shouldTakeRandomAmountOfItems = false;
    MinMaxInt minMaxItemsToTake;
    std::vector<LevelLootRandomInfo> rewriteLevelLootRandomInfos;
};
BOOST_DESCRIBE_STRUCT(LevelRandomLootObjectInfo, (),
                      (shouldRandomiseLootingObjects, shouldRewriteMinMaxItems, minMaxSlots, levelLootObjectLinks,
                       shouldRewriteOneStepItemsToAdd, oneStepItemsToAdd, shouldTakeRandomAmountOfItems,
                       minMaxItemsToTake, rewriteLevelLootRandomInfos))

struct AddProbabilityByOpenCount {
    int openCount = 0;
    float addProbability = 1;
};
BOOST_DESCRIBE_STRUCT(AddProbabilityByOpenCount, (), (openCount, addProbability))

struct ProbabilityList {
    std::vector<AddProbabilityByOpenCount> probabilityByOpenCounts;
};
BOOST_DESCRIBE_STRUCT(ProbabilityList, (), (probabilityByOpenCounts))

// One item of a container given by its open count.
struct LevelLootRandomInfoPerLevel {
    Inventory::ItemData itemData;
    bool shouldRewriteProbability = false;
    float probability = 0;
    ProbabilityList probabilityList;
    bool shouldRewriteMinMaxAmount = false;
    MinMaxInt minMaxItemAmountToAdd;
};
BOOST_DESCRIBE_STRUCT(LevelLootRandomInfoPerLevel, (),
                      (itemData, shouldRewriteProbability, probability, probabilityList, shouldRewriteMinMaxAmount,
                       minMaxItemAmountToAdd))

// One container with open-count items.
struct RandomPerLootObject {
    Level::LevelLootObjectLink lootObjectLink;
    std::vector<LevelLootRandomInfoPerLevel> levelLootRandomInfos;
    float defaultAddProbability = 0;
    std::vector<AddProbabilityByOpenCount> probabilityByOpenCounts;
};
BOOST_DESCRIBE_STRUCT(RandomPerLootObject, (),
                      (lootObjectLink, levelLootRandomInfos, defaultAddProbability, probabilityByOpenCounts))

// One level.
struct LevelLootRemoteInfo {
    Level::LevelLink levelLink;
    std::vector<RandomPerLootObject> randomPerLootObjects;
    std::vector<LevelRandomLootObjectInfo> levelRandomLootObjectInfos;
    std::vector<LevelRandomLootObjectInfo> additionalLevelRandomLootObjectInfos;
};
BOOST_DESCRIBE_STRUCT(LevelLootRemoteInfo, (),
                      (levelLink, randomPerLootObjects, levelRandomLootObjectInfos,
                       additionalLevelRandomLootObjectInfos))

struct RandomLevelLootList {
    std::vector<LevelLootRemoteInfo> levelLootRemoteInfos;
    MinMaxInt defaultMinMaxSlots;
    MinMaxInt defaultMinMaxItemAmountToAdd;
};
BOOST_DESCRIBE_STRUCT(RandomLevelLootList, (), (levelLootRemoteInfos, defaultMinMaxSlots, defaultMinMaxItemAmountToAdd))

}  // namespace LevelObjects
