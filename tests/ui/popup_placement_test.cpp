// Where an info popup opens beside its item: the sides in their order of
// preference near each edge, the pivot sliding within the margins, the
// arrow on the side facing the item, and the fallback above the item.
#include "ui/model/popup_placement.hpp"

#include <gtest/gtest.h>

namespace {

using UI::Side;

UI::PopupArrows Arrows() {
    UI::PopupArrows arrows;
    for (UI::ArrowInfo* arrow : {&arrows.left, &arrows.right, &arrows.top, &arrows.bottom})
        arrow->offsetFromBorder = 20;
    // Only the bottom arrow has a popupOffset, so only a panel above its item gets the extra 5
    // units of gap.
    arrows.bottom.popupOffset = {0, 5};
    // The pivot may slide between 0.1 and 0.9 of the panel. For an item at x = 100 a centred
    // panel, 400 wide, would start at -100; the margin is 30, so the pivot becomes 0.5 - 130 / 400
    // = 0.175. At x = 40 it would be 0.025, so the place above is passed over and the right side
    // is taken.
    arrows.minMaxXPivot = {0.1f, 0.9f};
    arrows.minMaxYPivot = {0.1f, 0.9f};
    arrows.topOffsetFromBorder = 50;
    arrows.leftRightBorderOffset = {30, 30};
    return arrows;
}

TEST(PopupPlacement, SidesFollowTheItemsPlaceOnScreen) {
    struct Case {
        const char* name;
        glm::vec2 root, item, itemSize;
        Side side;
        bool fitted;
        // pivot is the point of the panel, from 0 to 1 on each axis, that lands on position: {0.5,
        // 0} puts the middle of the bottom edge there.
        glm::vec2 pivot, position, arrowAnchor;
    };
    const glm::vec2 phone{1080, 1920};
    // Coordinates grow upwards, and the panel is 400 x 300. Above the centred item it starts at
    // 960 + 50 + 5 = 1015. Near the top, a panel on the left centred on 1800 would reach 1950,
    // past the limit of 1920 - 50 = 1870, so its pivot rises by 80 / 300.
    const Case cases[] = {
        {"centre: above", phone, {540, 960}, {100, 100}, Side::Up, true, {0.5f, 0}, {540, 1015}, {0.5f, 0}},
        {"near the top: left",
         phone,
         {540, 1800},
         {100, 100},
         Side::Left,
         true,
         {1, 0.5f + 80.0f / 300},
         {490, 1800},
         {1, 0.5f + 80.0f / 300}},
        {"top left corner: right",
         phone,
         {100, 1800},
         {100, 100},
         Side::Right,
         true,
         {0, 0.5f + 80.0f / 300},
         {150, 1800},
         {0, 0.5f + 80.0f / 300}},
        {"near the left edge: above, pivot slid",
         phone,
         {100, 960},
         {100, 100},
         Side::Up,
         true,
         {0.175f, 0},
         {100, 1015},
         {0.175f, 0}},
        {"at the left edge: right", phone, {40, 960}, {100, 100}, Side::Right, true, {0, 0.5f}, {90, 960}, {0, 0.5f}},
        {"wide item near the top: below",
         phone,
         {540, 1800},
         {800, 100},
         Side::Down,
         true,
         {0.5f, 1},
         {540, 1750},
         {0.5f, 1}},
        {"no room: above anyway",
         {500, 500},
         {250, 250},
         {100, 100},
         Side::Up,
         false,
         {0.5f, 0},
         {250, 305},
         {0.5f, 0}},
    };
    for (const Case& c : cases) {
        const UI::PopupPlacement placement = UI::PlacePopup({c.root, c.item, c.itemSize, {400, 300}}, Arrows());
        EXPECT_EQ(placement.side, c.side) << c.name;
        EXPECT_EQ(placement.fitted, c.fitted) << c.name;
        EXPECT_NEAR(placement.panelPivot.x, c.pivot.x, 1e-4) << c.name;
        EXPECT_NEAR(placement.panelPivot.y, c.pivot.y, 1e-4) << c.name;
        EXPECT_NEAR(placement.panelPosition.x, c.position.x, 1e-3) << c.name;
        EXPECT_NEAR(placement.panelPosition.y, c.position.y, 1e-3) << c.name;
        EXPECT_NEAR(placement.arrowAnchor.x, c.arrowAnchor.x, 1e-4) << c.name;
        EXPECT_NEAR(placement.arrowAnchor.y, c.arrowAnchor.y, 1e-4) << c.name;
    }
}

TEST(PopupPlacement, TheArrowComesFromTheSideFacingTheItem) {
    UI::PopupArrows arrows = Arrows();
    // Four different angles, so the one that comes back tells which arrow was used: a panel above
    // the item returns the bottom arrow's 0, one on the left the right arrow's -90.
    arrows.left.angle = 90;
    arrows.right.angle = -90;
    arrows.top.angle = 180;
    arrows.bottom.angle = 0;
    struct Case {
        glm::vec2 item, itemSize;
        Side side;
        float angle;
        // The border offset is expected as a positive number on the axis of the chosen side: x for
        // left and right, y for above and below.
        glm::vec2 arrowPosition;
    };
    const Case cases[] = {{{540, 960}, {100, 100}, Side::Up, 0, {0, 20}},
                          {{540, 1800}, {100, 100}, Side::Left, -90, {20, 0}},
                          {{100, 1800}, {100, 100}, Side::Right, 90, {20, 0}},
                          {{540, 1800}, {800, 100}, Side::Down, 180, {0, 20}}};
    for (const Case& c : cases) {
        const UI::PopupPlacement placement = UI::PlacePopup({{1080, 1920}, c.item, c.itemSize, {400, 300}}, arrows);
        EXPECT_EQ(placement.side, c.side);
        EXPECT_EQ(placement.arrow.angle, c.angle);
        EXPECT_EQ(placement.arrowPosition, c.arrowPosition);
    }
}

TEST(PopupPlacement, APivotPastItsRangeIsClampedOnTheFallback) {
    // Hard against the left edge with no room anywhere: above, with the
    // pivot held at the edge of its range.
    const UI::PopupPlacement placement = UI::PlacePopup({{400, 500}, {35, 250}, {10, 10}, {400, 300}}, Arrows());
    EXPECT_FALSE(placement.fitted);
    // Keeping the left edge at the margin of 30 would take a pivot of 0.5 - 195 / 400 = 0.0125, so
    // the lower bound of 0.1 wins.
    EXPECT_NEAR(placement.panelPivot.x, 0.1f, 1e-5);
}

}  // namespace
