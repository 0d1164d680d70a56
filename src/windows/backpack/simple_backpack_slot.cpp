/*
 * Fills a slot's icon and amount views from its item, and builds slot views out of the window's
 * templates. MakeBackpackSlot picks a template, copies it under the parent, finds or adds a slot
 * view on the copy and initialises it. When that view is a SimpleBackpackSlot, its Initialize sets
 * the views around the base call and ends in SetAmount, which writes the text.
 */
#include "windows/backpack/simple_backpack_slot.hpp"

#include <string>
#include <utility>

#include "inventory/model/backpack_ui_settings.hpp"
#include "inventory/model/i_backpack_item.hpp"
#include "inventory/model/i_stackable_item.hpp"
#include "inventory/model/item_ui_data.hpp"
#include "platform/object/game_object.hpp"
#include "platform/object/object_api.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"

namespace Windows {

void SimpleBackpackSlot::Initialize(ItemPtr item, int amount, Windows::ItemsGroup* itemsGroup, bool isAnimated,
                                    float doubleClickDelay) {
    // Both facts are read before the base call below, because item is moved into it and can't be
    // used afterwards.
    const bool hasItem = item != nullptr;
    const bool isStackable = dynamic_cast<const Inventory::IStackableItem*>(item.get()) != nullptr;
    if (hasItem && icon) {
        Engine::Ref<Engine::Sprite> sprite;
        if (const auto* withIcon = dynamic_cast<const Inventory::IIcon*>(item->BackpackUiItemData()))
            sprite = withIcon->Icon();
        // Without an icon the image would be a flat square of its colour.
        icon->SetEnabled(static_cast<bool>(sprite));
        icon->sprite = sprite;
    }
    BaseBackPackSlot::Initialize(std::move(item), amount, itemsGroup, isAnimated, doubleClickDelay);
    if (hasItem) {
        // The box wins over the bare text, so a frame around the number goes away together with
        // it.
        if (Engine::GameObject* shown = countRoot ? countRoot.Get() : (count ? count->gameObject() : nullptr))
            shown->SetActive(isStackable);
    }
    // Runs for an empty slot too, so its text takes the amount passed.
    SetAmount(amount);
}

void SimpleBackpackSlot::SetAmount(int amount) {
    BaseBackPackSlot::SetAmount(amount);
    if (count) count->SetText(std::to_string(amount));
}

BaseBackPackSlot* MakeBackpackSlot(const Inventory::BackpackUiSettings& settings, Engine::Transform* parent,
                                   const BaseBackPackSlot::ItemPtr& item, ItemsGroup* itemsGroup,
                                   float doubleClickDelay) {
    Engine::Ref<Engine::GameObject> look = settings.EmptySlotTemplate;
    if (item)
        look = item->UseDefaultUiItem() ? settings.slotTemplate : settings.GetSlotTemplate(item->BackpackItemType());
    Engine::GameObject* made = nullptr;
    if (const Engine::GameObject* shape = look.Get()) {
        made = Engine::Instantiate(shape, parent, false);
    } else {
        // A local object serves as the template here; what stays in the scene is its copy.
        Engine::GameObject bare("Slot", Engine::ComponentTypeOf<Engine::UI::RectTransform>());
        made = Engine::Instantiate(&bare, parent, false);
    }
    made->SetName("Slot");
    auto* slot = made->GetComponent<BaseBackPackSlot>();
    // A template may carry a class derived from BaseBackPackSlot, which the lookup finds; the
    // plain one is the fallback.
    if (slot == nullptr) slot = made->AddComponent<BaseBackPackSlot>();
    slot->Initialize(item, item ? item->Amount() : 0, itemsGroup, false, doubleClickDelay);
    return slot;
}

}  // namespace Windows
