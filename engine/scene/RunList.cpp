/*
 * Converts walk grids to run lists and back, and run lists to text and back. A run list holds the
 * 1-based cell numbers, counted row by row, at which the state flips between blocked and open, and
 * ends with -1. Counting starts blocked and the state carries over from row to row, so EncodeRuns
 * and DecodeRuns must both take the row width from row 0.
 */
#include "engine/scene/RunList.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <stdexcept>

namespace engine {

// Only writes 1s, so the caller passes a grid already sized and filled with 0, as EmptyGrid makes
// it. In a grid 4 cells wide, {3, 6, -1} opens cells 3, 4 and 5: the last two of row 0 and the
// first of row 1.
void DecodeRuns(const RunList& runs, CellGrid& grid) {
    if (grid.empty()) return;
    const std::size_t cols = grid[0].size();
    std::size_t next = 0;
    bool open = false;
    double counter = 0;
    for (CellRow& row : grid)
        for (std::size_t col = 0; col < cols; ++col) {
            counter += 1;
            // The numbers must rise: one that the counter has already passed never matches and
            // holds back all after it. The closing -1 works that way, so a run still open there
            // reaches the end of the grid.
            if (next < runs.size() && runs[next] == counter) {
                open = !open;
                ++next;
            }
            // A row shorter than row 0 still counts its missing cells.
            if (open && col < row.size()) row[col] = 1;
        }
}

// Cells beyond the width of row 0 are ignored, and any value but 0 counts as open. Rows 0 0 1 1
// and 1 0 0 0 give {3, 6, -1}. A run that lasts to the final cell gets no closing number.
RunList EncodeRuns(const CellGrid& grid) {
    RunList runs;
    if (!grid.empty()) {
        const std::size_t cols = grid[0].size();
        bool open = false;
        std::size_t base = 0;  // cells before the row
        // Runs are long: each row is scanned for the next cell that flips the state.
        for (const CellRow& row : grid) {
            const std::size_t n = std::min(cols, row.size());
            const unsigned char* cells = row.data();
            std::size_t col = 0;
            while (col < n) {
                std::size_t flip = col;
                if (open) {
                    const void* closed = std::memchr(cells + col, 0, n - col);
                    flip = closed ? static_cast<const unsigned char*>(closed) - cells : n;
                } else {
                    while (flip < n && cells[flip] == 0) ++flip;
                }
                // No flip in the rest of this row: the state goes on into the next row without a
                // number.
                if (flip == n) break;
                runs.push_back(static_cast<double>(base + flip + 1));
                open = !open;
                col = flip;
            }
            // A row shorter than row 0 ends blocked.
            if (open && n < cols) {
                // Closes the run at the first missing cell: with width 4, a second row of two open
                // cells gives 4 + 2 + 1 = 7.
                runs.push_back(static_cast<double>(base + n + 1));
                open = false;
            }
            base += cols;
        }
    }
    runs.push_back(-1);
    return runs;
}

std::string RunListText(const RunList& runs) {
    std::string text;
    for (double v : runs) {
        // The list ends at its first -1, and the text gets exactly one, even when the list had
        // none.
        if (v == -1) break;
        char buf[32];
        auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
        text.append(buf, end);
        text += ',';
    }
    return text + "-1";
}

// Blank pieces are dropped and the -1 is kept as an ordinary number, so "3, 6,-1" gives {3, 6, -1}
// and an empty text gives an empty list. A piece must be a number to its last character; "3x"
// throws.
RunList ParseRunList(const std::string& text) {
    RunList runs;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t comma = text.find(',', start);
        std::string piece = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        std::size_t first = piece.find_first_not_of(" \t\r\n");
        std::size_t last = piece.find_last_not_of(" \t\r\n");
        if (first != std::string::npos) {
            piece = piece.substr(first, last - first + 1);
            double value = 0;
            auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
            if (ec != std::errc() || end != piece.data() + piece.size())
                throw std::invalid_argument("run list: \"" + piece + "\" is not a number");
            runs.push_back(value);
        }
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return runs;
}

// A row count of 0 or less gives no rows, while a column count of 0 or less gives rows without
// cells.
CellGrid EmptyGrid(int rows, int cols) {
    if (rows <= 0) return {};
    return CellGrid(static_cast<std::size_t>(rows), CellRow(static_cast<std::size_t>(cols > 0 ? cols : 0), 0));
}

}  // namespace engine
