/*
 * Answers questions about a spell book by passing its key, or the store's key prefix, to the
 * matching lookup; nothing is cached in the item.
 */
#include "skills/spell_books/spell_book_item.hpp"

#include "skills/spell_books/spell_book_items.hpp"

namespace Game::Items::SpellBooks {

const ::Inventory::IBackpackUiItemData* SpellBookItem::BackpackUiItemData() const {
    return ::Skills::SpellBookItems::GetData(key);
}

int SpellBookItem::GetLevel() const { return ::Skills::SpellBookItems::GetLevel(key); }

std::string SpellBookItem::KeyWithoutPrefix() const { return KeyWithout(::Skills::SpellBookItems::ITEM_KEY_PREFIX); }

}  // namespace Game::Items::SpellBooks
