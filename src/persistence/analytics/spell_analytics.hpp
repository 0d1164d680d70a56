#pragma once
// The spell events' payloads (engine JSON): the spell's snake_case category
// and name, and for an upgrade its context.
#include <boost/describe/class.hpp>
#include <string>

namespace Persistence {

struct Spell {
    std::string skillCategory;
    std::string skillName;
};
BOOST_DESCRIBE_STRUCT(Spell, (), (skillCategory, skillName))

struct ContextSpell : Spell {
    std::string source;
};
BOOST_DESCRIBE_STRUCT(ContextSpell, (Spell), (source))

}  // namespace Persistence
