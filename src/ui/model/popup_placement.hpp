#pragma once
// Where an info popup sits beside its item. All sizes are in the popup
// root's units, measured from the root's lower-left corner.
//
// The sides are tried in the order Up, Left, Right, Down; the first that
// fits wins. Above and below, the panel's pivot slides horizontally so that
// the panel stays within the left and right margins; beside the item it
// slides vertically within the top and bottom margins. A side fits when the
// panel and its arrow keep within the margins and the slid pivot stays in
// its allowed range. When none fits the popup goes above anyway (fitted is
// false). The pivot is then clamped to its range and the arrow placed on
// the panel's edge facing the item, at the pivot.
#include <glm/vec2.hpp>

#include "ui/model/info_popup_settings.hpp"
#include "ui/model/popup_info.hpp"

namespace UI {

struct PopupArrows {
    ArrowInfo left;
    ArrowInfo right;
    ArrowInfo top;
    ArrowInfo bottom;
    InfoPopupSettings::MinMaxValue minMaxXPivot{0, 1};
    InfoPopupSettings::MinMaxValue minMaxYPivot{0, 1};
    float topOffsetFromBorder = 0;
    InfoPopupSettings::MinMaxValue leftRightBorderOffset{0, 0};
};

struct PopupPlacementInput {
    glm::vec2 rootSize{0.0f};
    glm::vec2 itemCenter{0.0f};
    glm::vec2 itemSize{0.0f};
    glm::vec2 panelSize{0.0f};
};

struct PopupPlacement {
    Side side = Side::Up;
    bool fitted = true;
    glm::vec2 panelPivot{0.5f, 0.0f};
    glm::vec2 panelPosition{0.0f};  // the panel's anchored position, arrow offset included
    glm::vec2 arrowAnchor{0.0f};
    glm::vec2 arrowPosition{0.0f};  // the arrow's anchored position
    ArrowInfo arrow;
};

PopupPlacement PlacePopup(const PopupPlacementInput& input, const PopupArrows& arrows);

}  // namespace UI
