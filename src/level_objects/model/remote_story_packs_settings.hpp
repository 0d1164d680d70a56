#pragma once
// RemoteStoryPacksSettings: the story packs of levels
// ("remote_story_packs_settings"): per entry the level whose looting contents
// it overrides, the packs it switches, and the mission-number conditions of
// its start and end (or always active).
#include <boost/describe/class.hpp>
#include <memory>
#include <string>
#include <vector>

#include "core/conditions/condition.hpp"
#include "level/model/looting_object_remote_info.hpp"
#include "level/model/vocabulary/level_link.hpp"

namespace LevelObjects {

// One story pack of one level, by the level and the pack's save key.
struct LevelStoryPackLink {
    Level::LevelLink levelLink;
    std::string objectKey;
};
BOOST_DESCRIBE_STRUCT(LevelStoryPackLink, (), (levelLink, objectKey))

struct StoryPackRemoteInfo {
    std::string key;  // the entry's identity in "cleared_story_packs_levels"
    Level::LevelLink levelLink;
    std::vector<LevelStoryPackLink> storyPackLinks;
    std::vector<Level::LootingObjectRemoteInfo> lootingObjectsRemoteInfos;
    bool isAlwaysActive = false;
    std::shared_ptr<FYRNCommon::Conditions::Creators::IConditionCreator> startMissionNumber;
    std::shared_ptr<FYRNCommon::Conditions::Creators::IConditionCreator> endMissionNumber;
    bool copyLevelLootObjectsButton = false;  // an editor button
};
BOOST_DESCRIBE_STRUCT(StoryPackRemoteInfo, (),
                      (key, levelLink, storyPackLinks, lootingObjectsRemoteInfos, isAlwaysActive, startMissionNumber,
                       endMissionNumber, copyLevelLootObjectsButton))

struct RemoteStoryPacksSettings {
    std::vector<StoryPackRemoteInfo> storyPackRemoteInfos;
};
BOOST_DESCRIBE_STRUCT(RemoteStoryPacksSettings, (), (storyPackRemoteInfos))

}  // namespace LevelObjects
