#pragma once
// VersionChangeFixer: brings saves of older builds up to date. The store
// keeps the build version digits of the last run ("build_version"); an
// absent key is a new user, who gets no conversion. Initialize runs the
// early conversions (the level-path conversion below 1.4.0, the buildings
// below 1.2.0 and their parts below 1.3.0) and decides the version flags;
// TryFix runs the late fixes and stores the current version last, so a run
// that stops before it does its conversions again at the next start.
//
// Versions are compared as application versions, (major, minor, patch) as
// numbers, never by their digits ("1.11.0" and "11.1.0" have the same
// digits) and never with the remote segment (a server change is no update).
// The build version text is the SDK's version text (its runtime version, a
// point and the remote segment), a point and the build number, so the
// application version is the text less its last two parts: "1.7.0.3.45" is
// 1.7.0. "build_version" keeps the digits as before (the first three parts
// joined, "170"); "build_version_text" keeps the whole text beside them. The
// saved application version is read from that text while "build_version"
// still holds its digits; a save without it (or one whose digits another
// build rewrote) is read from the digits: the same digits as the current
// build's are the current version, other digits are read one for the
// major, one for the minor and the rest for the patch ("161" is 1.6.1; as
// stored by every build before the text was kept), and a text that is not
// a whole number is 0.0.0.
//
// The late fixes read what they mend where it lives: the remote map-fog,
// story-pack, chapter-list and spells records (AbTestController), the
// story cursor (MissionsManager), the player's storages
// (PlayerStorageController), the clothes store and the level catalogue.
//
// Every fix that TryFix runs on an update leaves progress the player made
// after an earlier update alone: the radio-tower fix only ever raises the
// map fog level, and the experience fix runs only while its old key
// "is_level_up_on_new_logic" exists (it deletes it).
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

#include "base/model/building_data.hpp"
#include "base/model/vocabulary/building_type.hpp"
#include "level/model/vocabulary/old_level_path.hpp"

namespace Persistence {

class VersionFixServices;
class IVersionFixHordeManager;
class IVersionFixInbox;

// An application version; compared part by part as numbers.
struct AppVersion {
    int major = 0;
    int minor = 0;
    int patch = 0;

    auto operator<=>(const AppVersion&) const = default;
    // "1.6.1".
    std::string ToString() const;
};

class VersionChangeFixer {
public:
    static constexpr const char* LEVEL_START_PATH = Level::OLD_LEVEL_PATH_START;
    static constexpr const char* BUNKER_KEY = "bunker_1";
    static constexpr const char* GLOBAL_MISSIONS_INDEX_KEY = "global_missions_index_key";
    static constexpr const char* SPELL_AND_BOOKS_REPLACEMENTS = "spell_and_books_replacements";
    static constexpr const char* VACCINE_ITEM_KEY = "collectable_vaccine";
    static constexpr AppVersion VACCINE_VERSION{1, 6, 1};
    static constexpr AppVersion BUILDINGS_FIX_VERSION{1, 2, 0};
    static constexpr AppVersion BUILDING_PARTS_FIX_VERSION{1, 3, 0};
    static constexpr AppVersion LEVEL_PATH_FIX_VERSION{1, 4, 0};
    // The saved versions whose global mission index is converted.
    static constexpr AppVersion OLD_MISSIONS_VERSIONS[] = {{1, 0, 1}, {1, 0, 2}};
    static constexpr int VACCINE_CHAPTER_INDEX = 15;
    static constexpr int VACCINE_MISSION_INDEX = 27;

    // The early conversions and the version flags. buildVersionText is the
    // project settings' build version (the SDK's version text, a point and
    // the build number); its digits become CurrentBuildVersion and its
    // application version CurrentAppVersion.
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

    // What the fixes ask that no part of the game answers
    // (version_fix_services.hpp); none restores the answers "the feature
    // has nothing". The game installs none: tests install their own.
    static void SetServices(std::shared_ptr<VersionFixServices> services);

    // The first three "."-separated parts of a build version text joined
    // ("1.6.1.42" gives "161"); a text with fewer parts gives all of them.
    static std::string VersionDigits(std::string_view buildVersionText);
    // The application version of a build version text: its parts before the
    // remote segment and the build number (the last two), the first three
    // of them as numbers (a missing or unreadable part is 0).
    static AppVersion AppVersionOf(std::string_view buildVersionText);
    // A version read from stored digits (see the top of this file): the
    // first digit the major, the second the minor, the rest the patch;
    // 0.0.0 for a text that is not a whole number.
    static AppVersion AppVersionOfDigits(std::string_view digits);
    // The text is a level path of an older save (it starts with
    // LEVEL_START_PATH), not a level key.
    static bool IsLevelPath(std::string_view text) { return Level::IsOldLevelPath(text); }

    static const std::string& CurrentBuildVersion();
    static std::string SavedBuildVersion();
    static void SetSavedBuildVersion(std::string_view value);
    static const AppVersion& CurrentAppVersion();
    // The application version of the last run; a new user's is the current
    // one.
    static AppVersion SavedAppVersion();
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
