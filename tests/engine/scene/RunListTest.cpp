/*
 * Checks the conversions between a grid of open and blocked cells, its run list and the list's
 * text. Cells are numbered from 1, row after row; a run list names the cells at which the state
 * flips, starting from blocked, and ends with -1. The decode cases open stretches in a fresh grid,
 * and the encode cases go from grid to list to text and decode the list again to compare cells.
 * Cells turns a grid into text so that a failure shows its picture.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/model/RunList.h"

namespace {

using engine::CellGrid;
using engine::RunList;

// The open cells of a grid as text, one character per cell, rows joined by "/".
std::string Cells(const CellGrid& grid) {
    std::string out;
    for (std::size_t r = 0; r < grid.size(); ++r) {
        if (r) out += '/';
        // Any non-zero value counts as open, so grids that hold 7 or 9 compare equal to grids that
        // hold 1.
        for (unsigned char cell : grid[r]) out += cell ? '#' : '.';
    }
    return out;
}

struct DecodeCase {
    const char* name;
    RunList runs;
    int rows, cols;
    const char* cells;
};

class RunListDecode : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(RunListDecode, OpensTheListedStretches) {
    const DecodeCase& c = GetParam();
    CellGrid grid = engine::EmptyGrid(c.rows, c.cols);
    engine::DecodeRuns(c.runs, grid);
    EXPECT_EQ(Cells(grid), c.cells);
}

// In a 2 x 4 grid, {3, 7, -1} opens at cell 3 and closes before cell 7, leaving cells 3 to 6 open
// across the row break. With an odd count, as in {2, 4, 6, -1}, nothing closes the last stretch
// and it runs to cell 8.
INSTANTIATE_TEST_SUITE_P(
    Lists, RunListDecode,
    ::testing::Values(DecodeCase{"OnlyEndMarksNothing", {-1}, 2, 4, "..../...."},
                      DecodeCase{"OneOpensEverything", {1, -1}, 2, 4, "####/####"},
                      DecodeCase{"StretchAcrossRows", {3, 7, -1}, 2, 4, "..##/##.."},
                      DecodeCase{"OddCountRunsToTheEnd", {2, 4, 6, -1}, 2, 4, ".##./.###"},
                      DecodeCase{"NumbersBeyondTheGridDoNothing", {9, 12, -1}, 2, 4, "..../...."},
                      DecodeCase{"ClosesBeforeTheListedCell", {1, 8, -1}, 2, 4, "####/###."},
                      // From the first value not above the one before, the state never flips again.
                      DecodeCase{"UnorderedListStopsFlipping", {2, 5, 3, 6, -1}, 2, 4, ".###/...."},
                      DecodeCase{"DecimalValuesCompareByValue", {2.0, 4.0, -1}, 1, 4, ".##."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RunList, ThirtyOneToFiftyThreeMarksCellsThirtyOneToFiftyTwo) {
    CellGrid grid = engine::EmptyGrid(1, 110);
    engine::DecodeRuns({31, 53, -1}, grid);
    // Columns count from 0 and list numbers from 1, so cells 31 to 52 are columns 30 to 51; 53 is
    // the first cell closed again.
    for (int col = 0; col < 110; ++col) EXPECT_EQ(grid[0][col], col >= 30 && col <= 51 ? 1 : 0) << "column " << col;
}

TEST(RunList, DecodingNeverEmptiesACell) {
    CellGrid grid = engine::EmptyGrid(1, 4);
    // Cell 1 lies before the listed stretch and must stay open: decoding adds open cells to what
    // the grid already holds.
    grid[0][0] = 1;
    engine::DecodeRuns({3, -1}, grid);
    EXPECT_EQ(Cells(grid), "#.##");
}

TEST(RunList, EmptyGridTakesNothing) {
    CellGrid grid;
    engine::DecodeRuns({1, -1}, grid);
    EXPECT_TRUE(grid.empty());
    CellGrid noColumns = engine::EmptyGrid(3, 0);
    engine::DecodeRuns({1, -1}, noColumns);
    // Three rows without columns print as nothing but the two separators.
    EXPECT_EQ(Cells(noColumns), "//");
}

TEST(RunList, ShapeIsTheLengthOfRowZero) {
    CellGrid grid = {engine::CellRow(3, 0), engine::CellRow(5, 0)};
    engine::DecodeRuns({1, -1}, grid);
    // Each row counts three cells, so the last two of the longer row have no number and stay
    // blocked.
    EXPECT_EQ(Cells(grid), "###/###..");
}

struct EncodeCase {
    const char* name;
    CellGrid grid;
    RunList runs;
    const char* text;
};

class RunListEncode : public ::testing::TestWithParam<EncodeCase> {};

TEST_P(RunListEncode, GivesTheListAndItsText) {
    const EncodeCase& c = GetParam();
    RunList runs = engine::EncodeRuns(c.grid);
    EXPECT_EQ(runs, c.runs);
    EXPECT_EQ(engine::RunListText(runs), c.text);
    // The size check keeps grid[0] from being read when there are no rows.
    CellGrid again = engine::EmptyGrid(static_cast<int>(c.grid.size()), c.grid.empty() ? 0 : static_cast<int>(c.grid[0].size()));
    engine::DecodeRuns(runs, again);
    EXPECT_EQ(Cells(again), Cells(c.grid));
}

INSTANTIATE_TEST_SUITE_P(
    Grids, RunListEncode,
    ::testing::Values(EncodeCase{"EmptyGridGivesEndOnly", {{0, 0}, {0, 0}}, {-1}, "-1"},
                      EncodeCase{"OpenLastCellLeavesAnOddCount", {{0, 0}, {0, 1}}, {4, -1}, "4,-1"},
                      EncodeCase{"StretchesAcrossRows", {{0, 1}, {1, 0}}, {2, 4, -1}, "2,4,-1"},
                      EncodeCase{"NoRowsGivesEndOnly", {}, {-1}, "-1"},
                      EncodeCase{"NonZeroCellsAreOpen", {{0, 7, 2}, {0, 0, 9}}, {2, 4, 6, -1}, "2,4,6,-1"}),
    [](const auto& info) { return std::string(info.param.name); });

// Row 0 gives the shape: a shorter row ends blocked, a longer one is cut.
TEST(RunList, EncodingARaggedGridCountsRowZerosWidth) {
    // At width 3, row 1 holds cells 4 to 6 with only 4 open, and row 2 holds cells 7 to 9 with its
    // fourth value dropped: open at 1, closed at 5, open again at 8.
    EXPECT_EQ(engine::EncodeRuns({{1, 1, 1}, {1}, {0, 1, 1, 1}}), (RunList{1, 5, 8, -1}));
    EXPECT_EQ(engine::EncodeRuns({{0, 0, 1}, {}, {1, 0, 0}}), (RunList{3, 4, 7, 8, -1}));
}

TEST(RunList, TextReadsBackWithBlanks) {
    EXPECT_EQ(engine::ParseRunList("31, 53,-1"), (RunList{31, 53, -1}));
    EXPECT_EQ(engine::ParseRunList("-1"), (RunList{-1}));
    EXPECT_EQ(engine::ParseRunList(""), RunList{});
}

TEST(RunList, TextWithANonNumberNamesThePiece) {
    try {
        engine::ParseRunList("31,x2,-1");
        // Reached only if nothing was thrown; without it, accepting the bad text would pass the
        // test.
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("\"x2\""), std::string::npos) << e.what();
    }
}

}  // namespace
