#pragma once
// SceneType: the kinds of scene the game loads.
#include <boost/describe/enum.hpp>

namespace Core {

enum class SceneType : int { None = 0, Game = 5, PlayerBase = 10, Map = 15, Cartoon = 20 };
BOOST_DESCRIBE_ENUM(SceneType, None, Game, PlayerBase, Map, Cartoon)

}  // namespace Core
