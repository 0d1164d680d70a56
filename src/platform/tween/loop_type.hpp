#pragma once
// LoopType: how a tween plays its loops (see Loops in tween.hpp).
#include <boost/describe/enum.hpp>

namespace Engine {

enum class LoopType { Restart = 0, Yoyo = 1, Incremental = 2 };
BOOST_DESCRIBE_ENUM(LoopType, Restart, Yoyo, Incremental)

}  // namespace Engine
