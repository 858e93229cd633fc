#pragma once

#include <string>
#include <vector>

namespace engine {

// A walk or terrain grid: rows of cells, each 1 (open: walkable, or floor) or 0 (empty).
using CellRow = std::vector<unsigned char>;
using CellGrid = std::vector<CellRow>;

// Cell numbers, counted from 1 row by row, at which the state flips between blocked and open
// (starting blocked), closed by -1. Values compare by numeric value: the tables give whole
// numbers, the save slot decimal text.
using RunList = std::vector<double>;

// Opens the cells the list marks; never empties a cell. The grid's shape is its row count and the
// length of row 0, so an empty grid takes nothing.
void DecodeRuns(const RunList& runs, CellGrid& grid);

// The run list of the grid's open cells, ending with -1.
RunList EncodeRuns(const CellGrid& grid);

// Text form: each value followed by ",", then "-1" ("-1" alone for a grid without an open cell).
std::string RunListText(const RunList& runs);

// Reads the text form (values split at ","); blanks around values are allowed. Throws
// std::invalid_argument naming the piece that is not a number.
RunList ParseRunList(const std::string& text);

// A grid of `rows` rows of `cols` empty cells.
CellGrid EmptyGrid(int rows, int cols);

}  // namespace engine
