#pragma once
// RandomLootSetController: keeps the open counts of the level's containers
// in step with "random_level_loot_list". For each level it is told of (the
// current one at Initialize, then every level created until Dispose), for
// every open-count container of the level's entries that the level holds,
// an item key of the container's entry that its OpenedCount lacks is
// appended with a count of 0, and every count of a key the entry no longer
// names is removed. A level without an entry is left as it is.
#include <memory>

#include "core/architecture/base_controller.hpp"
#include "level/current_level_link_manager.hpp"
#include "level_objects/model/random_level_loot_list.hpp"

namespace Level {
class Level;
}

namespace LevelObjects {

class RandomLootSetController : public Architecture::BaseController<void> {
public:
    RandomLootSetController(std::shared_ptr<const RandomLevelLootList> remoteInfo,
                            Level::CurrentLevelLinkManager* currentLevelLinkManager);
    ~RandomLootSetController();
    RandomLootSetController(const RandomLootSetController&) = delete;
    RandomLootSetController& operator=(const RandomLootSetController&) = delete;

    void Initialize() override;
    void Dispose() override;

    // The bookkeeping for one level.
    void LevelCreated(Level::Level* level);

private:
    std::shared_ptr<const RandomLevelLootList> remoteInfo_;
    Level::CurrentLevelLinkManager* currentLevelLinkManager_;
    Level::LevelAction levelCreated_;
};

}  // namespace LevelObjects
