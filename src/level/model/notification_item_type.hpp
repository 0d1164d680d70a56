#pragma once
// NotificationItemType: the kind of a floating text of the level's
// notification manager, which picks the text's template by it.
#include <boost/describe/enum.hpp>

namespace Level {

enum class NotificationItemType : int { None = 0, SimpleText = 1, Overheat = 2 };
BOOST_DESCRIBE_ENUM(NotificationItemType, None, SimpleText, Overheat)

}  // namespace Level
