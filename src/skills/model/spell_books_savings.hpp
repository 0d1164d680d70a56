#pragma once
// SpellBooksSavings: the state of every spell-book generator.
// A savings class keeps no copy of the data: every member reads or writes
// its key in the store when it is called. SaveManager hands out the one
// instance.
#include <map>
#include <string>
#include <string_view>

#include "persistence/saving/save_manager.hpp"
#include "skills/model/spell_books_generators_save_data.hpp"

namespace Persistence {

class SpellBooksSavings {
public:
    static constexpr const char* SPELL_BOOKS_GENERATORS = "spell_books_generators";

    SpellBooksSavings() = default;

    // Engine JSON; a record with an empty list when absent.
    Skills::SpellBooksGeneratorsSaveData SpellBooksGeneratorsSaveData() const;
    void SetSpellBooksGeneratorsSaveData(const Skills::SpellBooksGeneratorsSaveData& value) const;

    // Stores one generator's state under its key: replaces every entry with
    // that key, or appends it. An empty key is refused with an error line.
    void SetData(std::string_view key, Skills::SpellBookGeneratorSaveData data) const;
    // All states by key, in list order; of repeated keys the first entry is
    // kept and each repeat makes an error line.
    std::map<std::string, Skills::SpellBookGeneratorSaveData> GetSpellBooksGeneratorsSaveData() const;
};

}  // namespace Persistence

namespace Persistence::SaveManager {
Persistence::SpellBooksSavings& SpellBooksSavings();
}
