/*
 * Keeps the craft events, the craftable list and the initialized flag in one function-local static
 * behind State(). The event accessors return references into it, through which callers subscribe
 * or raise. The only event raised here is the one for a changed list, from
 * SetAvailableToCraftItems.
 */
#include "crafting/craft/craft_controller.hpp"

#include "platform/util/static_reset.hpp"

namespace Crafting {
namespace {

struct CraftState {
    Engine::Event<UI::BaseWindow*> windowShow;
    Engine::Event<> windowHided;
    Engine::Event<const std::vector<std::string>&> availableChanged;
    Engine::Event<const ICraftedItem&, Inventory::IBackpackItem*> itemCrafted;
    Engine::Event<const ICraftedItem&> itemPrepareToCraft;
    std::vector<std::string> available;
    bool initialized = false;
};

CraftState& State() {
    static CraftState state;
    static const bool registered = Engine::StaticReset::Register([] {
        // Subscribers are dropped and the list emptied in place, without raising availableChanged.
        // The state object itself stays, so references handed out earlier still refer to it.
        state.windowShow.Clear();
        state.windowHided.Clear();
        state.availableChanged.Clear();
        state.itemCrafted.Clear();
        state.itemPrepareToCraft.Clear();
        state.available.clear();
        state.initialized = false;
    });
    (void)registered;
    return state;
}

}  // namespace

void CraftController::Initialize() { State().initialized = true; }
void CraftController::Dispose() { State().initialized = false; }
bool CraftController::IsInitialized() { return State().initialized; }

Engine::Event<UI::BaseWindow*>& CraftController::OnCraftWindowShow() { return State().windowShow; }
Engine::Event<>& CraftController::OnCraftWindowHided() { return State().windowHided; }
Engine::Event<const std::vector<std::string>&>& CraftController::OnAvailableToCraftedItemsChanged() {
    return State().availableChanged;
}

Engine::Event<const ICraftedItem&, Inventory::IBackpackItem*>& CraftController::OnItemCrafted() {
    return State().itemCrafted;
}
Engine::Event<const ICraftedItem&>& CraftController::OnItemPrepareToCraft() { return State().itemPrepareToCraft; }

bool CraftController::CanCraftAnyItem() { return !State().available.empty(); }

// Returns the live list, not a copy: a reference kept by the caller shows the new content after
// the next set.
const std::vector<std::string>& CraftController::AvailableToCraftItems() { return State().available; }

void CraftController::SetAvailableToCraftItems(std::vector<std::string> itemKeys) {
    // The comparison takes order into account, so the same keys in another order count as a change
    // and raise the event.
    if (itemKeys == State().available) return;
    // Stored before the event is raised, so handlers that ask CanCraftAnyItem or
    // AvailableToCraftItems already see the new list.
    State().available = std::move(itemKeys);
    // Handlers get a local copy because one of them may set the list again, which would change the
    // stored one while the remaining handlers are still being called.
    const std::vector<std::string> list = State().available;
    State().availableChanged.Raise(list);
}

}  // namespace Crafting
