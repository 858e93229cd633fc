#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/model/RunList.h"
#include "engine/scene/ScenePresenter.h"

namespace engine {

class Engine;
class MovieCharacter;

// A point of a cell path; a slow walk adds midpoints, so rows and columns may be halves.
struct PathCell {
    double Row = 0;
    double Col = 0;
    bool operator==(const PathCell&) const = default;
};

// A* over the grid with eight neighbours (straight 10, diagonal 14, Manhattan x 10 estimate).
// Element 0 is the target cell, the last the start cell. Null when no route exists, the target
// is blocked or lies outside the grid, or the grid is empty. With `skipPrecompute` the grid's
// meaning is reversed (an empty cell is walkable) and the target is not tested beforehand.
// A start cell outside the grid is clamped into it.
std::optional<std::vector<Cell>> FindPath(const CellGrid& grid, int startRow, int startCol, int endRow,
                                          int endCol, bool skipPrecompute = false);

// Speed adjustment of a cell path: "SLOW" (or a slow-walk scene) inserts midpoints, "FAST" keeps
// point 0, every odd point and an even last point; both apply when both are asked for.
std::vector<PathCell> AdjustPathSpeed(const std::vector<Cell>& path, const std::string& playSpeed,
                                      bool slowScene);

// Finds the path from the engine's StartRow/StartCol to EndRow/EndCol in the current scene and
// makes the character walk it. False (WalkPath left empty) when no route exists.
bool BeginWalk(Engine& engine, MovieCharacter& character);

}  // namespace engine
