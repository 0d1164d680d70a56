/*
 * Keeps one shared state behind static calls: the location list, its levels flattened into one
 * opening order, the opened keys and the checkers of levels still closed. Initialize fills that
 * state and waits for the first level creation, which starts the checkers. A checker reports
 * through its event to OpenLevel, which records and stores the key, drops the checker and tells
 * the listeners. The queries read the same state, so before Initialize they find no level and no
 * location, while the opened keys load on first use.
 */
#include "level/opening/levels_opening_controller.hpp"

#include <algorithm>
#include <climits>
#include <memory>
#include <optional>

#include "level/base_level_manager.hpp"
#include "level/model/all_levels_settings.hpp"
#include "level/model/levels_infos.hpp"
#include "level/model/opened_levels.hpp"
#include "level/opening/always_locked_level_checker.hpp"
#include "level/opening/open_level_by_complete_level_checker.hpp"
#include "level/opening/open_level_by_experience_level_checker.hpp"
#include "persistence/model/level_savings.hpp"
#include "persistence/saving/save_manager.hpp"
#include "platform/util/static_reset.hpp"
#include "progression/experience_manager.hpp"

namespace Level {
namespace {

// An open type is handed this factory and answers with a checker or with null. Each method passes
// the level key on to the checker, and OpenLevel later finds the checker by that key.
class CheckerFactory final : public IOpenLevelCheckerFactory {
public:
    std::shared_ptr<OpenLevelChecker> CreateAlwaysLockedLevelChecker(const std::string& levelKey) override {
        return std::make_shared<AlwaysLockedLevelChecker>(levelKey);
    }
    std::shared_ptr<OpenLevelChecker> CreateOpenLevelByCompleteLevelChecker(const OpenLevelByCompleteLevelData& data,
                                                                            const std::string& levelKey) override {
        return std::make_shared<OpenLevelByCompleteLevelChecker>(data, levelKey);
    }
    std::shared_ptr<OpenLevelChecker> CreateOpenLevelByExperienceLevelChecker(
        const OpenLevelByExperienceLevelData& data, const std::string& levelKey) override {
        return std::make_shared<OpenLevelByExperienceLevelChecker>(data, levelKey);
    }
};

// The optionals tell "not loaded yet" from "loaded but empty": an empty checkers vector still
// counts as made, so Initialize does not build it again, while a reset one is rebuilt.
struct OpeningState {
    bool initialized = false;
    std::vector<WorldMap::LevelLocationsInfo> levelLocationsInfos;
    std::optional<LevelsInfos> levelsInfos;
    std::optional<OpenedLevels> openedLevels;
    std::optional<std::vector<std::shared_ptr<OpenLevelChecker>>> checkers;
    Engine::Subscription levelCreated;
    Engine::Event<const std::string&> levelOpened;
};

// Dispose comes before the reset because a checker may have other holders, such as the copy
// OnFirstLevelCreated walks, and it must stop following events even while it lives on. A second
// call finds no list and does nothing.
void DisposeCheckers(OpeningState& s) {
    if (!s.checkers) return;
    for (const std::shared_ptr<OpenLevelChecker>& checker : *s.checkers) checker->Dispose();
    s.checkers.reset();
}

// The state is built at first use and its reset handler is registered once along with it. Unlike
// Dispose, the handler also clears the levelOpened listeners; Dispose keeps them, so they still
// hear of levels opened after the next Initialize.
OpeningState& State() {
    static OpeningState state;
    static const bool registered = Engine::StaticReset::Register([] {
        DisposeCheckers(state);
        state.initialized = false;
        state.levelLocationsInfos.clear();
        state.levelsInfos.reset();
        state.openedLevels.reset();
        state.levelCreated.Reset();
        state.levelOpened.Clear();
    });
    (void)registered;
    return state;
}

// Reads the store on first use and then works on the kept copy, so a change to the list has to be
// written back, as OpenLevel does. The reference ends when Dispose or the static reset empties the
// optional.
OpenedLevels& Opened() {
    OpeningState& s = State();
    if (!s.openedLevels) s.openedLevels = Persistence::SaveManager::LevelSavings().OpenedLevelsKeys();
    return *s.openedLevels;
}

bool IsOpenedKey(const std::string& levelKey) {
    const std::vector<std::string>& keys = Opened().openedLevelKeys;
    return std::find(keys.begin(), keys.end(), levelKey) != keys.end();
}

// The pointer leads into levelsInfos and holds until Initialize rebuilds the list or Dispose drops
// it. Null stands both for a key that is not listed and for no list at all.
const LevelInfo* FindEntry(const std::string& levelKey) {
    const OpeningState& s = State();
    if (!s.levelsInfos) return nullptr;
    for (const LevelInfo& info : s.levelsInfos->levels)
        if (info.LevelKey() == levelKey) return &info;
    return nullptr;
}

// Needs levelsInfos filled, since both the loop and IsLevelOpened read it.
void CreateCheckers() {
    OpeningState& s = State();
    std::vector<std::shared_ptr<OpenLevelChecker>> checkers;
    CheckerFactory factory;
    for (const LevelInfo& info : s.levelsInfos->levels) {
        std::string description;
        // Levels already open get no checker. The null test also guards the openType call below.
        if (LevelsOpeningController::IsLevelOpened(info.LevelKey(), description) || info.openType == nullptr) continue;
        std::shared_ptr<OpenLevelChecker> checker = info.openType->CreateOpenLevelChecker(info.LevelKey(), factory);
        if (checker == nullptr) continue;
        // A rule that is met takes the same path as a direct OpenLevel call, so saving, removal
        // and the event stay in one place.
        checker->OnLevelOpened().Add(&LevelsOpeningController::OpenLevel);
        checkers.push_back(std::move(checker));
    }
    s.checkers = std::move(checkers);
}

void OnFirstLevelCreated(Level*) {
    OpeningState& s = State();
    // One shot: later level creations must not run the start checks again.
    s.levelCreated.Reset();
    if (!s.checkers) return;
    // A start check may open a level and so remove its checker (or another
    // one): walk a copy and skip the ones already gone.
    const std::vector<std::shared_ptr<OpenLevelChecker>> checkers = *s.checkers;
    for (const std::shared_ptr<OpenLevelChecker>& checker : checkers) {
        // A start check can reach listeners, and one of them may call Dispose, which empties the
        // optional; the search below would then read a list that is gone.
        if (!s.checkers) return;
        if (std::find(s.checkers->begin(), s.checkers->end(), checker) == s.checkers->end()) continue;
        checker->CheckIfLevelOpenedOnStart();
    }
}

}  // namespace

Engine::Event<const std::string&>& LevelsOpeningController::OnLevelOpened() { return State().levelOpened; }

void LevelsOpeningController::Initialize(const std::vector<WorldMap::LevelLocationsInfo>& levelLocationsInfos) {
    OpeningState& s = State();
    Opened();
    s.levelLocationsInfos = levelLocationsInfos;
    if (!s.levelsInfos) s.levelsInfos.emplace();
    s.levelsInfos->levels.clear();
    // Flattens the locations in list order: locations holding A, B and C, D give A, B, C, D, so
    // the level after B is C, across the border between locations.
    for (const WorldMap::LevelLocationsInfo& location : s.levelLocationsInfos)
        for (const LevelInfo& info : location.levelsInfos.levels) s.levelsInfos->levels.push_back(info);
    if (!s.checkers) CreateCheckers();
    // Comes after the checkers are made, because the handler uses up its single run even when it
    // finds no list.
    s.levelCreated = BaseLevelManager::OnLevelCreated().Subscribe([](Level* level) { OnFirstLevelCreated(level); });
    s.initialized = true;
}

void LevelsOpeningController::Dispose() {
    OpeningState& s = State();
    DisposeCheckers(s);
    s.initialized = false;
    s.levelLocationsInfos.clear();
    s.levelsInfos.reset();
    s.openedLevels.reset();
    s.levelCreated.Reset();
}

bool LevelsOpeningController::IsInitialized() { return State().initialized; }

// The list is asked before the saved keys, so a key saved as open but not listed still counts as
// closed. A missing or always-open rule answers true without any saved key. Clearing the
// description first keeps a text from an earlier call out of the true results.
bool LevelsOpeningController::IsLevelOpened(const std::string& levelKey, std::string& closedLevelDescription) {
    closedLevelDescription.clear();
    const LevelInfo* info = FindEntry(levelKey);
    if (info == nullptr) return false;
    if (info->openType == nullptr) return true;
    if (dynamic_cast<const AlwaysOpenLevelType*>(info->openType.get()) != nullptr || IsOpenedKey(levelKey)) return true;
    closedLevelDescription = "Current level is lower then recommended.\n" + info->openType->ClosedLevelDescription();
    return false;
}

void LevelsOpeningController::OpenLevel(const std::string& levelKey) {
    // A sub-level opens as its parent: the parent's key is the one tested
    // and recorded, so repeating the call records nothing more.
    std::string key = levelKey;
    if (std::string parent; AllLevelsSettings::HasParentLevelKey(levelKey, parent)) key = parent;
    if (IsOpenedKey(key)) return;
    OpeningState& s = State();
    std::shared_ptr<OpenLevelChecker> checker;
    if (s.checkers) {
        auto it = std::find_if(s.checkers->begin(), s.checkers->end(),
                               [&key](const std::shared_ptr<OpenLevelChecker>& c) { return c->LevelKey() == key; });
        if (it != s.checkers->end()) {
            // Held here because the erase may drop the list's last reference while Dispose is
            // still to be called.
            checker = *it;
            s.checkers->erase(it);
        }
    }
    Opened().openedLevelKeys.push_back(key);
    // Stored before the event is raised, so a listener that asks about the level already finds it
    // opened.
    Persistence::SaveManager::LevelSavings().SetOpenedLevelsKeys(Opened());
    // The removed checker stops following what it watched.
    if (checker != nullptr) checker->Dispose();
    // Listeners receive the resolved key: for a sub-level that is the parent's key, not the
    // argument.
    OnLevelOpened().Raise(key);
}

// With levels A, B, C the key after A is B; for C, i + 1 is 3, which equals the size, so the
// result is empty.
std::string LevelsOpeningController::GetNextLevelKey(const std::string& levelKey) {
    const OpeningState& s = State();
    if (!s.levelsInfos) return {};
    const std::vector<LevelInfo>& levels = s.levelsInfos->levels;
    for (std::size_t i = 0; i < levels.size(); ++i)
        if (levels[i].LevelKey() == levelKey) return i + 1 < levels.size() ? levels[i + 1].LevelKey() : std::string();
    return {};
}

std::vector<WorldMap::LocationType> LevelsOpeningController::OpeningOnCurrentLevelLocations() {
    const int current = Progression::ExperienceManager::CurrentLevel();
    const std::vector<WorldMap::LocationType> visited = Persistence::SaveManager::LevelSavings().VisitedLocations();
    std::vector<WorldMap::LocationType> result;
    for (const WorldMap::LevelLocationsInfo& location : State().levelLocationsInfos) {
        if (std::find(visited.begin(), visited.end(), location.locationType) != visited.end()) continue;
        // INT_MAX stays when the location has no experience rule, so it matches no ordinary player
        // level. With rules at 5, 8 and 12 the lowest is 5: the location is listed at level 5, but
        // not at 4 or 8.
        int lowest = INT_MAX;
        for (const LevelInfo& info : location.levelsInfos.levels)
            if (const auto* byExperience = dynamic_cast<const OpenLevelByExperienceLevelData*>(info.openType.get()))
                lowest = std::min(lowest, byExperience->ExperienceLevel());
        if (lowest == current) result.push_back(location.locationType);
    }
    return result;
}

std::vector<WorldMap::LocationType> LevelsOpeningController::AvailableLocations() {
    std::vector<WorldMap::LocationType> result;
    for (const WorldMap::LevelLocationsInfo& location : State().levelLocationsInfos)
        result.push_back(location.locationType);
    return result;
}

std::vector<std::string> LevelsOpeningController::CheckerLevelKeys() {
    std::vector<std::string> keys;
    if (State().checkers)
        for (const std::shared_ptr<OpenLevelChecker>& checker : *State().checkers) keys.push_back(checker->LevelKey());
    return keys;
}

}  // namespace Level
