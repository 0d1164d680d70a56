#pragma once
// The game's proper-case form of a name, for display: big_boss gives
// Big Boss, HP_potion gives Hp Potion.
#include <string>
#include <string_view>

namespace Helper::Extensions {

// p = ToPascalCase(text); a p of fewer than 2 characters upper-cased;
// otherwise p's first character upper-cased, then each further character
// with one space before every upper-case one.
std::string ToProperCase(std::string_view text);

}  // namespace Helper::Extensions
