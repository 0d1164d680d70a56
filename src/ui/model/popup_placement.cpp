/*
 * Works out which side of an item a popup goes on and where its panel and arrow sit, from sizes
 * and margins alone. The two fit helpers first slide each side's pivot to respect the margins. The
 * four candidates are then built with their fit result, and one is picked. Its pivot is clamped
 * and turned into the arrow's anchor and the panel's position.
 */
#include "ui/model/popup_placement.hpp"

#include <array>

namespace UI {

namespace {

struct Attempt {
    Side side;
    glm::vec2 position;
    glm::vec2 pivot;
    bool fits;
};

}  // namespace

PopupPlacement PlacePopup(const PopupPlacementInput& input, const PopupArrows& arrows) {
    const float W = input.rootSize.x, H = input.rootSize.y;
    const float cx = input.itemCenter.x, cy = input.itemCenter.y;
    const float hw = input.itemSize.x / 2, hh = input.itemSize.y / 2;
    const float pw = input.panelSize.x, ph = input.panelSize.y;
    const float aw = arrows.left.offsetFromBorder, ah = arrows.bottom.offsetFromBorder;
    const float L = arrows.leftRightBorderOffset.minValue, R = W - arrows.leftRightBorderOffset.maxValue;
    const float B = arrows.topOffsetFromBorder, T = H - arrows.topOffsetFromBorder;

    // Slides the pivot so the panel's edge lands on the margin it crossed. With L = 20, cx = 50,
    // pw = 200 and pivot 0.5 the left edge is at -50, so over is 70, the pivot becomes 0.15 and
    // the edge 20. The right edge is tested only when the left one fits; a zero width skips the
    // division.
    auto fitX = [&](glm::vec2 pivot) {
        if (pw <= 0) return pivot;
        float over = L - (cx - pivot.x * pw);
        if (over > 0) {
            pivot.x -= over / pw;
        } else {
            over = cx + (1 - pivot.x) * pw - R;
            if (over > 0) pivot.x += over / pw;
        }
        return pivot;
    };
    auto fitY = [&](glm::vec2 pivot) {
        if (ph <= 0) return pivot;
        float over = B - (cy - pivot.y * ph);
        if (over > 0) {
            pivot.y -= over / ph;
        } else {
            over = cy + (1 - pivot.y) * ph - T;
            if (over > 0) pivot.y += over / ph;
        }
        return pivot;
    };

    const glm::vec2 upPivot = fitX({0.5f, 0.0f});
    const glm::vec2 leftPivot = fitY({1.0f, 0.5f});
    const glm::vec2 rightPivot = fitY({0.0f, 0.5f});
    const glm::vec2 downPivot = fitX({0.5f, 1.0f});
    // Each position is the middle of the item's edge facing the panel, and the pivot's fixed
    // coordinate puts the panel's near edge there. The order of the entries is the priority.
    const std::array<Attempt, 4> attempts{{
        {Side::Up, {cx, cy + hh}, upPivot, cy + hh + ph + ah <= T && arrows.minMaxXPivot.IsContain(upPivot.x)},
        {Side::Left, {cx - hw, cy}, leftPivot, L <= cx - hw - (pw + aw) && arrows.minMaxYPivot.IsContain(leftPivot.y)},
        {Side::Right, {cx + hw, cy}, rightPivot, R >= cx + hw + pw + aw && arrows.minMaxYPivot.IsContain(rightPivot.y)},
        {Side::Down, {cx, cy - hh}, downPivot, B <= cy - hh - (ph + ah) && arrows.minMaxXPivot.IsContain(downPivot.x)},
    }};

    // The first entry doubles as the fallback, so Up must stay at index 0.
    const Attempt* chosen = &attempts[0];
    bool fitted = false;
    for (const Attempt& attempt : attempts) {
        if (!attempt.fits) continue;
        chosen = &attempt;
        fitted = true;
        break;
    }

    PopupPlacement placement;
    placement.side = chosen->side;
    placement.fitted = fitted;
    glm::vec2 pivot = chosen->pivot;
    switch (chosen->side) {
        case Side::Left:
        case Side::Right:
            pivot.y = arrows.minMaxYPivot.Clamp(pivot.y);
            placement.arrowAnchor = {chosen->side == Side::Right ? 0.0f : 1.0f, pivot.y};
            placement.arrow = chosen->side == Side::Right ? arrows.left : arrows.right;
            placement.arrowPosition = {placement.arrow.offsetFromBorder, 0.0f};
            break;
        default:
            pivot.x = arrows.minMaxXPivot.Clamp(pivot.x);
            placement.arrowAnchor = {pivot.x, chosen->side == Side::Up ? 0.0f : 1.0f};
            placement.arrow = chosen->side == Side::Up ? arrows.bottom : arrows.top;
            placement.arrowPosition = {0.0f, placement.arrow.offsetFromBorder};
            break;
    }
    // popupOffset is added after the fit tests, so it does not count towards the margins.
    placement.panelPivot = pivot;
    placement.panelPosition = chosen->position + placement.arrow.popupOffset;
    return placement;
}

}  // namespace UI
