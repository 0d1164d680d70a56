#pragma once
// NotificationItemType: which template a floating text notification uses
// (InGameNotificationManager::RegisterTextNotification): the overheat text
// for Overheat, the plain text otherwise.
#include <boost/describe/enum.hpp>

namespace Level {

enum class NotificationItemType { None = 0, SimpleText = 1, Overheat = 2 };
BOOST_DESCRIBE_ENUM(NotificationItemType, None, SimpleText, Overheat)

}  // namespace Level
