#pragma once
// VersionChangeFixer: brings saves of older builds up to date. The store
// keeps the build version digits of the last run ("build_version"); an
// absent key is a new user, who gets no conversion. Initialize runs the
// early conversions (the level-path conversion below 140, the buildings
// below 120 and their parts below 130) and decides the version flags;
// TryFix runs the late fixes and stores the current version last, so a run
// that stops before it does its conversions again at the next start.
//
// Every conversion may run again on its own output: it converts only data
// still in the older form, so an interrupted start is retried safely. The
// level-path conversion is marked in the store ("should_fix_level_path_to_
// level_key", flushed) before it starts and cleared (flushed) when it ends;
// within it, a key is written in its new place before the old key is
// deleted (a delete flushes), so a stop at any point loses nothing.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/building_data.hpp"
#include "base/building_type.hpp"
#include "level/old_level_path.hpp"

namespace Persistence {

class VersionFixServices;
class IVersionFixHordeManager;
class IVersionFixInbox;

class VersionChangeFixer {
public:
    static constexpr const char* LEVEL_START_PATH = Level::OLD_LEVEL_PATH_START;
    static constexpr const char* BUNKER_KEY = "bunker_1";
    static constexpr const char* GLOBAL_MISSIONS_INDEX_KEY = "global_missions_index_key";
    static constexpr const char* SPELL_AND_BOOKS_REPLACEMENTS = "spell_and_books_replacements";
    static constexpr const char* VACCINE_ITEM_KEY = "collectable_vaccine";
    static constexpr const char* VACCINE_VERSION = "161";
    static constexpr int BUILDINGS_FIX_VERSION = 120;
    static constexpr int BUILDING_PARTS_FIX_VERSION = 130;
    static constexpr int LEVEL_PATH_FIX_VERSION = 140;
    static constexpr int VACCINE_CHAPTER_INDEX = 15;
    static constexpr int VACCINE_MISSION_INDEX = 27;

    // The early conversions and the version flags. buildVersionText is the
    // project settings' build version (the SDK's version text, a point and
    // the build number); its digits become CurrentBuildVersion.
    static void Initialize(std::string_view buildVersionText);
    // The late fixes; stores the current version last.
    static void TryFix();
    // When the saved version differs, the tutorial horde is not passed and
    // the horde manager has no handlers: an old save past the first zombie
    // wave mission gets the tutorial horde marked passed and the first horde.
    static void FixNewHorde(IVersionFixHordeManager& hordeManager);
    // When the saved version differs: every part takes its building's type,
    // at least its level and, when the building is built, the built flag.
    static void TryFixBuildingParts(std::map<Base::BuildingType, Base::BuildingData>& baseBuildingsData);
    // Hands the replacement items that did not fit the player's storage to
    // the inbox.
    static void AddSpellAndBooksToInbox(IVersionFixInbox& inboxManager);

    static void SetServices(std::shared_ptr<VersionFixServices> services);

    // The first three "."-separated parts of a build version text joined
    // ("1.6.1.42" gives "161"); a text with fewer parts gives all of them.
    static std::string VersionDigits(std::string_view buildVersionText);
    // A version as a whole number; 0 for a text that is not one.
    static int VersionNumber(std::string_view version);
    // The text is a level path of an older save (it starts with
    // LEVEL_START_PATH), not a level key.
    static bool IsLevelPath(std::string_view text) { return Level::IsOldLevelPath(text); }

    static const std::string& CurrentBuildVersion();
    static std::string SavedBuildVersion();
    static void SetSavedBuildVersion(std::string_view value);
    static bool IsUpdateOnNewVersion();
    static const std::vector<std::string>& SpellAndBooksReplacementsInbox();

    // The level-path conversion (normally run by Initialize).
    static void TryFixLevelPathToLevelKeySavings();
    // Called with each step's name before the step of the level-path
    // conversion runs (for tools that trace the migration, and for tests that
    // stop it halfway); empty by default.
    static void SetStepHook(std::function<void(std::string_view step)> hook);
};

}  // namespace Persistence
