// The saved format of the whole game: every savings member set to a sample
// value and the store compared with a golden file (keys, native kinds and
// the stored encodings, which show each key's serializer); the defaults of a
// fresh install; and a corrupt value under every record key.
#include <functional>
#include <string>
#include <vector>

#include "base/model/base_reward_chest_savings.hpp"
#include "base/model/base_savings.hpp"
#include "base/model/bunker_savings.hpp"
#include "base/model/horde_savings.hpp"
#include "base/model/survivor_savings.hpp"
#include "base/model/survivors_savings.hpp"
#include "core/quality/quality_savings.hpp"
#include "crafting/model/resource_convert_savings.hpp"
#include "fixtures/golden.hpp"
#include "fixtures/platform_test.hpp"
#include "fixtures/remote_config.hpp"
#include "fixtures/store_dump.hpp"
#include "inventory/storage/player_storage_controller.hpp"
#include "level/model/looting_object_saved_data.hpp"
#include "level_objects/model/story_packs_savings.hpp"
#include "missions/model/mission_saved_info.hpp"
#include "missions/model/missions_savings.hpp"
#include "offers/model/bundle_saved_data.hpp"
#include "offers/model/fortune_wheel_savings.hpp"
#include "offers/model/iap_savings.hpp"
#include "offers/model/vip_savings.hpp"
#include "persistence/model/clothes_savings.hpp"
#include "persistence/model/debug_savings.hpp"
#include "persistence/model/general_savings.hpp"
#include "persistence/model/level_savings.hpp"
#include "persistence/model/radio_savings.hpp"
#include "persistence/model/storage_savings.hpp"
#include "persistence/model/tutorial_savings.hpp"
#include "persistence/saving/save_manager.hpp"
#include "platform/prefs/device_prefs.hpp"
#include "platform/time/clock.hpp"
#include "progression/model/player_stats_savings.hpp"
#include "skills/model/player_skillses_saving.hpp"
#include "skills/model/spell_books_savings.hpp"
#include "world_map/model/energy_savings.hpp"
#include "world_map/model/map_fog_savings.hpp"
#include "world_map/model/temporary_locations_savings.hpp"

