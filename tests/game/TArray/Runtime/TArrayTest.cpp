/*
 * Pins down the grid container's contract: the order of cells in the flat array, bounds checks,
 * resizing, conversion to and from nested vectors, casting and equality. Several tests start from
 * Numbered(), whose cells equal their flat index, so a cell that moved shows up as a wrong number.
 */
#include "game/TArray/Runtime/TArray.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

using ExtensionsTarray::TArray;
using ExtensionsTarray::Vec2Int;

// A 3x2 grid whose cells hold their own flat index.
TArray<int> Numbered() {
    TArray<int> grid(3, 2);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            grid(x, y) = x + y * 3;
        }
    }
    return grid;
}

TEST(TArray, NewGridHoldsDefaultCells) {
    const TArray<int> grid(Vec2Int{4, 3});
    EXPECT_EQ(grid.Size(), (Vec2Int{4, 3}));
    EXPECT_EQ(grid.Length(), 12);
    EXPECT_EQ(grid.Array(), std::vector<int>(12, 0));
    EXPECT_THROW(TArray<int>(-1, 2), std::invalid_argument);
}

TEST(TArray, CellsAreStoredWithXFastest) {
    TArray<int> grid(3, 2);
    // With width 3, (2, 0) is flat index 2, (0, 1) is 0 + 1 * 3 = 3 and (1, 1) is 4. The chained
    // call needs Set to return the grid itself.
    grid.Set(2, 0, 7).Set(0, 1, 8);
    grid[Vec2Int{1, 1}] = 9;
    EXPECT_EQ(grid.Array(), (std::vector<int>{0, 0, 7, 8, 9, 0}));
    EXPECT_EQ(grid.Get(1, 1), 9);
    EXPECT_EQ(grid[(Vec2Int{0, 1})], 8);
}

TEST(TArray, CellsOutsideTheGridAreRejected) {
    TArray<int> grid(3, 2);
    EXPECT_THROW((void)grid(3, 0), std::out_of_range);
    EXPECT_THROW((void)grid(0, 2), std::out_of_range);
    EXPECT_THROW((void)grid.Get(-1, 0), std::out_of_range);
    // A raw array shorter than its size claims.
    const TArray<int> shortGrid(std::vector<int>{1, 2}, Vec2Int{2, 2});
    // (0, 1) is flat index 2: inside the claimed 2x2 size but past the two stored values, so
    // checking against the size alone would let it through.
    EXPECT_THROW((void)shortGrid(0, 1), std::out_of_range);
}

TEST(TArray, ResizeKeepsTheFirstCellsByFlatIndex) {
    TArray<int> grid = Numbered();
    // Shrinking cuts the flat array, not the right column: value 2 moves from (2, 0) to (0, 1),
    // and 4 and 5 are lost.
    grid.Resize(2, 2);
    EXPECT_EQ(grid.Size(), (Vec2Int{2, 2}));
    EXPECT_EQ(grid.Array(), (std::vector<int>{0, 1, 2, 3}));

    grid.AddSize(1, 0);
    EXPECT_EQ(grid.Size(), (Vec2Int{3, 2}));
    EXPECT_EQ(grid.Array(), (std::vector<int>{0, 1, 2, 3, 0, 0}));
}

TEST(TArray, ResizeWithForceOrToTheSameSizeChangesNothing) {
    TArray<int> grid = Numbered();
    grid.Resize(5, 5, true);
    EXPECT_EQ(grid, Numbered());
    grid.Resize(3, 2);
    EXPECT_EQ(grid, Numbered());
}

TEST(TArray, SetWithResizeGrowsToReachTheCell) {
    TArray<int> grid = Numbered();
    // The height grows to y + 1 = 4 and the width stays 3, so flat indices keep their meaning and
    // (2, 1) still reads 5.
    grid.Set(1, 3, 42, true);
    EXPECT_EQ(grid.Size(), (Vec2Int{3, 4}));
    EXPECT_EQ(grid(1, 3), 42);
    EXPECT_EQ(grid(2, 1), 5);

    grid.Set(0, 0, 1, false);
    EXPECT_EQ(grid.Size(), (Vec2Int{3, 4}));
    EXPECT_THROW(grid.Set(5, 0, 1, false), std::out_of_range);
}

TEST(TArray, MatrixIsIndexedByXThenY) {
    const auto matrix = Numbered().Matrix();
    ASSERT_EQ(matrix.size(), 3u);
    EXPECT_EQ(matrix[0], (std::vector<int>{0, 3}));
    EXPECT_EQ(matrix[2], (std::vector<int>{2, 5}));
}

TEST(TArray, MatrixConstructorTakesTheSecondIndexFastest) {
    // The outer count becomes the width, yet the rows are laid end to end, so the 2 at [0][1]
    // becomes cell (1, 0). Matrix() reads [x][y] instead, so a round trip through both reorders
    // the cells.
    const TArray<int> grid(TArray<int>::Matrix2D{{1, 2}, {3, 4}, {5, 6}});
    EXPECT_EQ(grid.Size(), (Vec2Int{3, 2}));
    EXPECT_EQ(grid.Array(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(TArray<int>(TArray<int>::Matrix2D{}).Size(), (Vec2Int{0, 0}));
    EXPECT_THROW(TArray<int>(TArray<int>::Matrix2D{{1, 2}, {3}}), std::invalid_argument);
}

TEST(TArray, CastConvertsEveryCell) {
    TArray<double> grid(2, 1);
    grid(0, 0) = 1.75;
    grid(1, 0) = -2.5;
    // Conversion truncates toward zero, as static_cast does: -2.5 becomes -2, not -3.
    const TArray<int> cast = grid.Cast<int>();
    EXPECT_EQ(cast.Size(), (Vec2Int{2, 1}));
    EXPECT_EQ(cast.Array(), (std::vector<int>{1, -2}));
}

TEST(TArray, EqualityNeedsSameSizeAndCells) {
    TArray<int> changed = Numbered();
    changed(1, 1) = -1;
    const TArray<int> transposedSize(Numbered().Array(), Vec2Int{2, 3});
    EXPECT_EQ(Numbered(), Numbered());
    EXPECT_NE(Numbered(), changed);
    EXPECT_NE(Numbered(), transposedSize);
}

TEST(TArray, BoolGridsWork) {
    TArray<bool> grid(2, 2);
    grid.Set(1, 1, true);
    EXPECT_TRUE(grid(1, 1));
    EXPECT_FALSE(grid(0, 1));
}

}  // namespace
