#pragma once
// The spell-book store ("spell_book" keys, each with its level suffix): the
// books' names, icons and spell categories.
#include <boost/describe/class.hpp>
#include <string>

#include "inventory/model/item_ui_data.hpp"
#include "inventory/model/items_store.hpp"
#include "platform/ui/sprite.hpp"
#include "skills/model/skills_view_config.hpp"
#include "skills/model/spell_category.hpp"

namespace Skills {

class SpellBookItemData : public Inventory::IBackpackUiItemData, public Inventory::IIcon {
public:
    Engine::Ref<Engine::Sprite> icon;
    std::string name;
    std::string manyItemsName;
    std::string description;
    SpellCategory spellCategory = SpellCategory::None;

    Inventory::BackpackItemType BackpackItemType() const override { return Inventory::BackpackItemType::SpellBook; }
    Engine::Ref<Engine::Sprite> Icon() const override { return icon; }
    std::string Name() const override { return name; }
    std::string PascalCaseName() const override { return ToPascalCaseName(name); }
    std::string ManyItemsName() const override { return manyItemsName; }
    std::string GetDescription(const Inventory::IBackpackItem*) const override { return description; }

    BOOST_DESCRIBE_CLASS(SpellBookItemData, (), (icon, name, manyItemsName, description, spellCategory), (), ())
};

// The store is also the spell books' game data and views for the skills.
class SpellBookItems : public Inventory::ItemsStore<SpellBookItemData, SpellBookItems>,
                       public ISpellBooksGameData,
                       public ISpellBooksViewsContainer {
public:
    using Base = Inventory::ItemsStore<SpellBookItemData, SpellBookItems>;
    static constexpr const char* ITEM_KEY_PREFIX = "spell_book";

    // The level of a book's key: the decimal number after its last "_"
    // (keys are "<book>_<level>"); -1 for a key without one.
    static int GetLevel(const std::string& key);

    Inventory::BackpackItemType ItemType() const override { return Inventory::BackpackItemType::SpellBook; }
    std::string ItemPrefixKey() const override { return ITEM_KEY_PREFIX; }
    std::shared_ptr<Inventory::IBackpackItem> TryCreateInstance(const std::string& key, int amount,
                                                                const std::string& additionalSaveData,
                                                                bool isToBackpack) const override;
    // The category of the book's data, by its key or by a book key with a
    // level ("<book>_<level>").
    SpellCategory GetBookCategory(const std::string& bookKey) const override;

    BOOST_DESCRIBE_CLASS(SpellBookItems, (Base), (), (), ())
};

}  // namespace Skills
