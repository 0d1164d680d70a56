/*
 * Registers two settings assets, the spell-book store and the skills data, and the spell-book item
 * record, each under a fixed type name.
 */
#include "skills/skills_types.hpp"

#include "inventory/items/backpack_item.hpp"
#include "inventory/model/i_backpack_item.hpp"
#include "platform/resources/content_registration.hpp"
#include "platform/serialization/record_registration.hpp"
#include "skills/model/skills_view_config.hpp"
#include "skills/spell_books/spell_book_item.hpp"
#include "skills/spell_books/spell_book_items.hpp"

namespace Skills {

void RegisterSkillsTypes() {
    Engine::RegisterSettingsAsset<SpellBookItems>("Skills.SpellBookItems");
    // The name is a literal, so renaming the C++ class does not change what it is registered
    // under.
    Engine::RegisterRecord<Game::Items::SpellBooks::SpellBookItem, Inventory::IBackpackItem, Inventory::BackpackItem>(
        "Game.Items.SpellBooks.SpellBookItem");
    Engine::RegisterSettingsAsset<SkillsData>("Skills.SkillsData");
}

}  // namespace Skills
