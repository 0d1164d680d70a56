/*
 * Collects the books of the configs linked to the given levels into one map, in which the level
 * ranges of a repeated book are merged.
 */
#include "skills/spell_books_generators_manager.hpp"

namespace Skills {

std::map<std::string, FyrnCommon::CustomTypes::MinMaxType::MinMaxInt> SpellBooksGeneratorsManager::GetAvailableBooks(
    const std::vector<std::string>& levelKeys) const {
    std::map<std::string, FyrnCommon::CustomTypes::MinMaxType::MinMaxInt> books;
    // No configs means no books, not an error.
    if (!spellBooksGenerationConfigs) return books;
    // One matching link is enough to include a config; an empty levelKeys matches none, so the
    // result is then empty.
    auto onLevels = [&levelKeys](const SpellBookGenerationConfig& config) {
        for (const Inventory::LootingObjectsLinks& links : config.lootObjectLinks)
            for (const std::string& key : levelKeys)
                if (links.levelLink.levelKey == key) return true;
        return false;
    };
    auto add = [&books](const std::string& item, const FyrnCommon::CustomTypes::MinMaxType::MinMaxInt& range) {
        if (item.empty()) return;
        auto [it, isNew] = books.emplace(item, range);
        if (isNew) return;
        // Widens the stored range to span both: 1-3 and 5-6 become 1-6, which also takes in level
        // 4, named by neither.
        it->second.minValue = std::min(it->second.minValue, range.minValue);
        it->second.maxValue = std::max(it->second.maxValue, range.maxValue);
    };
    for (const SpellBookGenerationConfig& config : spellBooksGenerationConfigs->spellBookGenerationConfigs) {
        if (!onLevels(config)) continue;
        for (const ItemInfo& info : config.itemInfos) add(info.item, info.bookLevel);
        for (const BookInfo& fake : config.fakeBooks) add(fake.item, fake.bookLevel);
    }
    return books;
}

}  // namespace Skills
