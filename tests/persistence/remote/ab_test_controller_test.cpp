// The 53 accessors over their values: missing, unreadable and valid texts,
// and the integer keys; caching and Dispose.
#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/model/building_remote_info_list.hpp"
#include "base/model/bunker_remote_settings.hpp"
#include "base/model/idle_rewards_remote_info.hpp"
#include "base/model/player_base_reward_chest_remote_info.hpp"
#include "base/model/siege_horde_remote_info.hpp"
#include "base/model/trading_remote_info.hpp"
#include "combat/model/clothes_remote_config_list.hpp"
#include "combat/model/weapon_remote_config_list.hpp"
#include "combat/model/weapons_slots_remote_info.hpp"
#include "crafting/model/craft_item_remote_settings_list.hpp"
#include "crafting/model/resource_convert_settings.hpp"
#include "inventory/model/backpack_interactions_remote_settings.hpp"
#include "inventory/model/non_removable_backpack_items_remote_info.hpp"
#include "inventory/model/reward_aid_kit_remote_info.hpp"
#include "inventory/model/stacks_remote_info.hpp"
#include "inventory/model/vocabulary/backpack_info.hpp"
#include "level/model/ignore_level_overridings_remote_info.hpp"
#include "level/model/player_difficulty_info.hpp"
#include "level/model/remote_change_level_objects.hpp"
#include "level/model/zombies_remote_config.hpp"
#include "level_objects/model/random_level_loot_list.hpp"
#include "level_objects/model/remote_story_packs_settings.hpp"
#include "missions/mission_conditions.hpp"
#include "missions/model/daily_missions_remote_info.hpp"
#include "missions/model/mission_action_remote_info.hpp"
#include "missions/model/mission_chapter_list.hpp"
#include "offers/model/bundles_remote_configs.hpp"
#include "offers/model/fortune_wheel_remote_info.hpp"
#include "offers/model/vip_remote_config.hpp"
#include "persistence/model/game_remote_config.hpp"
#include "persistence/remote/ab_test_controller_state.hpp"
#include "persistence/remote/remote_test_support.hpp"
#include "progression/model/cartoon_remote_config.hpp"
#include "progression/model/player_upgrades_remote_settings.hpp"
#include "progression/model/tutorial_remote_info.hpp"
#include "skills/model/spell_books_generation_configs.hpp"
#include "units/model/health_overriding_data.hpp"
#include "world_map/model/energy_remote_info.hpp"
#include "world_map/model/level_locations_infos.hpp"
#include "world_map/model/map_fog_remote_info.hpp"
#include "world_map/model/refreshing_locations_settings.hpp"
#include "world_map/model/temporary_locations_remote_info.hpp"

