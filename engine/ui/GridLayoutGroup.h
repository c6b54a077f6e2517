#pragma once
// Places children in a grid of equal cells, filling lines along the start axis from the start
// corner; every child is sized to the cell. The number of cells per line comes from a fixed
// column or row count, or (flexible) from how many fit the rect. The alignment places the whole
// block of cells; with AlignLastLineAlone, a short last line is placed by its own extent, so a
// centred alignment centres it.

#include "engine/math/Vector.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridAxis { Horizontal, Vertical };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

class GridLayoutGroup : public LayoutGroup {
public:
    static constexpr Vec2 kDefaultCellSize{100.0f, 100.0f};

    GridLayoutGroup() = default;
    GridLayoutGroup(const GridLayoutGroup&) = default;

    // Queries.
    [[nodiscard]] GridCorner StartCorner() const { return _startCorner; }
    [[nodiscard]] GridAxis StartAxis() const { return _startAxis; }
    [[nodiscard]] Vec2 CellSize() const { return _cellSize; }
    [[nodiscard]] Vec2 Spacing() const { return _spacing; }
    [[nodiscard]] GridConstraint Constraint() const { return _constraint; }
    [[nodiscard]] int ConstraintCount() const { return _constraintCount; }
    [[nodiscard]] bool AlignLastLineAlone() const { return _alignLastLineAlone; }

    // Commands. The constraint count is at least 1.
    void SetStartCorner(GridCorner corner) { _startCorner = corner; }
    void SetStartAxis(GridAxis axis) { _startAxis = axis; }
    void SetCellSize(Vec2 size) { _cellSize = size; }
    void SetSpacing(Vec2 spacing) { _spacing = spacing; }
    void SetConstraint(GridConstraint constraint) { _constraint = constraint; }
    void SetConstraintCount(int count);
    void SetAlignLastLineAlone(bool alone) { _alignLastLineAlone = alone; }

    void CalculateLayout(int axis) override;
    void ArrangeChildren() override;

private:
    struct CellCounts {
        int x;
        int y;
    };
    [[nodiscard]] CellCounts CountCells(int childCount, Vec2 ownSize) const;
    // How many cells fit along an axis of the given length.
    [[nodiscard]] int CellsThatFit(int axis, float length) const;
    [[nodiscard]] float Extent(int axis, int cells) const;

    GridCorner _startCorner = GridCorner::UpperLeft;
    GridAxis _startAxis = GridAxis::Horizontal;
    Vec2 _cellSize = kDefaultCellSize;
    Vec2 _spacing{};
    GridConstraint _constraint = GridConstraint::Flexible;
    int _constraintCount = 2;
    bool _alignLastLineAlone = false;
};

}  // namespace engine
