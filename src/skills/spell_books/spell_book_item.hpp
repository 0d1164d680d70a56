/*
 * Defines a backpack item that holds no level, name or category of its own: these are derived from
 * the key on each request, so changing the key changes them all.
 */
#pragma once
// SpellBookItem ("Game.Items.SpellBooks.SpellBookItem"): a spell book. No
// saved fields beyond the base.
#include <boost/describe/class.hpp>
#include <memory>
#include <string>

#include "inventory/items/backpack_item.hpp"
#include "skills/model/i_readable_backpack_item.hpp"

namespace Game::Items::SpellBooks {

class SpellBookItem : public ::Inventory::BackpackItem, public ::Skills::IReadableBackpackItem {
public:
    SpellBookItem() = default;
    SpellBookItem(std::string key, int amount, std::string additionalSaveData)
        : BackpackItem(std::move(key), amount, std::move(additionalSaveData)) {}

    ::Inventory::BackpackItemType BackpackItemType() const override { return ::Inventory::BackpackItemType::SpellBook; }
    const ::Inventory::IBackpackUiItemData* BackpackUiItemData() const override;
    bool CanBeSavedInLoseBackpack() const override { return true; }
    std::string KeyWithoutPrefix() const override;
    // Copies through the concrete type, so the base's fields come along; a class derived from this
    // one would need its own Clone to keep its type.
    std::shared_ptr<::Inventory::IBackpackItem> Clone() const override {
        return std::make_shared<SpellBookItem>(*this);
    }

    // The book's level, from its key (-1 for a key without one).
    int GetLevel() const;
    bool CanBeRead() const override { return false; }
    // Refuses whatever the context is and leaves the item unchanged, in line with CanBeRead.
    bool TryRead(const std::string& /*context*/) override { return false; }

    BOOST_DESCRIBE_CLASS(SpellBookItem, (::Inventory::BackpackItem), (), (), ())
};

}  // namespace Game::Items::SpellBooks
