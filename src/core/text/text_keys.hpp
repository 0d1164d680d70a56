#pragma once
// Fixed English texts and rich-text markup composed into popups, skill and
// ability descriptions, announcer texts and offer windows. Colour tags are
// "<color=#RRGGBB>" with six upper-case hexadecimal digits (alpha is not
// written) and "</color>".
#include <string>
#include <string_view>

#include "platform/util/format.hpp"
#include "platform/util/mathf.hpp"

namespace Core {

class TextKeys {
public:
    static constexpr std::string_view LVL = "Lvl";
    static constexpr std::string_view LEVEL = "Level";
    static constexpr std::string_view SKILL = "Skill";
    static constexpr std::string_view SKILL_BOOKS = "Skill Books";
    static constexpr std::string_view DAMAGE = "Damage";
    static constexpr std::string_view ONE = "One";
    static constexpr std::string_view TWO = "Two";
    static constexpr std::string_view THREE = "Three";
    static constexpr std::string_view FOUR = "Four";
    static constexpr std::string_view FIVE = "Five";
    static constexpr std::string_view SIX = "Six";
    static constexpr std::string_view SEVEN = "Seven";
    static constexpr std::string_view EIGHT = "Eight";
    static constexpr std::string_view NINE = "Nine";
    static constexpr std::string_view TEN = "Ten";
    static constexpr std::string_view ELEVEN = "Eleven";

    // "Lvl 5", or "LVL 5" with isUpperCase.
    static std::string GetLvl(int level, bool isUpperCase = false);
    // "One" to "Eleven" for 1 to 11, else the value in decimal.
    static std::string GetIntName(int value);
};

class TextMarkupKeys {
public:
    static constexpr std::string_view COLOR_OPEN_TAG_PATTERN = "<color=#{0}>";
    static constexpr std::string_view COLOR_CLOSE_TAG = "</color>";
    static constexpr std::string_view COLOR_PATTERN = "<color=#{0}>{1}</color>";
    static constexpr std::string_view ARROW_RIGHT = "<sprite=0>";
    static constexpr std::string_view FIRST = "first";
    static constexpr std::string_view SECOND = "second";
    static constexpr std::string_view THIRD = "third";
    static constexpr std::string_view FOURTH = "fourth";
    static constexpr std::string_view FIFTH = "fifth";
    static constexpr std::string_view SIXTH = "sixth";
    static constexpr std::string_view SEVENTH = "seventh";
    static constexpr std::string_view EIGHTH = "eighth";
    static constexpr std::string_view NINTH = "ninth";
    static constexpr std::string_view TENTH = "tenth";

    // The six upper-case hexadecimal digits of a colour's red, green and
    // blue (each channel clamped to 0..1 and taken to the nearest of 0..255).
    // Colours are the engine's: float channels r, g, b (and a).
    template <class Color>
    static std::string ToHexRgb(const Color& color) {
        return Engine::Format("{0:X2}{1:X2}{2:X2}", Channel(color.r), Channel(color.g), Channel(color.b));
    }

    // "<color=#RRGGBB>{0}</color>": a pattern to put a text into later.
    template <class Color>
    static std::string GetColorPattern(const Color& color) {
        std::string pattern = Engine::Format(COLOR_OPEN_TAG_PATTERN, ToHexRgb(color));
        pattern += "{0}";
        pattern += COLOR_CLOSE_TAG;
        return pattern;
    }
    template <class Color>
    requires requires(const Color& c) { c.r; }
    static std::string GetColoredText(std::string_view text, const Color& color) {
        return Engine::Format(COLOR_PATTERN, ToHexRgb(color), text);
    }
    // With the colour given as hexadecimal text.
    static std::string GetColoredText(std::string_view text, std::string_view color);
    static std::string GetArrowRightSprite() { return std::string(ARROW_RIGHT); }
    // "first" to "tenth" for 1 to 10, else "".
    static std::string GetOrdinalNumber(int number);

private:
    static int Channel(float value) { return Engine::Mathf::RoundToInt(Engine::Mathf::Clamp01(value) * 255.0f); }
};

}  // namespace Core