namespace {

using Persistence::AbTestController;
using std::to_string;

// Spells flags as words, because to_string on a bool prints 1 or 0, which would look like the
// counts that stand beside it in the probe strings.
std::string Bool(bool value) { return value ? "true" : "false"; }

// One JSON key: a probe that reads the accessor and describes the fields
// the case looks at, the probe's answer for the record's defaults, and a
// valid text with the probe's answer for it.
struct JsonCase {
    // Must be the field name of the SDK record exactly as Engine::ForEachField reports it, odd
    // spellings such as siege_horde_remoteInfo included. The coverage test compares the two sets
    // of names, and SetText takes the same string.
    const char* key;
    // Calls the accessor anew on each run and keeps nothing between runs, so one probe serves the
    // missing, the unreadable and the valid text. It also runs against an empty record, so a probe
    // that looks into a list tests for emptiness first.
    std::function<std::string()> probe;
    // Expected for a missing text and for an unreadable one alike; the two situations differ only
    // in what is logged.
    std::string defaults;
    // Has to give an answer different from the defaults, or a reader that ignored the text would
    // still pass. Most texts leave some fields out on purpose, so the answer also shows which
    // defaults survive a partial text.
    std::string validText;
    std::string valid;
};

// Holds 42 cases. Together with levels_difficulty, which has a test of its own, they make up the
// 43 text keys of the record. The vector is built anew on each call, so the tests share no state
// through it.
std::vector<JsonCase> JsonCases() {
    using A = AbTestController;
    // Floats go through to_string, which always writes six decimals, so an expected 0.5 has to be
    // written as 0.500000. One space separates the values, and a single differing character fails
    // the case.
    return {
        {"level_locations_infos",
         [] {
             auto list = A::LevelLocationsInfo();
             if (list.empty()) return std::string("none");
             const auto& levels = list[0].levelsInfos.levels;
             // The text gives only a levelKey, yet the answer ends in true: a level whose open
             // rule is left out must still come with an AlwaysOpenLevelType object. The cast gives
             // null for another rule class or for no rule at all, and both print false.
             return to_string(static_cast<int>(list[0].locationType)) + " " + levels.at(0).LevelKey() + " " +
                    Bool(dynamic_cast<Level::AlwaysOpenLevelType*>(levels.at(0).openType.get()) != nullptr);
         },
         "none",
         R"({"levelLocationsInfos":[{"locationType":6,"levelsInfos":{"levels":[{"levelLink":{"levelKey":"shop_1"}}]}}]})",
         "6 shop_1 true"},
        {"mission_chapters_list",
         [] {
             auto list = A::MissionChapterList();
             if (list->missionChapters.empty()) return std::string("none");
             const auto& chapter = list->missionChapters[0];
             // Uses at(0) rather than [0], so a chapter that lost its missions throws and fails
             // the test instead of reading past the end of the vector.
             return chapter.chapterTitle + " " + to_string(chapter.missionInfos.at(0).playerLevelAfterCompleteMission);
         },
         "none",
         R"({"missionChapters":[{"chapterTitle":"First","missionInfos":[{"playerLevelAfterCompleteMission":3}]}]})",
         "First 3"},
        {"player_difficulty_info",
         [] {
             auto info = A::PlayerDifficultyInfo();
             // Evaluates the curve at its middle. The answer is 0.5 for the defaults and also for
             // a text that sets only maxReviveCount, so a text without the curve must leave a
             // curve that maps 0.5 to 0.5, not one that answers 0.
             return to_string(info->maxReviveCount) + " " + to_string(info->playerHealthMultiplier) + " " +
                    to_string(info->moveDirectionMagnitudeByJoystickMagnitude.Evaluate(0.5f));
         },
         "0 1.000000 0.500000", R"({"maxReviveCount":3})", "3 1.000000 0.500000"},
        {"vip_remote_info",
         [] {
             auto vip = A::VipRemoteInfo();
             // An unset weapon key prints as nothing, which is why the expected default has two
             // spaces in a row: "false", the empty key, then "false". vipStorage is optional, and
             // only its presence is looked at.
             return Bool(vip->isVipAvailable) + " " + vip->vipWeaponKey + " " + Bool(vip->vipStorage.has_value());
         },
         "false  false", R"({"isVipAvailable":true,"vipWeaponKey":"weapon_vip","vipStorage":{"maxSlotsCount":8}})",
         "true weapon_vip true"},
        {"zombies_remote_config",
         [] {
             auto zombies = A::ZombiesRemoteConfig();
             return to_string(zombies->zombiesRemoteInfos.size()) + " " + Bool(zombies->shouldReplaceOldZombieOnNew);
         },
         "0 false",
         R"({"zombiesRemoteInfos":[{"enemyTypeKey":{"unitKey":"zombie_fat"}}],"shouldReplaceOldZombieOnNew":true})",
         "1 true"},
        {"time_limited_location_settings",
         [] {
             auto info = A::TemporaryLocationsRemoteInfo();
             return Bool(info->isTimeLimitedLocationsAvailable) + " " + to_string(info->maxSpawnsPerDay);
         },
         "false 0", R"({"isTimeLimitedLocationsAvailable":true,"maxSpawnsPerDay":2})", "true 2"},
        {"player_base_storage_info",
         [] {
             auto info = A::PlayerBaseStorageInfo();
             return to_string(info->maxSlotsCount) + " " + Bool(info->isInfinityIncrementSlots);
         },
         "0 false", R"({"maxSlotsCount":30})", "30 false"},
        {"crafted_items_remote_settings",
         [] {
             auto list = A::CraftedItemsRemoteSettings();
             if (list->craftedItemsRemoteSettings.empty()) return std::string("none");
             const auto& entry = list->craftedItemsRemoteSettings[0];
             // The rule arrives as a type name plus a second JSON document packed into a string,
             // hence the escaped quotes in the text. The name selects the class and the inner text
             // fills it: {"experienceLevel":4} ends up as the 4 in "weapon_axe 4". A rule that was
             // not built, or was built as another class, prints "no rule".
             auto* rule = dynamic_cast<Craft::OpenType::AvailableByExperienceType*>(entry.availableType.get());
             return entry.itemKey + " " + (rule ? to_string(rule->experienceLevel) : "no rule");
         },
         "none",
         R"({"craftedItemsRemoteSettings":[{"itemKey":"weapon_axe","availableTypeString":{"type":"Craft.OpenType.AvailableByExperienceType","json":"{\"experienceLevel\":4}"}}]})",
         "weapon_axe 4"},
        {"building_remote_info_list",
         [] {
             auto list = A::BuildingRemoteInfoList();
             // Goes through the lookup by building type instead of the list, so the case also
             // shows that buildingType 20 in the text is found under Gym. With an empty list the
             // answer must be "none", so the lookup has to cope with a type it has no entry for.
             auto* rules = dynamic_cast<Buildings::BuildingInfo*>(list->GetBuildingInfo(Base::BuildingType::Gym));
             // The text sets only isNeedBuild, so 0.950000 is the default of conditionToRepair
             // surviving inside an object that was built by type name.
             return to_string(list->buildingRemoteInfos.size()) + " " +
                    (rules ? Bool(rules->isNeedBuild) + " " + to_string(rules->conditionToRepair) : "none");
         },
         "0 none",
         R"({"buildingRemoteInfos":[{"buildingType":20,"buildingInfo":{"type":"Buildings.BuildingInfo","data":{"isNeedBuild":true}}}]})",
         "1 true 0.950000"},
        {"resource_convert_settings",
         [] {
             auto settings = A::ResourceConvertSettings();
             // The nested list is a pointer that can be null. "absent" keeps a list that was never
             // given apart from one that was given and is empty, which would print 0.
             return to_string(settings->maxItemSlotStack) + " " +
                    (settings->resourceConverterInfoList
                         ? to_string(settings->resourceConverterInfoList->resourceConverterInfos.size())
                         : "absent");
         },
         "0 absent",
         R"({"maxItemSlotStack":50,"resourceConverterInfoList":{"resourceConverterInfos":[{"resourceConverterType":1}]}})",
         "50 1"},
        {"refreshing_locations_settings",
         [] {
             auto settings = A::RefreshingLocationsSettings();
             if (settings->refreshingLocations.empty()) return std::string("none");
             const auto& location = settings->refreshingLocations[0];
             // Only locationType is in the text. The 2 and the true in "3 2 true" are defaults of
             // the list element, so each element must start from its own defaults and not from
             // zeroed memory.
             return to_string(static_cast<int>(location.locationType)) + " " + to_string(location.refreshesCount) +
                    " " + Bool(location.canRefreshByAds);
         },
         "none", R"({"refreshingLocations":[{"locationType":3}]})", "3 2 true"},
        {"backpack_interactions_remote_settings",
         [] {
             auto settings = A::BackpackInteractionsRemoteSettings();
             return Bool(settings->isNewBackpackInteractionsEnabled) + " " +
                    to_string(settings->doubleClickSlotSetting.doubleClickDelay);
         },
         "false 0.000000",
         R"({"isNewBackpackInteractionsEnabled":true,"doubleClickSlotSetting":{"doubleClickDelay":0.25}})",
         "true 0.250000"},
        {"cartoon_remote_config", [] { return Bool(A::CartoonRemoteConfig()->isCartoonEnabled); }, "false",
         R"({"isCartoonEnabled":true})", "true"},
        {"energy_remote_info",
         [] {
             auto energy = A::EnergyRemoteInfo();
             return Bool(energy->isEnergyEnabled) + " " + to_string(energy->maxEnergyAmount);
         },
         "false 0", R"({"isEnergyEnabled":true,"maxEnergyAmount":12})", "true 12"},
        {"mission_actions_remote_info",
         [] {
             auto info = A::MissionActionRemoteInfo();
             return info->missionActionsToDisable.empty() ? std::string("none") : info->missionActionsToDisable[0].key;
         },
         "none", R"({"missionActionsToDisable":[{"key":"attack_1"}]})", "attack_1"},
        {"player_skills_remote_settings",
         [] {
             auto settings = A::PlayerSkillsRemoteSettings();
             return settings->playerSkillRemoteSettingsList.empty()
                        ? std::string("none")
                        : settings->playerSkillRemoteSettingsList[0].playerSkillKey.key;
         },
         "none", R"({"playerSkillRemoteSettingsList":[{"playerSkillKey":{"key":"strength"}}]})", "strength"},
        {"weapons_remote_configs",
         [] {
             auto list = A::WeaponRemoteConfigs();
             // Returns before the alert percentage is printed, so the default answer says nothing
             // about that value; only the valid text checks it.
             if (list->weaponRemoteConfigs.empty()) return std::string("none");
             const auto& weapon = list->weaponRemoteConfigs[0];
             // The text names a weapon and nothing more. The expected -1.000000 and 1.000000 are
             // therefore the defaults of loseComboDelay and of the nested animationSpeed, and an
             // element reader that zeroed absent fields would fail here.
             return to_string(list->durabilityPercentToShowAlert) + " " + weapon.weaponKey + " " +
                    to_string(weapon.loseComboDelay) + " " + to_string(weapon.animationSettings.animationSpeed);
         },
         "none", R"({"durabilityPercentToShowAlert":0.25,"weaponRemoteConfigs":[{"weaponKey":"weapon_bat"}]})",
         "0.250000 weapon_bat -1.000000 1.000000"},
        {"clothes_remote_configs",
         [] {
             auto list = A::ClothesRemoteConfigs();
             // The two coefficients have different defaults, 0 and 10. Setting only the first must
             // leave the second at 10.
             return to_string(list->clothesDamageCoefficient) + " " + to_string(list->gasDamageCoefficient);
         },
         "0.000000 10.000000", R"({"clothesDamageCoefficient":2})", "2.000000 10.000000"},
        {"game_remote_config", [] { return to_string(A::GameRemoteConfig()->handleRange); }, "0.000000",
         R"({"handleRange":2.5})", "2.500000"},
        {"stacks_remote_info",
         [] {
             auto stacks = A::StacksRemoteInfo();
             // The pockets info may be null, so it is tested before use. The dictionary in the
             // valid text is keyed by the number "1"; a key that is no number is the subject of a
             // separate test further down.
             return (stacks->pocketsBackpackInfo ? to_string(stacks->pocketsBackpackInfo->maxSlotsCount) : "none") +
                    " " + to_string(stacks->itemTypeToStackInfo.size());
         },
         "none 0", R"({"pocketsBackpackInfo":{"maxSlotsCount":6},"itemTypeToStackInfo":{"1":{"stackCount":20}}})",
         "6 1"},
        {"fortune_wheel_remote_info",
         [] {
             auto wheel = A::FortuneWheelRemoteInfo();
             return Bool(wheel->isActive) + " " + to_string(wheel->freeSpinCounts);
         },
         "false 0", R"({"isActive":true,"freeSpinCounts":2})", "true 2"},
        {"tutorials_remote_infos", [] { return "[" + A::TutorialRemoteInfos()->craftItemKey + "]"; }, "[]",
         R"({"craftItemKey":"weapon_axe"})", "[weapon_axe]"},
        {"siege_horde_remoteInfo",
         [] {
             auto siege = A::SiegeHordeRemoteInfo();
             if (siege->hordeRemoteInfos.empty()) return Bool(siege->isNewHordesEnabled) + " none";
             // Both references point into the record, which stays alive because siege holds it
             // until the probe returns. The pointer hordeInfo is followed without a test, so a
             // text for this case has to supply it.
             const auto& horde = *siege->hordeRemoteInfos[0].randomHordeRemoteInfos.at(0).hordeInfo;
             // The getter is not a field of the text. It has to be built from saveInfo, whose type
             // names the class and whose json string holds its fields, so a horde whose saveInfo
             // was read but not turned into an object prints "no getter". In the valid text the
             // inner string leads to infos[0].link.pointName, "gate".
             auto* getter =
                 dynamic_cast<LevelCore::Controllers::ObjectsSpawner::PositionGetters::RandomSquarePositionGetter*>(
                     horde.hordeSpawnInfoList.positionGetter.get());
             return Bool(siege->isNewHordesEnabled) + " " + horde.hordeName + " " +
                    (getter ? getter->infos.at(0).link.pointName : "no getter");
         },
         "false none",
         R"({"isNewHordesEnabled":true,"hordeRemoteInfos":[{"difficultyType":5,"randomHordeRemoteInfos":[{"hordeInfo":{"hordeName":"h1","hordeSpawnInfoList":{"saveInfo":{"type":"LevelCore.Controllers.ObjectsSpawner.PositionGetters.RandomSquarePositionGetter","json":"{\"infos\":[{\"link\":{\"pointName\":\"gate\"}}]}"}}}}]}]})",
         "true h1 gate"},
        {"player_base_reward_chest_remote_info",
         [] {
             auto chest = A::PlayerBaseRewardChestRemoteInfo();
             return Bool(chest->isEnable) + " " + to_string(chest->secondsToSpawnNextChest);
         },
         "false 0", R"({"isEnable":true,"secondsToSpawnNextChest":60})", "true 60"},
        {"spell_books_generation_configs",
         [] {
             auto configs = A::SpellBooksGenerationConfigs();
             // Keeps a null result apart from an empty record. The expected default is "none", so
             // an accessor that answered null for a missing or unreadable text would fail here
             // with "no record" instead of crashing.
             if (!configs) return std::string("no record");
             if (configs->spellBookGenerationConfigs.empty()) return std::string("none");
             return configs->spellBookGenerationConfigs.at(0).groupKey;
         },
         "none", R"({"spellBookGenerationConfigs":[{"groupKey":"g1"}]})", "g1"},
        {"reward_aid_kit_remote_info",
         [] {
             auto info = A::RewardAidKitRemoteInfo();
             // The brackets make an empty item key visible as [] and would also show stray spaces
             // around a key.
             return Bool(info->isEnabled) + " [" + info->giveAidKitItem + "]";
         },
         "false []", R"({"isEnabled":true,"giveAidKitItem":"medicine_small"})", "true [medicine_small]"},
        {"bunker_remote_settings", [] { return Bool(A::BunkerRemoteSettings()->isCodeAvailable); }, "true",
         R"({"isCodeAvailable":false})", "false"},
        {"random_level_loot_list",
         [] {
             auto loot = A::RandomLevelLootList();
             return to_string(loot->defaultMinMaxSlots.minValue) + " " + to_string(loot->defaultMinMaxSlots.maxValue);
         },
         "0 0", R"({"defaultMinMaxSlots":{"minValue":2,"maxValue":4}})", "2 4"},
        {"ignore_level_overridings_remote_info",
         [] {
             auto info = A::IgnoreLevelOverridingsRemoteInfo();
             const auto& types = info->OverridingDataTypes();
             // The record keeps the classes that the type names stand for, and the comparison with
             // typeid shows that the name was resolved to the right one, not merely counted. The
             // emptiness test comes first because types[0] on an empty list is undefined.
             return to_string(types.size()) + " " +
                    Bool(!types.empty() && types[0] == typeid(Character::Components::Health::HealthOverridingData));
         },
         "0 false",
         R"({"ignoreOverridingDatas":[{"type":"Character.Components.Health.HealthOverridingData","data":{}}]})",
         "1 true"},
        {"non_removable_backpack_items_remote_info",
         [] {
             auto info = A::NonRemovableBackpackItemsRemoteInfo();
             if (info->itemInfos.empty()) return std::string("none");
             return info->itemInfos[0].itemKey + " " + Bool(info->itemInfos[0].shouldKeepAfterDeath);
         },
         "none", R"({"itemInfos":[{"itemKey":"quest_key","shouldKeepAfterDeath":true}]})", "quest_key true"},
        {"offers_remote_configs",
         [] {
             auto offers = A::BundlesRemoteConfigs();
             const auto& pack = offers->starterPackRemoteConfig;
             // The starter pack is nullable and prints "no pack" until the text brings one. The
             // valid text sets only the enable flag and two hours, so in "true 300 3 2" the 300
             // and the 3 scenes are defaults of the pack and the last 2 is the timer.
             return Bool(offers->isShopAvailable) + " " +
                    (pack ? to_string(pack->profitValue) + " " + to_string(pack->scenesWithOffer.size()) + " " +
                                to_string(pack->timerWithSale.hours)
                          : "no pack");
         },
         "false no pack",
         R"({"isShopAvailable":true,"starterPackRemoteConfig":{"isBundleEnabled":true,"timerWithSale":{"hours":2}}})",
         "true 300 3 2"},
        {"trading_remote_info",
         [] {
             auto trading = A::TradingRemoteInfo();
             return Bool(trading->isEnabled) + " " + to_string(trading->randomTradeOffersPresets.randomObjects.size());
         },
         "false 0",
         R"({"isEnabled":true,"randomTradeOffersPresets":{"randomObjects":[{"weight":2,"value":{"tradeOffers":[]}}]}})",
         "true 1"},
        {"daily_missions_remote_info",
         [] {
             auto daily = A::DailyMissionsRemoteInfo();
             return Bool(daily->isEnabled) + " " + to_string(daily->unlockMissionNumber);
         },
         "false 0", R"({"isEnabled":true,"unlockMissionNumber":5})", "true 5"},
        {"idle_rewards_remote_info",
         [] {
             auto idle = A::IdleRewardsRemoteInfo();
             return Bool(idle->isEnabled) + " " + to_string(idle->weightedIdleRewardRecipes.size());
         },
         "false 0", R"({"isEnabled":true,"weightedIdleRewardRecipes":[{"weight":1.5}]})", "true 1"},
        {"remote_change_level_objects",
         [] {
             auto changes = A::RemoteChangeLevelObjects();
             if (changes->baseSurvivorsChangeInfos.empty()) return std::string("none");
             const auto& change = changes->baseSurvivorsChangeInfos[0];
             // Prints z alone. The text gives x, y and z as 1, 2 and 3, so a reader that mixed up
             // the axes would show a number other than 3.
             return to_string(static_cast<int>(change.survivorUnitType)) + " " + to_string(change.localPosition.z);
         },
         "none", R"({"baseSurvivorsChangeInfos":[{"survivorUnitType":2,"localPosition":{"x":1,"y":2,"z":3}}]})",
         "2 3.000000"},
        {"map_fog_remote_info",
         [] {
             auto fog = A::MapFogRemoteInfo();
             return Bool(fog->isIncreaseFogLogic) + " " + to_string(fog->radioTowerRollInfos.size());
         },
         "false 0", R"({"isIncreaseFogLogic":true,"radioTowerRollInfos":[{"radioLevel":2}]})", "true 1"},
        {"vignette_remote_info",
         [] {
             // Takes a copy, because this accessor hands out the record itself and not a shared
             // pointer. The same holds for the skills and spells configs below.
             auto vignette = A::VignetteRemoteInfo();
             return Bool(vignette.isPulsateOnHitLogic) + " " + to_string(vignette.healthFactorToShowVignette);
         },
         "false 0.000000", R"({"healthFactorToShowVignette":0.4})", "false 0.400000"},
        {"weapons_slots_remote_info",
         [] {
             auto slots = A::WeaponsSlotsRemoteInfo();
             return to_string(slots->regularWeaponsCount) + " " + to_string(slots->craftWeaponsCount);
         },
         "0 0", R"({"craftWeaponsCount":2})", "0 2"},
        {"skills_configs",
         [] {
             auto skills = A::PlayerAbilitiesConfigs();
             return Bool(skills.isEnabled) + " " + to_string(skills.skillByLevelExperiences.size());
         },
         "false 0", R"({"isEnabled":true,"skillByLevelExperiences":[{"experienceToNext":100}]})", "true 1"},
        {"spells_configs",
         [] {
             auto spells = A::SpellsConfig();
             return Bool(spells.isEnabled) + " " + to_string(spells.activeSlotsAmount);
         },
         "false 0", R"({"isEnabled":true,"activeSlotsAmount":3})", "true 3"},
        {"remote_story_packs_settings",
         [] {
             auto packs = A::RemoteStoryPacksSettings();
             if (packs->storyPackRemoteInfos.empty()) return std::string("none");
             const auto& pack = packs->storyPackRemoteInfos[0];
             // Here the condition's fields sit in a plain data object, not in an escaped string as
             // for the crafted items. The number is nested twice: data.missionNumber.missionNumber
             // is 2, while the chapterNumber beside it is not printed.
             auto* start =
                 dynamic_cast<Missions::Conditions::MissionNumberConditionCreator*>(pack.startMissionNumber.get());
             return pack.key + " " + (start ? to_string(start->missionNumber.missionNumber) : "no condition");
         },
         "none",
         R"({"storyPackRemoteInfos":[{"key":"pack_1","startMissionNumber":{"type":"Missions.Conditions.MissionNumberConditionCreator","data":{"missionNumber":{"chapterNumber":1,"missionNumber":2}}}}]})",
         "pack_1 2"},
        {"items_values_list",
         [] {
             auto values = A::ItemsValuesList();
             // The text wraps the entries in an itemsValues object, but the accessor answers the
             // bare list, so a missing text shows up as an empty list and not as an empty record.
             return values.empty() ? std::string("none") : values[0].itemKey + " " + to_string(values[0].value);
         },
         "none", R"({"itemsValues":[{"itemKey":"wood","value":2.5}]})", "wood 2.500000"},
    };
}

