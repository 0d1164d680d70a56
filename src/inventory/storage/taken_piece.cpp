// A piece held out of the player's containers while a use runs: the part of
// PlayerStorageController behind TryTakeOutPiece, CommitTakenPiece and
// PutBackTakenPiece.
#include <map>

#include "inventory/model/fresh_copy.hpp"
#include "inventory/storage/player_storage_controller.hpp"
#include "platform/log/log.hpp"

namespace Inventory {

bool PlayerStorageController::TryTakeOutPiece(const std::string& itemKey, TakenPiece& piece) {
    const Backpacks& backpacks = GetBackpacks();
    // Both loops run backwards, so of two stacks with the same key the one in the later container,
    // or in the later slot, loses the piece.
    for (auto backpack = backpacks.rbegin(); backpack != backpacks.rend(); ++backpack) {
        const auto& slots = (*backpack)->AllSaveItems();
        for (int index = static_cast<int>(slots.size()) - 1; index >= 0; --index) {
            const ItemPtr item = slots[index].BackpackItem();
            if (!item || item->Key() != itemKey || item->Amount() < 1) continue;
            // The amount is read before anything changes: a stack of 1 will empty its slot, while
            // a stack of 3 stays in place with 2.
            piece = TakenPiece{itemKey, *backpack, item, index, item->Amount() == 1};
            if (piece.emptiedSlot) {
                int one = 1;
                (*backpack)->TryRemoveItem(*item, one, true);
                // Whatever the removal did to the amount, the held object stands for exactly one
                // piece from here on.
                item->SetAmount(1);
            } else {
                item->SetAmount(item->Amount() - 1);
            }
            return true;
        }
    }
    return false;
}

void PlayerStorageController::CommitTakenPiece(const TakenPiece& piece, const std::string& analyticEventPlacement,
                                               RemoveType removeType) {
    if (!piece.container) return;
    // An emptied slot stays open while the use runs so that the piece can return to it, and is
    // closed only once the use has succeeded. A stack that kept other pieces has no slot to close.
    if (piece.emptiedSlot) piece.container->CloseEmptySlot(piece.slotIndex);
    ReportRemovalByKey(piece.itemKey, {{StorageType::Player, 1}}, analyticEventPlacement, removeType);
}

void PlayerStorageController::PutBackTakenPiece(const TakenPiece& piece) {
    if (!piece.container || !piece.slotItem) return;
    const auto& slots = piece.container->AllSaveItems();
    if (piece.emptiedSlot) {
        // The stored index may be out of date by now: the container can have shrunk, or another
        // item can have taken the slot.
        const bool slotStillEmpty =
            piece.slotIndex < static_cast<int>(slots.size()) && !slots[piece.slotIndex].BackpackItem();
        ItemPtr replaced;
        piece.slotItem->SetAmount(1);
        if (slotStillEmpty && piece.container->TryReplaceItem(piece.slotItem, piece.slotIndex, replaced)) return;
    } else {
        int index = -1;
        // The reduced stack must still lie in the same container with at least one piece left;
        // then a stack lowered from 3 to 2 becomes 3 again.
        if (piece.container->Contain(*piece.slotItem, index) && piece.slotItem->Amount() >= 1) {
            piece.slotItem->SetAmount(piece.slotItem->Amount() + 1);
            return;
        }
    }
    // The slot changed meanwhile: the piece joins the player's containers.
    const ItemPtr back = piece.emptiedSlot ? piece.slotItem : FreshCopyWith(*piece.slotItem, 1);
    // An add that succeeds but leaves an amount over is logged like a refused one.
    int notAddedAmount = 0;
    Items added;
    if (!back || !TryAddItem(back, notAddedAmount, added, StorageType::Player, "", false) || notAddedAmount > 0)
        Engine::Log::Error("PlayerStorageController: no room to put back a piece of " +
                           Engine::Log::Printable(piece.itemKey));
}

}  // namespace Inventory
