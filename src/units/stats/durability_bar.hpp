#pragma once
// DurabilityBar: the bar of an item's durability in the slot views (the
// holster slots and the equipment slots of the HUD).
//
// SetItem(source) does nothing without a fill image. With no source it
// shows a full bar and lets go of any source bound before (so a stale
// source no longer moves the bar). Otherwise it shows the source's
// durability and follows its OnDurabilityChanged, in place of any source
// bound before. UpdateDurability(value) sets the fill, picks the look and
// raises OnDurabilityChanged.
//
// The look: durabilityToSprite is walked in its authored order; each entry
// is remembered as long as the fill is not above its threshold, and the
// walk stops at the first entry whose threshold is below the fill. The
// remembered entry's sprite and colour go to the fill image. With
// thresholds authored in descending order (1, 0.5, 0.25) a fill of 0.3
// takes the 0.5 entry, 0.5 itself the 0.5 entry, 0.2 the 0.25 entry. A
// fill above every threshold matches nothing and keeps the look, so a
// table that does not begin at 1 or more gets one warning when the bar
// wakes. The bar lets go of its source when it is destroyed.
#include <boost/describe/class.hpp>
#include <vector>

#include "platform/events/event.hpp"
#include "platform/object/behaviour.hpp"
#include "platform/object/object.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/sprite.hpp"
#include "platform/util/color.hpp"

namespace Combat {
class IDurability;
}

namespace Units {

struct DurabilityBarInfo {
    Engine::Ref<Engine::Sprite> sprite;
    Engine::Color color{1, 1, 1, 1};
};
BOOST_DESCRIBE_STRUCT(DurabilityBarInfo, (), (sprite, color))

struct DurabilityToSprite {
    float threshold = 0;
    DurabilityBarInfo info;
};
BOOST_DESCRIBE_STRUCT(DurabilityToSprite, (), (threshold, info))

class DurabilityBar : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Image> durabilityFill;
    std::vector<DurabilityToSprite> durabilityToSprite;

    Engine::Event<> OnDurabilityChanged;

    void Awake() override;
    void OnDestroy() override;

    void SetItem(Combat::IDurability* source);
    void UpdateDurability(float value);
    // The bound source, or none.
    Combat::IDurability* Durability() const { return durability; }

    BOOST_DESCRIBE_CLASS(DurabilityBar, (), (durabilityFill, durabilityToSprite), (), ())

private:
    void Unbind();

    Combat::IDurability* durability = nullptr;
    Engine::Subscription durabilitySubscription;
};

}  // namespace Units