class AbTestControllerTest : public Testing::RemoteConfigTest {};

TEST_F(AbTestControllerTest, TheCasesCoverEveryKey) {
    // Seeded with the one text key that has no JsonCase, because its accessor hands the raw text
    // on and there are no parsed fields to probe.
    std::set<std::string> covered{"levels_difficulty"};
    // insert reports false for a name already in the set, so a key listed twice fails here by
    // name.
    for (const JsonCase& c : JsonCases()) EXPECT_TRUE(covered.insert(c.key).second) << c.key;
    int texts = 0;
    int integers = 0;
    // Walks the fields the record really has. Every text field must be in covered, and covered
    // must have as many names as there are text fields, so the two sets are equal. A field added
    // to the record fails this test until a case is added and the totals are raised.
    Engine::ForEachField(config, [&](const char* name, auto& field, Engine::FieldAccess) {
        // field arrives as a reference, so the reference and const are stripped before the type is
        // compared. Everything that is not a string falls into the integer count, so a field of
        // some third type would upset the total of 10.
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(field)>, std::string>) {
            ++texts;
            EXPECT_EQ(covered.count(name), 1u) << name;
        } else {
            ++integers;
        }
    });
    EXPECT_EQ(texts, 43);
    // The ten integers are the nine flags of AFlagIsTrueOnlyForTheValueOne and the mission number
    // for deleting from the backpack. With the 43 texts they give the 53 accessors.
    EXPECT_EQ(integers, 10);
    EXPECT_EQ(covered.size(), 43u);
}

