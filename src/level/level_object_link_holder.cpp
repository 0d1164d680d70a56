/*
 * Derives a holder's key from its object's name; Reset overwrites any key already there.
 */
#include "level/level_object_link_holder.hpp"

#include "core/extensions/string_extensions.hpp"
#include "platform/object/game_object.hpp"

namespace Level {

std::string LevelObjectLinkHolder::KeyFromName(std::string_view name) {
    std::string plain;
    plain.reserve(name.size());
    // Only the brackets go, so "Crate (1)" and "Crate (2)" still get different keys.
    for (char c : name)
        if (c != '(' && c != ')') plain += c;
    return FyrnCommon::Extensions::StringExtensions::ToSnakeCase(plain);
}

void LevelObjectLinkHolder::Reset() { key = KeyFromName(gameObject()->name()); }

}  // namespace Level
