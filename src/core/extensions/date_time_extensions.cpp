/*
 * Turns the integer from ToBinary into plain decimal text, without separators or padding.
 */
#include "core/extensions/date_time_extensions.hpp"

namespace FyrnCommon::Extensions {

std::string DateTimeExtensions::ToBinaryString(Engine::DateTime dateTime) {
    return std::to_string(dateTime.ToBinary());
}

}  // namespace FyrnCommon::Extensions
