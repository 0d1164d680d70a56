#pragma once
// SpellBooksGeneratorsManager: the generation of spell books in levels
// (application-wide). This is the part the containers make: it holds its
// constructor arguments; the spells complete it.
#include <memory>
#include <utility>

#include "skills/model/spell_books_generation_configs.hpp"

namespace Skills {

class SpellBooksGeneratorsManager {
public:
    explicit SpellBooksGeneratorsManager(std::shared_ptr<SpellBooksGenerationConfigs> spellBooksGenerationConfigs)
        : spellBooksGenerationConfigs(std::move(spellBooksGenerationConfigs)) {}

    std::shared_ptr<SpellBooksGenerationConfigs> spellBooksGenerationConfigs;
};

}  // namespace Skills
