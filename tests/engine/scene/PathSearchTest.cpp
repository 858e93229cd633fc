/*
 * Pins down the exact cells a path search returns, ties included, by fixed cases and by comparison
 * with a plain scan of the open list written out here. It then covers the later steps: stretching
 * or thinning the path for a speed, and handing it to a walking character. Paths run from the
 * target back to the start, so the front cell is the target and a walker begins at the last index.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "SceneWorld.h"
#include "engine/model/MovieCharacter.h"
#include "engine/model/Task.h"
#include "engine/scene/PathSearch.h"

namespace {

using engine::Cell;
using engine::CellGrid;
using engine::FindPath;
using engine::PathCell;

// Rows of '.' (walkable) and '#' (blocked).
CellGrid Grid(const std::vector<std::string>& rows) {
    CellGrid grid;
    for (const std::string& text : rows) {
        engine::CellRow row;
        for (char ch : text) row.push_back(ch == '.' ? 1 : 0);
        grid.push_back(row);
    }
    return grid;
}

// The search as first written: an open list in opening order scanned from back to front.
std::optional<std::vector<Cell>> LinearFindPath(const CellGrid& grid, int sr, int sc, int er, int ec) {
    struct N { int g = 0, h = 0, pr = -1, pc = -1; bool open = false, closed = false, made = false; };
    const int rows = static_cast<int>(grid.size()), cols = static_cast<int>(grid[0].size());
    // The target must be inside the grid and walkable. The start is not checked and has to lie
    // inside; callers here draw it in range, since clamping is left to FindPath.
    if (er < 0 || er >= rows || ec < 0 || ec >= cols || grid[er][ec] != 1) return std::nullopt;
    std::vector<std::vector<N>> nodes(rows, std::vector<N>(cols));
    std::vector<Cell> open{{sr, sc}};
    nodes[sr][sc] = N{0, 0, -1, -1, true, false, true};
    bool startTaken = false;
    while (!open.empty() && !nodes[er][ec].closed) {
        size_t best = 0;
        if (startTaken) {
            int bestTotal = 999999;
            for (size_t i = open.size(); i-- > 0;) {
                const N& n = nodes[open[i].Row][open[i].Col];
                // Scanning backward with <= lets the lowest index win a tie, that is, the cell
                // opened first. With < the one opened last would win and paths would differ.
                if (n.g + n.h <= bestTotal) { bestTotal = n.g + n.h; best = i; }
            }
        }
        startTaken = true;
        const Cell cur = open[best];
        // Erasing keeps the order of the rest, on which the tie rule depends; swapping with the
        // last entry would break it.
        open.erase(open.begin() + static_cast<long>(best));
        N& cn = nodes[cur.Row][cur.Col];
        cn.open = false;
        cn.closed = true;
        for (int r = cur.Row - 1; r <= cur.Row + 1; ++r)
            for (int c = cur.Col - 1; c <= cur.Col + 1; ++c) {
                if ((r == cur.Row && c == cur.Col) || r < 0 || r >= rows || c < 0 || c >= cols) continue;
                if (grid[r][c] != 1 || nodes[r][c].closed) continue;
                // A straight step costs 10 and a diagonal 14, about 10 times the square root of 2.
                // The two cells beside a diagonal are not looked at, so a path may pass between
                // blocked corners.
                const int cost = cn.g + ((r == cur.Row || c == cur.Col) ? 10 : 14);
                N& n = nodes[r][c];
                if (n.open) {
                    // A strictly cheaper way replaces the parent, but the cell keeps its place in
                    // the open list, so its age for ties stays that of its first opening.
                    if (cost < n.g) { n.g = cost; n.pr = cur.Row; n.pc = cur.Col; }
                } else {
                    // The estimate can exceed the real cost: a cell diagonal to the target rates
                    // 20 although the step costs 14. The order in which cells are closed therefore
                    // shapes the path, which is why the two searches are compared cell by cell and
                    // not by length.
                    n = N{cost, (std::abs(r - er) + std::abs(c - ec)) * 10, cur.Row, cur.Col, true, false, true};
                    open.push_back({r, c});
                }
            }
    }
    if (!nodes[er][ec].closed) return std::nullopt;
    std::vector<Cell> path;
    for (Cell c{er, ec}; !(c.Row == sr && c.Col == sc); c = {nodes[c.Row][c.Col].pr, nodes[c.Row][c.Col].pc})
        path.push_back(c);
    path.push_back({sr, sc});
    return path;
}

struct GoldenCase {
    const char* name;
    std::vector<std::string> grid;
    Cell start;
    Cell target;
    std::optional<std::vector<Cell>> path;
};

class GoldenPath : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenPath, SearchGivesTheExpectedCells) {
    const GoldenCase& c = GetParam();
    EXPECT_EQ(FindPath(Grid(c.grid), c.start.Row, c.start.Col, c.target.Row, c.target.Col), c.path);
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, GoldenPath,
    ::testing::Values(
        GoldenCase{"DiagonalAcrossOpenGround", {"...", "...", "..."}, {0, 0}, {2, 2},
                   std::vector<Cell>{{2, 2}, {1, 1}, {0, 0}}},
        // (0,1) and (1,0) tie at 40; (0,1) was opened first, so the walk goes over the top.
        GoldenCase{"TieGoesToTheCellOpenedFirst", {"...", ".#.", "..."}, {0, 0}, {2, 2},
                   std::vector<Cell>{{2, 2}, {1, 2}, {0, 1}, {0, 0}}},
        GoldenCase{"DiagonalPassesBetweenCornerBlocks", {".#", "#."}, {0, 0}, {1, 1},
                   std::vector<Cell>{{1, 1}, {0, 0}}},
        GoldenCase{"StartOnTargetGivesOneCell", {"..", ".."}, {1, 0}, {1, 0}, std::vector<Cell>{{1, 0}}},
        GoldenCase{"BlockedTargetHasNoPath", {"...", ".#.", "..."}, {0, 0}, {1, 1}, std::nullopt},
        GoldenCase{"WalledOffTargetHasNoPath", {"..#..", "..#..", "..#.."}, {0, 0}, {1, 4}, std::nullopt},
        GoldenCase{"TargetOutsideGridHasNoPath", {"..", ".."}, {0, 0}, {0, 2}, std::nullopt},
        GoldenCase{"BlockedStartStillFindsAWayOut", {"#..", "..."}, {0, 0}, {0, 2},
                   std::vector<Cell>{{0, 2}, {0, 1}, {0, 0}}},
        // A start right of the grid is taken from the last column.
        GoldenCase{"StartOutsideGridIsClamped", {"...", "..."}, {0, 9}, {1, 0},
                   std::vector<Cell>{{1, 0}, {1, 1}, {0, 2}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PathSearch, HeapSearchMatchesOpenListScanOnRandomGrids) {
    // A fixed seed repeats the same 300 grids, 3 to 16 cells a side with about three in ten
    // blocked. Start and target may be blocked or coincide, so absent paths are compared too.
    std::mt19937 random(15);
    for (int round = 0; round < 300; ++round) {
        const int rows = 3 + static_cast<int>(random() % 14), cols = 3 + static_cast<int>(random() % 14);
        CellGrid grid(rows, engine::CellRow(cols, 1));
        for (auto& row : grid)
            for (auto& cell : row) cell = (random() % 100) < 30 ? 0 : 1;
        const int sr = static_cast<int>(random() % rows), sc = static_cast<int>(random() % cols);
        const int er = static_cast<int>(random() % rows), ec = static_cast<int>(random() % cols);
        ASSERT_EQ(FindPath(grid, sr, sc, er, ec), LinearFindPath(grid, sr, sc, er, ec))
            << "round " << round << " from " << sr << "," << sc << " to " << er << "," << ec;
    }
}

TEST(PathSearch, HeapSearchMatchesOpenListScanOnALargeSnakeGrid) {
    // Walls with gaps at alternating ends: the path crosses the whole grid.
    CellGrid grid(60, engine::CellRow(70, 1));
    // Walls stand on rows 4, 9, 14 and so on. Row 4 gives 4 / 5 = 0, even, and leaves columns 68
    // and 69 open; row 9 gives 1, odd, and leaves columns 0 and 1 open.
    for (int row = 4; row < 60; row += 5)
        for (int col = 0; col < 70; ++col)
            if ((row / 5) % 2 == 0 ? col < 68 : col > 1) grid[row][col] = 0;
    const auto path = FindPath(grid, 0, 0, 58, 69);
    ASSERT_TRUE(path);
    EXPECT_EQ(path, LinearFindPath(grid, 0, 0, 58, 69));
}

TEST(PathSearch, SkippedGridTreatsEmptyCellsAsWalkable) {
    const CellGrid empty = engine::EmptyGrid(4, 5);
    const auto path = FindPath(empty, 0, 0, 3, 4, true);
    ASSERT_TRUE(path);
    EXPECT_EQ(path->front(), (Cell{3, 4}));
    EXPECT_EQ(path->back(), (Cell{0, 0}));
    EXPECT_FALSE(FindPath(empty, 0, 0, 3, 4, false));
}

// The scan above reads grid[0] unchecked, so FindPath alone is asked about an empty grid.
TEST(PathSearch, EmptyGridHasNoPath) { EXPECT_FALSE(FindPath({}, 0, 0, 0, 0)); }

// Each column equals the point's index, so the columns left after adjusting tell which points were
// kept.
std::vector<Cell> Line(int n) {
    std::vector<Cell> cells;
    for (int i = 0; i < n; ++i) cells.push_back({0, i});
    return cells;
}

struct SpeedCase {
    int points;
    const char* speed;
    bool slowScene;
    std::vector<double> cols;  // columns of the adjusted points (row stays 0)
};

class PathSpeed : public ::testing::TestWithParam<SpeedCase> {};

TEST_P(PathSpeed, PointsAreStretchedOrThinned) {
    const SpeedCase& c = GetParam();
    std::vector<double> cols;
    for (const PathCell& p : engine::AdjustPathSpeed(Line(c.points), c.speed, c.slowScene)) cols.push_back(p.Col);
    EXPECT_EQ(cols, c.cols);
}

// Stretching puts a midpoint between neighbours, making 2n - 1 points. Thinning keeps the first,
// those at odd indexes and the last: six points leave 0, 1, 3, 5, where the last is already at an
// odd index and is not added twice.
INSTANTIATE_TEST_SUITE_P(
    Speeds, PathSpeed,
    ::testing::Values(SpeedCase{3, "NORMAL", false, {0, 1, 2}}, SpeedCase{3, "SLOW", false, {0, 0.5, 1, 1.5, 2}},
                      SpeedCase{3, "NORMAL", true, {0, 0.5, 1, 1.5, 2}}, SpeedCase{5, "FAST", false, {0, 1, 3, 4}},
                      SpeedCase{6, "FAST", false, {0, 1, 3, 5}}, SpeedCase{1, "FAST", false, {0}},
                      // Stretched to 5 points first, then thinned.
                      SpeedCase{3, "FAST", true, {0, 0.5, 1.5, 2}}));

TEST(BeginWalk, CharacterWalksCellCentresFromTheLastPoint) {
    scenetest::SceneWorld w;
    w.Room->WalkGrid = Grid({"...", "..."});
    // The centres expected below belong to cells 7 wide and 5 high, which fits a range counted
    // with both edges: 21 / 3 and 10 / 2.
    w.Room->WalkRange = platform::Rect::fromEdges(0, 0, 20, 9);
    w.Engine.curScene = w.Room;
    engine::MovieCharacter walker(w.Engine, "mcHero");
    engine::Task task(w.Engine, "T1", "WALK", "MOUSE", engine::Value(), nullptr, "");
    task.EditOther().PlaySpeed = "NORMAL";
    walker.WalkTask = &task;
    w.Engine.StartRow = 0;
    w.Engine.StartCol = 0;
    w.Engine.EndRow = 0;
    w.Engine.EndCol = 2;
    ASSERT_TRUE(engine::BeginWalk(w.Engine, walker));
    EXPECT_TRUE(walker.swWalking);
    // Index 2 is the start cell, as the target sits at index 0.
    EXPECT_EQ(walker.curWalking, 2);
    ASSERT_EQ(walker.WalkPath.size(), 3u);
    EXPECT_DOUBLE_EQ(walker.WalkPath[0].x, 2 * 7 + 3.5);
    EXPECT_DOUBLE_EQ(walker.WalkPath[2].x, 3.5);
    EXPECT_DOUBLE_EQ(walker.WalkPath[2].y, 2.5);
    EXPECT_EQ(w.Engine.nWalkingCharacters, 1);
}

TEST(BeginWalk, UnreachableTargetLeavesNoPath) {
    scenetest::SceneWorld w;
    w.Room->WalkGrid = Grid({".#."});
    w.Engine.curScene = w.Room;
    engine::MovieCharacter walker(w.Engine, "mcHero");
    w.Engine.EndCol = 2;
    EXPECT_FALSE(engine::BeginWalk(w.Engine, walker));
    EXPECT_TRUE(walker.WalkPath.empty());
    EXPECT_FALSE(walker.swWalking);
}

}  // namespace