TEST_F(AbTestControllerTest, EveryJsonKeyGivesItsDefaultsForAMissingTextQuietly) {
    for (const JsonCase& c : JsonCases()) {
        // Drops records cached by earlier reads, so that the probe has to read the text again.
        // Clearing the logs after it leaves only the lines that the probe itself causes.
        AbTestController::Dispose();
        ClearLogs();
        EXPECT_EQ(c.probe(), c.defaults) << c.key;
        EXPECT_TRUE(Logs().empty()) << c.key;
    }
}

TEST_F(AbTestControllerTest, EveryJsonKeyGivesItsDefaultsAndOneErrorLineForAnUnreadableText) {
    // The cached records that parse their own text keep only a completed
    // parse.
    const std::set<std::string> keptOnlyWhenRead{"siege_horde_remoteInfo", "ignore_level_overridings_remote_info"};
    for (const JsonCase& c : JsonCases()) {
        // The object is opened and cut off before its value, so no reader can finish it. A merely
        // unknown field would not do, since that could be skipped and the text accepted.
        SetText(c.key, R"({"broken":)");
        AbTestController::Dispose();
        ClearLogs();
        EXPECT_EQ(c.probe(), c.defaults) << c.key;
        EXPECT_EQ(ErrorLines(), 1) << c.key;
        // The two counts belong together: the first asks for one error line, the second rules out
        // any line of another level beside it.
        EXPECT_EQ(Logs().size(), 1u) << c.key;
        if (keptOnlyWhenRead.count(c.key) != 0) {
            // Once the SDK holds a readable value, the next read takes it,
            // and keeps it.
            SetText(c.key, c.validText);
            // Removes the error line of the failed read, so that the check two lines below sees
            // only what the second read logs.
            ClearLogs();
            // There is no Dispose since the failed read. Had the defaults been cached by it, they
            // would still be answered here in place of the valid values.
            EXPECT_EQ(c.probe(), c.valid) << c.key;
            EXPECT_TRUE(Logs().empty()) << c.key;
            SetText(c.key, "");
            // The text has changed once more and the answer has not, which shows that the good
            // record now comes from the cache and is not parsed on each read.
            EXPECT_EQ(c.probe(), c.valid) << c.key;
        }
        SetText(c.key, "");
    }
}

