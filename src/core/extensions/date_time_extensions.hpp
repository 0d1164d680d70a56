#pragma once
// DateTimeExtensions: the saved text form of a date-time, its 64-bit binary
// form in decimal (as saved times such as the last revive reset are kept).
// StringExtensions::ToDateTime reads it back.
#include <string>

#include "platform/time/date_time.hpp"

namespace FyrnCommon::Extensions {

class DateTimeExtensions {
public:
    static std::string ToBinaryString(Engine::DateTime dateTime);
};

}  // namespace FyrnCommon::Extensions
