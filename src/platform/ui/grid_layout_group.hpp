#pragma once
// GridLayoutGroup: lays its layout children out in cells of one size, in
// rows from the upper left, `spacing` apart; the block of cells is placed
// by childAlignment inside the padding.
//
// The column count: constraintCount with FixedColumnCount; the children
// over constraintCount rows with FixedRowCount (rounded up); with Flexible
// as many as the group's width holds (at least 1). The rows follow: the
// children over the columns, rounded up. Its min and preferred sizes are
// the block's size plus padding on each axis (for Flexible, the width of
// one column at least and of a square block preferred); it has no flexible
// size. Each child is given the cell's size.
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <glm/vec2.hpp>

#include "platform/ui/layout_group.hpp"

namespace Engine::UI {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    glm::vec2 cellSize{100.0f, 100.0f};
    glm::vec2 spacing{0.0f};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    // The column count with FixedColumnCount; none otherwise.
    bool HasFixedColumnCount() const { return constraint == Constraint::FixedColumnCount; }
    int ColumnCount() const;
    int RowCount() const;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    BOOST_DESCRIBE_NESTED_ENUM(Constraint, Flexible, FixedColumnCount, FixedRowCount)
    BOOST_DESCRIBE_CLASS(GridLayoutGroup, (LayoutGroup), (cellSize, spacing, constraint, constraintCount), (), ())

private:
    void SetCellsAlongAxis(int axis);
};

}  // namespace Engine::UI
