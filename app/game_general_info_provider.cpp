/*
 * Answers the analytics' questions about the player by asking the responsible subsystem at the
 * moment of each call. The provider holds no data of its own, so nothing has to be refreshed and
 * two calls may give different answers. Single figures are passed through, while the lists of
 * clothes, weapons and stored items are built anew as plain records. One setter writes: it changes
 * the tutorial savings that its getter reads.
 */
#include "app/game_general_info_provider.hpp"

#include "base/buildings_data_handler.hpp"
#include "behaviour/bots_manager.hpp"
#include "combat/clothes_helper.hpp"
#include "combat/equipment_dresser.hpp"
#include "core/quality/quality_settings_manager.hpp"
#include "inventory/model/item_additional_info.hpp"
#include "inventory/storage/player_storage_controller.hpp"
#include "level/base_level_manager.hpp"
#include "missions/missions_manager.hpp"
#include "missions/model/mission_chapter_list.hpp"
#include "persistence/model/tutorial_savings.hpp"
#include "persistence/saving/save_manager.hpp"
#include "progression/experience_manager.hpp"
#include "progression/player_upgrades_handler.hpp"
#include "units/main_character_saving.hpp"

namespace Game {
namespace {

// Collects one entry per visited item, in the order of the visit. Equal keys are not added up:
// visits of the same key with amounts 5 and 3 leave two entries, not one of 8, so a reader that
// wants totals has to sum them.
std::vector<Crafting::ItemAmount> ItemsIn(Inventory::StorageType storage) {
    std::vector<Crafting::ItemAmount> items;
    Inventory::PlayerStorageController::VisitAllItemsIn(
        [&](const Inventory::IBackpackItem& item) {
            items.push_back({item.Key(), item.Amount()});
        },
        storage);
    return items;
}

}  // namespace

std::string GameGeneralInfoProvider::CurrentQualityName() const {
    return FyrnCommon::QualitySettings::Core::QualitySettingsManager::GetCurrentQualityName();
}

const Persistence::IAnalyticLevel* GameGeneralInfoProvider::CurrentLevel() const {
    // The instance is asked for only when it exists; without a level manager the answer is null.
    // Callers must also expect null from the manager itself, and they do not own the level they
    // get.
    if (!Level::BaseLevelManager::IsInstanceExist()) return nullptr;
    return Level::BaseLevelManager::Instance()->CurrentLevel();
}

int GameGeneralInfoProvider::OpenedLootsCountOnCurrentMissionStarted() const {
    return Persistence::SaveManager::TutorialSavings().OpenedLootsCountOnCurrentMissionStarted();
}

void GameGeneralInfoProvider::SetOpenedLootsCountOnCurrentMissionStarted(int value) {
    Persistence::SaveManager::TutorialSavings().SetOpenedLootsCountOnCurrentMissionStarted(value);
}

int GameGeneralInfoProvider::CompletedMissionsCount() const {
    return Missions::MissionsManager::CompletedMissionsCount();
}
int GameGeneralInfoProvider::CurrentChapterIndex() const { return Missions::MissionsManager::CurrentChapterIndex(); }

const Persistence::IAnalyticMissionChapter* GameGeneralInfoProvider::CurrentChapterInfo() const {
    return Missions::MissionsManager::CurrentChapterInfo();
}

int GameGeneralInfoProvider::PlayerLevel() const { return Progression::ExperienceManager::CurrentLevel(); }
float GameGeneralInfoProvider::PlayerHealthCount() const {
    // Read from the main character's saving, not from a unit in the scene.
    return Units::MainCharacterSaving::Instance().PlayerHealthCount();
}

std::map<std::string, int> GameGeneralInfoProvider::SkillsByLevel() const {
    return Progression::PlayerUpgradesHandler::GetSkillsLevelsForAnalytic();
}

std::vector<Persistence::AnalyticClothes> GameGeneralInfoProvider::EquippedClothes() const {
    std::vector<Persistence::AnalyticClothes> clothes;
    for (const auto& item : Combat::EquipmentDresser::GetAllEquippedClothes()) {
        // Empty entries are skipped, so the result can be shorter than the dresser's list.
        if (!item) continue;
        Persistence::AnalyticClothes entry;
        entry.key = item->Key();
        // The cast gives null both for clothes without a modification and for those with one of
        // another kind; maxDurability then keeps the record's default.
        auto blocker = std::dynamic_pointer_cast<Combat::DamageBlockClothModification>(
            Combat::ClothesHelper::GetModification(entry.key));
        if (blocker) entry.maxDurability = blocker->maxDurability;
        // The percentage comes from the piece's own save data, while the maximum above belongs to
        // its key: two pieces of one key share the maximum but can differ in percentage.
        entry.durabilityPercent = Inventory::BackpackHelper::CreateAdditionalInfo<Inventory::ClothesAdditionalInfo>(
                                      item->AdditionalSaveData())
                                      .durabilityPercent;
        clothes.push_back(std::move(entry));
    }
    return clothes;
}

std::vector<Persistence::WeaponAnalyticInfo> GameGeneralInfoProvider::EquippedWeapons() const {
    std::vector<Persistence::WeaponAnalyticInfo> weapons;
    for (const auto& item : Combat::EquipmentDresser::GetAllEquippedItems(Combat::EquipmentType::Weapon)) {
        if (!item) continue;
        // As with clothes, the durability is unpacked from the item's additional save data.
        weapons.push_back(
            {item->Key(), Inventory::BackpackHelper::CreateAdditionalInfo<Inventory::WeaponAdditionalInfo>(
                              item->AdditionalSaveData())
                              .durability});
    }
    return weapons;
}

int GameGeneralInfoProvider::InventorySize() const {
    return Inventory::PlayerStorageController::BackpacksSlotsMaxCount();
}

int GameGeneralInfoProvider::BotsCount() const { return Behaviour::BotsManager::BotsCount(); }

std::vector<Crafting::ItemAmount> GameGeneralInfoProvider::PlayerItems() const {
    return ItemsIn(Inventory::StorageType::Player);
}

std::vector<Crafting::ItemAmount> GameGeneralInfoProvider::BaseStorageItems() const {
    return ItemsIn(Inventory::StorageType::BaseStorage);
}

std::map<std::string, int> GameGeneralInfoProvider::BuildingsLevels() const {
    return Base::BuildingsDataHandler::GetAllBuildingsCurrentData();
}

int GameGeneralInfoProvider::GetItemAmount(const std::string& itemKey, std::int64_t storageTypeMask) const {
    // The interface passes the storages as a plain number, and the cast does not check it, so
    // callers must build it from StorageType values. The number of StorageType::BaseStorage, for
    // example, asks about the storage that BaseStorageItems lists.
    return Inventory::PlayerStorageController::GetAmount(itemKey, static_cast<Inventory::StorageType>(storageTypeMask));
}

}  // namespace Game
