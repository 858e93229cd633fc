// Reads every #include of the sources under the layers' folders and fails, naming file:line, on a
// header of a layer the including file's target may not use. The layers, their folders and what
// each links come from one table, the one of ARCHITECTURE.md ("## The layers"), so the map and
// the check cannot drift apart.
//
// adventure-layer-check ROOT [TABLE]  (TABLE defaults to ROOT/ARCHITECTURE.md)

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The folders scanned; a source under one of them that no row of the table claims is reported.
const char* const kScannedFolders[] = {"engine", "platform", "shell", "game", "clips", "rooms", "frontends"};

const char* const kSourceExtensions[] = {".cpp", ".h", ".hpp", ".inc"};

struct Layer {
    std::string target;
    std::vector<std::string> folders;  // a folder, or a file pattern with '*' ("engine/x/Name.*")
    std::vector<std::string> links;
};

struct Table {
    std::vector<Layer> layers;
    std::map<std::string, std::set<std::string>> mayUse;  // target -> itself and all it links, transitively
};

std::vector<std::string> Backticked(const std::string& cell) {
    std::vector<std::string> names;
    static const std::regex tick("`([^`]+)`");
    for (auto it = std::sregex_iterator(cell.begin(), cell.end(), tick); it != std::sregex_iterator(); ++it)
        names.push_back((*it)[1]);
    return names;
}

std::vector<std::string> Cells(const std::string& row) {
    std::vector<std::string> cells;
    std::string cell;
    for (size_t i = 1; i < row.size(); ++i) {
        if (row[i] == '|') {
            cells.push_back(cell);
            cell.clear();
        } else {
            cell += row[i];
        }
    }
    return cells;
}

// The table's rows: | layer | folder | target | links | holds |.
bool ReadTable(const fs::path& file, Table& table, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = file.string() + ": cannot be read";
        return false;
    }
    std::string line;
    bool inSection = false;
    while (std::getline(in, line)) {
        if (line.rfind("## ", 0) == 0) inSection = line == "## The layers";
        if (!inSection || line.rfind("| ", 0) != 0) continue;
        std::vector<std::string> cells = Cells(line);
        if (cells.size() < 5) continue;
        std::vector<std::string> folders = Backticked(cells[1]);
        std::vector<std::string> targets = Backticked(cells[2]);
        if (folders.empty() || targets.empty()) continue;  // the header row
        table.layers.push_back({targets.front(), folders, Backticked(cells[3])});
    }
    if (table.layers.empty()) {
        error = file.string() + ": no rows under \"## The layers\"";
        return false;
    }
    std::set<std::string> known;
    for (const Layer& layer : table.layers) known.insert(layer.target);
    std::map<std::string, std::vector<std::string>> links;
    for (const Layer& layer : table.layers) {
        for (const std::string& link : layer.links)
            if (!known.count(link)) {
                error = file.string() + ": " + layer.target + " links `" + link + "`, which is no target of the table";
                return false;
            }
        auto& into = links[layer.target];
        into.insert(into.end(), layer.links.begin(), layer.links.end());
    }
    for (const std::string& target : known) {
        std::set<std::string>& reach = table.mayUse[target];
        std::vector<std::string> todo{target};
        while (!todo.empty()) {
            std::string next = todo.back();
            todo.pop_back();
            if (!reach.insert(next).second) continue;
            for (const std::string& link : links[next]) todo.push_back(link);
        }
    }
    return true;
}

// How closely the pattern claims the path (longer is closer), or -1 when it does not.
int Claim(const std::string& pattern, const std::string& path) {
    size_t star = pattern.find('*');
    if (star == std::string::npos) {
        if (path == pattern) return static_cast<int>(pattern.size()) + 1000;  // a file wins over its folder
        if (path.size() > pattern.size() && path.compare(0, pattern.size(), pattern) == 0 && path[pattern.size()] == '/')
            return static_cast<int>(pattern.size());
        return -1;
    }
    std::string head = pattern.substr(0, star), tail = pattern.substr(star + 1);
    if (path.size() < head.size() + tail.size()) return -1;
    if (path.compare(0, head.size(), head) != 0 || path.compare(path.size() - tail.size(), tail.size(), tail) != 0)
        return -1;
    if (path.substr(head.size(), path.size() - head.size() - tail.size()).find('/') != std::string::npos) return -1;
    return static_cast<int>(pattern.size()) + 1000;
}

// The target whose folder claims the path most closely, or "".
std::string Owner(const Table& table, const std::string& path) {
    std::string owner;
    int best = -1;
    for (const Layer& layer : table.layers)
        for (const std::string& folder : layer.folders) {
            int claim = Claim(folder, path);
            if (claim > best) {
                best = claim;
                owner = layer.target;
            }
        }
    return owner;
}

bool IsSource(const fs::path& path) {
    for (const char* ext : kSourceExtensions)
        if (path.extension() == ext) return true;
    return false;
}

bool Scanned(const std::string& path) {
    for (const char* folder : kScannedFolders)
        if (Claim(folder, path) >= 0) return true;
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: " << argv[0] << " ROOT [TABLE]\n";
        return 2;
    }
    const fs::path root = fs::weakly_canonical(argv[1]);
    const fs::path tableFile = argc == 3 ? fs::path(argv[2]) : root / "ARCHITECTURE.md";
    Table table;
    std::string error;
    if (!ReadTable(tableFile, table, error)) {
        std::cerr << error << "\n";
        return 2;
    }

    std::vector<std::string> sources;
    for (const char* folder : kScannedFolders) {
        if (!fs::is_directory(root / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder))
            if (entry.is_regular_file() && IsSource(entry.path()))
                sources.push_back(fs::relative(entry.path(), root).generic_string());
    }
    std::sort(sources.begin(), sources.end());

    static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    int crossings = 0;
    for (const std::string& source : sources) {
        const std::string owner = Owner(table, source);
        if (owner.empty()) {
            std::cout << source << ":1: belongs to no layer of the table\n";
            ++crossings;
            continue;
        }
        const std::set<std::string>& mayUse = table.mayUse.at(owner);
        std::ifstream in(root / source);
        std::string line;
        int lineNo = 0;
        while (std::getline(in, line)) {
            ++lineNo;
            std::smatch m;
            if (!std::regex_search(line, m, include)) continue;
            const std::string named = m[1];
            // Beside the file first, then from the root, as the compiler looks.
            fs::path found = fs::path(source).parent_path() / named;
            if (!fs::exists(root / found)) found = named;
            if (!fs::exists(root / found)) continue;  // a library's header, not ours
            const std::string header = fs::relative(fs::weakly_canonical(root / found), root).generic_string();
            if (!Scanned(header)) {
                std::cout << source << ":" << lineNo << ": includes " << header << ", which is in no layer\n";
                ++crossings;
                continue;
            }
            const std::string headerOwner = Owner(table, header);
            if (headerOwner.empty() || !mayUse.count(headerOwner)) {
                std::cout << source << ":" << lineNo << ": " << owner << " includes " << header << " of "
                          << (headerOwner.empty() ? std::string("no layer") : headerOwner) << ", which it may not use\n";
                ++crossings;
            }
        }
    }
    if (crossings) {
        std::cout << crossings << " include(s) across the layers of " << tableFile.filename().string() << "\n";
        return 1;
    }
    std::cout << sources.size() << " files include only what their layers may use\n";
    return 0;
}
