/*
 * Picks words for small numbers from fixed tables and fills the text patterns; numbers outside a
 * table give digits or an empty string.
 */
#include "core/text/text_keys.hpp"

namespace Core {

std::string TextKeys::GetLvl(int level, bool isUpperCase) {
    return Engine::Format("{0} {1}", isUpperCase ? std::string_view("LVL") : LVL, level);
}

std::string TextKeys::GetIntName(int value) {
    static constexpr std::string_view kNames[] = {ONE, TWO, THREE, FOUR, FIVE, SIX, SEVEN, EIGHT, NINE, TEN, ELEVEN};
    // The table starts at ONE, so 11 reads index 10, the last entry, and 12 becomes "12".
    if (value >= 1 && value <= 11) return std::string(kNames[value - 1]);
    return Engine::Format("{0}", value);
}

std::string TextMarkupKeys::GetColoredText(std::string_view text, std::string_view color) {
    // The pattern takes the colour first, then the text.
    return Engine::Format(COLOR_PATTERN, color, text);
}

std::string TextMarkupKeys::GetOrdinalNumber(int number) {
    static constexpr std::string_view kWords[] = {FIRST, SECOND,  THIRD,  FOURTH, FIFTH,
                                                  SIXTH, SEVENTH, EIGHTH, NINTH,  TENTH};
    if (number >= 1 && number <= 10) return std::string(kWords[number - 1]);
    return {};
}

}  // namespace Core
