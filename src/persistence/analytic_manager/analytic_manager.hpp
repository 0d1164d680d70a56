#pragma once
// AnalyticManager: the one static service through which every feature
// reports what the player does. Each report is one operation; it builds the
// event's name, two integers and two texts and sends them through the
// service facade (ApiService::Instance) as the SDK's event, tagged event,
// level or tutorial report. Without a facade nothing is sent and nothing
// fails. An integer an event does not fill is 0 and a text is "".
//
// Payloads: "GI" below is GetGeneralInfoJson() and "EGI" is
// GetExtendedGeneralInfoJson(), read at the moment of sending from the
// game's services: the scene's level manager's current level and its
// objects controller, the quality settings, the tutorial savings, the
// story-mission cursor, the experience and player upgrades, the main
// character's saved health, the equipment and clothes, the player storage,
// the bots and the buildings. Records are
// written with the engine JSON, package JSON or library JSON form their
// event names (platform/serialization/json_serializer.hpp); enum values go
// as the snake_case form of their member names. A report made outside any
// level names the location "between_levels".
//
// Objects of the runtime are taken in their least forms (the interfaces of
// analytic_objects.hpp, the enums of snake_case_enum.hpp); records come from
// the models of the subsystems that fill them.
//
// Story missions go to the SDK as levels numbered by the count of completed
// story missions, keyed by the mission key (GetMissionKey); the facade sends
// a start once per number until that mission completes.
//
// Main thread only.
#include <glm/vec3.hpp>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "crafting/model/item_amount.hpp"
#include "missions/model/daily_missions_main_reward_analytic_info.hpp"
#include "offers/model/free_chest_bundle_analytics_info.hpp"
#include "persistence/analytics/analytic_objects.hpp"
#include "persistence/analytics/booster_info.hpp"
#include "persistence/analytics/collect_loot_object_analytic_info.hpp"
#include "persistence/analytics/general_info.hpp"
#include "persistence/analytics/horde_destroy_object.hpp"
#include "persistence/analytics/in_box_analytics.hpp"
#include "persistence/analytics/resource_movement_info.hpp"
#include "persistence/analytics/snake_case_enum.hpp"
#include "platform/time/date_time.hpp"

namespace Persistence {

class AnalyticManager {
public:
    static constexpr const char* BETWEEN_LEVELS = "between_levels";
    // The storage-type flags of the player storage: the player's own
    // containers, the base storage, every storage.
    static constexpr std::int64_t PLAYER_STORAGE = 1;
    static constexpr std::int64_t BASE_STORAGE = 2;
    static constexpr std::int64_t ALL_STORAGES = -1;

    // ---- Sending ----
    static void TrackEvent(const std::string& eventName, int param1Int, int param2Int, const std::string& param1Str,
                           const std::string& param2Str);
    static void TrackTagEvent(const std::string& eventName, const std::string& tag, int param1Int, int param2Int,
                              const std::string& param1Str, const std::string& param2Str);
    static void TrackTutorialStep(const std::string& tutorialName, const std::string& tutorialStep);

    // ---- Story missions as SDK levels ----
    // Started: stores the running level's opened-loots count as the count on
    // mission start (when the level has an objects controller), then reports
    // the level start with EGI. Completed: the level completion with EGI
    // (call it before the mission is counted as completed). Failed: the
    // level failure with the death info of the running level's character.
    static void TrackCurrentMissionStarted();
    static void TrackCurrentMissionCompleted();
    static void TrackCurrentMissionFailed();

    // ---- Resources and boosters ----
    // "resource_movement" for the player's storage (nothing without a
    // placement), "resource_storage" for the base storage, "resource_" and
    // the snake_case storage name for any other; an amountTotal of -1 is
    // replaced by the storage's amount of the item (every storage for the
    // player's). S1: engine JSON of ResourceMovementInfo.
    static void TrackResourceMovement(const std::string& itemKey, int amount, const std::string& placement,
                                      bool isIncome, SnakeCaseEnum storageType, int amountTotal = -1);
    // The same for the player's storage.
    static void TrackResourceMovement(const std::string& itemKey, int amount, const std::string& placement,
                                      bool isIncome);
    // "booster": S1 = GetBoosterInfoJson(item, itemSourceType).
    static void ItemApplied(const IAnalyticItem& item, ItemSourceType itemSourceType);

