#include "core/model/console_log.hpp"

namespace FyrnCommon::FyrnApplication::Console {

std::string Log::Truncated(const std::string& text) {
    if (text.size() <= MAX_MESSAGE_LENGTH) return text;
    std::size_t end = MAX_MESSAGE_LENGTH;
    // Not inside a character: back up over its continuation bytes.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

}  // namespace FyrnCommon::FyrnApplication::Console
