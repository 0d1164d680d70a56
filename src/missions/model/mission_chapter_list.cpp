/*
 * Converts the mission chain to and from JSON text and builds the analytics keys of its slots.
 */
#include "missions/model/mission_chapter_list.hpp"

#include "persistence/json/fyrn_json.hpp"

namespace Missions {

MissionChapterList::MissionChapterList(const std::string& text) { CreateObject(text); }

std::string MissionChapterList::GetTextValue() { return Persistence::FyrnJson::ToJson(*this, true); }

void MissionChapterList::CreateObject(const std::string& value) {
    // Parsing into a separate object replaces both fields whole, leaving no old chapters behind. A
    // new field needs its own move below.
    MissionChapterList parsed = Persistence::FyrnJson::GetFromJson(value, MissionChapterList{}, true);
    missionChapters = std::move(parsed.missionChapters);
    remoteStoryPacksSettings = std::move(parsed.remoteStoryPacksSettings);
}

}  // namespace Missions

namespace Missions {

std::string MissionChapterInfo::AnalyticKey() const {
    if (!mission) return {};
    std::string key = mission->AnalyticKey();
    // For example, mission key "reach" on level "forest" gives "reach_forest".
    if (missionConnectorLink.IsFilled()) key += "_" + missionConnectorLink.LevelKey();
    return key;
}

}  // namespace Missions
