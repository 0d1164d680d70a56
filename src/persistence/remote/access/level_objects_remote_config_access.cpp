// AbTestController's accessors of the remote records of level objects.
#include "level_objects/model/random_level_loot_list.hpp"
#include "level_objects/model/remote_story_packs_settings.hpp"
#include "persistence/remote/ab_test_controller_state.hpp"

namespace Persistence {

using namespace remote_detail;

// Parsed at every call, with no slot in State; take the pointer once before walking the list.
auto AbTestController::RandomLevelLootList() -> Shared<LevelObjects::RandomLevelLootList> {
    return Parse<LevelObjects::RandomLevelLootList>(Config().random_level_loot_list, kEngine);
}

// The slot in State lets this record outlive the call, unlike the loot list above.
auto AbTestController::RemoteStoryPacksSettings() -> Shared<LevelObjects::RemoteStoryPacksSettings> {
    return Cached(Caches().remoteStoryPacksSettings, Config().remote_story_packs_settings, kEngine);
}

}  // namespace Persistence
