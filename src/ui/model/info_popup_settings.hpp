#pragma once
// InfoPopupSettings: how info popups sit beside their item: the arrow of
// each side (its distance from the popup's edge, which is also the room it
// takes beside the popup; its angle, pivot and sprite; an offset of the
// popup), the pivot ranges within which the panel may slide along the item,
// the top and bottom margin, and the left (minimum) and right (maximum)
// margins.
#include <boost/describe/class.hpp>
#include <glm/vec2.hpp>

#include "core/custom_types/min_max_type.hpp"
#include "core/singleton/settings_asset_singleton.hpp"
#include "platform/object/object.hpp"

namespace Engine {
class Sprite;
}

namespace UI {

struct ArrowInfo {
    float offsetFromBorder = 0;
    float angle = 0;
    glm::vec2 pivot{0.5f, 0.5f};
    Engine::Ref<Engine::Sprite> sprite;
    glm::vec2 popupOffset{0.0f};
};
BOOST_DESCRIBE_STRUCT(ArrowInfo, (), (offsetFromBorder, angle, pivot, sprite, popupOffset))

class InfoPopupSettings : public FyrnCommon::Singleton::SettingsAssetSingleton<InfoPopupSettings> {
public:
    using MinMaxValue = FyrnCommon::CustomTypes::MinMaxType::MinMaxValue;

    ArrowInfo leftArrowInfo;
    ArrowInfo rightArrowInfo;
    ArrowInfo topArrowInfo;
    ArrowInfo bottomArrowInfo;
    MinMaxValue minMaxXPivot{0, 1};
    MinMaxValue minMaxYPivot{0, 1};
    float topOffsetFromBorder = 0;
    MinMaxValue leftRightBorderOffset{0, 0};

    BOOST_DESCRIBE_CLASS(InfoPopupSettings, (),
                         (leftArrowInfo, rightArrowInfo, topArrowInfo, bottomArrowInfo, minMaxXPivot, minMaxYPivot,
                          topOffsetFromBorder, leftRightBorderOffset),
                         (), ())
};

}  // namespace UI
