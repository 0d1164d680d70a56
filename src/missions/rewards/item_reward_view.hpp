#pragma once
// ItemRewardView: one reward of a rewards window: the item's icon and "x"
// with the amount (the amount only for collectable and first-aid items),
// shown and hidden through its animated item element. This is its first
// form; the missions' reward views complete it.
#include <boost/describe/class.hpp>
#include <functional>

#include "inventory/model/item_data.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace UI {
class UiAnimatedElement;
}

namespace Missions {

class ItemRewardView : public Engine::Behaviour {
public:
    using Callback = std::function<void()>;

    Engine::Ref<Engine::UI::Image> icon;
    Engine::Ref<Engine::UI::Text> amountText;
    Engine::Ref<UI::UiAnimatedElement> animatedItemElement;

    void Initialize(const Inventory::ItemData& itemData);
    void Show(bool isImmediate, Callback callback = nullptr);
    void Hide(bool isImmediate, Callback callback = nullptr);
    const Inventory::ItemData& Data() const { return data; }

    BOOST_DESCRIBE_CLASS(ItemRewardView, (), (icon, amountText, animatedItemElement), (), ())

private:
    Inventory::ItemData data;
};

}  // namespace Missions
