#pragma once
// SpellBooksGeneratorsManager: the generation of spell books in levels
// (application-wide). It holds its generation configs; GetAvailableBooks
// gives, for the given level keys, each book the configs of those levels
// can place (the books they generate and the ones they only show) with its
// level range (the widest over the configs that name it).
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "skills/model/spell_books_generation_configs.hpp"

namespace Skills {

class SpellBooksGeneratorsManager {
public:
    explicit SpellBooksGeneratorsManager(std::shared_ptr<SpellBooksGenerationConfigs> spellBooksGenerationConfigs)
        : spellBooksGenerationConfigs(std::move(spellBooksGenerationConfigs)) {}

    std::shared_ptr<SpellBooksGenerationConfigs> spellBooksGenerationConfigs;

    std::map<std::string, FyrnCommon::CustomTypes::MinMaxType::MinMaxInt> GetAvailableBooks(
        const std::vector<std::string>& levelKeys) const;
};

}  // namespace Skills
