#include "skills/spell_books/spell_book_items.hpp"

#include "skills/spell_books/spell_book_item.hpp"

namespace Skills {

std::shared_ptr<Inventory::IBackpackItem> SpellBookItems::TryCreateInstance(const std::string& key, int amount,
                                                                            const std::string& additionalSaveData,
                                                                            bool /*isToBackpack*/) const {
    if (GetDataInternal(key) == nullptr) return nullptr;
    return std::make_shared<Game::Items::SpellBooks::SpellBookItem>(key, amount, additionalSaveData);
}

}  // namespace Skills
