#pragma once
// GameLevelManager: the level manager of the game scene.
//
// When it wakes: a test level that is the player-base level sets the saved
// on-base flag. CreateLevel: the base step (the level's windows), then the
// level key: the test level's, or the saved game level key corrected with
// the location service in this order (unless testing):
//   1. on the first level creation of the run, a location whose refresh is
//      due is refreshed: the key becomes its current level, and its refresh
//      record marks it visited;
//   2. a valid location with a key that is a valid level and sub-level
//      keeps the key (the rest is skipped);
//   3. an invalid (or no) location becomes the first location, stored;
//   4. a valid sub-level key becomes the location's current level (skipping
//      levels played once); otherwise the key becomes the last loaded parent
//      level, and when that is no valid level the location becomes the
//      first one (stored) and the key its current level.
// Then the key is stored as the game level to load, the on-base flag
// cleared and the current location adjusted to the key; the level is made
// (InstantiateLevel), initialised with the player character's template,
// followed until it is finished, reported (location enter) and announced
// (OnLevelCreated). A key the catalogue cannot make into a level (the
// catalogue logged why, naming its entry and path) gives the first
// location's current level in its place (one warning; not for a test
// level), and when that cannot be made either the world map (one warning);
// the saved level to load stays as it was.
//
// When the level is finished: its key joins the saved completed level keys
// (once) and OnLevelCompleted (BaseLevelManager's) is raised with it.
#include <boost/describe/class.hpp>
#include <string>

#include "level/base_level_manager.hpp"
#include "level/model/levels_infos.hpp"
#include "platform/events/event.hpp"
#include "platform/object/object.hpp"
#include "units/main_character.hpp"

namespace Level {

class GameLevelManager : public BaseLevelManager {
public:
    // Set by the debug menu's test-level entry.
    static bool IsTestLevelFromDebug();
    static void SetIsTestLevelFromDebug(bool value);

    Engine::Ref<Units::MainCharacter> mainCharacterTemplate;
    LevelInfo testLevel;
    bool isTestLevel = false;

    bool IsTestLevel() const override { return isTestLevel || IsTestLevelFromDebug(); }
    void CreateLevel() override;

    void Awake() override;
    void OnDestroy() override;

    BOOST_DESCRIBE_CLASS(GameLevelManager, (BaseLevelManager), (mainCharacterTemplate, testLevel, isTestLevel), (), ())

protected:
    void OnCurrentLevelFinished() override;

private:
    std::string ChooseLevelKey();
    void OpenMap();

    Engine::Subscription pendingMap_;
};

}  // namespace Level