    // ---- Payload builders ----
    static GeneralInfo GetGeneralInfo();
    static ExtendedGeneralInfo GetExtendedGeneralInfo();
    static std::string GetGeneralInfoJson();
    static std::string GetExtendedGeneralInfoJson();
    // The death info of the player character; none gives a record without
    // position, killer or enemies.
    static std::string GetDeathGeneralInfoJson(const IAnalyticCharacter* character);
    // number with at least three digits, "_chapter", chapterIndex, "/" and
    // the chapter info's analytics key (nothing without one). The last key
    // is cached by (number, chapterIndex) alone.
    static std::string GetMissionKey(int number, int chapterIndex, const IAnalyticMissionChapter* missionChapterInfo);
    static std::string GetCurrentMissionKey();
    static std::string GetCurrentLevelKey();
    static ResourceMovementInfo GetResourceInfo(const std::string& itemKey, int amount, bool isIncome,
                                                const std::string& placement, int amountTotal);
    static std::string GetBoosterInfoJson(const IAnalyticItem& item, ItemSourceType itemSourceType);

    // ---- Base, siege and bunker ----
    // buildingType: the building record's analytics key; nothing for an
    // empty key.
    static void BuildBuilding(int level, const std::string& buildingType);
    static void FenceUpgrade(const std::string& partKey, int newLevel);
    static void FenceRepair(int repairCount, int maxUpgradeLevel);
    static void ObjectFixed(const std::string& key);
    static void TrackHordePopup(int minutes);
    static void TrackHordeCameToBase(int minutesToStayOnBase, const std::string& hordeName, bool isOnlineStart);
    static void TrackHordeResult(int minutesToStayOnBase, const std::string& hordeName, bool isOnlineStart,
                                 int secondsFromStartAttackToResult, bool isHordeDefeated,
                                 const std::vector<HordeDestroyObject>& destroyObjects);
    static void TrackFirstHordeStart(int missionNumber, int missionAvailable, const std::string& missionKey);
    // A key that occurs twice keeps its first amount.
    static void TrackFirstHordeReward(const std::vector<Crafting::ItemAmount>& itemDatas);
    static void TrackBunkerCodeViewed(const std::string& bunkerCode);
    static void TrackBunkerRoomStarted(const IAnalyticKillEnemiesRoom& killEnemiesRoom);
    static void TrackBunkerRoomCompleted(const IAnalyticKillEnemiesRoom& killEnemiesRoom);
    static void TrackBunkerRoomFailed(const IAnalyticKillEnemiesRoom& killEnemiesRoom);
    static void TrackBunkerSectionCompleted(const IAnalyticBunkerSection& bunkerSection);

    // ---- Survivors ----
    // locationName: the current location type.
    static void TrackSpecialBag(const std::string& survivorKey, SnakeCaseEnum locationName);
    // A repeated offered key keeps its first amount and logs one error.
    static void TrackTraderRewardAvailable(const std::optional<Crafting::ItemAmount>& selectedItem,
                                           const std::vector<Crafting::ItemAmount>& itemDatas);
    static void TrackTraderRewardClaimed(const std::optional<Crafting::ItemAmount>& selectedItem,
                                         const std::vector<Crafting::ItemAmount>& itemDatas);
    static void TrackSurvivorWindowOpened(const std::string& survivorKey);
    static void TrackSurvivorJamesTradesRefreshed(bool isFromAds);
    static void TrackSurvivorJamesResourceExchanged(const IAnalyticJson& tradeOffer);
    static void TrackNewDailyMissionsAvailable(const std::vector<std::string>& dailyMissionsKeys);
    static void TrackDailyMissionCompleted(const IAnalyticJson& dailyMissionAnalyticInfo);
    static void TrackAllDailyMissionsCompleted(const std::vector<std::string>& dailyMissionsKeys);
    static void TrackDailyMissionRewardsClaimed(const IAnalyticJson& dailyMissionAnalyticInfo);
    static void TrackDailyMissionsMainRewardClaimed(
        const Missions::DailyMissionsMainRewardAnalyticInfo& dailyMissionsMainRewardAnalyticInfo);
    static void TrackIdleRewardCreated(const Crafting::ItemAmount& reward);
    static void TrackIdleRewardTaken(const Crafting::ItemAmount& reward);

    // ---- Locations, map and travel ----
    static void TrackLocationEnter(const IAnalyticLevel& level);
    static void TrackLocationExit(const IAnalyticLevel& level);
    static void TrackLocationChange(const std::string& fromLocation, const std::string& toLocation, int loadingSeconds,
                                    int summarySeconds);
    static void TempLocationAnnouncer(const std::string& levelName);
    static void TrackLocationRefreshed(SnakeCaseEnum locationType, bool isByAds);
    static void TrackClosedByTransportLocationSelected(SnakeCaseEnum locationType);
    static void AutoLotLocation(SnakeCaseEnum locationType, int repeatsCount);
    static void TrackEnergyUsed(int energyDifference, int totalEnergy, SnakeCaseEnum from, SnakeCaseEnum to);

