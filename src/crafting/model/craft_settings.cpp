/*
 * Holds every recipe in one static map by item key, which SetIngredients fills and GetIngredients
 * copies from.
 */
#include "crafting/model/craft_settings.hpp"

#include <map>

#include "platform/util/static_reset.hpp"

namespace Crafting {
namespace {

std::map<std::string, std::vector<Inventory::ItemData>>& Recipes() {
    static std::map<std::string, std::vector<Inventory::ItemData>> recipes;
    static const bool registered = Engine::StaticReset::Register([] { recipes.clear(); });
    (void)registered;
    return recipes;
}

}  // namespace

std::vector<Inventory::ItemData> CraftSettings::GetIngredients(const ICraftedItem& craftedItem) {
    // Uses find, not operator[], so that asking for an unknown key adds no empty entry.
    auto it = Recipes().find(craftedItem.Key());
    return it == Recipes().end() ? std::vector<Inventory::ItemData>{} : it->second;
}

void CraftSettings::SetIngredients(const std::string& craftedItemKey, std::vector<Inventory::ItemData> ingredients) {
    // Setting a key again replaces its whole list; nothing is merged.
    Recipes()[craftedItemKey] = std::move(ingredients);
}

}  // namespace Crafting
