#pragma once
// FlyingRewardItem: a value fly item that shows the icon of the reward it
// carries, at the size of the reward's image.
#include <boost/describe/class.hpp>
#include <glm/vec2.hpp>

#include "platform/object/object.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/sprite.hpp"
#include "ui/animations/value_fly/value_item.hpp"

namespace UI {

class FlyingRewardItem : public ValueItem {
public:
    Engine::Ref<Engine::UI::Image> icon;

    // The icon shows the sprite; the item's rectangle takes the size.
    void SetIcon(Engine::Sprite* sprite, const glm::vec2& size) {
        if (icon) icon->sprite = sprite;
        if (rectTransform) rectTransform->SetSizeDelta(size);
    }

    BOOST_DESCRIBE_CLASS(FlyingRewardItem, (ValueItem), (icon), (), ())
};

}  // namespace UI
