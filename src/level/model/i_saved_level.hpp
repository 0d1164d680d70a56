#pragma once
// ISavedLevel: a running level as its saver sees it: its key and player
// character, whether a saved position lies in it, the level controllers that give it teleport exits, check
// points and the tutorial mark (none when it has none), and the events of
// its finish, of the player's death and of the revive decision. The level
// root implements it.
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "platform/events/event.hpp"

namespace Inventory {
class IBackpackItem;
}
namespace Units {
class MainCharacter;
}

namespace Level {

class ILevelCheckPoints;
class ILevelTeleportExits;

class ISavedLevel {
public:
    using BackpackItems = std::vector<std::shared_ptr<Inventory::IBackpackItem>>;

    virtual ~ISavedLevel() = default;
    virtual const std::string& LevelKey() const = 0;
    virtual Units::MainCharacter* CurrentCharacter() const = 0;
    virtual ILevelTeleportExits* TeleportExits() = 0;
    virtual ILevelCheckPoints* CheckPoints() = 0;
    virtual bool IsTutorialLevel() = 0;
    // Whether the scene's level manager runs an authored test level (Level:
    // asks BaseLevelManager; false without one).
    virtual bool IsTestLevel() const = 0;
    // Whether a position read from saved data may place the player in this
    // level (Level: finite and within the level's box).
    virtual bool IsPositionInLevel(const glm::vec3& position) = 0;
    virtual Engine::Event<>& OnLevelFinished() = 0;
    // The death position.
    virtual Engine::Event<glm::vec3>& OnPlayerDeath() = 0;
    // Revived, every item of the player storage, the death position.
    virtual Engine::Event<bool, const BackpackItems&, glm::vec3>& OnPlayerDeathReviveWindowHided() = 0;
};

}  // namespace Level