namespace {

namespace SaveManager = Persistence::SaveManager;
using WorldMap::LocationType;

// One fixed instant serves for all sample dates. The current time would make the golden file
// differ on every run.
const Engine::DateTime kTime(2024, 3, 5, 10, 20, 30, Engine::DateTimeKind::Utc);

Inventory::ItemData Item(const char* key, int amount) {
    // Type, flag and last text are the same for all sample items, so they differ only by key and
    // amount.
    return Inventory::ItemData(key, amount, Inventory::BackpackItemType::CollectableItem, false, "");
}

class SavingsCatalogueTest : public Testing::PlatformTest {};

// A store dump without the line of one key.
std::string WithoutKey(const std::string& dump, const std::string& key) {
    std::string out;
    std::size_t start = 0;
    while (start < dump.size()) {
        std::size_t end = dump.find('\n', start);
        // The extra one keeps the line break with its line, so the lines that remain join up
        // unchanged.
        std::string line = dump.substr(start, end - start + 1);
        // The tab ends the key in a dump line. Without it, leaving out a key would also drop each
        // longer key that starts with the same letters.
        if (!line.starts_with(key + "\t")) out += line;
        start = end + 1;
    }
    return out;
}

// Fills the store through the public setters with fixed values only, so that repeated runs give
// the same text. Values are mostly picked to differ from the defaults of a fresh install, since
// the corrupt-value test must tell a sample from a default. Any change here also changes what the
// golden file has to hold.
void SetEverySavingsMember() {
    // Level and general savings.
    auto& level = SaveManager::LevelSavings();
    // This setter affects the previous location too, so a first pass over an empty store and a
    // second pass can leave different text for it.
    level.SetCurrentLocation(LocationType::AirDrop);
    level.SetOneTimeOpenedRewardedObjectsIdsByLevelKeys({{{"level_a", {"chest_1", "chest_2"}}}});
    level.SetLevelToLoadSaveData({true, "level_a", "level_b"});
    level.SetIsCartoonEnded(true);
    Core::PlayerDeathInfo death;
    // Must not be empty: an empty death level key is how the corrupt-value test recognizes the
    // default record.
    death.deathLevelKey = "level_a";
    death.position = {1.5f, 0.0f, -2.0f};
    death.equippedItemKeys = {"clothes_hat"};
    level.SetPlayerDeathInfo(death);
    level.SetOpenedLevelsKeys({{"level_a", "level_b"}});
    level.SetVisitedLocations({LocationType::Base, LocationType::Shop});
    level.SetCompletedLevelsKeys({"level_a"});
    level.SetLocationSaveInfo(LocationType::AirDrop, {"level_c", {"level_c"}});
    level.SetRefreshingLocationSavedInfo(LocationType::Mine,
                                         WorldMap::RefreshingLocationSavedInfo{kTime, 2, true, false});
    // This write flushes the store at once; so does the migration flag further down.
    level.SetPlayerObjectSavedData({42.5f, 3.0f});
    auto record = std::make_shared<Level::LevelSaveData>();
    record->checkPointSaveKey = "check_1";
    auto looting = std::make_shared<Level::LootingObjectSavedData>();
    looting->key = "box_1";
    looting->storedItems = {Item("stone", 3)};
    // The object is filed under a type tag. The read-back test looks it up by this tag and the key
    // box_1, then expects its derived class and not just the base.
    record->savedObjectsDataWithKeys.push_back({Level::SavedObjectType::LootingObject, {looting}});
    auto permanent = std::make_shared<Level::PermanentLevelSaveData>();
    permanent->levelLootingObjectSaveDatas.push_back({"box_1", {{"stone", 2, false}}});
    // Attached before the record is saved, because the read-back test expects both parts from a
    // single GetLevelSaveData call.
    record->SetPermanentLevelSaveData(permanent);
    level.SetLevelSaveData("level_a", record);
    Base::BuildingSaveData building;
    building.buildingLevel = 2;
    building.isBuilt = true;
    Base::BuildingPart part;
    part.info.partKey = "wall";
    part.buildingLevel = 2;
    building.buildingParts = {part};
    level.SetBuildingsData({{"level_a_tower", building}});
    Level::HordeSpawnSaveInfo spawn;
    spawn.enemyIndex = 1;
    spawn.health = 20.0f;
    level.SetHordeSpawnSaveInfo({spawn});
    level.SetCurrentTeleportPointExit("exit_2");
    level.SetLastLoadedParentLevelKey("level_a");
    // The default of this date is the current time, so the corrupt-value test can recognize a
    // default only as a date that differs from kTime.
    level.SetLastReviveResetTime(kTime);
    level.SetReviveCountLeft(2);
    level.SetIsFirstDeathFreeReviveUsed(true);

    auto& general = SaveManager::GeneralSavings();
    // The same generated key appears below as a container of the storage savings, as it would for
    // a bag the player wears.
    general.SetDynamicUniqueKeys({{"backpack", {"DynamicKey_backpack_1"}}});
    // This setter flushes the store. It has to stay ahead of other writes here, since the flush
    // test expects unsaved changes to be left when the function returns.
    general.SetShouldFixLevelPathToLevelKey(false);
    general.SetCraftItemGeneralSavingInfos({{"weapon_bat", true, false, true, false}});
    general.SetShouldShowWeaponHolster(true);
    general.SetShouldShowBackpackButton(true);
    general.SetShouldShowCraftButton(true);
    general.SetWasOnRateUsUrl(true);
    general.SetBuildVersion("161");
    general.SetBuildVersionText("1.6.1.0.42");
    general.SetPlayerName("Ann");
    general.SetEnterGameTime(kTime);
    general.SetExitGameTime(kTime);

    // Storage, base and survivor savings.
    auto& storage = SaveManager::StorageSavings();
    // The rows of the player's containers: the pockets, the base and VIP
    // storages, the extra bag and a worn bag (its generated key).
    for (const char* container :
         {Inventory::PlayerStorageController::POCKETS_KEY, Inventory::PlayerStorageController::STORAGE_BACKPACK,
          Inventory::PlayerStorageController::VIP_STORAGE_BACKPACK, "extra_bag", "DynamicKey_backpack_1"})
        storage.SetBackpackItems(container, {Inventory::BackpackSavedObject()});
    storage.SetEquippedItemsData({Inventory::BackpackSavedObject()});
    storage.SetEquipmentSlotIndexesSavedData({{{Combat::EquipmentType::Weapon, {0, 1}}}});
    storage.SetEquippedWeaponsData({{"weapon_bat", "{}", true}});
    storage.SetSelectedWeaponSlotIndex(1);
    storage.SetInboxSavedData({{Item("stone", 5)}});
    storage.SetIsExtraBagAvailable(true);
    storage.AddFormerlyNonRemovableItem("quest_key");
    // Save and Load carry the currencies. The read-back test finds this amount of 3 as the first
    // currency.
    storage.Save({{{"skip_tickets", 3}}});

    Base::BuildingSaveData baseBuilding;
    baseBuilding.buildingLevel = 1;
    SaveManager::BaseSavings().SetBuildingsSaveData({{Base::BuildingType::Fence, baseBuilding}});

    auto& chest = SaveManager::BaseRewardChestSavings();
    chest.SetRewardChestSaveInfo({"daily", {"chest_point"}, {Item("stone", 1)}, false, true});
    // This record takes its time as the number that ToBinary gives, while setters such as
    // SetEnterGameTime take the date itself. The golden file covers both encodings.
    chest.SetTimeSaveInfo({kTime.ToBinary()});
    chest.SetChestDespawnCountdownInfo({{kTime.ToBinary()}, true});
    chest.SetIsFirstChestWasSpawned(true);

    SaveManager::BunkerSavings().SetBunkerSavedData({true, "1234", "radio_code", true, true});

    auto& horde = SaveManager::HordeSavings();
    Core::JsonObjectCustomSaveInfoList handlers;
    // One empty entry is enough: it shows how a list with an element is encoded, and the element's
    // own defaults along with it.
    handlers.jsonObjectCustomSaveInfos.push_back({});
    horde.SetHordeHandlerJsons(handlers);
    // Easy is the default, so the sample has to be another value for a fallback to be seen.
    horde.SetHordeDifficulty(Base::HordeDifficultyType::Hard);
    Base::HordeAttackSaveInfo attack;
    attack.unitSpawnInfos.push_back({});
    horde.SetCurrentHordeSaveInfo(attack);
    horde.SetShouldShowPassedWindow(true);
    // False on purpose, since a fresh install reads true here.
    horde.SetIsFirstHordePassed(false);
    horde.SetBrokenBuildingsDuringSiege({{{"fence_part", 2}}});
    horde.SetHordeMissionCompletedStagesInfo({{{true}}});

    auto& survivor = SaveManager::SurvivorSavings();
    survivor.SetIsSurvivorOffer(Base::SurvivorUnitType::Merchant, true);
    // The survivor's name is part of the key: this date is stored under
    // Merchant_survivor_last_exit, one of the keys that the corrupt-value test breaks.
    survivor.SetSurvivorOfferDate(Base::SurvivorUnitType::Merchant, kTime);
    survivor.SetSurvivorRandomOfferKey(Base::SurvivorUnitType::Dealer, "offer_1");
    survivor.SetSurvivorRandomOfferSeed(Base::SurvivorUnitType::Dealer, 77);
    survivor.SetSurvivorAnalyticsSavedInfo(Base::SurvivorUnitType::Soldier,
                                           Persistence::TraderOfferAnalyticSavedInfo{Item("stone", 1), {}});
    survivor.SetDealerDisableTime(kTime);
    survivor.SetDealerOfferDay(4);
    survivor.SetMerchantEnableTime(kTime);
    survivor.SetMerchantDisableTime(kTime);

    Base::SurvivorSaveDataList survivors;
    survivors.survivorsSaveData.push_back({});
    // The entry is added first and then changed in place, so apart from the survivor it keeps its
    // defaults.
    survivors.survivorsSaveData.back().survivorUnitType = Base::SurvivorUnitType::Kate;
    SaveManager::SurvivorsSavings().SetUnlockedSurvivals(survivors);
    SaveManager::SurvivorsSavings().SetAddedGiftMissionActionIds({"gift_1"});

    // Feature savings.
    auto& missions = SaveManager::MissionsSavings();
    missions.SetChapterIndex(2);
    missions.SetMissionIndex(3);
    missions.SetCompletedMissionsCount(9);
    Missions::MissionSavedInfo progress("", 4.0f, 10.0f);
    missions.SetCurrentMissionSavedInfo("mission_7", progress);
    missions.AddCompletedMission("mission_3");
    missions.SetMissionActionInfo("chest_action", Base::TimeControllerSaveInfo{5});

    SaveManager::PlayerStatsSavings().SetExperienceSaveInfo({3, 450});
    SaveManager::PlayerStatsSavings().SetSkillSaveData("health", {2});
    // The list inside this record is optional, and a fresh install reads a record without one.
    // Naming the vector type makes it a present list with one skill.
    SaveManager::PlayerSkillsesSaving().SaveSkillData(
        {std::vector<Skills::SkillSaveData>{{Skills::SkillType::Dodge, "", 1}}});
    SaveManager::RadioSavings().SetMissionRadioKeysWithoutNotifications({"radio_1"});
    SaveManager::SpellBooksSavings().SetData("group_a", {"", {3, true}, 1, false});
    SaveManager::EnergySavings().SetEnergySavedData({5, 10, 1, 30.5f, kTime});
    SaveManager::EnergySavings().SetRunSavedData({true, LocationType::Mine, false, 12.0f, kTime});
    FortuneWheel::Models::FortuneWheelSavedData wheel;
    wheel.isActive = true;
    wheel.firstSpinTime = kTime.ToBinary();
    SaveManager::FortuneWheelSavings().SetFortuneWheelSavedData(wheel);
    SaveManager::ClothesSavings().SetIsClothesStartPackEquipped(true);
    SaveManager::QualitySavings().SetFpsCount(30);
    SaveManager::QualitySavings().SetQualityLevelType(5);
    SaveManager::QualitySavings().SetWasDefaultQualitySet(true);
    // Blood and the item-adding view further down are on by default, so the samples switch them
    // off.
    SaveManager::DebugSavings().SetIsBloodEnabled(false);
    SaveManager::DebugSavings().SetShouldEnableSpellBookGenerationDebugUi(true);
    SaveManager::DebugSavings().SetCanShowAddItemsOnItemsView(false);
    auto& tutorial = SaveManager::TutorialSavings();
    tutorial.SetIsJoystickTutorialEnded(true);
    tutorial.SetCompletedTutorials(std::vector<std::string>{"joystick"});
    tutorial.SetOpenedLootsCountOnCurrentMissionStarted(2);
    tutorial.SetIsTutorialHordePassed(true);
    tutorial.SetBunkerTutorialStepIndex(1);
    SaveManager::VipSavings().SetVipSaveData({true, kTime, kTime});
    Crafting::ResourceConvertSavedInfo convert;
    convert.resultItem = {"iron", 1};
    convert.remainConvertTime = Core::DurationSettings(0, 1, 2, 3);
    convert.saveDateTime = kTime;
    // The converter type selects which record is written, so the read-back has to ask for Furnace
    // again. The fuel below is a record of its own for the same converter.
    SaveManager::ResourceConvertSavings().SetResourceConvertSavedInfo(convert,
                                                                      Crafting::ResourceConverterType::Furnace);
    Crafting::FuelSavedInfo fuel;
    fuel.fuelItemAmount = {"coal", 2};
    SaveManager::ResourceConvertSavings().SetFuelSavedInfo(fuel, Crafting::ResourceConverterType::Furnace);
    Offers::BundlesSavedData bundles;
    // The bundle is held through a shared pointer in a list, and a fresh install has no list at
    // all instead of an empty one.
    bundles.offersSavedData.push_back(std::make_shared<Offers::BundleSavedData>(Offers::BundleType::NoAds));
    SaveManager::IAPSavings().SetBundlesSavedData(bundles);

    // Savings of other subsystems that the migration writes.
    SaveManager::MapFogSavings().SetMapFogLevel(2);
    SaveManager::MapFogSavings().SetPreviousMapFogLevel(1);
    WorldMap::TemporaryLocationsSequencesSavedData sequences;
    WorldMap::TemporaryLocationSequenceSavedData sequence("sequence_1");
    sequence.openedDateTime = kTime.ToBinary();
    sequence.closedDateTime = kTime.ToBinary();
    sequence.spawnPointIndex = 1;
    sequence.locationType = WorldMap::LocationType::Hospital;
    sequence.nextLocationQueueIndex = 1;
    sequence.isLocationAnnounced = true;
    sequences.savedDatas.push_back(sequence);
    sequences.daySpawnsCount = 1;
    sequences.spawnDayOfTheYear = 32;
    sequences.spawnYear = 2024;
    SaveManager::TemporaryLocationsSavings().SetTemporaryLocationsSequencesSavedData(sequences);
    SaveManager::StoryPacksSavings().SetClearedStoryPacksLevelsSavings({"pack_1"});
}

TEST_F(SavingsCatalogueTest, EveryMemberWritesItsKeyKindAndEncoding) {
    SetEverySavingsMember();
    // The whole store is compared, so a key that is new, gone or of another kind fails just as a
    // changed value does. Existing saves depend on these keys and encodings.
    Testing::ExpectGolden("savings/catalogue.txt", Testing::DumpStore());
}

TEST_F(SavingsCatalogueTest, EveryRecordReadsBackWhatWasWritten) {
    SetEverySavingsMember();
    SetEverySavingsMember();  // the previous location settles
    // Taken only after the second pass. Had it been taken after the first, the previous location
    // could differ for reasons that have nothing to do with reading.
    const std::string before = Testing::DumpStore();
    // Reading every record and writing it back changes no stored text: each
    // key is read with the serializer that its own writes need.
    auto& level = SaveManager::LevelSavings();
    // Each getter's result goes straight into its setter. A field that the reader loses would be
    // missing from the text written back and show in the comparison below.
    level.SetLevelToLoadSaveData(level.LevelToLoadSaveData());
    level.SetPlayerDeathInfo(level.PlayerDeathInfo());
    level.SetOpenedLevelsKeys(level.OpenedLevelsKeys());
    level.SetPlayerObjectSavedData(level.PlayerObjectSavedData());
    level.SetLevelSaveData("level_a", level.GetLevelSaveData("level_a"));
    level.SetBuildingsData(level.BuildingsData());
    level.SetHordeSpawnSaveInfo(level.HordeSpawnSaveInfo());
    level.SetRefreshingLocationSavedInfo(LocationType::Mine, level.GetRefreshingLocationSavedInfo(LocationType::Mine));
    auto& storage = SaveManager::StorageSavings();
    // Load and Save are a pair like the getters and setters above, with the currencies as their
    // content.
    storage.Save(storage.Load());
    storage.SetEquipmentSlotIndexesSavedData(storage.EquipmentSlotIndexesSavedData());
    SaveManager::VipSavings().SetVipSaveData(SaveManager::VipSavings().VipSaveData());
    SaveManager::IAPSavings().SetBundlesSavedData(SaveManager::IAPSavings().BundlesSavedData());
    SaveManager::SurvivorsSavings().SetUnlockedSurvivals(SaveManager::SurvivorsSavings().UnlockedSurvivals());
    SaveManager::FortuneWheelSavings().SetFortuneWheelSavedData(
        SaveManager::FortuneWheelSavings().FortuneWheelSavedData());
    auto& converters = SaveManager::ResourceConvertSavings();
    converters.SetResourceConvertSavedInfo(
        converters.GetResourceConvertSavedInfo(Crafting::ResourceConverterType::Furnace),
        Crafting::ResourceConverterType::Furnace);
    // One comparison covers all the rewrites above, and also shows that they left the other keys
    // alone.
    EXPECT_EQ(Testing::DumpStore(), before);
    // A failed read gives a default and an error line, so this names the cause when the comparison
    // above fails.
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 0);

