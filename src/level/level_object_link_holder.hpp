#pragma once
// LevelObjectLinkHolder: marks an object of a level with a text key, so a
// LevelObjectHolderLink can find it again in the level's objects controller.
#include <boost/describe/class.hpp>
#include <string>
#include <string_view>

#include "platform/object/behaviour.hpp"

namespace Level {

class LevelObjectLinkHolder : public Engine::Behaviour {
public:
    std::string key;  // authored, stored with the level

    const std::string& Key() const { return key; }

    // The authoring reset (when a holder is added to an object or reset):
    // the key becomes the snake_case form of the object's name without its
    // parentheses, so "Big Crate (1)" gives "big_crate_1".
    void Reset();
    static std::string KeyFromName(std::string_view name);

    BOOST_DESCRIBE_CLASS(LevelObjectLinkHolder, (), (key), (), ())
};

}  // namespace Level
