/*
 * Parses separated integers and seeds the generator that the clock-based shuffle uses.
 */
#include "core/extensions/list_extensions.hpp"

#include <chrono>

#include "core/extensions/string_extensions.hpp"

namespace FyrnCommon::Extensions {

std::vector<int> ListExtensions::TryGetNumbersByString(std::string_view text, char separator, bool& isSuccess) {
    std::vector<int> numbers;
    isSuccess = true;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find(separator, start);
        std::string_view part =
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        int value = 0;
        if (detail::TryParseInt(part, value))
            numbers.push_back(value);
        else
            isSuccess = false;
        if (end == std::string_view::npos) break;
        // After a trailing separator start equals the text's length, which substr accepts; the
        // empty part then fails to parse, so "1," gives 1 and false.
        start = end + 1;
    }
    return numbers;
}

}  // namespace FyrnCommon::Extensions

namespace FyrnCommon::Extensions::detail {

Engine::RandomGenerator ClockSeededGenerator() {
    static std::uint32_t calls = 0;
    auto now = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    // The counter times an odd number differs from call to call until it wraps, so two calls on
    // the same clock reading still get different seeds.
    ++calls;
    return Engine::RandomGenerator(static_cast<std::uint32_t>(now ^ (now >> 32)) ^ (calls * 0x9E3779B9u));
}

}  // namespace FyrnCommon::Extensions::detail
