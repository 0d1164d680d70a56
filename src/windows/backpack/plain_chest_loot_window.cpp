/*
 * Keeps two lists of slot views, the player's and the chest's, which share the helpers for adding,
 * clearing and listing. Player sections append to their list until ClearBackpackSlots empties it,
 * while CreateChestSlots clears the chest's list itself before filling it. Button clicks and
 * filter changes leave the window as events, and the items themselves are not moved here. Settings
 * must be given before any slots are built, as MakeSlot reads them for each new view.
 */
#include "windows/backpack/plain_chest_loot_window.hpp"

#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "windows/backpack/simple_backpack_slot.hpp"

namespace Windows {

void PlainChestLootWindow::Awake() {
    ChestLootWindow::Awake();
    // Each button is optional. The subscriptions live in clicks_ because the handlers capture this
    // and must not outlast the window.
    if (UI::CustomButton* button = takeAllButton.Get())
        clicks_.push_back(button->OnClick.Subscribe([this](UI::CustomButton*) { OnTakeAllButtonClicked.Raise(); }));
    for (const Engine::Ref<UI::CustomButton>& close : closeButtons)
        if (UI::CustomButton* button = close.Get())
            clicks_.push_back(button->OnClick.Subscribe([this](UI::CustomButton*) {
                if (IsShowed()) Hide();
            }));
}

void PlainChestLootWindow::OnDestroy() {
    // Ends the click handlers before the base class tears down.
    clicks_.clear();
    ChestLootWindow::OnDestroy();
}

Engine::UI::RectTransform* PlainChestLootWindow::WindowRect() const {
    return dynamic_cast<Engine::UI::RectTransform*>(gameObject()->transform());
}

void PlainChestLootWindow::SetSettingsFromController(const Inventory::BackpackUiSettings& backpackUiSettings,
                                                     float slotDoubleClickDelay) {
    // Read when a slot is made, so views that already exist are not restyled.
    uiSettings_ = backpackUiSettings;
    doubleClickDelay_ = slotDoubleClickDelay;
}

Engine::Transform* PlainChestLootWindow::ChestRoot() const {
    // With neither root set, chest and player slots both go under the window's own transform and
    // share one layout parent.
    return chestSlotsRoot ? chestSlotsRoot.Get() : gameObject()->transform();
}

Engine::Transform* PlainChestLootWindow::PlayerRoot() const {
    return playerSlotsRoot ? playerSlotsRoot.Get() : gameObject()->transform();
}

PlainChestLootWindow::Slots PlainChestLootWindow::Alive(const std::vector<Engine::Ref<BaseBackPackSlot>>& list) {
    // Leaves out views destroyed elsewhere, so a position in the result can be lower than the one
    // in the stored list.
    Slots slots;
    for (const Engine::Ref<BaseBackPackSlot>& slot : list)
        if (slot) slots.push_back(slot.Get());
    return slots;
}

BaseBackPackSlot* PlainChestLootWindow::MakeSlot(Engine::Transform* parent, const ItemPtr& item, ItemsGroup* itemsGroup,
                                                 float doubleClickDelay) {
    return MakeBackpackSlot(uiSettings_, parent, item, itemsGroup, doubleClickDelay);
}

void PlainChestLootWindow::AddSlots(std::vector<Engine::Ref<BaseBackPackSlot>>& list, Engine::Transform* parent,
                                    const Items& items, ItemsGroup* itemsGroup, int count) {
    // Fills by position: three items and a count of 5 give three item slots, then two empty ones.
    // A null item also gives an empty slot, and a count of 0 or less adds nothing.
    for (int i = 0; i < count; ++i)
        list.emplace_back(
            MakeSlot(parent, i < static_cast<int>(items.size()) ? items[i] : nullptr, itemsGroup, doubleClickDelay_));
}

void PlainChestLootWindow::Clear(std::vector<Engine::Ref<BaseBackPackSlot>>& list) {
    // References to views already destroyed are skipped; the list is emptied in either case.
    for (const Engine::Ref<BaseBackPackSlot>& slot : list)
        if (slot) Engine::Destroy(slot->gameObject());
    list.clear();
}

void PlainChestLootWindow::CreatePocketSlots(const Items& items, ItemsGroup* itemsGroup, int maxSlots) {
    AddSlots(playerSlots_, PlayerRoot(), items, itemsGroup, maxSlots);
}

void PlainChestLootWindow::CreateBackpackSlots(const Items& items, ItemsGroup* itemsGroup, int maxSlots,
                                               bool /*shouldAddEmptySlots*/) {
    AddSlots(playerSlots_, PlayerRoot(), items, itemsGroup, maxSlots);
}

void PlainChestLootWindow::UnlockExtraBagSlots(std::function<void()> callback) {
    // There is no lock to play here, so the callback runs before this call returns.
    if (callback) callback();
}

void PlainChestLootWindow::ClearBackpackSlots() { Clear(playerSlots_); }

BaseBackPackSlot* PlainChestLootWindow::ReplaceSlotWithEmptyAndGetCopy(Slots& slots, int slotIndex) {
    if (slotIndex < 0 || slotIndex >= static_cast<int>(slots.size())) return nullptr;
    BaseBackPackSlot* old = slots[static_cast<std::size_t>(slotIndex)];
    // The empty slot takes over the old one's parent and group, so it stays in the same section
    // and works on the same storage.
    BaseBackPackSlot* empty = MakeSlot(old->transform()->parent(), nullptr, old->ItemsGroup(), doubleClickDelay_);
    // In the old slot's place of the layout.
    empty->transform()->SetSiblingIndex(old->transform()->GetSiblingIndex());
    slots[static_cast<std::size_t>(slotIndex)] = empty;
    // The caller's list can hold slots of either side and is separate from the window's own lists,
    // so both are searched by pointer. Otherwise the new slot would be missing from later listings
    // and clears.
    for (auto* list : {&playerSlots_, &chestSlots_})
        for (Engine::Ref<BaseBackPackSlot>& slot : *list)
            if (slot.Get() == old) slot = empty;
    // Neither list tracks the old view any more, so Clear will not destroy it; it is now up to the
    // caller.
    return old;
}

BaseBackPackSlot* PlainChestLootWindow::CreateAndInitializeSlot(const ItemPtr& item, Engine::Transform* parent,
                                                                ItemsGroup* itemsGroup,
                                                                bool /*shouldSubscribeOnEvents*/,
                                                                float slotDoubleClickDelay) {
    // The new slot joins neither list, so whoever asked for it has to destroy it.
    return MakeSlot(parent != nullptr ? parent : gameObject()->transform(), item, itemsGroup, slotDoubleClickDelay);
}

void PlainChestLootWindow::SetChestName(const std::string& name) {
    // The substitute name is stored too, so chestName_ is never empty after this call, even when
    // there is no text object to show it.
    chestName_ = name.empty() ? "LITTLE CHEST" : name;
    if (Engine::UI::Text* text = chestNameText.Get()) text->SetText(chestName_);
}

void PlainChestLootWindow::SetFilter(Inventory::BackpackItemType itemType) {
    // Setting the current filter again raises nothing. The new value is stored before the event,
    // so a handler that calls back with the same type stops here instead of recursing.
    if (itemType == filter_) return;
    filter_ = itemType;
    OnSortButtonClicked.Raise(itemType);
}

void PlainChestLootWindow::CreateChestSlots(const Items& chestItems, const Items& /*allChestItems*/,
                                            ItemsGroup* itemsGroup, int maxSlots, int fakeSlotsCount,
                                            bool /*shouldCheckOnHide*/, bool /*shouldCreateVipGroup*/) {
    // The old views go first, so repeated calls do not pile up slots.
    Clear(chestSlots_);
    AddSlots(chestSlots_, ChestRoot(), chestItems, itemsGroup, maxSlots);
    // Marks where the fake slots begin: with maxSlots 5 and fakeSlotsCount 3, first is 5 and slots
    // 5 to 7 are flagged as fake. A count of 0 or below adds none, and the loop then has nothing
    // to flag.
    const std::size_t first = chestSlots_.size();
    AddSlots(chestSlots_, ChestRoot(), {}, itemsGroup, fakeSlotsCount > 0 ? fakeSlotsCount : 0);
    for (std::size_t i = first; i < chestSlots_.size(); ++i) chestSlots_[i]->SetFakeSlot(true);
}

void PlainChestLootWindow::UpdatePutTakeAllButtons(bool canPutAny, bool canTakeAny) {
    canPutAny_ = canPutAny;
    canTakeAny_ = canTakeAny;
}

}  // namespace Windows
