#pragma once
// SlideSlotSettings: the feedback of dragging an item slot out of a
// scrolling list: the sounds and haptic presets of the slide's start and
// stop, and the tween that scales the slid slot up. Its nested
// RemoteSettings is the slide geometry that the remote configuration tunes:
// how far a press must leave the slot's border to start a slide, how far to
// swap items, and the scale of the slid slot.
#include <boost/describe/class.hpp>
#include <string>

#include "platform/device/haptics.hpp"
#include "ui/model/tween_animation_info.hpp"

namespace UI {

struct SlideSlotSettings {
    struct RemoteSettings {
        float slotBorderScaleForStartSlide = 0;
        float slotBordersScaleForSwapItems = 0;
        float scaleFactorForSlidedSlot = 0;
    };

    std::string startSlideSoundKey;
    std::string stopSlideSoundKey;
    Engine::HapticPresetType startSlideHapticType = Engine::HapticPresetType::None;
    Engine::HapticPresetType stopSlideHapticType = Engine::HapticPresetType::None;
    TweenAnimationInfo upScaleSlidedSlotAnimationInfo;
};
BOOST_DESCRIBE_STRUCT(SlideSlotSettings::RemoteSettings, (),
                      (slotBorderScaleForStartSlide, slotBordersScaleForSwapItems, scaleFactorForSlidedSlot))
BOOST_DESCRIBE_STRUCT(SlideSlotSettings, (),
                      (startSlideSoundKey, stopSlideSoundKey, startSlideHapticType, stopSlideHapticType,
                       upScaleSlidedSlotAnimationInfo))

}  // namespace UI
