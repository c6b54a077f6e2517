/*
 * Sizes and places children in a grid of equal cells. CalculateLayout turns the child count into a
 * number of cells per axis and reports the extent of those cells plus padding as the preferred
 * size. ArrangeChildren later counts the cells again against the rect's real size, shrinks the
 * block to the cells in use, aligns it and gives each child its inset. Both work from the active
 * children at the time of the call, so nothing but the preferred size carries over between them.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Rounds up for a value of 0 or more and a positive divisor: 7 by 3 gives 3. Adding by - 1 before
// dividing would overflow when CellsThatFit returns INT_MAX.
int CeilDivide(int value, int by) {
    return value / by + (value % by != 0 ? 1 : 0);
}
}  // namespace

// At least 1, because the count is used as a divisor.
void GridLayoutGroup::SetConstraintCount(int count) {
    _constraintCount = std::max(1, count);
}

void GridLayoutGroup::CalculateLayout(int axis) {
    const int count = static_cast<int>(LayoutChildren().size());
    int cells = 0;
    if (axis == 0) {
        switch (_constraint) {
            case GridConstraint::FixedColumnCount:
                cells = _constraintCount;
                break;
            case GridConstraint::FixedRowCount:
                cells = CeilDivide(count, _constraintCount);
                break;
            case GridConstraint::Flexible:
                // With no width to go by yet, aims for a roughly square grid: 5 children ask for 3
                // columns.
                cells = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
                break;
        }
    } else {
        switch (_constraint) {
            case GridConstraint::FixedColumnCount:
                cells = CeilDivide(count, _constraintCount);
                break;
            case GridConstraint::FixedRowCount:
                cells = _constraintCount;
                break;
            case GridConstraint::Flexible:
                // The height depends on how many columns fit the current width, so the x axis has
                // to be settled before this runs for y.
                cells = CeilDivide(count, CellsThatFit(0, OwnSize().x));
                break;
        }
    }
    SetPreferredSize(axis, GetPadding().Along(axis) + Extent(axis, cells));
}

void GridLayoutGroup::ArrangeChildren() {
    const std::vector<RectTransform*> children = LayoutChildren();
    const int count = static_cast<int>(children.size());
    // Without children the clamps below would get an upper bound of 0 under a lower bound of 1.
    if (count == 0) {
        return;
    }
    const Vec2 ownSize = OwnSize();
    const CellCounts cells = CountCells(count, ownSize);
    const bool horizontal = _startAxis == GridAxis::Horizontal;
    const int perLine = horizontal ? cells.x : cells.y;
    const int lines = CeilDivide(count, perLine);
    // The block spans only cells in use, so that alignment and mirroring ignore empty ones: 3
    // children under a fixed count of 5 columns make a block 3 wide. This also brings an INT_MAX
    // cell count down to a usable number.
    const int actualX = horizontal ? std::clamp(cells.x, 1, count) : std::clamp(cells.x, 1, lines);
    const int actualY = horizontal ? std::clamp(cells.y, 1, lines) : std::clamp(cells.y, 1, count);
    const bool flipX =
        _startCorner == GridCorner::UpperRight || _startCorner == GridCorner::LowerRight;
    const bool flipY =
        _startCorner == GridCorner::LowerLeft || _startCorner == GridCorner::LowerRight;
    const Vec2 start{StartOffset(0, Extent(0, actualX), ownSize),
                     StartOffset(1, Extent(1, actualY), ownSize)};

    const int mainAxis = horizontal ? 0 : 1;
    const int lastLine = (count - 1) / perLine;
    // 7 children at 3 per line: the last line has index 2 and holds 1 child.
    const int lastLineCount = count - lastLine * perLine;
    const float lastLineStart = StartOffset(mainAxis, Extent(mainAxis, lastLineCount), ownSize);
    const Vec2 step = _cellSize + _spacing;

    for (int i = 0; i < count; ++i) {
        const int line = i / perLine;
        const int inLine = i % perLine;
        int x = horizontal ? inLine : line;
        int y = horizontal ? line : inLine;
        if (flipX) {
            x = actualX - 1 - x;
        }
        if (flipY) {
            y = actualY - 1 - y;
        }
        Vec2 inset{start.x + step.x * static_cast<float>(x),
                   start.y + step.y * static_cast<float>(y)};
        // Replaces only the main-axis inset. In a 300 wide rect with 100 wide cells, no spacing
        // and an alignment factor of 0.5, a single last child starts at 100 rather than 0.
        // Mirroring uses the line's own count, as the line no longer shares the block's columns.
        if (_alignLastLineAlone && line == lastLine) {
            const bool flipped = horizontal ? flipX : flipY;
            const int at = flipped ? lastLineCount - 1 - inLine : inLine;
            AxisOf(inset, mainAxis) =
                lastLineStart + AxisOf(step, mainAxis) * static_cast<float>(at);
        }
        children[static_cast<std::size_t>(i)]->SetInsetFromTopLeft(0, inset.x, _cellSize.x);
        children[static_cast<std::size_t>(i)]->SetInsetFromTopLeft(1, inset.y, _cellSize.y);
    }
}

GridLayoutGroup::CellCounts GridLayoutGroup::CountCells(int childCount, Vec2 ownSize) const {
    switch (_constraint) {
        case GridConstraint::FixedColumnCount:
            return {_constraintCount, std::max(1, CeilDivide(childCount, _constraintCount))};
        case GridConstraint::FixedRowCount:
            return {std::max(1, CeilDivide(childCount, _constraintCount)), _constraintCount};
        case GridConstraint::Flexible:
            break;
    }
    return {CellsThatFit(0, ownSize.x), CellsThatFit(1, ownSize.y)};
}

int GridLayoutGroup::CellsThatFit(int axis, float length) const {
    // A step of 0 or less cannot be divided by, and puts no limit on how many cells fit.
    const float step = AxisOf(_cellSize, axis) + AxisOf(_spacing, axis);
    if (step <= 0.0f) {
        return INT_MAX;
    }
    // n cells have n - 1 gaps, so one extra spacing makes the division come out even: 320 units
    // with cells of 100 and spacing 10 give 330 / 110 = 3. The small addition keeps rounding from
    // losing a cell that fits exactly.
    const float room = length - GetPadding().Along(axis) + AxisOf(_spacing, axis) + 0.001f;
    return std::max(1, static_cast<int>(std::floor(room / step)));
}

float GridLayoutGroup::Extent(int axis, int cells) const {
    // Zero cells would otherwise yield minus one spacing.
    if (cells <= 0) {
        return 0.0f;
    }
    const float n = static_cast<float>(cells);
    return n * AxisOf(_cellSize, axis) + (n - 1.0f) * AxisOf(_spacing, axis);
}

}  // namespace engine
