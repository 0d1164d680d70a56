#pragma once
// LootingObjectType: the kind of a looting object of a level.
#include <boost/describe/enum.hpp>

namespace LevelObjects {

enum class LootingObjectType { None = 0, Default = 1, Animal = 2 };
BOOST_DESCRIBE_ENUM(LootingObjectType, None, Default, Animal)

}  // namespace LevelObjects
