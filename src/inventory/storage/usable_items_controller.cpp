/*
 * Runs an item's use and leads each outcome, immediate or delayed, through one finishing step that
 * reports it and calls back. The removing variant wraps the caller's callback in its own, which
 * also commits the held piece or puts it back. Item and piece are captured by the lambdas, so they
 * stay alive until the use reports its result.
 */
#include "inventory/storage/usable_items_controller.hpp"

#include "inventory/model/analytic_backpack_item.hpp"
#include "inventory/model/i_usable_backpack_item.hpp"
#include "inventory/storage/player_storage_controller.hpp"
#include "persistence/analytic_manager/analytic_manager.hpp"
#include "platform/util/static_reset.hpp"

namespace Inventory {

Engine::Event<const UsableItemsController::ItemPtr&, bool>& UsableItemsController::OnItemTriedToUse() {
    static Engine::Event<const ItemPtr&, bool> event;
    static const bool registered = Engine::StaticReset::Register([] { event.Clear(); });
    (void)registered;
    return event;
}

namespace {

void Finish(const UsableItemsController::ItemPtr& item, bool isSucceeded,
            const UsableItemsController::Callback& callback) {
    // Only the analytics need a success and an item; the event and the callback also run for a
    // failure, even with a null item.
    if (isSucceeded && item) {
        const auto source = item->IsCrafted() ? Persistence::ItemSourceType::Craft : Persistence::ItemSourceType::Chest;
        Persistence::AnalyticManager::ItemApplied(AnalyticBackpackItem(*item), source);
    }
    UsableItemsController::OnItemTriedToUse().Raise(item, isSucceeded);
    if (callback) callback(isSucceeded);
}

}  // namespace

void UsableItemsController::TryUseItem(const ItemPtr& item, Callback callback) {
    // The cast of a null pointer gives null, so a missing item fails the same way as one that
    // cannot be used.
    auto* usable = dynamic_cast<IUsableBackpackItem*>(item.get());
    if (!usable) {
        Finish(item, false, callback);
        return;
    }
    usable->Use([item, callback = std::move(callback)](bool isSucceeded) { Finish(item, isSucceeded, callback); });
}

void UsableItemsController::TryUseItemAndRemoveFromBackpack(const ItemPtr& item,
                                                            const std::string& analyticEventPlacement,
                                                            Callback callback) {
    PlayerStorageController::TakenPiece piece;
    if (!item || !PlayerStorageController::TryTakeOutPiece(item->Key(), piece)) {
        Finish(item, false, callback);
        return;
    }
    TryUseItem(item, [piece, analyticEventPlacement, callback = std::move(callback)](bool isSucceeded) {
        // The caller hears the result before the piece is settled, so after a failed use the
        // containers still lack the piece while this callback runs.
        if (callback) callback(isSucceeded);
        if (isSucceeded)
            PlayerStorageController::CommitTakenPiece(piece, analyticEventPlacement);
        else
            PlayerStorageController::PutBackTakenPiece(piece);
    });
}

}  // namespace Inventory
