#pragma once
// UsableItemsController: runs the use of an item that is used rather than
// worn (IUsableBackpackItem, a first-aid kit), reports it to the analytics
// and to OnItemTriedToUse (the use-item missions follow it), and can take
// the used piece out of the player's containers.
//
// A use may finish frames later (a heal). When the use takes the piece,
// the piece leaves its slot quietly before Use, so that a second use or a
// removal during the heal cannot take it again; on success the removal is
// reported as a removal by key reports it, on failure the piece goes back
// quietly. Order when the use completes: the analytics (on success),
// OnItemTriedToUse, the caller's callback, then the removal's report.
#include <functional>
#include <memory>
#include <string>

#include "inventory/model/i_backpack_item.hpp"
#include "platform/events/event.hpp"

namespace Inventory {

class UsableItemsController {
public:
    using ItemPtr = std::shared_ptr<IBackpackItem>;
    using Callback = std::function<void(bool isSucceeded)>;

    // (the item, whether the use succeeded).
    static Engine::Event<const ItemPtr&, bool>& OnItemTriedToUse();

    // An item that is not usable fails at once.
    static void TryUseItem(const ItemPtr& item, Callback callback = {});
    // The use of one piece of the item's key from the player's containers
    // (the last piece of the key, not necessarily the object used); fails
    // without calling Use when the containers hold none.
    static void TryUseItemAndRemoveFromBackpack(const ItemPtr& item, const std::string& analyticEventPlacement,
                                                Callback callback = {});
};

}  // namespace Inventory
