#pragma once
// FadeType: how a zone's loop sound comes and goes: not at all, with a
// fade when it starts and stops, or with its volume following the player's
// distance.
#include <boost/describe/enum.hpp>

namespace Core::Sounds {

enum class FadeType { None = 0, OnStart = 1, ByDistance = 2 };
BOOST_DESCRIBE_ENUM(FadeType, None, OnStart, ByDistance)

}  // namespace Core::Sounds
