#pragma once
// What the analytics read of the objects of later subsystems. Each
// interface is the least form of such an object: the object implements it
// (a level, its objects controller, a unit, the player character, a bunker
// room or section, an item stack, a mission slot, a record that writes its
// own analytics JSON), so the analytics folder includes none of their
// headers. A value that an object does not have answers "nothing there".
#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <vector>

#include "persistence/analytics/snake_case_enum.hpp"

namespace Persistence {

// The placed objects of a level (its objects controller).
class IAnalyticLevelObjects {
public:
    virtual ~IAnalyticLevelObjects() = default;
    // Loot containers opened at least once, counted afresh.
    virtual int OpenedLootsCount() const = 0;
    // Killed enemies x 100 / the level's active enemy presets.
    virtual float KilledEnemiesPercent() const = 0;
    virtual std::vector<std::string> FixedObjectsKeys() const = 0;
    virtual float FixedObjectsPercent() const = 0;
};

// A unit as its death and explosion events describe it.
class IAnalyticUnit {
public:
    virtual ~IAnalyticUnit() = default;
    virtual glm::vec3 Position() const = 0;
    // An enemy's save key; none for any other unit.
    virtual std::optional<std::string> EnemySaveKey() const = 0;
};

// The player character at its death.
class IAnalyticCharacter : public IAnalyticUnit {
public:
    // The name its death component stored as its killer; none when none.
    virtual std::optional<std::string> KillerName() const = 0;
    // Units inside its fire activator.
    virtual int EnemiesCountInFireActivator() const = 0;
};

// A running level.
class IAnalyticLevel {
public:
    virtual ~IAnalyticLevel() = default;
    virtual const std::string& LevelKey() const = 0;
    // Its objects controller; none when the level has none.
    virtual const IAnalyticLevelObjects* AnalyticLevelObjects() const = 0;
    // Its player character; none when there is none.
    virtual const IAnalyticCharacter* AnalyticCharacter() const = 0;
};

// A bunker room with enemies to kill.
class IAnalyticKillEnemiesRoom {
public:
    virtual ~IAnalyticKillEnemiesRoom() = default;
    virtual std::string SaveKey() const = 0;  // normally a number
    virtual std::string NameForAnalytic() const = 0;
};

// A bunker section.
class IAnalyticBunkerSection {
public:
    virtual ~IAnalyticBunkerSection() = default;
    virtual std::string NameForAnalytic() const = 0;
};

// An item stack.
class IAnalyticItem {
public:
    virtual ~IAnalyticItem() = default;
    virtual std::string Key() const = 0;
    virtual int Amount() const = 0;
    // Its item type (BackpackItemType).
    virtual SnakeCaseEnum AnalyticItemType() const = 0;
};

// A slot of the story-mission chain.
class IAnalyticMissionChapter {
public:
    virtual ~IAnalyticMissionChapter() = default;
    // The mission's analytics key (with the level key for a mission bound
    // to a level); empty when there is none.
    virtual std::string AnalyticKey() const = 0;
};

// A record of a later subsystem that writes its own analytics JSON (a trade
// offer, a daily mission).
class IAnalyticJson {
public:
    virtual ~IAnalyticJson() = default;
    virtual std::string ToJson() const = 0;
};

}  // namespace Persistence
