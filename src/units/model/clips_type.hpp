#pragma once
// ClipsType: the groups of animation clips that an override can replace as a
// whole (None overrides one clip alone).
#include <boost/describe/enum.hpp>

namespace Units {

enum class ClipsType : int { None = 0, Idles = 1, RunsAndWalks = 2, Runs = 3, Walks = 4 };
BOOST_DESCRIBE_ENUM(ClipsType, None, Idles, RunsAndWalks, Runs, Walks)

}  // namespace Units
