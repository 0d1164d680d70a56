#pragma once
// QuestObjectType: what a quest entry of a level needs its items for: a
// recipe to craft, a fixable object to repair, or a chest that opens when
// given items. None marks an entry that needs nothing.
#include <boost/describe/enum.hpp>

namespace Level {

enum class QuestObjectType { None = 0, Crafted = 1, Fixable = 2, Looting = 3 };
BOOST_DESCRIBE_ENUM(QuestObjectType, None, Crafted, Fixable, Looting)

}  // namespace Level
