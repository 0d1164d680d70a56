/*
 * Turns keys into book items, levels and categories. Item creation and the category lookup consult
 * the store's entries, while GetLevel parses only the text of the key and so gives a level even
 * for a book the store does not hold.
 */
#include "skills/spell_books/spell_book_items.hpp"

#include <charconv>

#include "skills/spell_books/spell_book_item.hpp"

namespace Skills {

std::shared_ptr<Inventory::IBackpackItem> SpellBookItems::TryCreateInstance(const std::string& key, int amount,
                                                                            const std::string& additionalSaveData,
                                                                            bool /*isToBackpack*/) const {
    if (GetDataInternal(key) == nullptr) return nullptr;
    return std::make_shared<Game::Items::SpellBooks::SpellBookItem>(key, amount, additionalSaveData);
}

int SpellBookItems::GetLevel(const std::string& key) {
    const std::size_t separator = key.rfind('_');
    if (separator == std::string::npos) return -1;
    const char* first = key.data() + separator + 1;
    const char* last = key.data() + key.size();
    int level = -1;
    const auto [end, error] = std::from_chars(first, last, level);
    // The number must fill the whole suffix: "fire_3" gives 3, while "fire_", "fire_3a" and a
    // number too large for int all give -1.
    return first != last && error == std::errc() && end == last ? level : -1;
}

SpellCategory SpellBookItems::GetBookCategory(const std::string& bookKey) const {
    if (const SpellBookItemData* data = GetDataInternal(bookKey)) return data->spellCategory;
    // With no exact entry, the first one that extends the key and ends in a level decides: "fire"
    // takes the category of "fire_2".
    for (const auto* entry : Entries())
        if (entry->key.rfind(bookKey + "_", 0) == 0 && GetLevel(entry->key) >= 0) return entry->value.spellCategory;
    return SpellCategory::None;
}

}  // namespace Skills
