#pragma once
// SlideSlotSettings: the feedback of dragging an item slot out of a
// scrolling list. Its nested RemoteSettings is the slide geometry that the
// remote configuration tunes: how far a press must leave the slot's border
// to start a slide, how far to swap items, and the scale of the slid slot.
// The feedback fields (sounds, haptics, the scale-up tween) come with the
// item slider.
#include <boost/describe/class.hpp>

namespace UI {

struct SlideSlotSettings {
    struct RemoteSettings {
        float slotBorderScaleForStartSlide = 0;
        float slotBordersScaleForSwapItems = 0;
        float scaleFactorForSlidedSlot = 0;
    };
};
BOOST_DESCRIBE_STRUCT(SlideSlotSettings::RemoteSettings, (),
                      (slotBorderScaleForStartSlide, slotBordersScaleForSwapItems, scaleFactorForSlidedSlot))

}  // namespace UI
