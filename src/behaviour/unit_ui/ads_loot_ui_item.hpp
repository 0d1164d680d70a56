#pragma once
// AdsLootUiItem: one stack offered by the ad-loot view: the icon of the
// item's backpack UI data and "x" followed by its amount, in the count
// text and in its shadow.
#include <boost/describe/class.hpp>

#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace Inventory {
class IBackpackItem;
}

namespace Behaviour {

class AdsLootUiItem : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Image> icon;
    Engine::Ref<Engine::UI::Text> countText;
    Engine::Ref<Engine::UI::Text> countShadowText;

    void Initialize(const Inventory::IBackpackItem& item);

    BOOST_DESCRIBE_CLASS(AdsLootUiItem, (), (icon, countText, countShadowText), (), ())
};

}  // namespace Behaviour
