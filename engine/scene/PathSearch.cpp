#include "engine/scene/PathSearch.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>

#include "engine/model/Engine.h"
#include "engine/model/MovieCharacter.h"
#include "engine/model/Scene.h"
#include "engine/model/Task.h"

namespace engine {

namespace {

constexpr int kStraightCost = 10;
constexpr int kDiagonalCost = 14;

// A cell's search state; a node whose `search` is not the current search's number is unmade, so
// the buffers need no clearing between searches.
struct Node {
    int movementCost = 0;
    int heuristic = 0;
    int parent = -1;  // padded cell index
    int order = 0;    // when the cell was first opened
    std::uint32_t search = 0;
    bool closed = false;
};

// The buffers of the searches on this thread, kept between searches.
struct SearchBuffers {
    std::vector<unsigned char> passable;  // the grid with a blocked border, one byte a cell
    std::vector<Node> nodes;
    std::vector<int> cellOfOrder;      // the cell opened n-th
    std::vector<std::uint64_t> heap;  // keys: total << 32 | opening order
    std::uint32_t search = 0;
};

// The cheapest open cell is the one with the lowest total; among equal totals the one opened
// first. A cell keeps its opening order when its cost drops, so (total, order) reproduces the
// pick of a front-to-back scan of an open list kept in opening order; one 64-bit key orders both.
std::uint64_t HeapKey(int total, int order) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(total)) << 32) | static_cast<std::uint32_t>(order);
}

}  // namespace

std::optional<std::vector<Cell>> FindPath(const CellGrid& grid, int startRow, int startCol, int endRow,
                                          int endCol, bool skipPrecompute) {
    if (grid.empty() || grid[0].empty()) return std::nullopt;
    const int rows = static_cast<int>(grid.size());
    const int cols = static_cast<int>(grid[0].size());
    const unsigned char walkable = skipPrecompute ? 0 : 1;
    auto inside = [&](int r, int c) {
        return r >= 0 && r < rows && c >= 0 && c < static_cast<int>(grid[r].size()) && c < cols;
    };
    if (!skipPrecompute) {
        if (!inside(endRow, endCol) || grid[endRow][endCol] != 1) return std::nullopt;
    }
    startRow = std::clamp(startRow, 0, rows - 1);
    startCol = std::clamp(startCol, 0, cols - 1);

    static thread_local SearchBuffers buffers;
    SearchBuffers& b = buffers;
    // A border of blocked cells round the grid spares the bounds checks; short rows end blocked.
    const int width = cols + 2;
    const std::size_t cells = static_cast<std::size_t>(rows + 2) * width;
    b.passable.assign(cells, 0);
    for (int r = 0; r < rows; ++r) {
        const CellRow& line = grid[r];
        unsigned char* out = &b.passable[static_cast<std::size_t>(r + 1) * width + 1];
        const int n = std::min(cols, static_cast<int>(line.size()));
        for (int c = 0; c < n; ++c) out[c] = line[c] == walkable;
    }
    if (b.nodes.size() < cells) b.nodes.resize(cells);
    if (++b.search == 0) {  // the counter wrapped: forget every node
        std::fill(b.nodes.begin(), b.nodes.end(), Node{});
        b.search = 1;
    }
    const std::uint32_t search = b.search;
    b.cellOfOrder.clear();
    b.heap.clear();
    auto push = [&b](std::uint64_t key) {
        b.heap.push_back(key);
        std::push_heap(b.heap.begin(), b.heap.end(), std::greater<>());
    };

    auto padded = [width](int r, int c) { return (r + 1) * width + c + 1; };
    const int start = padded(startRow, startCol);
    const int target = inside(endRow, endCol) ? padded(endRow, endCol) : -1;
    // Neighbours in the order rows then columns, as the paths' tie order needs.
    const int offsets[8] = {-width - 1, -width, -width + 1, -1, 1, width - 1, width, width + 1};
    const bool straight[8] = {false, true, false, true, true, false, true, false};
    const int rowStep[8] = {-1, -1, -1, 0, 0, 1, 1, 1};
    const int colStep[8] = {-1, 0, 1, -1, 1, -1, 0, 1};

    b.nodes[start] = Node{0, 0, -1, 0, search, false};
    b.cellOfOrder.push_back(start);
    push(HeapKey(0, 0));

    while (!b.heap.empty() && !(target >= 0 && b.nodes[target].search == search && b.nodes[target].closed)) {
        std::pop_heap(b.heap.begin(), b.heap.end(), std::greater<>());
        const std::uint64_t key = b.heap.back();
        b.heap.pop_back();
        const int at = b.cellOfOrder[static_cast<std::uint32_t>(key)];
        const int total = static_cast<int>(key >> 32);
        Node& current = b.nodes[at];
        // A stale entry: the cell was closed, or its cost dropped after this entry was pushed.
        if (current.closed || total != current.movementCost + current.heuristic) continue;
        current.closed = true;
        const int row = at / width - 1;
        const int col = at % width - 1;
        for (int k = 0; k < 8; ++k) {
            const int cell = at + offsets[k];
            if (!b.passable[cell]) continue;
            Node& next = b.nodes[cell];
            const int cost = current.movementCost + (straight[k] ? kStraightCost : kDiagonalCost);
            if (next.search == search) {
                if (!next.closed && cost < next.movementCost) {
                    next.movementCost = cost;
                    next.parent = at;
                    push(HeapKey(cost + next.heuristic, next.order));
                }
                continue;
            }
            const int heuristic = (std::abs(row + rowStep[k] - endRow) + std::abs(col + colStep[k] - endCol)) * 10;
            const int order = static_cast<int>(b.cellOfOrder.size());
            next = Node{cost, heuristic, at, order, search, false};
            push(HeapKey(cost + heuristic, order));
            b.cellOfOrder.push_back(cell);
        }
    }
    if (target < 0 || b.nodes[target].search != search || !b.nodes[target].closed) return std::nullopt;

    std::vector<Cell> path;
    for (int cell = target; cell != start; cell = b.nodes[cell].parent)
        path.push_back({cell / width - 1, cell % width - 1});
    path.push_back({startRow, startCol});
    return path;
}

