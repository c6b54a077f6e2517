/*
 * Checks where a grid layout puts its cells by laying out real nodes on a canvas and comparing
 * their corners with worked-out positions. A test configures the grid, adds cells, forces a layout
 * pass and reads the result back in canvas units. Cells are kept in creation order, so an index
 * into the result is also the cell's place in the fill order. Settings can change between two
 * passes in one test, because the pass is run again for each reading.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"

namespace uitest {
namespace {

using engine::Alignment;
using engine::GameObject;
using engine::GridAxis;
using engine::GridConstraint;
using engine::GridCorner;
using engine::Vec2;

// A 1000 x 1000 grid at the canvas's lower-left corner with 100 x 50 cells, 10 x 20 apart.
class GridLayoutTest : public UiFixture {
protected:
    GridLayoutTest() : gridObject(MakeNode(MakeCanvas(), "Grid", {1000, 1000})) {
        RectOf(gridObject).SetAnchors({0, 0}, {0, 0});
        RectOf(gridObject).SetPivot({0, 0});
        grid = &gridObject.AddComponent<engine::GridLayoutGroup>();
        grid->SetCellSize({100, 50});
        grid->SetSpacing({10, 20});
    }

    void AddCells(int count) {
        for (int i = 0; i < count; ++i) {
            // The 7 x 7 size deliberately differs from the 100 x 50 cell size, so the size checks
            // in Corners fail unless the group resizes the cell.
            cells.push_back(&MakeNode(gridObject, "Cell" + std::to_string(i), {7, 7}));
        }
    }

    // The lower-left corner of every cell after a layout pass; every cell is cell-sized.
    std::vector<Vec2> Corners() {
        // The pass must come before the bounds are read; otherwise they would show the state
        // before the latest setter calls.
        engine::LayoutRebuilder::ForceRebuildLayout(RectOf(gridObject));
        std::vector<Vec2> corners;
        for (GameObject* cell : cells) {
            const engine::Rect bounds = RectOf(*cell).CanvasBounds();
            EXPECT_NEAR(bounds.width, 100, 1e-3f);
            EXPECT_NEAR(bounds.height, 50, 1e-3f);
            // Rounding to whole units absorbs float error, which lets the tests compare corners
            // with exact equality.
            corners.push_back({std::round(bounds.x), std::round(bounds.y)});
        }
        return corners;
    }

    GameObject& gridObject;
    engine::GridLayoutGroup* grid = nullptr;
    std::vector<GameObject*> cells;
};

// Row tops from the grid's top edge, y up: 1000 - 50, then 70 lower per row.
constexpr float kRow0 = 950;
// One row pitch is the 50 cell height plus the 20 spacing, so 950 - 70 = 880.
constexpr float kRow1 = 880;
constexpr float kRow2 = 810;

TEST_F(GridLayoutTest, FixedColumnsFillRowsFromUpperLeft) {
    grid->SetConstraint(GridConstraint::FixedColumnCount);
    grid->SetConstraintCount(3);
    AddCells(7);
    EXPECT_EQ(Corners(), (std::vector<Vec2>{{0, kRow0},
                                            {110, kRow0},
                                            {220, kRow0},
                                            {0, kRow1},
                                            {110, kRow1},
                                            {220, kRow1},
                                            {0, kRow2}}));
}

TEST_F(GridLayoutTest, CentredBlockKeepsAShortLastRowOnTheBlocksLeftEdge) {
    grid->SetConstraint(GridConstraint::FixedColumnCount);
    grid->SetConstraintCount(3);
    grid->SetChildAlignment(Alignment::UpperCenter);
    AddCells(7);
    // The 320-wide block starts at (1000 - 320) / 2 = 340.
    const std::vector<Vec2> corners = Corners();
    // Columns are 110 apart, so cell 5, the third in its row, lands at 340 + 220 = 560. Cell 6 is
    // alone in the last row and still starts at 340.
    EXPECT_EQ(corners[0], (Vec2{340, kRow0}));
    EXPECT_EQ(corners[5], (Vec2{560, kRow1}));
    EXPECT_EQ(corners[6], (Vec2{340, kRow2}));
}

TEST_F(GridLayoutTest, LastRowAloneIsCentredByItsOwnWidth) {
    grid->SetConstraint(GridConstraint::FixedColumnCount);
    grid->SetConstraintCount(3);
    grid->SetAlignLastLineAlone(true);
    grid->SetPadding({0, 0, 10, 0});
    AddCells(8);

    for (Alignment alignment : {Alignment::UpperCenter, Alignment::MiddleCenter}) {
        grid->SetChildAlignment(alignment);
        const std::vector<Vec2> corners = Corners();
        // Block rows are 3 wide from x 340; the last row of two is 210 wide, from x 395.
        // Upper: 10 below the top; middle: the 190-high block centred in the 990 below the margin.
        const float top = alignment == Alignment::UpperCenter ? 940 : 540;
        EXPECT_EQ(corners[0], (Vec2{340, top})) << static_cast<int>(alignment);
        EXPECT_EQ(corners[5], (Vec2{560, top - 70}));
        EXPECT_EQ(corners[6], (Vec2{395, top - 140}));
        EXPECT_EQ(corners[7], (Vec2{505, top - 140}));
    }
}

TEST_F(GridLayoutTest, LastRowAloneWithAFullLastRowMatchesTheBlock) {
    grid->SetConstraint(GridConstraint::FixedColumnCount);
    grid->SetConstraintCount(3);
    grid->SetAlignLastLineAlone(true);
    grid->SetChildAlignment(Alignment::UpperCenter);
    // Six cells fill two rows of three, so the last row is 320 wide like the block and centring it
    // separately gives the same 340.
    AddCells(6);
    const std::vector<Vec2> corners = Corners();
    EXPECT_EQ(corners[3], (Vec2{340, kRow1}));
    EXPECT_EQ(corners[5], (Vec2{560, kRow1}));
}

TEST_F(GridLayoutTest, StartCornerAndAxisChangeTheOrder) {
    grid->SetConstraint(GridConstraint::FixedColumnCount);
    grid->SetConstraintCount(2);
    AddCells(3);

    grid->SetStartCorner(GridCorner::UpperRight);
    // The corner changes the fill order and not the block's place: the two columns still cover x 0
    // to 210, but cell 0 takes the right one.
    EXPECT_EQ(Corners(), (std::vector<Vec2>{{110, kRow0}, {0, kRow0}, {110, kRow1}}));

    // Down the columns: two rows of a fixed two columns, filled top to bottom.
    grid->SetStartCorner(GridCorner::LowerLeft);
    grid->SetStartAxis(GridAxis::Vertical);
    // From the lower-left corner a column fills upward: cell 0 is at 880, cell 1 above it at 950,
    // and cell 2 starts the second column at the bottom again.
    EXPECT_EQ(Corners(), (std::vector<Vec2>{{0, kRow1}, {0, kRow0}, {110, kRow1}}));
}

TEST_F(GridLayoutTest, FlexibleFitsAsManyColumnsAsTheWidthAllows) {
    RectOf(gridObject).SetSizeDelta({340, 1000});
    AddCells(4);
    // (340 + 10) / 110 = 3 columns.
    const std::vector<Vec2> corners = Corners();
    // Three columns need 320 of the 340 width and a fourth would need 430, so cell 3 wraps to the
    // second row.
    EXPECT_EQ(corners[2], (Vec2{220, kRow0}));
    EXPECT_EQ(corners[3], (Vec2{0, kRow1}));
}

TEST_F(GridLayoutTest, FitterSizesTheGridToItsRows) {
    grid->SetConstraint(GridConstraint::FixedColumnCount);
    grid->SetConstraintCount(4);
    grid->SetPadding({5, 5, 10, 10});
    auto& fitter = gridObject.AddComponent<engine::ContentSizeFitter>();
    fitter.SetHorizontalFit(engine::FitMode::PreferredSize);
    fitter.SetVerticalFit(engine::FitMode::PreferredSize);
    AddCells(10);

    // Ten cells in four columns need three rows, the last one partly filled but counted at full
    // height. The fitter has to replace the fixture's 1000 x 1000 size within this single pass.
    engine::LayoutRebuilder::ForceRebuildLayout(RectOf(gridObject));
    // 4 columns: 4 x 100 + 3 x 10 + 10; 3 rows: 3 x 50 + 2 x 20 + 20.
    EXPECT_EQ(RectOf(gridObject).Size(), (Vec2{440, 210}));
}

}  // namespace
}  // namespace uitest
