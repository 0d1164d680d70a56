#pragma once
// LevelStoryPacksHelper: the level objects controller's handler of the
// story packs, built before every other handler.
//
// An entry of "remote_story_packs_settings" is active when it is always
// active, or when its start condition (made anew for each test) has passed
// and its end condition is a mission-number condition whose mission is not
// before the current story mission: start <= current <= end, chapter
// first. An entry without a start, or whose end is missing or not a
// mission number, is active only when always active.
//
// Built (only with remote entries; without any the packs keep their
// authored state and nothing follows the missions), over the entries in
// list order: an inactive entry's packs are disabled at once, an active one
// becomes current; then each current entry's packs are enabled, and for an
// entry of this level its looting entries are added to
// OverrideLootingObjects, and, the first time the entry applies
// ("cleared_story_packs_levels" does not hold its key yet), the key is
// recorded, the level's record is deleted and the saver reads it afresh.
// The wipe keeps the player's death record, so a backpack lost in the level
// is restored as usual after the controllers' set-up.
//
// A story mission starting while the level runs: each current entry no
// longer active stops being current and its packs are disabled; then each
// entry newly active becomes current and its packs are enabled. Looting
// overrides and wipes happen only when the level starts.
//
// A link names a pack of its own level: links of other levels, and keys
// this level has no pack of, are skipped. Dispose stops following the
// missions.
#include <string>
#include <vector>

#include "level/model/looting_object_remote_info.hpp"
#include "level/objects/base_objects_helper.hpp"
#include "level_objects/model/remote_story_packs_settings.hpp"
#include "level_objects/story_packs/level_story_pack.hpp"
#include "platform/events/event.hpp"
#include "platform/object/object.hpp"

namespace Level {
class ILevelObjectsController;
}

namespace LevelObjects {

class LevelStoryPacksHelper : public ::Level::BaseObjectsHelper {
public:
    LevelStoryPacksHelper(const std::vector<Engine::Ref<LevelStoryPack>>& storyPacks,
                          const ::Level::ILevelObjectsController& levelObjectsController, std::string levelKey,
                          ::Level::LevelSaver* levelSaver, const ::Level::LevelRemoteInfo* levelRemoteInfo);
    ~LevelStoryPacksHelper() override;

    void Dispose() override;

    const std::vector<::Level::LootingObjectRemoteInfo>& OverrideLootingObjects() const {
        return overrideLootingObjects;
    }
    // The keys of the entries active now, in the order they became so.
    std::vector<std::string> CurrentStoryPackKeys() const;

    static bool IsActive(const StoryPackRemoteInfo& info);

private:
    void SetUp();
    void MissionStarted();
    void SwitchPacks(const StoryPackRemoteInfo& info, bool isEnabled) const;
    bool IsCurrent(std::size_t index) const;

    const ::Level::ILevelObjectsController& levelObjectsController;
    std::vector<Engine::Ref<LevelStoryPack>> storyPacks;
    std::vector<StoryPackRemoteInfo> storyPackRemoteInfos;
    // Indexes into storyPackRemoteInfos.
    std::vector<std::size_t> currentStoryPackRemoteInfos;
    std::string levelKey;
    std::vector<::Level::LootingObjectRemoteInfo> overrideLootingObjects;
    Engine::Subscription missionStarted;
};

}  // namespace LevelObjects
