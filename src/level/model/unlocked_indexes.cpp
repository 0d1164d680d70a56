/*
 * Converts between a list of indexes and its dot-joined text.
 */
#include "level/model/unlocked_indexes.hpp"

#include <charconv>
#include <string_view>

namespace Level {

std::vector<int> ParseUnlockedIndexes(const std::string& text) {
    std::vector<int> indexes;
    std::string_view rest(text);
    while (!rest.empty()) {
        const std::size_t dot = rest.find('.');
        const std::string_view part = rest.substr(0, dot);
        int value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // The end check rejects a number with trailing characters: "3.5x.7" gives 3 and 7.
        if (error == std::errc() && end == part.data() + part.size() && !part.empty()) indexes.push_back(value);
        // The last part has no dot; going on, npos + 1 would wrap to 0 and the loop would never
        // end.
        if (dot == std::string_view::npos) break;
        rest.remove_prefix(dot + 1);
    }
    return indexes;
}

void AppendUnlockedIndex(std::string& text, int index) {
    if (!text.empty()) text += '.';
    text += std::to_string(index);
}

}  // namespace Level
