/*
 * Reads and writes the story progress straight through CustomPrefs, so the only thing held here is
 * the cached type of the plain record. A read of the mission record first settles which class to
 * read, then moves over a record found under the old per-mission key, and last compares the stored
 * missionId with the id asked for. The write stamps that missionId, which is what a later read
 * compares. The list of completed missions is read whole, searched from the front and written back
 * whole.
 */
#include "missions/model/missions_savings.hpp"

#include <algorithm>

#include "persistence/saving/save_manager.hpp"
#include "platform/serialization/record_registration.hpp"

namespace Persistence {

namespace {

// The function-local static makes the registration run once, at the first call; later calls return
// the same type info.
const Engine::TypeInfo& PlainRecordType() {
    static const Engine::TypeInfo& info =
        Engine::RegisterRecord<Missions::MissionSavedInfo, Missions::MissionSavedInfo>("Missions.MissionSavedInfo");
    return info;
}

// The record class to read: the given one when it is a registered
// MissionSavedInfo record, else the plain record.
const Engine::TypeInfo& ReadType(const Engine::TypeInfo* type) {
    // The null tests stand before the call through isA. createRecord is required too, because a
    // type accepted here is also the one NewRecord creates from.
    if (type != nullptr && type->kind == Engine::TypeKind::Record && type->isA != nullptr &&
        type->isA(typeid(Missions::MissionSavedInfo)) && type->createRecord != nullptr)
        return *type;
    return PlainRecordType();
}

std::shared_ptr<Missions::MissionSavedInfo> NewRecord(const Engine::TypeInfo& type) {
    Engine::RecordHandle record = Engine::RecordHandle::Create(type);
    return std::shared_ptr<Missions::MissionSavedInfo>(record.Release<Missions::MissionSavedInfo>());
}

std::shared_ptr<Missions::MissionSavedInfo> ReadRecord(std::string_view key, const Engine::TypeInfo& type) {
    // An empty handle falls through to a new record, so callers use the result without a null
    // test.
    Engine::RecordHandle read = CustomPrefs::GetObjectValueByType(key, &type, {}, false);
    if (read) return std::shared_ptr<Missions::MissionSavedInfo>(read.Release<Missions::MissionSavedInfo>());
    return NewRecord(type);
}

}  // namespace

// A missing key reads as 0 and so looks the same as a stored 0, the first chapter.
int MissionsSavings::ChapterIndex() const { return CustomPrefs::GetInt(CHAPTER_INDEX, 0); }
void MissionsSavings::SetChapterIndex(int value) const { CustomPrefs::SetInt(CHAPTER_INDEX, value); }
int MissionsSavings::MissionIndex() const { return CustomPrefs::GetInt(MISSIONS_INDEX_KEY, 0); }
void MissionsSavings::SetMissionIndex(int value) const { CustomPrefs::SetInt(MISSIONS_INDEX_KEY, value); }
int MissionsSavings::CompletedMissionsCount() const { return CustomPrefs::GetInt(COMPLETED_MISSIONS_COUNT, 0); }
void MissionsSavings::SetCompletedMissionsCount(int value) const {
    CustomPrefs::SetInt(COMPLETED_MISSIONS_COUNT, value);
}

std::shared_ptr<Missions::MissionSavedInfo> MissionsSavings::GetCurrentMissionSavedInfo(
    std::string_view id, const Engine::TypeInfo* missionSavedInfoType) const {
    const Engine::TypeInfo& type = ReadType(missionSavedInfoType);
    const std::string oldKey = std::string(MISSION_SAVED_INFO_PREFIX) + std::string(id);
    // For the id "m1" the old key is "mission_saved_info_m1". With saving enabled its record
    // replaces what the current key holds, and the read below picks it up with missionId set to
    // the id.
    if (CustomPrefs::HasKey(oldKey)) {
        std::shared_ptr<Missions::MissionSavedInfo> old = ReadRecord(oldKey, type);
        SetCurrentMissionSavedInfo(id, *old);
        CustomPrefs::DeleteKey(oldKey);
    }
    std::shared_ptr<Missions::MissionSavedInfo> current = ReadRecord(CURRENT_MISSION_SAVED_INFO, type);
    // A record with an empty missionId counts as a match and is returned as it is;
    // SetCurrentMissionSavedInfo fills the field later. A record of "m1" asked for as "m2" is
    // dropped.
    if (current->missionId.empty() || current->missionId == id) return current;
    CustomPrefs::DeleteKey(CURRENT_MISSION_SAVED_INFO);
    return NewRecord(type);
}

void MissionsSavings::SetCurrentMissionSavedInfo(std::string_view id, Missions::MissionSavedInfo& savedInfo) const {
    // Set before the saving test, so the caller's record carries the id even when nothing is
    // written.
    savedInfo.missionId = std::string(id);
    if (!CustomPrefs::IsSavingEnabled()) return;
    CustomPrefs::SetString(CURRENT_MISSION_SAVED_INFO, Engine::RuntimeTypeJson(savedInfo, Engine::JsonForm::Package));
}

void MissionsSavings::DeleteMissionInfo(std::string_view key) const {
    // Touches the old key alone; progress under the current key stays.
    CustomPrefs::DeleteKey(std::string(MISSION_SAVED_INFO_PREFIX) + std::string(key));
}

std::vector<std::string> MissionsSavings::OnceCompletedMissions() const {
    return CustomPrefs::GetObjectValue(ONCE_COMPLETED_MISSIONS_KEYS, std::vector<std::string>{}, false);
}

bool MissionsSavings::IsMissionWasCompletedOnce(std::string_view key) const {
    std::vector<std::string> keys = OnceCompletedMissions();
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

void MissionsSavings::AddCompletedMission(std::string_view key) const {
    std::vector<std::string> keys = OnceCompletedMissions();
    // Returning here keeps the list free of duplicates and spares the write.
    if (std::find(keys.begin(), keys.end(), key) != keys.end()) return;
    keys.emplace_back(key);
    CustomPrefs::SetObjectValue(ONCE_COMPLETED_MISSIONS_KEYS, keys, false, false);
}

void MissionsSavings::DeleteMissionActionSaveInfo(std::string_view id) const { CustomPrefs::DeleteKey(ActionKey(id)); }

}  // namespace Persistence

namespace Persistence {

// The class name needs its namespace in the body, where the plain name would find this function
// instead.
Persistence::MissionsSavings& SaveManager::MissionsSavings() { return Instance<Persistence::MissionsSavings>(); }

}  // namespace Persistence