    std::shared_ptr<Level::LevelSaveData> record = level.GetLevelSaveData("level_a");
    ASSERT_NE(record, nullptr);
    // FindData's result is cast to the derived class. Had the object been read back as its base,
    // the cast would give null and the stored items would be lost.
    auto looting = std::dynamic_pointer_cast<Level::LootingObjectSavedData>(
        record->FindData(Level::SavedObjectType::LootingObject, "box_1"));
    ASSERT_NE(looting, nullptr) << "the record keeps its own class";
    EXPECT_EQ(looting->storedItems.at(0).itemAmount, 3);
    ASSERT_NE(record->PermanentLevelSaveData(), nullptr);
    // Using at instead of an index makes an empty list throw, which fails the test cleanly instead
    // of reading past the end.
    EXPECT_EQ(record->PermanentLevelSaveData()->levelLootingObjectSaveDatas.at(0).openedCount.at(0).openCount, 2);
    EXPECT_EQ(storage.Load().currencies.at(0).amount, 3);
    EXPECT_EQ(SaveManager::VipSavings().VipSaveData().endVipBundleTime, kTime);
}

TEST_F(SavingsCatalogueTest, OnlyTheTwoMarkedWritesFlush) {
    // Starts from a store with nothing pending, so the state after a single write tells what that
    // write did.
    Engine::DevicePrefs::Save();
    // No Save call follows, so if nothing is pending afterwards, the setter must have flushed by
    // itself.
    SaveManager::LevelSavings().SetPlayerObjectSavedData({10.0f, 0.0f});
    EXPECT_FALSE(Engine::DevicePrefs::HasUnsavedChanges()) << "the player's health flushes";
    SaveManager::GeneralSavings().SetShouldFixLevelPathToLevelKey(true);
    EXPECT_FALSE(Engine::DevicePrefs::HasUnsavedChanges()) << "the migration flag flushes";
    SetEverySavingsMember();
    // Both flushing setters are called early in the function and many plain ones after them.
    // Pending changes at the end show that the later writes leave the flush to others.
    EXPECT_TRUE(Engine::DevicePrefs::HasUnsavedChanges());
}

