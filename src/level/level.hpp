#pragma once
// Level: the root component of a level template. This is the part that the
// common library, the analytics and the units use (its key, its objects
// controller, its player character); the level runtime completes it.
#include <boost/describe/class.hpp>
#include <string>

#include "persistence/analytics/analytic_objects.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"

namespace Units {
class BaseObject;
}

namespace Level {

class Level : public Engine::Behaviour, public Persistence::IAnalyticLevel {
public:
    // The level's catalogue key; levels are compared by exact equality of it.
    std::string levelKey;
    // The player character of the level (set when the level creates it).
    Engine::Ref<Units::BaseObject> currentCharacter;

    const std::string& LevelKey() const override { return levelKey; }

    // Initialises the level once it is in the scene: after its controllers
    // are initialised and before their after-initialisation step, the lost
    // backpack is placed when the player died here last.
    void Initialize();

    // The level's objects controller: the first one on the level's object
    // or below it (the level runtime keeps its controllers in a list).
    const Persistence::IAnalyticLevelObjects* AnalyticLevelObjects() const override;
    // The player character comes with the units: none until then.
    const Persistence::IAnalyticCharacter* AnalyticCharacter() const override { return nullptr; }

    BOOST_DESCRIBE_CLASS(Level, (), (levelKey), (), ())
};

}  // namespace Level
