#pragma once
// QualityLevelType: the game's quality levels. The engine's levels
// (platform/device/quality_settings.hpp) are matched to these by name:
// "Low", "Medium", "High".
#include <boost/describe/enum.hpp>

namespace FyrnCommon::QualitySettings::Core {

enum class QualityLevelType { None = 0, Low = 5, Medium = 10, High = 15 };
BOOST_DESCRIBE_ENUM(QualityLevelType, None, Low, Medium, High)

}  // namespace FyrnCommon::QualitySettings::Core
