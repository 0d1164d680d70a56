/*
 * Works out the size a grid asks for and places its children cell by cell. The columns are settled
 * first, from the constraint or the group's current width, and the rows follow from them. With
 * Flexible the vertical pass therefore depends on the width the group has at that moment.
 */
#include "platform/ui/grid_layout_group.hpp"

#include <algorithm>
#include <cmath>

#include "platform/ui/rect_transform.hpp"

namespace Engine::UI {

namespace {

// Rounds up: 7 by 3 gives (7 + 2) / 3 = 3.
int CeilDiv(int value, int by) { return by <= 0 ? 0 : (value + by - 1) / by; }

}  // namespace

int GridLayoutGroup::ColumnCount() const {
    const int count = static_cast<int>(rectChildren().size());
    const int fixed = std::max(1, constraintCount);
    switch (constraint) {
        case Constraint::FixedColumnCount:
            return fixed;
        case Constraint::FixedRowCount:
            return std::max(1, CeilDiv(count, fixed));
        case Constraint::Flexible:
            break;
    }
    const RectTransform* rect = rectTransform();
    const float width = rect != nullptr ? rect->rect().width : 0.0f;
    const float step = cellSize.x + spacing.x;
    // Without a positive step the division below has no meaning, so all children go in one row.
    if (step <= 0) return std::max(1, count);
    // One spacing is added because n cells have n - 1 gaps: width 320, cells of 100 and spacing 10
    // give 330 / 110 = 3. The 0.001 keeps an exact fit from losing a column to rounding.
    return std::max(1, static_cast<int>(std::floor((width - padding.horizontal() + spacing.x + 0.001f) / step)));
}

int GridLayoutGroup::RowCount() const {
    const int count = static_cast<int>(rectChildren().size());
    // The set count even when the children fill fewer rows; SetCellsAlongAxis counts the used ones
    // itself.
    if (constraint == Constraint::FixedRowCount) return std::max(1, constraintCount);
    return CeilDiv(count, ColumnCount());
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(rectChildren().size());
    int minColumns = 1;
    int preferredColumns = 1;
    if (constraint == Constraint::Flexible) {
        // Seven children prefer 3 columns, the root 2.65 rounded up.
        preferredColumns = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count)))));
    } else {
        minColumns = preferredColumns = ColumnCount();
    }
    auto widthOf = [this](int columns) {
        return static_cast<float>(padding.horizontal()) + (cellSize.x + spacing.x) * columns - spacing.x;
    };
    SetLayoutInputForAxis(widthOf(minColumns), widthOf(preferredColumns), -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int rows = RowCount();
    const float height =
        static_cast<float>(padding.vertical()) + (cellSize.y + spacing.y) * rows - (rows > 0 ? spacing.y : 0.0f);
    SetLayoutInputForAxis(height, height, -1, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() { SetCellsAlongAxis(0); }

void GridLayoutGroup::SetLayoutVertical() { SetCellsAlongAxis(1); }

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const std::vector<RectTransform*>& children = rectChildren();
    const int count = static_cast<int>(children.size());
    if (count == 0) return;
    // Only columns in use count, so two children under a limit of five are aligned as a block two
    // cells wide.
    const int columns = std::min(ColumnCount(), count);
    const int rows = CeilDiv(count, columns);
    const int cellsOnAxis = axis == 0 ? columns : rows;
    const float required = cellSize[axis] * cellsOnAxis + spacing[axis] * (cellsOnAxis - 1);
    const float start = GetStartOffset(axis, required);
    for (int i = 0; i < count; ++i) {
        // With 3 columns, child 4 lands in column 1 of row 1, counted from 0.
        const int index = axis == 0 ? i % columns : i / columns;
        SetChildAlongAxisWithScale(*children[i], axis, start + (cellSize[axis] + spacing[axis]) * index, cellSize[axis],
                                   1.0f);
    }
}

}  // namespace Engine::UI
