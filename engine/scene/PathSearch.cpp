#include "engine/scene/PathSearch.h"

#include <algorithm>
#include <cstdlib>
#include <queue>

#include "engine/model/Engine.h"
#include "engine/model/MovieCharacter.h"
#include "engine/model/Scene.h"
#include "engine/model/Task.h"

namespace engine {

namespace {

constexpr int kStraightCost = 10;
constexpr int kDiagonalCost = 14;

struct Node {
    int movementCost = 0;
    int heuristic = 0;
    int parent = -1;  // cell index row * cols + col
    int order = 0;    // when the cell was first opened: its place in the open list
    bool open = false;
    bool closed = false;
};

// The cheapest open cell is the one with the lowest total; among equal totals the one opened
// first. A cell keeps its opening order when its cost drops, so (total, order) reproduces the
// pick of a front-to-back scan of an open list kept in opening order.
struct HeapEntry {
    int total;
    int order;
    int cell;
    bool operator>(const HeapEntry& other) const {
        return total != other.total ? total > other.total : order > other.order;
    }
};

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

    std::vector<Node> nodes(static_cast<size_t>(rows) * cols);
    std::vector<bool> made(nodes.size(), false);
    std::priority_queue<HeapEntry, std::vector<HeapEntry>, std::greater<>> heap;
    const int start = startRow * cols + startCol;
    const bool targetInside = inside(endRow, endCol);
    const int target = targetInside ? endRow * cols + endCol : -1;
    int nextOrder = 0;
    made[start] = true;
    nodes[start] = Node{0, 0, -1, nextOrder++, true, false};
    heap.push({0, nodes[start].order, start});

    while (!heap.empty() && !(target >= 0 && nodes[target].closed)) {
        const HeapEntry top = heap.top();
        heap.pop();
        Node& current = nodes[top.cell];
        // A stale entry: the cell was closed, or its cost dropped after this entry was pushed.
        if (current.closed || top.total != current.movementCost + current.heuristic) continue;
        current.open = false;
        current.closed = true;
        const int row = top.cell / cols;
        const int col = top.cell % cols;
        for (int r = row - 1; r <= row + 1; ++r) {
            for (int c = col - 1; c <= col + 1; ++c) {
                if (r == row && c == col) continue;
                if (!inside(r, c) || grid[r][c] != walkable) continue;
                const int cell = r * cols + c;
                Node& next = nodes[cell];
                if (made[cell] && next.closed) continue;
                const int cost = current.movementCost + ((r == row || c == col) ? kStraightCost : kDiagonalCost);
                if (made[cell] && next.open) {
                    if (cost < next.movementCost) {
                        next.movementCost = cost;
                        next.parent = top.cell;
                        heap.push({cost + next.heuristic, next.order, cell});
                    }
                    continue;
                }
                made[cell] = true;
                next = Node{cost, (std::abs(r - endRow) + std::abs(c - endCol)) * 10, top.cell, nextOrder++, true, false};
                heap.push({cost + next.heuristic, next.order, cell});
            }
        }
    }
    if (target < 0 || !nodes[target].closed) return std::nullopt;

    std::vector<Cell> path;
    for (int cell = target; cell != start; cell = nodes[cell].parent) path.push_back({cell / cols, cell % cols});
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
    const std::string speed = character.WalkTask ? character.WalkTask->PlaySpeed : std::string("NORMAL");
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
