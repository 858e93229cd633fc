// The walk path search on the largest grid size, against a textbook binary-heap A* with the same
// costs, estimate and tie order, on the same runtime grid size.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <queue>
#include <vector>

#include "engine/scene/PathSearch.h"

namespace {

constexpr int kRows = 110;
constexpr int kCols = 120;

// Walls across the grid with a gap at alternating ends, so the path snakes through every row band.
engine::CellGrid SnakeGrid() {
    engine::CellGrid grid(kRows, engine::CellRow(kCols, 1));
    for (int row = 4; row < kRows; row += 5)
        for (int col = 0; col < kCols; ++col)
            if ((row / 5) % 2 == 0 ? col < kCols - 2 : col > 1) grid[row][col] = 0;
    return grid;
}

// The cost of a path: 10 a straight step, 14 a diagonal one.
int PathCost(const std::vector<engine::Cell>& path) {
    int cost = 0;
    for (std::size_t i = 1; i < path.size(); ++i)
        cost += (path[i].Row == path[i - 1].Row || path[i].Col == path[i - 1].Col) ? 10 : 14;
    return cost;
}

// The textbook search: a binary heap of (total, opening order), stale entries skipped when
// popped, the same costs, estimate and tie rule as the game's (the cheapest total, among equal
// totals the cell opened first, neighbours opened rows then columns). The grid's size is read at
// run time, as the game's search must. The path runs from the target to the start.
std::vector<engine::Cell> TextbookPath(const engine::CellGrid& grid, int sr, int sc, int er, int ec) {
    const int rows = static_cast<int>(grid.size());
    const int cols = static_cast<int>(grid[0].size());
    struct Entry {
        int f, order, cell;
        bool operator>(const Entry& o) const { return f != o.f ? f > o.f : order > o.order; }
    };
    std::vector<int> cost(rows * cols, 1 << 30), parent(rows * cols, -1), order(rows * cols, -1);
    std::vector<char> closed(rows * cols, 0);
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    const int start = sr * cols + sc, target = er * cols + ec;
    int opened = 0;
    cost[start] = 0;
    order[start] = opened++;
    open.push({0, 0, start});
    while (!open.empty()) {
        const int cell = open.top().cell;
        open.pop();
        if (closed[cell]) continue;
        closed[cell] = 1;
        if (cell == target) break;
        const int r = cell / cols, c = cell % cols;
        for (int nr = r - 1; nr <= r + 1; ++nr)
            for (int nc = c - 1; nc <= c + 1; ++nc) {
                if (nr < 0 || nr >= rows || nc < 0 || nc >= cols || grid[nr][nc] != 1) continue;
                const int next = nr * cols + nc;
                const int g = cost[cell] + ((nr == r || nc == c) ? 10 : 14);
                if (closed[next] || g >= cost[next]) continue;
                cost[next] = g;
                parent[next] = cell;
                if (order[next] < 0) order[next] = opened++;  // a cell keeps its first opening order
                open.push({g + (std::abs(nr - er) + std::abs(nc - ec)) * 10, order[next], next});
            }
    }
    std::vector<engine::Cell> path;
    if (!closed[target]) return path;
    for (int cell = target; cell != -1; cell = parent[cell]) path.push_back({cell / cols, cell % cols});
    return path;
}

void BM_WalkPathSearch(benchmark::State& state) {
    const engine::CellGrid grid = SnakeGrid();
    for (auto _ : state) benchmark::DoNotOptimize(engine::FindPath(grid, 0, 0, kRows - 2, kCols - 1));
}
BENCHMARK(BM_WalkPathSearch);

// Checks first that the textbook search finds the game's path, at the same cost.
void BM_TextbookHeapSearch(benchmark::State& state) {
    const engine::CellGrid grid = SnakeGrid();
    const auto game = engine::FindPath(grid, 0, 0, kRows - 2, kCols - 1);
    const auto textbook = TextbookPath(grid, 0, 0, kRows - 2, kCols - 1);
    if (!game || PathCost(*game) != PathCost(textbook))
        return state.SkipWithError("the textbook search found a path of another cost than the game's");
    if (*game != textbook) return state.SkipWithError("the textbook search broke a tie otherwise than the game");
    state.counters["cost"] = PathCost(textbook);
    for (auto _ : state) benchmark::DoNotOptimize(TextbookPath(grid, 0, 0, kRows - 2, kCols - 1));
}
BENCHMARK(BM_TextbookHeapSearch);

}  // namespace