TEST_F(AbTestControllerTest, EveryJsonKeyReadsAValidText) {
    for (const JsonCase& c : JsonCases()) {
        SetText(c.key, c.validText);
        // Dispose does not reach the vip and cartoon records, as a later test shows. The loop
        // reads each key once, so this does no harm; a second valid text for one of those two keys
        // in the same test would still get the first record.
        AbTestController::Dispose();
        ClearLogs();
        EXPECT_EQ(c.probe(), c.valid) << c.key;
        EXPECT_TRUE(Logs().empty()) << c.key << ": " << (Logs().empty() ? "" : Logs()[0].message);
        SetText(c.key, "");
    }
}

TEST_F(AbTestControllerTest, TheLevelsTextIsHandedOnUnparsed) {
    EXPECT_EQ(AbTestController::LevelsRemoteInfoJson(), "");
    // Deliberately broken JSON. It must come back character for character and with no log line,
    // which could not be if the accessor parsed it on the way. The new text is seen without a
    // Dispose, so this accessor does not cache either.
    SetText("levels_difficulty", R"({"infos": not json)");
    EXPECT_EQ(AbTestController::LevelsRemoteInfoJson(), R"({"infos": not json)");
    EXPECT_TRUE(Logs().empty());
}

struct FlagCase {
    const char* key;
    // A plain function pointer is enough, as the accessors are static and take no arguments.
    bool (*accessor)();
};

