#pragma once
// SpellBooksGeneratorsSaveData: the state of every spell-book generator
// group that has saved at least once ("spell_books_generators").
#include <boost/describe/class.hpp>
#include <vector>

#include "skills/model/spell_book_generator_save_data.hpp"

namespace Skills {

struct SpellBooksGeneratorsSaveData {
    std::vector<SpellBookGeneratorSaveData> spellBookGeneratorSaveData;
};
BOOST_DESCRIBE_STRUCT(SpellBooksGeneratorsSaveData, (), (spellBookGeneratorSaveData))

}  // namespace Skills
