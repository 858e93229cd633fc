#include "engine/scene/WalkTables.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/model/ClipPath.h"
#include "engine/model/Engine.h"
#include "engine/model/Item.h"
#include "engine/model/Scene.h"
#include "platform/display/Clip.h"
#include "platform/library/ClipLibrary.h"

namespace engine {

const std::vector<std::string>& WalkTableRoomOrder() {
    static const std::vector<std::string> order = {
        "CUARTO_LAGUNA", "CUARTO_LEYENDA", "CUARTO_VODEVE", "CUARTO_LAGO_FRONTAL", "CUARTO_LAGO_ESPALDA",
        "CUARTO_MAPA", "CUARTO_TRAMPA", "CUARTO_CESPED", "CUARTO_FACHADA_ABUELA", "CUARTO_SALA_ABUELA",
        "CUARTO_CALLE_BURGUER", "CUARTO_PASADIZO_ABUELA", "CUARTO_BANO_ABUELA", "CUARTO_POZO_AGUA", "CUARTO_MONJE",
        "CUARTO_FACHADA_RUIN", "CUARTO_LOBBY_RUIN", "CUARTO_JUEGO_NINOS", "CUARTO_ROBOT",
        "CUARTO_ESPALDA_PAYASO_ROBOT", "CUARTO_CONEJO", "CUARTO_FACHADA_HOTEL", "CUARTO_HALL_HOTEL",
        "CUARTO_MUEBLES_HOTEL", "CUARTO_COMEDOR_HOTEL", "CUARTO_PASADIZO_HOTEL", "CUARTO_BAR_HOTEL",
        "CUARTO_BILLAR_HOTEL", "CUARTO_TRAMPA_HOTEL", "CUARTO_CORRE_HOTEL", "CUARTO_ARLEQUIN", "CUARTO_BORDE_ISLAS",
        "CUARTO_ISLA_IZQUIERDA", "CUARTO_PAJAROS", "CUARTO_FACHADA_REY_CERDO", "CUARTO_SALTOS", "CUARTO_REY_CERDO",
        "CUARTO_FACHADA_GORILA", "CUARTO_GORILA", "CUARTO_TRAMPA_GORILA", "CUARTO_ARANA", "CUARTO_SLENDERMAN",
        "CUARTO_MUTANTE", "CUARTO_CLARO", "CUARTO_OSO", "CUARTO_CAZADORES", "CUARTO_FACHADA_DESARROLLADORES",
        "CUARTO_DESARROLLADORES", "CUARTO_HOMBRE_NEGOCIOS", "CUARTO_PREVIO_JEFT", "CUARTO_JEFF",
        "CUARTO_POSTERIOR_JEFF"};
    return order;
}

std::optional<std::string> CheckRunList(const RunList& runs) {
    if (runs.empty() || runs.back() != -1) return std::string("the list does not end with -1");
    double previous = 0;
    for (std::size_t n = 0; n + 1 < runs.size(); ++n) {
        double v = runs[n];
        if (v != std::floor(v) || v < 1)
            return "value " + NumberToText(v) + " at place " + std::to_string(n + 1) +
                   " is not a cell number (a whole number of 1 or more)";
        // The decoder would never flip again from here on, so the rest of the grid would be wrong.
        if (v <= previous)
            return "value " + NumberToText(v) + " at place " + std::to_string(n + 1) + " does not follow " +
                   NumberToText(previous) + " (the list must be strictly increasing)";
        previous = v;
    }
    return std::nullopt;
}

bool AddTerrainMap(Engine& engine, const std::string& sceneId, const RunList& walkRuns, const RunList& terrainRuns) {
    Scene* scene = engine.FindScene(sceneId);
    if (!scene) {
        engine.TraceLog("walk-grid table: no scene " + sceneId + "; its run lists are ignored");
        return false;
    }
    for (auto [runs, which] : {std::pair{&walkRuns, "walk"}, std::pair{&terrainRuns, "terrain"}})
        if (std::optional<std::string> fault = CheckRunList(*runs)) {
            engine.RaiseDeclarationError("walk-grid table of scene " + sceneId + ": the " + which + " list is bad: " +
                                         *fault);
            return false;
        }
    scene->WalkMapRuns = walkRuns;
    scene->TerrainMapRuns = terrainRuns;
    return true;
}

bool AddItemBaseCache(Engine& engine, const std::string& itemId, const std::string& spans) {
    Item* item = engine.FindItem(itemId);
    if (!item) {
        engine.TraceLog("footprint table: no item " + itemId + "; its footprint is ignored");
        return false;
    }
    if (spans.empty()) return false;
    if (!item->UnzipBaseCache(spans)) {
        engine.RaiseDeclarationError("footprint table of item " + itemId + ": the span text \"" + spans +
                                     "\" cannot be read");
        return false;
    }
    return true;
}

void DecodeSceneGrids(Scene& scene) {
    if (!scene.Mapped) scene.BuildWalkGrid();
    if (!scene.Mapped) return;
    DecodeRuns(scene.WalkMapRuns, scene.WalkGrid);
    scene.ApplyTerrainMapRuns();
}

bool StandsAtStart(const Scene& scene, const Item& item) {
    // BlocksWalk is off for a start character's item in its start scene.
    if (!item.mc || !item.BlocksWalk || item.AlwaysWalkable) return false;
    if (scene.CurCharacter.IsText(item.Name)) return false;
    return item.Tipo == "T" || item.mc->visible();
}

void PrepareSceneFromTables(Scene& scene) {
    DecodeSceneGrids(scene);
    for (int n = 1; n <= scene.nItems; ++n) {
        Item& item = *scene.Items[n];
        if (!StandsAtStart(scene, item)) continue;
        item.BaseBlocked = true;
        if (item.PerformBaseCache && !item.BaseCacheRows.empty()) item.BaseCached = true;
    }
}

void RasterizeSceneGrids(Engine& engine, Scene& scene) {
    if (!scene.Mapped) scene.BuildWalkGrid();
    if (!scene.Mapped || !scene.Clip || !ChildNamed(scene.Clip, "mcWalkRange")) return;
    for (int n = 1; n <= scene.nItems; ++n) {
        Item& item = *scene.Items[n];
        if (!StandsAtStart(scene, item)) continue;
        if (engine.Scenery().ComputeItemCellBounds(&scene, &item) != 0) continue;
        while (engine.Scenery().RasterizeItemRows(&scene, &item, true) == 0) {
        }
        item.BaseBlocked = true;
        if (item.PerformBaseCache && !item.BaseCacheRows.empty()) item.BaseCached = true;
    }
}

// ---- Statements

std::string TerrainMapStatement(const Scene& scene) {
    return "AddTerrainMap('" + scene.Name + "',[" + RunListText(EncodeRuns(scene.WalkGrid)) + "],[" +
           RunListText(EncodeRuns(scene.TerrainGrid)) + "]);";
}

std::string ItemBaseCacheStatements(const Scene& scene) {
    std::vector<const Item*> cached;
    for (int n = 1; n <= scene.nItems; ++n) {
        const Item& item = *scene.Items[n];
        if (item.PerformBaseCache && item.BaseCached && item.Tipo != "T") cached.push_back(&item);
    }
    // In the order of the room clip's file, as the tables were made from it, whatever order the room
    // declared its items in or the depth sort drew them in.
    auto place = [&scene](const Item* item) { return item->mc ? scene.FilePlace(*item->mc) : -1; };
    std::stable_sort(cached.begin(), cached.end(), [&](const Item* a, const Item* b) { return place(a) < place(b); });
    std::string out;
    for (const Item* item : cached) out += "AddItemBaseCache('" + item->Name + "','" + item->ZipBaseCache() + "');\r\n";
    return out.empty() ? ";\r\n" : out;
}

std::string ExportWalkTables(const Engine& engine) {
    std::string out =
        "// Walk-grid tables, made from the room clips by adventure-walktables; do not edit by hand.\n";
    for (int s = 1; s <= engine.nScenes; ++s) out += TerrainMapStatement(*engine.Scenes[s]) + "\n";
    for (int s = 1; s <= engine.nScenes; ++s) {
        const Scene& scene = *engine.Scenes[s];
        out += "// " + scene.Name + "\n";
        std::string block = ItemBaseCacheStatements(scene);
        // The resource file uses plain line ends; the statements themselves are unchanged.
        for (std::size_t at; (at = block.find("\r\n")) != std::string::npos;) block.replace(at, 2, "\n");
        out += block;
    }
    return out;
}

namespace {

// The quoted text at `at` ('...'); moves `at` past the closing quote.
std::string ReadQuoted(const std::string& line, std::size_t& at, const std::string& where) {
    if (at >= line.size() || line[at] != '\'') throw WalkTableError(where + ": expected a quoted text");
    std::size_t close = line.find('\'', at + 1);
    if (close == std::string::npos) throw WalkTableError(where + ": the quoted text is not closed");
    std::string text = line.substr(at + 1, close - at - 1);
    at = close + 1;
    return text;
}

void Expect(const std::string& line, std::size_t& at, const std::string& token, const std::string& where) {
    if (line.compare(at, token.size(), token) != 0)
        throw WalkTableError(where + ": expected \"" + token + "\" at column " + std::to_string(at + 1));
    at += token.size();
}

RunList ReadRunList(const std::string& line, std::size_t& at, const std::string& where) {
    Expect(line, at, "[", where);
    std::size_t close = line.find(']', at);
    if (close == std::string::npos) throw WalkTableError(where + ": the run list is not closed");
    RunList runs;
    try {
        runs = ParseRunList(line.substr(at, close - at));
    } catch (const std::invalid_argument& error) {
        throw WalkTableError(where + ": " + error.what());
    }
    at = close + 1;
    return runs;
}

}  // namespace

WalkTableSet ParseWalkTables(const std::string& text, const std::string& source) {
    WalkTableSet tables;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        std::size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos) continue;
        std::size_t last = line.find_last_not_of(" \t\r");
        line = line.substr(first, last - first + 1);
        if (line == ";" || line.rfind("//", 0) == 0) continue;
        const std::string where = source + ":" + std::to_string(number);
        std::size_t at = 0;
        if (line.rfind("AddTerrainMap(", 0) == 0) {
            at = 14;
            TerrainMapEntry entry;
            entry.SceneId = ReadQuoted(line, at, where);
            Expect(line, at, ",", where);
            entry.Walk = ReadRunList(line, at, where);
            Expect(line, at, ",", where);
            entry.Terrain = ReadRunList(line, at, where);
            Expect(line, at, ");", where);
            tables.TerrainMaps.push_back(std::move(entry));
        } else if (line.rfind("AddItemBaseCache(", 0) == 0) {
            at = 17;
            ItemBaseCacheEntry entry;
            entry.ItemId = ReadQuoted(line, at, where);
            Expect(line, at, ",", where);
            entry.Spans = ReadQuoted(line, at, where);
            Expect(line, at, ");", where);
            tables.ItemBaseCaches.push_back(std::move(entry));
        } else {
            throw WalkTableError(where + ": not a table statement: \"" + line.substr(0, 40) + "\"");
        }
        if (at != line.size()) throw WalkTableError(where + ": unexpected text after the statement");
    }
    return tables;
}

WalkTableSet LoadWalkTables(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw WalkTableError(file.string() + ": the walk-grid tables cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    return ParseWalkTables(text.str(), file.string());
}

std::filesystem::path ShippedWalkTablesPath() { return platform::ClipLibrary::dataDir() / "walk_tables.txt"; }

}  // namespace engine
