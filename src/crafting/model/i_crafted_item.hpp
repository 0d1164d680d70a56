#pragma once
// ICraftedItem: a recipe's result as the player storage sees it when it asks
// whether there is room to craft it: its item key. The crafting subsystem's
// recipes implement it; the storage asks the crafting settings for the
// ingredients through its services (player_storage_services.hpp).
#include <string>

namespace Crafting {

class ICraftedItem {
public:
    virtual ~ICraftedItem() = default;
    virtual std::string Key() const = 0;
};

}  // namespace Crafting
