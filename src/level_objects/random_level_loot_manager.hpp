#pragma once
// RandomLevelLootManager: the random loot of the scene's levels (made by the
// scene container). Initialize reads "random_level_loot_list" anew and
// starts the open-count bookkeeping (RandomLootSetController), then the
// fill (RandomLevelLootController), so a level's counts are in step before
// its fill; both act on the current level and every level created until
// Dispose. The current-level holder is injected from the container; without
// it neither controller acts.
//
// The looting handler names the containers a story pack fills, which the
// fill never touches (IgnoreRandomLootForLootingObjects replaces the list,
// kept across a new Initialize). The map asks which items a level's random
// loot can give and whether the level would be refilled (played once, the
// save not tested).
#include <memory>
#include <string>
#include <vector>

#include "inventory/model/item_data.hpp"
#include "level_objects/looting/random_level_loot_controller.hpp"
#include "level_objects/looting/random_loot_set_controller.hpp"
#include "platform/di/container.hpp"

namespace Level {
class CurrentLevelLinkManager;
}

namespace LevelObjects {

class RandomLevelLootManager : public Engine::DI::IInjectable,
                               public Engine::DI::IInitializable,
                               public Engine::DI::IDisposable {
public:
    using DiInterfaces = Engine::DI::Interfaces<Engine::DI::IInitializable, Engine::DI::IDisposable>;

    RandomLevelLootManager() = default;
    ~RandomLevelLootManager() override;
    RandomLevelLootManager(const RandomLevelLootManager&) = delete;
    RandomLevelLootManager& operator=(const RandomLevelLootManager&) = delete;

    void Inject(const Engine::DI::DiContainer& container) override;
    void Construct(Level::CurrentLevelLinkManager* currentLevelLinkManager) {
        currentLevelLinkManager_ = currentLevelLinkManager;
    }
    void Initialize() override;
    void Dispose() override;

    void IgnoreRandomLootForLootingObjects(const std::vector<std::string>& keys);
    const std::vector<std::string>& IgnoredLootingObjects() const { return ignoredLootingObjects_; }

    std::vector<Inventory::ItemData> GetAllRandomItemsOnLevel(const std::string& levelKey) const;
    bool ShouldFillWithRandomItems(const std::string& levelKey) const;
    RandomLevelLootController::FillResult GetTestItemsToLootingObjects(const std::string& levelKey) const;

    RandomLevelLootController* FillController() const { return randomLevelLootController_.get(); }
    RandomLootSetController* SetController() const { return randomLootSetController_.get(); }

private:
    Level::CurrentLevelLinkManager* currentLevelLinkManager_ = nullptr;
    std::unique_ptr<RandomLootSetController> randomLootSetController_;
    std::unique_ptr<RandomLevelLootController> randomLevelLootController_;
    std::vector<std::string> ignoredLootingObjects_;
};

}  // namespace LevelObjects
