#pragma once
// Level: the root component of a level template. This is the part that the
// common library and the units use (its key and its player character); the
// level runtime completes it.
#include <boost/describe/class.hpp>
#include <string>

#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"

namespace Units {
class BaseObject;
}

namespace Level {

class Level : public Engine::Behaviour {
public:
    // The level's catalogue key; levels are compared by exact equality of it.
    std::string levelKey;
    // The player character of the level (set when the level creates it).
    Engine::Ref<Units::BaseObject> currentCharacter;

    const std::string& LevelKey() const { return levelKey; }

    BOOST_DESCRIBE_CLASS(Level, (), (levelKey), (), ())
};

}  // namespace Level
