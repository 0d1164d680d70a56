#pragma once
// RemoteStoryPacksSettings: the story packs of levels
// ("remote_story_packs_settings"): per entry the level whose looting contents
// it overrides, the packs it switches, and the mission-number conditions of
// its start and end (or always active).
//
// LevelStoryPackLink names one story pack of one level by the pack's save
// key; the level's objects controller finds it (the first pack with that
// key, or none: a link to a pack of another level finds none there).
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <memory>
#include <string>
#include <vector>

#include "core/conditions/condition.hpp"
#include "level/model/level_object_link.hpp"
#include "level/model/looting_object_remote_info.hpp"
#include "level/model/vocabulary/level_link.hpp"

namespace LevelObjects {

class LevelStoryPack;

class LevelStoryPackLink : public ::Level::LevelObjectLink<LevelStoryPack> {
public:
    std::map<std::string, std::string> GetAllObjectTitleByKeyEditor(
        const ::Level::ILevelObjectsController& levelObjectsController) const override;
    LevelStoryPack* GetObject(const ::Level::ILevelObjectsController& levelObjectsController) const override;
    std::unique_ptr<::Level::LevelObjectLink<LevelStoryPack>> Clone() const override;

    BOOST_DESCRIBE_CLASS(LevelStoryPackLink, (::Level::LevelObjectLink<LevelStoryPack>), (), (), ())
};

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

// A story pack's mission boundary by key; a record nothing reads.
enum class StoryPackBoundariesType : int { None = 0, Start = 1, End = 2 };
BOOST_DESCRIBE_ENUM(StoryPackBoundariesType, None, Start, End)

struct MissionChapterStoryPackInfo {
    std::string key;
    StoryPackBoundariesType boundariesType = StoryPackBoundariesType::None;
};
BOOST_DESCRIBE_STRUCT(MissionChapterStoryPackInfo, (), (key, boundariesType))

}  // namespace LevelObjects