TEST_F(AbTestControllerTest, AFlagIsTrueOnlyForTheValueOne) {
    const FlagCase flags[] = {
        {"is_interact_in_attack_zone_enabled", &AbTestController::IsInteractInAttackZoneEnabled},
        {"is_sounds_enabled", &AbTestController::IsSoundsEnabled},
        {"should_stack_fire_modificator", &AbTestController::ShouldStackFireModificator},
        {"is_try_craft_button_enabled", &AbTestController::IsTryCraftButtonEnabled},
        {"should_use_new_force_on_death_logic", &AbTestController::ShouldUseNewForceOnDeathLogic},
        {"should_show_repair_all_button", &AbTestController::ShouldShowRepairAllButton},
        {"is_swap_survivors_interactions", &AbTestController::IsSwapSurvivorsInteractions},
        {"is_daily_missions_button_available", &AbTestController::IsDailyMissionsButtonAvailable},
        {"is_equip_weapon_tutorial_available", &AbTestController::IsEquipWeaponTutorialAvailable},
    };
    for (const FlagCase& flag : flags) {
        // The 2 and the -1 tell a test for exactly one apart from a test for non-zero or for
        // positive: both must give false. The first pair spells out its type, and the braced ones
        // after it are converted to that type.
        for (auto [value, expected] : {std::pair{0, false}, {1, true}, {2, false}, {-1, false}}) {
            // No Dispose follows, though the expected answer goes from false to true and back for
            // the same key. A flag that was cached after its first read would fail at the value 1.
            SetInt(flag.key, value);
            EXPECT_EQ(flag.accessor(), expected) << flag.key << " = " << value;
        }
    }
}

TEST_F(AbTestControllerTest, AFreshRecordStacksTheFireModificatorAndNothingElse) {
    NuvoKit::NuvoKitSdk::SetGameConfig(std::nullopt);  // the SDK holds no record yet
    // With no record in the SDK the accessors still have to answer, and they do so from the
    // defaults. This flag is the one checked here whose default counts as set, so replacing a
    // missing record by zeros would turn it off.
    EXPECT_TRUE(AbTestController::ShouldStackFireModificator());
    EXPECT_FALSE(AbTestController::IsSoundsEnabled());
    EXPECT_EQ(AbTestController::MissionNumberForCanDeleteFromBackpack(), 0);
}

TEST_F(AbTestControllerTest, TheMissionNumberForDeletingIsAnsweredUnchanged) {
    // The negative value shows that nothing is clamped, and the 7 that the number is not squeezed
    // into a flag. Three values in a row without a Dispose also show that it is read afresh each
    // time.
    for (int value : {0, 7, -3}) {
        SetInt("mission_number_for_can_delete_from_backpack", value);
        EXPECT_EQ(AbTestController::MissionNumberForCanDeleteFromBackpack(), value);
    }
}

TEST_F(AbTestControllerTest, APackageKeyWhoseTextOnlyTheEngineReaderReadsIsReadWithoutAWord) {
    // The package reader rejects a dictionary key that is no number; the
    // engine reader skips dictionaries and reads the rest.
    SetText(
        "stacks_remote_info",
        R"({"itemTypeToStackInfo":{"bags":{"stackCount":3}},"backpackContainerInfos":[{"backpackKey":"bag_small","backpackInfo":{"maxSlotsCount":5}}]})");
    // The key "bags" makes the first reader give up on the whole text, and the second one then
    // reads it from the start. So the container list arrives with its 5 slots while the dictionary
    // stays empty, and the first reader's refusal must not reach the log.
    auto stacks = AbTestController::StacksRemoteInfo();
    // An ASSERT, so that the test stops here when the list is empty and the next line does not
    // index into nothing.
    ASSERT_EQ(stacks->backpackContainerInfos.size(), 1u);
    EXPECT_EQ(stacks->backpackContainerInfos[0].backpackInfo.maxSlotsCount, 5);
    EXPECT_TRUE(stacks->itemTypeToStackInfo.empty());
    EXPECT_TRUE(Logs().empty());
}

TEST_F(AbTestControllerTest, ATextNoReaderAcceptsGivesOneErrorLineNamingTheRecord) {
    SetText("game_remote_config", "handleRange = 3");
    EXPECT_EQ(AbTestController::GameRemoteConfig()->handleRange, 0.0f);
    ASSERT_EQ(Logs().size(), 1u);
    EXPECT_EQ(Logs()[0].type, Engine::LogType::Error);
    // rfind with position 0 can match only at the very start, so a result of 0 means that the
    // message begins with this prefix. What follows the prefix is left open.
    EXPECT_EQ(Logs()[0].message.rfind("Persistence.GameRemoteConfig have error json info ", 0), 0u)
        << Logs()[0].message;
}

// Caching.

// Each read hands out the record itself, which the test holds: a record it
// still holds cannot share its address with a record parsed later.
struct CachedCase {
    const char* key;
    // shared_ptr<const void> hides the record's class but still owns the record. That lets
    // accessors of different classes share one vector, and comparing two results compares
    // addresses, not contents.
    std::function<std::shared_ptr<const void>()> read;
};

