#include "engine/model/RunList.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "platform/text/NumberText.h"

namespace engine {

void DecodeRuns(const RunList& runs, CellGrid& grid) {
    if (grid.empty()) return;
    const std::size_t cols = grid[0].size();
    const std::size_t total = grid.size() * cols;
    // Opens the cells numbered from..to-1 (from 0), stretch by stretch of a row; a row shorter
    // than row 0 still counts its missing cells.
    auto open = [&](std::size_t from, std::size_t to) {
        while (from < to) {
            CellRow& row = grid[from / cols];
            const std::size_t col = from % cols;
            const std::size_t end = std::min(cols, col + (to - from));
            if (col < row.size()) std::fill(row.begin() + col, row.begin() + std::min(end, row.size()), 1);
            from += end - col;
        }
    };
    // Each value flips the state at the cell it counts to; a value that does not count on to a
    // cell of the grid (the closing -1, a damaged or unordered value) is never reached, nor is
    // anything after it.
    double reached = 0;
    bool opened = false;
    std::size_t from = 0;
    for (double value : runs) {
        if (!(value > reached && value <= static_cast<double>(total) && value == std::floor(value))) break;
        reached = value;
        const std::size_t cell = static_cast<std::size_t>(value) - 1;
        if (opened) open(from, cell);
        from = cell;
        opened = !opened;
    }
    if (opened) open(from, total);
}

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
                if (flip == n) break;
                runs.push_back(static_cast<double>(base + flip + 1));
                open = !open;
                col = flip;
            }
            // A row shorter than row 0 ends blocked.
            if (open && n < cols) {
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
        if (v == -1) break;
        platform::AppendShortestNumber(text, v);
        text += ',';
    }
    return text + "-1";
}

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
            auto [end, ec] = platform::ReadDouble(piece.data(), piece.data() + piece.size(), value);
            if (ec != std::errc() || end != piece.data() + piece.size())
                throw std::invalid_argument("run list: \"" + piece + "\" is not a number");
            runs.push_back(value);
        }
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return runs;
}

CellGrid EmptyGrid(int rows, int cols) {
    if (rows <= 0) return {};
    return CellGrid(static_cast<std::size_t>(rows), CellRow(static_cast<std::size_t>(cols > 0 ? cols : 0), 0));
}

}  // namespace engine