TEST_F(SavingsCatalogueTest, AFreshInstallReadsEveryDefault) {
    // Several defaults are the current time. With the clock held at one instant, they can be
    // compared for equality with the value taken here.
    auto clock = std::make_shared<Engine::ManualClock>(kTime);
    Engine::Clock::SetSource(clock);
    const Engine::DateTime now = Engine::DateTime::Now();
    auto& level = SaveManager::LevelSavings();
    EXPECT_EQ(level.CurrentLocation(), LocationType::Shop);
    EXPECT_EQ(level.PreviousLocation(), LocationType::Shop);
    // The cached locations are plain members next to the getters, and on an empty store both must
    // agree.
    EXPECT_EQ(level.CurrentLocationCached, LocationType::Shop);
    EXPECT_EQ(level.PreviousLocationCached, LocationType::Shop);
    EXPECT_TRUE(level.OneTimeOpenedRewardedObjectsIdsByLevelKeys().objectsInfo.empty());
    EXPECT_FALSE(level.LevelToLoadSaveData().isOnBase);
    EXPECT_TRUE(level.PlayerDeathInfo().deathLevelKey.empty());
    EXPECT_TRUE(level.OpenedLevelsKeys().openedLevelKeys.empty());
    EXPECT_TRUE(level.VisitedLocations().empty());
    EXPECT_FALSE(level.GetRefreshingLocationSavedInfo(LocationType::Mine).has_value());
    // The default is -1, so health that was never saved can be told from a saved health of 0.
    EXPECT_EQ(level.PlayerObjectSavedData().healthCount, -1.0f);
    // The two lookups treat a missing level differently: the level record is null and has to be
    // checked, while the permanent record comes back as an object in any case.
    EXPECT_EQ(level.GetLevelSaveData("level_a"), nullptr);
    EXPECT_NE(level.GetPermanentLevelSaveData("level_a"), nullptr);
    EXPECT_EQ(level.LastReviveResetTime(), now);
    EXPECT_EQ(level.ReviveCountLeft(), 0) << "the player-difficulty record's default";
    EXPECT_TRUE(SaveManager::HordeSavings().IsFirstHordePassed()) << "the siege record's default";
    // Nothing has been stored for these two values yet, so a new remote record must change what
    // they read.
    Testing::ChangeRemoteConfig([](NuvoKit::NuvoKitGameConfig& config) {
        config.player_difficulty_info = R"({"maxReviveCount":3})";
        config.siege_horde_remoteInfo = R"({"shouldSkipTutorialHorde":true})";
    });
    // The same level object read 0 a few lines above. The default is thus looked up in the remote
    // record at each read and is not kept from the first one.
    EXPECT_EQ(level.ReviveCountLeft(), 3);
    EXPECT_FALSE(SaveManager::HordeSavings().IsFirstHordePassed()) << "the tutorial horde is skipped";

    auto& general = SaveManager::GeneralSavings();
    EXPECT_TRUE(general.IsNewUser());
    EXPECT_EQ(general.GetPlayerName("Player"), "Player");
    EXPECT_EQ(general.EnterGameTime(), Engine::DateTime::MinValue());

    auto& storage = SaveManager::StorageSavings();
    EXPECT_EQ(storage.SelectedWeaponSlotIndex(), -1);
    EXPECT_TRUE(storage.Load().currencies.empty());
    EXPECT_TRUE(storage.GetBackpackItems("backpack_pockets").empty());
    EXPECT_EQ(SaveManager::HordeSavings().HordeDifficulty(), Base::HordeDifficultyType::Easy);
    EXPECT_EQ(SaveManager::SurvivorSavings().DealerDisableTime(), Engine::DateTime::MinValue());
    // The merchant's enable time defaults to the current time, whereas the dealer's disable time
    // defaults to the smallest date.
    EXPECT_EQ(SaveManager::SurvivorSavings().MerchantEnableTime(), now);
    EXPECT_EQ(SaveManager::SurvivorSavings().MerchantAfkTime().Ticks(), 0);
    EXPECT_TRUE(SaveManager::SurvivorsSavings().UnlockedSurvivals().survivorsSaveData.empty());

    EXPECT_EQ(SaveManager::QualitySavings().FpsCount(), 60);
    EXPECT_EQ(SaveManager::QualitySavings().QualityLevelType(), 15);
    EXPECT_TRUE(SaveManager::DebugSavings().IsBloodEnabled());
    EXPECT_TRUE(SaveManager::DebugSavings().CanShowAddItemsOnItemsView());
    EXPECT_FALSE(SaveManager::PlayerSkillsesSaving().LoadSkillsSaveData().data.has_value()) << "a record with no list";
    // No saved bundles reads as no value, which callers can tell from a saved but empty list.
    EXPECT_FALSE(SaveManager::IAPSavings().BundlesSavedData().has_value());
    Core::Vip::Save::VipSaveData vip = SaveManager::VipSavings().VipSaveData();
    EXPECT_FALSE(vip.isVipActive);
    EXPECT_EQ(vip.endVipBundleTime, Engine::DateTime::MinValue());
    EXPECT_EQ(SaveManager::PlayerStatsSavings().GetSkillSaveData("health").level, 0);
    EXPECT_TRUE(SaveManager::ResourceConvertSavings()
                    .GetResourceConvertSavedInfo(Crafting::ResourceConverterType::Furnace)
                    .sourceItems == std::nullopt);
    // A missing key is a normal state and gives its default silently; only a value that cannot be
    // read is worth an error line.
    EXPECT_EQ(CountLogs(Engine::LogType::Error), 0);
    // Nothing was written by reading.
    EXPECT_TRUE(Engine::DevicePrefs::Keys().empty());
}

