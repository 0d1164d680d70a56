#pragma once
// MissionsSavings: the story missions: the cursor, the completed count, the
// progress of the mission in progress, the missions completed once and the
// saved state of mission actions.
// A savings class keeps no copy of the data: every member reads or writes
// its key in the store when it is called. SaveManager hands out the one
// instance.
//
// Heavy (the record templates of CustomPrefs): include it from .cpp files.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "missions/model/mission_saved_info.hpp"
#include "persistence/prefs/custom_prefs.hpp"
#include "persistence/saving/save_manager.hpp"
#include "platform/serialization/type_registry.hpp"

namespace Persistence {

class MissionsSavings {
public:
    static constexpr const char* CHAPTER_INDEX = "chapter_index";
    static constexpr const char* MISSIONS_INDEX_KEY = "missions_index_key";
    static constexpr const char* COMPLETED_MISSIONS_COUNT = "completed_missions_count";
    static constexpr const char* CURRENT_MISSION_SAVED_INFO = "current_mission_saved_info";
    static constexpr const char* MISSION_SAVED_INFO_PREFIX = "mission_saved_info_";
    static constexpr const char* ONCE_COMPLETED_MISSIONS_KEYS = "once_completed_missions_keys";
    static constexpr const char* ACTION_SAVE_INFO_PREFIX = "action_save_info";

    MissionsSavings() = default;

    // 0-based; 0 when absent.
    int ChapterIndex() const;
    void SetChapterIndex(int value) const;
    int MissionIndex() const;
    void SetMissionIndex(int value) const;
    int CompletedMissionsCount() const;
    void SetCompletedMissionsCount(int value) const;

    // The progress of the one mission in progress, read as the given record
    // class (a MissionSavedInfo registered record; package JSON). Progress
    // under the old per-mission key moves to the current key first. Progress
    // of another mission is deleted and a new record of the class returned.
    // A class that is not a registered MissionSavedInfo reads as a plain one.
    std::shared_ptr<Missions::MissionSavedInfo> GetCurrentMissionSavedInfo(
        std::string_view id, const Engine::TypeInfo* missionSavedInfoType) const;
    template <class T>
    std::shared_ptr<T> GetCurrentMissionSavedInfo(std::string_view id) const {
        return std::dynamic_pointer_cast<T>(GetCurrentMissionSavedInfo(id, Engine::TypeRegistry::Find(typeid(T))));
    }
    // Sets the record's missionId and writes all public fields of its own
    // class (package JSON).
    void SetCurrentMissionSavedInfo(std::string_view id, Missions::MissionSavedInfo& savedInfo) const;

    // Removes the old per-mission key (flushes).
    void DeleteMissionInfo(std::string_view key) const;

    // Package JSON list; empty when absent.
    bool IsMissionWasCompletedOnce(std::string_view key) const;
    // Appends the key once.
    void AddCompletedMission(std::string_view key) const;

    // "action_save_info" followed by the id; engine JSON; a new record when
    // absent.
    template <class T>
    T GetMissionActionInfo(std::string_view id) const {
        return CustomPrefs::GetObjectValue(ActionKey(id), T{}, true);
    }
    template <class T>
    void SetMissionActionInfo(std::string_view id, const T& value) const {
        CustomPrefs::SetObjectValue(ActionKey(id), value, false, true);
    }
    void DeleteMissionActionSaveInfo(std::string_view id) const;

    static std::string ActionKey(std::string_view id) { return std::string(ACTION_SAVE_INFO_PREFIX) + std::string(id); }

private:
    std::vector<std::string> OnceCompletedMissions() const;
};

}  // namespace Persistence

namespace Persistence::SaveManager {
Persistence::MissionsSavings& MissionsSavings();
}
