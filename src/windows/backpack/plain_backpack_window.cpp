/*
 * Builds the player's slot views under one root and tracks them in slots_ in creation order. The
 * pocket and backpack calls both append through AddSlots, so the order of those calls is the
 * display order, and ClearBackpackSlots empties the list for a rebuild. Settings have to arrive
 * before the slots are created, because MakeSlot reads them at that moment.
 */
#include "windows/backpack/plain_backpack_window.hpp"

#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/ui/rect_transform.hpp"
#include "windows/backpack/base_back_pack_slot.hpp"
#include "windows/backpack/simple_backpack_slot.hpp"

namespace Windows {

void PlainBackpackWindow::Awake() {
    BackpackWindow::Awake();
    // Unset buttons are skipped. The handlers capture this, so their subscriptions are kept in
    // clicks_ and dropped in OnDestroy; a click while the window is not showing does nothing.
    for (const Engine::Ref<UI::CustomButton>& close : closeButtons)
        if (UI::CustomButton* button = close.Get())
            clicks_.push_back(button->OnClick.Subscribe([this](UI::CustomButton*) {
                if (IsShowed()) Hide();
            }));
}

void PlainBackpackWindow::OnDestroy() {
    clicks_.clear();
    BackpackWindow::OnDestroy();
}

PlainBackpackWindow::Slots PlainBackpackWindow::BackpackSlots() const {
    Slots slots;
    for (const Engine::Ref<BaseBackPackSlot>& slot : slots_)
        if (slot) slots.push_back(slot.Get());
    return slots;
}

Engine::UI::RectTransform* PlainBackpackWindow::WindowRect() const {
    // Null when the window's transform is not a RectTransform.
    return dynamic_cast<Engine::UI::RectTransform*>(gameObject()->transform());
}

void PlainBackpackWindow::SetSettingsFromController(const Inventory::BackpackUiSettings& backpackUiSettings,
                                                    float slotDoubleClickDelay) {
    // Affects only slots made from now on; existing ones keep the look and delay they were built
    // with.
    uiSettings_ = backpackUiSettings;
    doubleClickDelay_ = slotDoubleClickDelay;
}

Engine::Transform* PlainBackpackWindow::SlotsRoot() const {
    return slotsRoot ? slotsRoot.Get() : gameObject()->transform();
}

BaseBackPackSlot* PlainBackpackWindow::MakeSlot(Engine::Transform* parent, const ItemPtr& item, ItemsGroup* itemsGroup,
                                                float doubleClickDelay) {
    return MakeBackpackSlot(uiSettings_, parent, item, itemsGroup, doubleClickDelay);
}

void PlainBackpackWindow::AddSlots(const Items& items, ItemsGroup* itemsGroup, int count) {
    // With two items and a count of 4, slots 0 and 1 get the items and slots 2 and 3 are empty.
    // Items past the count get no slot.
    for (int i = 0; i < count; ++i)
        slots_.emplace_back(MakeSlot(SlotsRoot(), i < static_cast<int>(items.size()) ? items[i] : nullptr, itemsGroup,
                                     doubleClickDelay_));
}

void PlainBackpackWindow::CreatePocketSlots(const Items& items, ItemsGroup* itemsGroup, int maxSlots) {
    AddSlots(items, itemsGroup, maxSlots);
}

void PlainBackpackWindow::CreateBackpackSlots(const Items& items, ItemsGroup* itemsGroup, int maxSlots,
                                              bool /*shouldAddEmptySlots*/) {
    AddSlots(items, itemsGroup, maxSlots);
}

void PlainBackpackWindow::UnlockExtraBagSlots(std::function<void()> callback) {
    // Nothing is ever locked here, so the caller continues at once; the check matters because
    // calling an empty std::function throws.
    if (callback) callback();
}

void PlainBackpackWindow::ClearBackpackSlots() {
    for (const Engine::Ref<BaseBackPackSlot>& slot : slots_)
        if (slot) Engine::Destroy(slot->gameObject());
    slots_.clear();
}

BaseBackPackSlot* PlainBackpackWindow::ReplaceSlotWithEmptyAndGetCopy(Slots& slots, int slotIndex) {
    // An index out of range changes nothing and gives null; a valid one must refer to a live slot,
    // since old is dereferenced below.
    if (slotIndex < 0 || slotIndex >= static_cast<int>(slots.size())) return nullptr;
    BaseBackPackSlot* old = slots[static_cast<std::size_t>(slotIndex)];
    BaseBackPackSlot* empty = MakeSlot(old->transform()->parent(), nullptr, old->ItemsGroup(), doubleClickDelay_);
    // In the old slot's place of the layout.
    empty->transform()->SetSiblingIndex(old->transform()->GetSiblingIndex());
    slots[static_cast<std::size_t>(slotIndex)] = empty;
    // The index belongs to the caller's list, which may be a copy with other positions, so the
    // window's own entry is found by pointer.
    for (Engine::Ref<BaseBackPackSlot>& slot : slots_)
        if (slot.Get() == old) slot = empty;
    // The old view is no longer in slots_, so ClearBackpackSlots will not destroy it; the caller
    // has to see to it.
    return old;
}

BaseBackPackSlot* PlainBackpackWindow::CreateAndInitializeSlot(const ItemPtr& item, Engine::Transform* parent,
                                                               ItemsGroup* itemsGroup, bool /*shouldSubscribeOnEvents*/,
                                                               float slotDoubleClickDelay) {
    // This slot is not added to slots_, so BackpackSlots does not list it and ClearBackpackSlots
    // leaves it alone.
    return MakeSlot(parent != nullptr ? parent : gameObject()->transform(), item, itemsGroup, slotDoubleClickDelay);
}

}  // namespace Windows