// Lists the cached keys that hand out a shared pointer and are renewed by Dispose. The vip and
// cartoon records are left out because Dispose does not renew them; the vignette record and the
// items list are cached too, but give no pointer to compare and are tested by value below.
std::vector<CachedCase> CachedCases() {
    using A = AbTestController;
    // Wraps an accessor in a lambda whose declared return type does the conversion to
    // shared_ptr<const void>. The accessor is captured by value, so the wrapper stays valid after
    // this function returns.
    auto of = [](auto accessor) { return [accessor]() -> std::shared_ptr<const void> { return accessor(); }; };
    return {
        {"mission_chapters_list", of(&A::MissionChapterList)},
        {"player_difficulty_info", of(&A::PlayerDifficultyInfo)},
        {"zombies_remote_config", of(&A::ZombiesRemoteConfig)},
        {"building_remote_info_list", of(&A::BuildingRemoteInfoList)},
        {"resource_convert_settings", of(&A::ResourceConvertSettings)},
        {"backpack_interactions_remote_settings", of(&A::BackpackInteractionsRemoteSettings)},
        {"weapons_remote_configs", of(&A::WeaponRemoteConfigs)},
        {"clothes_remote_configs", of(&A::ClothesRemoteConfigs)},
        {"siege_horde_remoteInfo", of(&A::SiegeHordeRemoteInfo)},
        {"ignore_level_overridings_remote_info", of(&A::IgnoreLevelOverridingsRemoteInfo)},
        {"non_removable_backpack_items_remote_info", of(&A::NonRemovableBackpackItemsRemoteInfo)},
        {"offers_remote_configs", of(&A::BundlesRemoteConfigs)},
        {"trading_remote_info", of(&A::TradingRemoteInfo)},
        {"daily_missions_remote_info", of(&A::DailyMissionsRemoteInfo)},
        {"idle_rewards_remote_info", of(&A::IdleRewardsRemoteInfo)},
        {"map_fog_remote_info", of(&A::MapFogRemoteInfo)},
        {"weapons_slots_remote_info", of(&A::WeaponsSlotsRemoteInfo)},
        {"remote_story_packs_settings", of(&A::RemoteStoryPacksSettings)},
    };
}

TEST_F(AbTestControllerTest, ACachedKeyAnswersTheSameRecordUntilDisposeAndParsesAgainAfterIt) {
    for (const CachedCase& c : CachedCases()) {
        // No text is set in this test, so these are records of defaults. They are cached just like
        // parsed ones, also for the two keys that refuse to keep an unreadable text.
        const std::shared_ptr<const void> first = c.read();
        EXPECT_EQ(c.read(), first) << c.key;
        AbTestController::Dispose();
        EXPECT_NE(c.read(), first) << c.key;
    }
}

TEST_F(AbTestControllerTest, ACachedKeyKeepsItsFirstValueWhenTheSdkRecordChanges) {
    // Covers three shapes of cached result: a record behind a pointer, a record answered directly,
    // and a bare list. Each is read once before its text changes, since it is that first read
    // which fills the cache.
    SetText("trading_remote_info", R"({"unlockMissionNumber":4})");
    EXPECT_EQ(AbTestController::TradingRemoteInfo()->unlockMissionNumber, 4);
    SetText("vignette_remote_info", R"({"healthFactorToShowVignette":0.25})");
    // 0.25 and 0.75 have exact binary forms, so comparing the floats for equality is sound.
    EXPECT_EQ(AbTestController::VignetteRemoteInfo().healthFactorToShowVignette, 0.25f);
    SetText("items_values_list", R"({"itemsValues":[{"itemKey":"wood","value":1}]})");
    EXPECT_EQ(AbTestController::ItemsValuesList().size(), 1u);

    SetText("trading_remote_info", R"({"unlockMissionNumber":9})");
    SetText("vignette_remote_info", R"({"healthFactorToShowVignette":0.75})");
    SetText("items_values_list", "");
    EXPECT_EQ(AbTestController::TradingRemoteInfo()->unlockMissionNumber, 4);
    EXPECT_EQ(AbTestController::VignetteRemoteInfo().healthFactorToShowVignette, 0.25f);
    EXPECT_EQ(AbTestController::ItemsValuesList().size(), 1u);

    // One call has to drop all three caches; the reads after it show the texts that were set
    // before it.
    AbTestController::Dispose();
    EXPECT_EQ(AbTestController::TradingRemoteInfo()->unlockMissionNumber, 9);
    EXPECT_EQ(AbTestController::VignetteRemoteInfo().healthFactorToShowVignette, 0.75f);
    EXPECT_TRUE(AbTestController::ItemsValuesList().empty());
}

// A self-parsing record whose parse stops part-way with an exception.
struct HalfReadRecord {
    // Set to 1 before the exception is thrown, so it marks an object that a parse has touched. A
    // caller that gets 0 here has a fresh record.
    int first = 0;
    int second = 0;
    // The method that CachedOwn calls to fill a record from its text. The text "stop" leaves the
    // object at first = 1 and second = 0, while any other text completes it with 1 and 2.
    bool TryCreateObject(const std::string& text) {
        first = 1;
        if (text == "stop") throw std::runtime_error("stopped part-way");
        second = 2;
        return true;
    }
};

TEST_F(AbTestControllerTest, AParseThatStopsPartWayIsNotKeptAndGivesTheDefaultsWithOneErrorLine) {
    std::shared_ptr<HalfReadRecord> slot;
    std::shared_ptr<HalfReadRecord> record;
    // The exception must end inside CachedOwn: a bad text from the SDK has to cost the caller the
    // values of one record and not the whole call.
    EXPECT_NO_THROW(record = Persistence::remote_detail::CachedOwn(slot, "stop"));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->first, 0) << "the defaults, not the half-read record";
    // The slot stays empty, so the next read tries again. Storing the fallback here would pin the
    // defaults until the slot is cleared.
    EXPECT_EQ(slot, nullptr);
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 1);
    // The text of the exception has to appear in the error line, as it is the only hint at what
    // stopped the parse.
    EXPECT_EQ(CountLogsContaining("stopped part-way"), 1);
    record = Persistence::remote_detail::CachedOwn(slot, "fine");
    EXPECT_EQ(record->second, 2);
    // After a completed parse the slot and the caller share one record, and this sharing is what
    // makes later reads cheap and identical.
    EXPECT_EQ(slot, record);
}

TEST_F(AbTestControllerTest, TheVipAndCartoonRecordsSurviveDisposeAsTheSameObjects) {
    SetText("vip_remote_info", R"({"isVipAvailable":true})");
    SetText("cartoon_remote_config", R"({"isCartoonEnabled":true})");
    auto vip = AbTestController::VipRemoteInfo();
    auto cartoon = AbTestController::CartoonRemoteConfig();
    // The texts are changed before Dispose, so a record parsed again afterwards would have its
    // flags off. The flag checks at the end therefore catch a refilled object as well as a
    // replaced one.
    SetText("vip_remote_info", "");
    SetText("cartoon_remote_config", "");
    AbTestController::Dispose();
    // vip is still held, so a new record could not lie at the same address; equal pointers mean
    // that the very same object is answered.
    EXPECT_EQ(AbTestController::VipRemoteInfo(), vip);
    EXPECT_EQ(AbTestController::CartoonRemoteConfig(), cartoon);
    EXPECT_TRUE(AbTestController::VipRemoteInfo()->isVipAvailable);
    EXPECT_TRUE(AbTestController::CartoonRemoteConfig()->isCartoonEnabled);
}