std::vector<PathCell> AdjustPathSpeed(const std::vector<Cell>& path, const std::string& playSpeed,
                                      bool slowScene) {
    std::vector<PathCell> points;
    for (size_t i = 0; i < path.size(); ++i) {
        const PathCell p{static_cast<double>(path[i].Row), static_cast<double>(path[i].Col)};
        if (i > 0 && (playSpeed == "SLOW" || slowScene)) {
            const PathCell& prev = points.back();
            points.push_back({(prev.Row + p.Row) / 2, (prev.Col + p.Col) / 2});
        }
        points.push_back(p);
    }
    if (playSpeed == "FAST" && !points.empty()) {
        std::vector<PathCell> kept{points[0]};
        for (size_t i = 1; i < points.size(); i += 2) kept.push_back(points[i]);
        const size_t last = points.size() - 1;
        if (last > 0 && last % 2 == 0) kept.push_back(points[last]);
        points = std::move(kept);
    }
    return points;
}

bool BeginWalk(Engine& engine, MovieCharacter& character) {
    character.WalkPath.clear();
    Scene* scene = engine.curScene;
    if (!scene) return false;
    auto path = FindPath(scene->WalkGrid, engine.StartRow, engine.StartCol, engine.EndRow, engine.EndCol,
                         engine.SkipWalkPrecompute);
    if (!path) {
        engine.Storage().WriteLogFile();
        return false;
    }
    if (path->empty()) return false;
    const std::string speed = character.WalkTask ? character.WalkTask->Other().PlaySpeed.str() : std::string("NORMAL");
    const std::vector<PathCell> points = AdjustPathSpeed(*path, speed, scene->SlowWalk);
    character.VWalkCounter = 0;
    character.HWalkCounter = 0;
    character.swWalking = true;
    engine.AddWalkingMovieCharacter(&character);
    character.curWalking = static_cast<int>(points.size()) - 1;
    const double left = scene->WalkRange ? scene->WalkRange->left() : 0;
    const double top = scene->WalkRange ? scene->WalkRange->top() : 0;
    for (const PathCell& p : points)
        character.WalkPath.push_back({p.Col * scene->CellWidth + left + scene->CellWidth / 2,
                                      p.Row * scene->CellHeight + top + scene->CellHeight / 2});
    return true;
}

}  // namespace engine
