#pragma once
// MissionChapterList: the story-mission chain ("mission_chapters_list"),
// chapters of mission slots. A slot is local when its connector link is
// filled (a level key and a connector key): the level then plays its own
// copy of the mission. It reads its own remote text: the engine JSON form,
// read over a fresh record so that fields missing from the text keep their
// defaults.
#include <boost/describe/class.hpp>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/model/vocabulary/radio_text_key.hpp"
#include "level/model/vocabulary/level_link.hpp"
#include "level_objects/model/remote_story_packs_settings.hpp"
#include "missions/model/i_mission.hpp"
#include "persistence/analytics/analytic_objects.hpp"
#include "persistence/records/i_nuvokit_text_custom_parser.hpp"
#include "ui/model/vocabulary/bubble_text_key.hpp"
#include "world_map/model/vocabulary/hint_info_key.hpp"
#include "world_map/model/vocabulary/location_type.hpp"

namespace Missions {

struct MissionConnectorLink {
    Level::LevelLink levelLink;
    std::string connectorKey;

    bool IsFilled() const { return !levelLink.levelKey.empty() && !connectorKey.empty(); }
    // The level key when the link is filled, else the empty text.
    std::string LevelKey() const { return IsFilled() ? levelLink.levelKey : std::string(); }
};
BOOST_DESCRIBE_STRUCT(MissionConnectorLink, (), (levelLink, connectorKey))

// One slot of a chapter. While a level plays its own copy of a local
// mission, the slot's RewriteMission is that copy (set and cleared by the
// level through MissionsManager::SetRewriteLocalMissions); the other derived
// properties come with the missions runtime.
class MissionChapterInfo : public Persistence::IAnalyticMissionChapter {
public:
    MissionConnectorLink missionConnectorLink;
    std::shared_ptr<IMission> mission;
    bool isConnectedToLocation = false;
    WorldMap::LocationType connectedLocation = WorldMap::LocationType::None;
    WorldMap::HintInfoKey hintInfoKey;
    UI::BubbleTextKey startBubbleTextKey;
    UI::BubbleTextKey completeBubbleTextKey;
    Base::RadioTextKey radioTextKey;
    int playerLevelAfterCompleteMission = -1;  // below 1: none

    // The mission's analytics key, followed by "_" and the level key when
    // the slot is local; empty without a mission.
    std::string AnalyticKey() const override;

    // The level's live copy of the mission, or none.
    const std::shared_ptr<IMission>& RewriteMission() const { return rewriteMission_; }
    void SetRewriteMission(std::shared_ptr<IMission> mission) { rewriteMission_ = std::move(mission); }

    BOOST_DESCRIBE_CLASS(MissionChapterInfo, (),
                         (missionConnectorLink, mission, isConnectedToLocation, connectedLocation, hintInfoKey,
                          startBubbleTextKey, completeBubbleTextKey, radioTextKey, playerLevelAfterCompleteMission),
                         (), ())

private:
    std::shared_ptr<IMission> rewriteMission_;
};

// Each mission slot of a level with the level's live copy of its mission,
// in the order the level made them (one entry per slot).
using MissionRewrite = std::vector<std::pair<std::shared_ptr<MissionChapterInfo>, std::shared_ptr<IMission>>>;

// What a level reads of one of its local slots when it starts the slot's
// copy: the slot, whether it is completed and the name its tutorial
// analytics go under (empty: none).
struct LocalMissionStartInfo {
    std::shared_ptr<MissionChapterInfo> missionInfo;
    bool isCompleted = false;
    std::string analyticsTutorialName;
};

struct MissionChapter {
    std::string chapterTitle;
    std::vector<MissionChapterInfo> missionInfos;
};
BOOST_DESCRIBE_STRUCT(MissionChapter, (), (chapterTitle, missionInfos))

class MissionChapterList : public NuvoKit::INuvoKitTextCustomParser {
public:
    std::vector<MissionChapter> missionChapters;
    // Carried in the chain's text; story packs read their own remote value.
    LevelObjects::RemoteStoryPacksSettings remoteStoryPacksSettings;

    MissionChapterList() = default;
    // The chain read from a remote text (see CreateObject).
    explicit MissionChapterList(const std::string& text);

    // The engine JSON form of the record.
    std::string GetTextValue() override;
    // The record read from the text in the engine form over a fresh record;
    // an empty or unreadable text (logged) gives the defaults.
    void CreateObject(const std::string& value) override;

    BOOST_DESCRIBE_CLASS(MissionChapterList, (), (missionChapters, remoteStoryPacksSettings), (), ())
};

}  // namespace Missions