    // ---- Levels, loot and combat ----
    static void TrackChestOpened(const std::string& chestKey, int chestNumber, int maximumChestCount);
    static void TrackChestItemsTaken(const std::string& levelKey, const CollectLootObjectAnalyticInfo& info);
    static void TrackPickUpRewardWeapon(const std::string& levelKey, const std::string& weaponKey);
    static void TrackRandomLootAvailable(const std::string& lootKey);
    static void TrackRandomLootOpened(const std::string& lootKey, bool isRandomItemsDropped);
    static void TrackSpecialLootShown(const std::string& lootKey);
    static void TrackSpecialLootOpened(const std::string& lootKey);
    static void TrackLetterShown(const std::string& letterKey);
    static void TrackLetterFound(const std::string& letterKey);
    static void CodeLockStarted(const std::string& id);
    static void CodeLockCompleted(const std::string& id);
    static void TrackExplosion(const std::string& level, const IAnalyticUnit& baseObject);
    // "death" for the player (with the killer's name as reason), "bot_kill"
    // for a bot; nothing for other unit types.
    static void TrackDeath(SnakeCaseEnum unitType, const std::string& killerName, const glm::vec3& position);
    static void TrackRevive();

    // ---- Intro and settings ----
    static void TrackIntroCartoonShown();
    static void TrackIntroCartoonSkip();
    static void TrackSoundEnabled(bool isEnabled, const std::string& soundType);

    // ---- VIP, wheel, shop and inbox ----
    static void TrackVipWeaponEquipped(const std::string& weaponKey);
    static void TrackVipCraftSlotWeaponUsed(const std::string& weaponKey);
    static void TrackVipChestClaimed(const std::map<std::string, int>& reward);
    static void TrackWheelOpen(int collectedRewardsCount, int rewardPresetIndex, SnakeCaseEnum wheelAccessibility,
                               const Engine::DateTime& refreshDate);
    static void TrackWheelSpinResult(int spinNumber, int rewardPresetIndex, const Engine::DateTime& refreshDate,
                                     const std::string& rewardRemoteKey);
    static void TrackShopFreeChestOffer();
    static void TrackShopFreeChestAvailable();
    static void TrackShopFreeChestClaimed(const Offers::FreeChestBundleAnalyticsInfo& rewardsPreset);
    static void TrackInBoxOpened(InBoxSource inBoxSource);
    // The amounts of a repeated key are summed.
    static void TrackInboxItems(const Crafting::ItemAmount& itemData, const std::string& placement);
    static void TrackInboxItems(const std::vector<Crafting::ItemAmount>& itemDatas, const std::string& placement);
    static void TrackInboxItems(const std::vector<const IAnalyticItem*>& backpackItems, const std::string& placement);
    static void TrackInBoxItemsClaimed(InBoxSource inBoxSource, const std::string& itemKey, int amount,
                                       SnakeCaseEnum backpackType);

    // ---- Skills, spells and crafting ----
    static void SkillsUpgraded(int upgradeNumber, const std::string& skillKey);
    static void BookSkillEquipped(int skillLevel, const std::string& skillCategory, const std::string& skillName);
    static void BookSkillUnequipped(int skillLevel, const std::string& skillCategory, const std::string& skillName);
    static void BookSkillUpgraded(int upgradeNumber, const std::string& skillCategory, const std::string& skillName,
                                  const std::string& context);
    // I1: the amount of the item's key in the player's own containers now.
    static void TrackCraft(const IAnalyticItem& item);
    static void TrackConverterStarted(SnakeCaseEnum type, int totalConvertSeconds);
    static void TrackConverterCompleted(SnakeCaseEnum type, int totalConvertSeconds, int skippedSeconds);

    // ---- Tagged ----
    static void TrackLensMissionClick();

private:
    static void TrackResourceMovement(const std::string& itemKey, int amount, const std::string& placement,
                                      bool isIncome, const std::string& storageName, std::int64_t storageTypeMask,
                                      int amountTotal);
    static void TrackBunkerRoom(const std::string& eventName, const IAnalyticKillEnemiesRoom& killEnemiesRoom);
    static void TrackTraderReward(const std::string& eventName, const std::optional<Crafting::ItemAmount>& selectedItem,
                                  const std::vector<Crafting::ItemAmount>& itemDatas);
    static void TrackInboxItems(const std::map<std::string, int>& items, const std::string& placement);
};

}  // namespace Persistence
