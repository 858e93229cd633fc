// The walk tables a test build measures at start-up and uploads, room by room, against the shipped
// ones: pasted back, an upload must give what ships.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/model/Engine.h"
#include "engine/model/Scene.h"
#include "engine/scene/RunList.h"
#include "engine/scene/WalkTables.h"
#include "frontends/headless/HeadlessDriver.h"

namespace {

// Items the tables measure as the room clip shows them, though the room hides them at loading
// (their footprint must ship for when they appear): the measured upload leaves them out, and its
// grid leaves their cells open.
struct HiddenAtLoad {
    const char* room;
    const char* item;
    const char* why;
};
const HiddenAtLoad Expected[] = {
    {"CUARTO_CESPED", "CESPED_INV", "MUESTRA_CESPED_INV shows the grass once the mower cut it"},
    {"CUARTO_CALLE_BURGUER", "BICICLETA_CALLE_BURGUER", "MUESTRA_BICICLETA_CALLE_BURGUER shows the bicycle put back"},
    {"CUARTO_MUTANTE", "SEMILLA_ARBOL", "MUESTRA_SEMILLA_ARBOL shows the tree once watered"},
    {"CUARTO_MUTANTE", "BANCA_TRONCO_ESC", "MUESTRA_BANCA_TRONCO_ESC shows the bench once the log is reached"},
    {"CUARTO_VODEVE", "VUKO_SILLA", "the room hides the chair at loading; the finale poses it"},
};

// The shipped footprint lines of each room, as the upload writes them.
std::map<std::string, std::vector<std::string>> ShippedFootprints(const std::string& text) {
    std::map<std::string, std::vector<std::string>> rooms;
    std::stringstream lines(text);
    std::string line, room;
    while (std::getline(lines, line)) {
        if (line.rfind("// CUARTO_", 0) == 0) room = line.substr(3);
        if (line.rfind("AddItemBaseCache(", 0) == 0) rooms[room].push_back(line);
    }
    return rooms;
}

std::vector<std::string> Lines(const std::string& statements) {
    std::vector<std::string> out;
    std::stringstream in(statements);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line != ";") out.push_back(line);
    }
    return out;
}

// The cells of a footprint's span text ("row;first column;count|..."), blocked in the grid.
void Block(engine::CellGrid& grid, const std::string& spans) {
    std::stringstream in(spans);
    std::string span;
    while (std::getline(in, span, '|')) {
        int row = 0, col = 0, count = 0;
        char semi = 0;
        std::stringstream(span) >> row >> semi >> col >> semi >> count;
        for (int c = col; c < col + count; ++c) grid.at(row).at(c) = 0;
    }
}

TEST(MeasuredWalkTables, EveryRoomsUploadIsTheShippedTableButForItsItemsHiddenAtLoading) {
    frontends::BootOptions options;
    options.startScene = "CUARTO_HALL_HOTEL";
    options.testBuild = options.showTaskLog = true;
    options.measureWalkGrids = true;
    auto made = frontends::HeadlessDriver::create(options);
    ASSERT_TRUE(made) << made.reason();
    auto driver = std::move(made.value());
    engine::Engine& e = driver->game()->engine();
    // The measuring ends where the upload begins.
    for (int n = 0; n < 5000 && e.TerrainUploadMode == 0; ++n) driver->runFrames(1);
    ASSERT_NE(e.TerrainUploadMode, 0);

    std::ifstream file(engine::ShippedWalkTablesPath(), std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    const engine::WalkTableSet shipped = engine::ParseWalkTables(text.str(), "shipped");
    std::map<std::string, std::vector<std::string>> footprints = ShippedFootprints(text.str());
    ASSERT_EQ(static_cast<int>(shipped.TerrainMaps.size()), e.nScenes);

    for (const engine::TerrainMapEntry& entry : shipped.TerrainMaps) {
        SCOPED_TRACE(entry.SceneId);
        engine::Scene* scene = e.FindScene(entry.SceneId);
        ASSERT_TRUE(scene);
        std::vector<std::string> want = footprints[entry.SceneId];
        engine::CellGrid grid = scene->WalkGrid;
        for (const HiddenAtLoad& hidden : Expected) {
            if (entry.SceneId != hidden.room) continue;
            const std::string head = std::string("AddItemBaseCache('") + hidden.item + "','";
            auto line = std::find_if(want.begin(), want.end(), [&](const std::string& l) { return l.rfind(head, 0) == 0; });
            ASSERT_NE(line, want.end()) << hidden.item << " no longer differs: " << hidden.why;
            Block(grid, line->substr(head.size(), line->size() - head.size() - 3));
            want.erase(line);
        }
        std::vector<std::string> got = Lines(engine::ItemBaseCacheStatements(*scene));
        // The room on screen is depth-sorted, so its clip is in drawing order, not the file's.
        if (scene == e.curScene) {
            std::sort(got.begin(), got.end());
            std::sort(want.begin(), want.end());
        }
        EXPECT_EQ(got, want);
        EXPECT_EQ(engine::RunListText(engine::EncodeRuns(grid)), engine::RunListText(entry.Walk));
        EXPECT_EQ(engine::RunListText(engine::EncodeRuns(scene->TerrainGrid)), engine::RunListText(entry.Terrain));
    }
}

}  // namespace
