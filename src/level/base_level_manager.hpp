#pragma once
// BaseLevelManager: the scene's level manager (a scene singleton), which
// creates the scene's level. The game scene's and the player base's level
// managers derive from it (world_map/game_level_manager.hpp,
// player_base_level_manager.hpp); a scene without one gets a plain one on
// first use, which creates nothing. Test for it with IsInstanceExist, which
// does not create it.
//
// CreateLevel's base step opens the level's windows through the scene's
// window manager (the game window, the universal overlay and the mission
// window, in this order; none without a window manager); the derived
// managers choose the level, InstantiateLevel creates it under the manager
// (first adding the level's location, when it has one, to the saved visited
// locations once) and LevelCreated announces it
// through OnLevelCreated, once per created level, after the level's own
// initialisation. StartLevel is the derived managers' common end: the
// level made, initialised with the player character's template, followed
// until it is finished (OnCurrentLevelFinished), reported as entered, and
// announced.
#include <boost/describe/class.hpp>
#include <string>

#include "core/singleton/singleton.hpp"
#include "level/level.hpp"
#include "platform/events/event.hpp"

namespace Units {
class MainCharacter;
}

namespace Level {

class BaseLevelManager : public FyrnCommon::Singleton::Singleton<BaseLevelManager> {
public:
    static Engine::Event<Level*>& OnLevelCreated();
    // Raised with the level's key when the game scene's level manager sees
    // its level finished (after the key joined the completed levels). Kept
    // here, where the level's opening rules can follow it.
    static Engine::Event<const std::string&>& OnLevelCompleted();

    // The level now running; none before the level is created.
    virtual Level* CurrentLevel() const { return currentLevel.Get(); }
    virtual bool IsTestLevel() const { return false; }
    virtual void CreateLevel();

    // A copy of the level's catalogue template under the manager's object;
    // none when the catalogue has no template for the key (it logged why).
    Level* InstantiateLevel(const std::string& levelKey);
    // Raises OnLevelCreated with the current level.
    void LevelCreated();

    // Stands in for the creation where the level runtime creates levels
    // itself (tests of services that read the current level).
    void SetCurrentLevel(Level* level) { currentLevel = Engine::Ref<Level>(level); }

    void OnDestroy() override;

    BOOST_DESCRIBE_CLASS(BaseLevelManager, (), (), (), ())

protected:
    // False when the catalogue has no level of the key (nothing is made).
    bool StartLevel(const std::string& levelKey, const Units::MainCharacter* mainCharacterTemplate);
    virtual void OnCurrentLevelFinished() {}

    Engine::Ref<Level> currentLevel;

private:
    void CurrentLevel_OnLevelFinished();
    void StopFollowingLevel();
};

}  // namespace Level
