#pragma once
// LevelObjectsController: the level controller that lists the level's
// placed objects. This is the part the level-object links use (the link
// holders, in authoring order); the level runtime completes it.
#include <boost/describe/class.hpp>
#include <vector>

#include "level/level_object_link_holder.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"

namespace Level {

class LevelObjectsController : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<LevelObjectLinkHolder>> levelObjectLinkHolders;

    BOOST_DESCRIBE_CLASS(LevelObjectsController, (), (levelObjectLinkHolders), (), ())
};

}  // namespace Level
