// The walk tables a test build measures at start-up and uploads, room by room, against the shipped
// ones: pasted back, an upload gives what ships (not the characters standing in the room, nor the
// room's items as its builder hid them, nor in the order the room declared them).

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/model/Engine.h"
#include "engine/model/Scene.h"
#include "engine/model/RunList.h"
#include "engine/scene/WalkTables.h"
#include "frontends/headless/HeadlessDriver.h"

namespace {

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

TEST(MeasuredWalkTables, EveryRoomsUploadIsItsShippedTable) {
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
        EXPECT_EQ(Lines(engine::ItemBaseCacheStatements(*scene)), footprints[entry.SceneId]);
        EXPECT_EQ(engine::TerrainMapStatement(*scene), "AddTerrainMap('" + entry.SceneId + "',[" +
                                                           engine::RunListText(entry.Walk) + "],[" +
                                                           engine::RunListText(entry.Terrain) + "]);");
    }
}

}  // namespace
