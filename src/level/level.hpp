#pragma once
// Level: the root component of a level template. This is the part that the
// common library uses (its key); the level runtime completes it.
#include <boost/describe/class.hpp>
#include <string>

#include "platform/object/behaviour.hpp"

namespace Level {

class Level : public Engine::Behaviour {
public:
    // The level's catalogue key; levels are compared by exact equality of it.
    std::string levelKey;

    const std::string& LevelKey() const { return levelKey; }

    BOOST_DESCRIBE_CLASS(Level, (), (levelKey), (), ())
};

}  // namespace Level