TEST_F(AbTestControllerTest, AnUncachedKeyReadsTheNewValueAtOnceAsANewRecord) {
    SetText("energy_remote_info", R"({"maxEnergyAmount":5})");
    auto first = AbTestController::EnergyRemoteInfo();
    SetText("energy_remote_info", R"({"maxEnergyAmount":8})");
    auto second = AbTestController::EnergyRemoteInfo();
    // Both records are alive at once, so different pointers mean different objects. The first one
    // keeps its 5 after the second read, so a caller may hold on to a record without seeing it
    // change.
    EXPECT_NE(first, second);
    EXPECT_EQ(first->maxEnergyAmount, 5);
    EXPECT_EQ(second->maxEnergyAmount, 8);
}

TEST_F(AbTestControllerTest, TheTwoOwnParserRecordsThatAreNotCachedGiveADistinctRecordPerRead) {
    SetText("crafted_items_remote_settings", R"({"craftedItemsRemoteSettings":[{"itemKey":"weapon_axe"}]})");
    SetText("bunker_remote_settings", R"({"isCodeAvailable":false})");
    // Both reads of each key come before anything is changed; otherwise the second record could be
    // a late copy of an already altered first one.
    auto craftA = AbTestController::CraftedItemsRemoteSettings();
    auto craftB = AbTestController::CraftedItemsRemoteSettings();
    auto bunkerA = AbTestController::BunkerRemoteSettings();
    auto bunkerB = AbTestController::BunkerRemoteSettings();
    EXPECT_NE(craftA, craftB);
    EXPECT_NE(bunkerA, bunkerB);
    // Empties one list and flips one flag, then looks at the twins. If the two reads shared any
    // state, craftB would have lost its entry and bunkerB would have turned true.
    craftA->craftedItemsRemoteSettings.clear();
    bunkerA->isCodeAvailable = true;
    EXPECT_EQ(craftB->craftedItemsRemoteSettings.size(), 1u);
    EXPECT_FALSE(bunkerB->isCodeAvailable);
}

// An early read pins the defaults of a cached key: the value that arrives afterwards is ignored
// until Dispose. Code that reads such a key before the SDK has its record must therefore call
// Dispose once the record is there.
TEST_F(AbTestControllerTest, AKeyReadBeforeTheSdkHasARecordKeepsItsDefaultsUntilDispose) {
    NuvoKit::NuvoKitSdk::SetGameConfig(std::nullopt);
    EXPECT_FALSE(AbTestController::DailyMissionsRemoteInfo()->isEnabled);
    SetText("daily_missions_remote_info", R"({"isEnabled":true})");
    EXPECT_FALSE(AbTestController::DailyMissionsRemoteInfo()->isEnabled);
    AbTestController::Dispose();
    EXPECT_TRUE(AbTestController::DailyMissionsRemoteInfo()->isEnabled);
}

// The unit-key map.

TEST_F(AbTestControllerTest, TheUnitKeyMapLeavesOutEntriesWithoutAKey) {
    SetText("zombies_remote_config",
            R"({"zombiesRemoteInfos":[{"enemyTypeKey":{"unitKey":""}},{"enemyTypeKey":{"unitKey":"zombie_fat"}},{}]})");
    // Three entries go in and one comes out. An entry need not even have an enemyTypeKey, as the
    // bare {} shows; it is passed over without a log line and does not stop the entries around it
    // from being mapped.
    auto byKey = AbTestController::ZombieRemoteConfigByUnitKey();
    ASSERT_EQ(byKey->size(), 1u);
    EXPECT_EQ(byKey->count("zombie_fat"), 1u);
    EXPECT_TRUE(Logs().empty());
}

TEST_F(AbTestControllerTest, ARepeatedUnitKeyKeepsTheFirstEntryLogsOnceAndTheWholeMapIsCached) {
    // The two zombie_fat entries differ in their overriding data, one with a health of 50 and one
    // with none, so the content of the mapped entry tells which of them was kept. The runner
    // stands after the repeat to show that the loop goes on past it.
    SetText("zombies_remote_config", R"({"zombiesRemoteInfos":[
        {"enemyTypeKey":{"unitKey":"zombie_fat"},"overridingData":[{"type":"Character.Components.Health.HealthOverridingData","data":{"healthCount":50}}]},
        {"enemyTypeKey":{"unitKey":"zombie_fat"},"overridingData":[]},
        {"enemyTypeKey":{"unitKey":"zombie_runner"}}]})");
    auto byKey = AbTestController::ZombieRemoteConfigByUnitKey();
    ASSERT_EQ(byKey->size(), 2u);
    ASSERT_EQ(byKey->at("zombie_fat").overridingData.size(), 1u);
    // The list holds its elements by base class, and the type name in the text decides what was
    // built. The cast shows that the element kept its class on the way from the parsed list into
    // the map.
    auto* health = dynamic_cast<Character::Components::Health::HealthOverridingData*>(
        byKey->at("zombie_fat").overridingData[0].get());
    ASSERT_NE(health, nullptr);
    EXPECT_EQ(health->healthCount, 50.0f);
    EXPECT_EQ(byKey->count("zombie_runner"), 1u);
    EXPECT_EQ(CountLogsContaining("zombie_fat"), 1);
    // Together with the line above: the repeat is logged exactly once, and nothing else is logged,
    // not for the runner either.
    EXPECT_EQ(Logs().size(), 1u);
    // Later reads answer the same complete map and log nothing more.
    EXPECT_EQ(AbTestController::ZombieRemoteConfigByUnitKey(), byKey);
    EXPECT_EQ(Logs().size(), 1u);
    AbTestController::Dispose();
    // byKey is still held, so a map built anew cannot reuse its address and the comparison is
    // reliable.
    EXPECT_NE(AbTestController::ZombieRemoteConfigByUnitKey(), byKey);
}

}  // namespace
