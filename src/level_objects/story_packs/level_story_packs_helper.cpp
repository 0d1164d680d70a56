/*
 * Turns remote story pack entries into switched packs of one level, first during construction and
 * again whenever a story mission starts. Both passes disable packs before they enable others, so a
 * pack shared by an ending entry and a newly active one finishes enabled. Current entries are kept
 * as indexes into the helper's own copy of the remote list, which therefore must not be reordered
 * or shortened after construction.
 */
#include "level_objects/story_packs/level_story_packs_helper.hpp"

#include <algorithm>

#include "level/model/i_level_objects_controller.hpp"
#include "level/saving/level_saver.hpp"
#include "level_objects/model/story_packs_savings.hpp"
#include "missions/mission_conditions.hpp"
#include "missions/missions_manager.hpp"
#include "missions/model/vocabulary/mission_number.hpp"
#include "persistence/remote/ab_test_controller.hpp"
#include "platform/log/log.hpp"

namespace LevelObjects {

namespace {

// Whether the condition the creator makes has passed; false without one.
bool HasPassed(const FYRNCommon::Conditions::Creators::IConditionCreator* creator) {
    if (creator == nullptr) return false;
    std::unique_ptr<FYRNCommon::Conditions::ICondition> condition = creator->Create();
    if (!condition) return false;
    const bool passed = condition->IsPassed();
    // The result is read before this call, since a condition is not to be asked anything once
    // disposed.
    condition->Dispose();
    return passed;
}

// Whether the end the creator makes is a mission number not before the
// current story mission.
bool IsNotEnded(const FYRNCommon::Conditions::Creators::IConditionCreator* creator) {
    if (creator == nullptr) return false;
    std::unique_ptr<FYRNCommon::Conditions::ICondition> condition = creator->Create();
    if (!condition) return false;
    const auto* number = dynamic_cast<const Missions::Conditions::MissionNumberCondition*>(condition.get());
    bool notEnded = false;
    if (number != nullptr) {
        // One is added to both indexes to match the numbering of the condition's mission. Indexes
        // 1 and 4 give chapter 2, mission 5: an end of 2/5 still holds, while an end of 2/4 is
        // over.
        const Missions::MissionNumber current{Missions::MissionsManager::CurrentChapterIndex() + 1,
                                              Missions::MissionsManager::CurrentMissionIndex() + 1};
        notEnded = !(current > number->MissionNumber());
    }
    condition->Dispose();
    return notEnded;
}

}  // namespace

LevelStoryPacksHelper::LevelStoryPacksHelper(const std::vector<Engine::Ref<LevelStoryPack>>& packs,
                                             const ::Level::ILevelObjectsController& controller, std::string key,
                                             ::Level::LevelSaver* saver, const ::Level::LevelRemoteInfo* remote)
    : BaseObjectsHelper(saver, remote),
      levelObjectsController(controller),
      storyPacks(packs),
      levelKey(std::move(key)) {
    if (const auto settings = Persistence::AbTestController::RemoteStoryPacksSettings())
        storyPackRemoteInfos = settings->storyPackRemoteInfos;
    // Returning before the subscription leaves missionStarted empty, so mission starts never reach
    // a helper that has no entries.
    if (storyPackRemoteInfos.empty()) return;
    missionStarted = Missions::MissionsManager::OnMissionStarted().Subscribe(
        [this](Missions::IMission*, Missions::MissionChapterInfo*) { MissionStarted(); });
    // Runs inside the constructor, so the looting overrides are collected and any wipe of the
    // level's record is finished before the caller can use the helper.
    SetUp();
}

// The mission handler captures this, so the subscription must not outlive the helper. Resetting
// here covers a helper destroyed without Dispose.
LevelStoryPacksHelper::~LevelStoryPacksHelper() { missionStarted.Reset(); }

void LevelStoryPacksHelper::Dispose() {
    BaseObjectsHelper::Dispose();
    missionStarted.Reset();
}

bool LevelStoryPacksHelper::IsActive(const StoryPackRemoteInfo& info) {
    if (info.isAlwaysActive) return true;
    // The end condition is created and tested only once the start has passed.
    return HasPassed(info.startMissionNumber.get()) && IsNotEnded(info.endMissionNumber.get());
}

std::vector<std::string> LevelStoryPacksHelper::CurrentStoryPackKeys() const {
    std::vector<std::string> keys;
    for (std::size_t index : currentStoryPackRemoteInfos) keys.push_back(storyPackRemoteInfos[index].key);
    return keys;
}

bool LevelStoryPacksHelper::IsCurrent(std::size_t index) const {
    return std::find(currentStoryPackRemoteInfos.begin(), currentStoryPackRemoteInfos.end(), index) !=
           currentStoryPackRemoteInfos.end();
}

void LevelStoryPacksHelper::SetUp() {
    // Two loops are needed because entries may name the same pack. If entry 0 is active and entry
    // 1 is not, this loop disables the shared pack and the next one enables it; a single loop
    // would leave it off.
    for (std::size_t i = 0; i < storyPackRemoteInfos.size(); ++i) {
        if (IsActive(storyPackRemoteInfos[i]))
            currentStoryPackRemoteInfos.push_back(i);
        else
            SwitchPacks(storyPackRemoteInfos[i], false);
    }
    for (std::size_t index : currentStoryPackRemoteInfos) {
        const StoryPackRemoteInfo& info = storyPackRemoteInfos[index];
        SwitchPacks(info, true);
        // An entry may switch packs here through its links and yet belong to another level or to
        // none. Such an entry stops at this point: it adds no looting overrides and wipes nothing.
        if (info.levelLink.levelKey.empty() || info.levelLink.levelKey != levelKey) continue;
        // Placed before the check of cleared keys, so the overrides are collected at every level
        // start and not just the first time the entry applies.
        overrideLootingObjects.insert(overrideLootingObjects.end(), info.lootingObjectsRemoteInfos.begin(),
                                      info.lootingObjectsRemoteInfos.end());
        StoryPacksSavings& savings = Persistence::SaveManager::StoryPacksSavings();
        // Fetched again for each entry, so a key recorded by an earlier turn of this loop is
        // already seen, and two entries with one key cause one wipe.
        const std::vector<std::string> cleared = savings.ClearedStoryPacksLevelsSavings();
        if (std::find(cleared.begin(), cleared.end(), info.key) != cleared.end()) continue;
        savings.AddClearedStoryPacksLevelsSavings(info.key);
        Engine::Log::Info("Level " + Engine::Log::Printable(levelKey) + ": story pack entry " +
                          Engine::Log::Printable(info.key) + " applies for the first time; the level starts afresh");
        if (levelSaver != nullptr) {
            // Deletion has to come before Initialize; in the other order the saver would read the
            // old record again.
            levelSaver->DeleteLevelRecord();
            levelSaver->Initialize();
        }
    }
}

void LevelStoryPacksHelper::MissionStarted() {
    // Walks backwards because erasing shifts the later positions, which have been tested by then.
    // With indexes 0, 2, 5, erasing the middle one moves 5 into its slot without it being skipped.
    // The test before the decrement also copes with an empty list.
    for (std::size_t i = currentStoryPackRemoteInfos.size(); i-- > 0;) {
        // Copied out before the erase, after which position i holds another entry or none.
        const std::size_t index = currentStoryPackRemoteInfos[i];
        if (IsActive(storyPackRemoteInfos[index])) continue;
        currentStoryPackRemoteInfos.erase(currentStoryPackRemoteInfos.begin() + static_cast<std::ptrdiff_t>(i));
        SwitchPacks(storyPackRemoteInfos[index], false);
    }
    for (std::size_t index = 0; index < storyPackRemoteInfos.size(); ++index) {
        if (IsCurrent(index) || !IsActive(storyPackRemoteInfos[index])) continue;
        // Appended at the end, so after a mission start the order is that of activation and may
        // differ from the remote list.
        currentStoryPackRemoteInfos.push_back(index);
        SwitchPacks(storyPackRemoteInfos[index], true);
    }
}

void LevelStoryPacksHelper::SwitchPacks(const StoryPackRemoteInfo& info, bool isEnabled) const {
    for (const LevelStoryPackLink& link : info.storyPackLinks) {
        // Compared for each link, so one entry can name packs of several levels and each level
        // switches just its own.
        if (link.levelLink.levelKey != levelKey) continue;
        LevelStoryPack* pack = link.GetObject(levelObjectsController);
        if (pack == nullptr) continue;
        if (isEnabled)
            pack->Enable();
        else
            pack->Disable();
        Engine::Log::Info("Level " + Engine::Log::Printable(levelKey) + ": story pack " +
                          Engine::Log::Printable(pack->SaveKey()) + (isEnabled ? " on" : " off") + " (entry " +
                          Engine::Log::Printable(info.key) + ")");
    }
}

}  // namespace LevelObjects
