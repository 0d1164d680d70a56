/*
 * Owns the pair of controllers behind the random loot and passes questions on to the filling one.
 * Initialize builds both from one shared loot list and one level holder, and Dispose ends both, so
 * they live and die together. Outside that span the pointers are null, and queries answer with
 * empty results or false.
 */
#include "level_objects/random_level_loot_manager.hpp"

#include "level/current_level_link_manager.hpp"
#include "persistence/remote/ab_test_controller.hpp"

namespace LevelObjects {

RandomLevelLootManager::~RandomLevelLootManager() { Dispose(); }

void RandomLevelLootManager::Inject(const Engine::DI::DiContainer& container) {
    Construct(container.TryResolve<Level::CurrentLevelLinkManager>());
}

void RandomLevelLootManager::Initialize() {
    // A repeated Initialize must end the old pair first, or those controllers would be replaced
    // without their Dispose being run.
    Dispose();
    std::shared_ptr<const RandomLevelLootList> remoteInfo = Persistence::AbTestController::RandomLevelLootList();
    // An empty list replaces a missing one, so both controllers get a valid pointer.
    if (!remoteInfo) remoteInfo = std::make_shared<RandomLevelLootList>();
    randomLootSetController_ = std::make_unique<RandomLootSetController>(remoteInfo, currentLevelLinkManager_);
    randomLevelLootController_ = std::make_unique<RandomLevelLootController>(remoteInfo, currentLevelLinkManager_);
    // Set before the controller starts, so its first fill already has these keys.
    randomLevelLootController_->SetIgnoreLootingObjectKeys(ignoredLootingObjects_);
    randomLootSetController_->Initialize();
    randomLevelLootController_->Initialize();
}

void RandomLevelLootManager::Dispose() {
    if (randomLootSetController_) randomLootSetController_->Dispose();
    if (randomLevelLootController_) randomLevelLootController_->Dispose();
    randomLootSetController_.reset();
    randomLevelLootController_.reset();
}

void RandomLevelLootManager::IgnoreRandomLootForLootingObjects(const std::vector<std::string>& keys) {
    // Kept even when no controller exists yet; the next Initialize hands it on.
    ignoredLootingObjects_ = keys;
    if (randomLevelLootController_) randomLevelLootController_->SetIgnoreLootingObjectKeys(keys);
}

std::vector<Inventory::ItemData> RandomLevelLootManager::GetAllRandomItemsOnLevel(const std::string& levelKey) const {
    return randomLevelLootController_ ? randomLevelLootController_->GetAllRandomItemsOnLevel(levelKey)
                                      : std::vector<Inventory::ItemData>{};
}

bool RandomLevelLootManager::ShouldFillWithRandomItems(const std::string& levelKey) const {
    return randomLevelLootController_ &&
           randomLevelLootController_->ShouldFillLevelWithRandomItems(levelKey, "", false);
}

RandomLevelLootController::FillResult RandomLevelLootManager::GetTestItemsToLootingObjects(
    const std::string& levelKey) const {
    return randomLevelLootController_ ? randomLevelLootController_->GetTestItemsToLootingObjects(levelKey)
                                      : RandomLevelLootController::FillResult{};
}

}  // namespace LevelObjects