TEST_F(SavingsCatalogueTest, ACorruptValueGivesItsDefaultAndOneErrorLineAndLosesNothingElse) {
    // The store has to be filled before the keys are collected, since an empty store has none.
    SetEverySavingsMember();
    // Every key that holds text: a value no reader can read.
    std::vector<std::string> textKeys;
    // Only text keys are collected, because writing a string over a number would test a changed
    // kind and not a corrupt text.
    for (const std::string& key : Engine::DevicePrefs::Keys())
        if (Engine::DevicePrefs::KindOf(key) == Engine::DevicePrefs::ValueKind::Text) textKeys.push_back(key);
    // Pairs a key with a probe that reads it through the savings classes and tells whether the
    // default came back. The probe is stored as a function because it must run after the key has
    // been corrupted, not while the table is built.
    struct Case {
        const char* key;
        std::function<bool()> readsDefault;
    };
    auto& level = SaveManager::LevelSavings();
    // Each probe calls its getter once, so that the single error line expected below is a count
    // per read. A new case needs a key that the sample fills with text and a sample value that
    // differs from the default.
    const std::vector<Case> cases = {
        {"current_level_path_for_load", [&] { return level.LevelToLoadSaveData().currentGameLevelKey.empty(); }},
        {"player_death_info_key", [&] { return level.PlayerDeathInfo().deathLevelKey.empty(); }},
        {"opened_levels_keys", [&] { return level.OpenedLevelsKeys().openedLevelKeys.empty(); }},
        {"player_save_data", [&] { return level.PlayerObjectSavedData().healthCount == -1.0f; }},
        {"level_a_level_save_data", [&] { return level.GetLevelSaveData("level_a") == nullptr; }},
        {"custom_buildings_upgrade_keys", [&] { return level.BuildingsData().empty(); }},
        {"last_reset_revive_time", [&] { return level.LastReviveResetTime() != kTime; }},
        {"currency", [] { return SaveManager::StorageSavings().Load().currencies.empty(); }},
        {"inbox_data", [] { return SaveManager::StorageSavings().InboxSavedData().items.empty(); }},
        {"buildings_upgrade_keys", [] { return SaveManager::BaseSavings().BuildingsSaveData().empty(); }},
        {"horde_difficulty",
         [] { return SaveManager::HordeSavings().HordeDifficulty() == Base::HordeDifficultyType::Easy; }},
        {"unlocked_survivals",
         [] { return SaveManager::SurvivorsSavings().UnlockedSurvivals().survivorsSaveData.empty(); }},
        {"Merchant_survivor_last_exit",
         [] {
             // The fallback is passed in by the caller here. The sample stored kTime, so getting
             // the smallest date back means the stored text was not used.
             return SaveManager::SurvivorSavings().GetSurvivorOfferDate(
                        Base::SurvivorUnitType::Merchant, Engine::DateTime::MinValue()) == Engine::DateTime::MinValue();
         }},
        {"vip_save_data_key", [] { return !SaveManager::VipSavings().VipSaveData().isVipActive; }},
        {"iap_offers_saved_data", [] { return !SaveManager::IAPSavings().BundlesSavedData().has_value(); }},
        {"spell_books_generators",
         [] {
             return SaveManager::SpellBooksSavings().SpellBooksGeneratorsSaveData().spellBookGeneratorSaveData.empty();
         }},
        {"experience_info", [] { return SaveManager::PlayerStatsSavings().ExperienceSaveInfo().currentLevel == 0; }},
        {"enter_game_time",
         [] { return SaveManager::GeneralSavings().EnterGameTime() == Engine::DateTime::MinValue(); }},
    };
    // A cut text, and values nested far deeper than any reader reads (the
    // death record's backpack list among them), which must not exhaust the
    // stack.
    const std::string deep = std::string(70000, '[') + std::string(70000, ']');
    // The second text is 70000 opening brackets and as many closing ones, which is well-formed
    // JSON: the depth is what has to be refused, not the syntax. The third puts the same nesting
    // inside a named field, so that a reader which knows the field meets it one level further in.
    const std::vector<std::string> corruptTexts = {"{\"broken\":", deep, "{\"backpackItems\":" + deep + "}"};
    for (const Case& c : cases) {
        for (const std::string& corrupt : corruptTexts) {
            // The nested texts are 140000 characters long, so a failure shows only the first 20.
            // That is enough to tell the three apart: the last one still shows its field name and
            // three brackets.
            SCOPED_TRACE(std::string(c.key) + " = " + corrupt.substr(0, 20));
            // Guards the table itself: a misspelled key, or one the sample no longer writes, stops
            // here instead of corrupting a key that nothing reads.
            ASSERT_NE(std::find(textKeys.begin(), textKeys.end(), c.key), textKeys.end());
            // The round before left its corrupt text in the store, so the sample is written again
            // to start from readable values.
            SetEverySavingsMember();
            const std::string before = Testing::DumpStore();
            // Writes past the savings classes, straight into the store. The probe can only notice
            // it if the getter reads the store again and does not answer from memory.
            Engine::DevicePrefs::SetString(c.key, corrupt);
            // Has to come after the setup and just before the probe, so that lines logged while
            // the sample was written again are not counted.
            ClearLogs();
            EXPECT_TRUE(c.readsDefault());
            EXPECT_EQ(CountLogs(Engine::LogType::Error), 1);
            // The corrupt text stays as it was, and so does every other key.
            EXPECT_EQ(Engine::DevicePrefs::GetString(c.key), corrupt);
            // The broken key's line differs by design and is taken out of both dumps. What remains
            // must be equal, so a failed read may not repair, remove or rewrite anything.
            EXPECT_EQ(WithoutKey(Testing::DumpStore(), c.key), WithoutKey(before, c.key));
        }
    }
}

}  // namespace
