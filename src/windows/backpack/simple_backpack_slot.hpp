#pragma once
// SimpleBackpackSlot: the slot view that shows an item: its back, the
// item's icon and, for an item that stacks, its amount. Initialize with an
// item sets the icon to the item's UI icon (the icon image switched off
// when the item's data has none) and shows the amount text (with
// countRoot, its box, when set) only for a stackable item; without an item
// the icon and the text keep what they showed. SetAmount shows the new
// amount. The views are optional: a slot without one skips it.
//
// MakeBackpackSlot: the slot view a backpack-type window places for one
// slot, made under `parent` from the window's UI settings: an item's slot
// from its kind's template (the default one for an item that asks for the
// default look), an empty slot from the empty-slot template. A template
// that is unset, or holds no slot view, still gives a slot: a bare object
// with a rect, or the template's copy, with a plain slot view added. The
// slot is initialised with the item, its amount, the group and the delay.
#include <boost/describe/class.hpp>

#include "platform/object/object.hpp"
#include "windows/backpack/base_back_pack_slot.hpp"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace Inventory {
struct BackpackUiSettings;
}

namespace Windows {

class SimpleBackpackSlot : public BaseBackPackSlot {
public:
    Engine::Ref<Engine::UI::Image> icon;
    Engine::Ref<Engine::UI::Image> unlockedBack;
    Engine::Ref<Engine::UI::Text> count;
    Engine::Ref<Engine::GameObject> countRoot;

    void Initialize(ItemPtr item, int amount, Windows::ItemsGroup* itemsGroup, bool isAnimated,
                    float doubleClickDelay) override;
    void SetAmount(int amount) override;

    BOOST_DESCRIBE_CLASS(SimpleBackpackSlot, (BaseBackPackSlot), (icon, unlockedBack, count, countRoot), (), ())
};

BaseBackPackSlot* MakeBackpackSlot(const Inventory::BackpackUiSettings& settings, Engine::Transform* parent,
                                   const BaseBackPackSlot::ItemPtr& item, ItemsGroup* itemsGroup,
                                   float doubleClickDelay);

}  // namespace Windows
