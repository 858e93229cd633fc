/*
 * Tests the two kinds of table that describe walkable ground: run lists for a whole grid and span
 * texts for one item's footprint. Data is followed from statement text through parsing and
 * declaration into scenes and items, then through the start-up pass and out again as exported
 * statements. Both start-up passes are covered, the one that reads tables and the one that
 * rasterises clips. The test room has ten by ten cells of 7 by 5 pixels, so a footprint at 14,15
 * of size 20,14 covers rows 3 to 5 and columns 2 to 4.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <random>

#include "StampWorld.h"
#include "engine/model/ClipPath.h"
#include "engine/scene/WalkTables.h"

namespace {

using scenetest::StampWorld;

struct CheckCase {
    const char* name;
    // The list can hold fractions, so a value such as 2.5 reaches the check as written.
    engine::RunList runs;
    const char* fault;  // a piece of the reason, "" when sound
};

class RunListCheck : public ::testing::TestWithParam<CheckCase> {};

// Only a piece of the reason is matched: the wording around it may change, but the quoted values
// and places may not.
TEST_P(RunListCheck, NamesWhatIsWrong) {
    std::optional<std::string> fault = engine::CheckRunList(GetParam().runs);
    if (*GetParam().fault == '\0') {
        // The message is streamed only when the expectation fails, and then the optional does hold
        // a reason to dereference.
        EXPECT_FALSE(fault.has_value()) << *fault;
    } else {
        // Has to end the test when there is no reason, because the next statement dereferences it.
        ASSERT_TRUE(fault.has_value());
        EXPECT_NE(fault->find(GetParam().fault), std::string::npos) << *fault;
    }
}

// Cells are numbered from 1 and must strictly increase up to the closing -1, so 0 and a repeated 3
// both fail. Places count from 1 too: in 5, 9, 7 the 7 stands at place 3. A lone -1 is sound,
// while an empty list lacks its end mark.
INSTANTIATE_TEST_SUITE_P(
    Cases, RunListCheck,
    ::testing::Values(CheckCase{"EndOnly", {-1}, ""}, CheckCase{"OpenEverywhere", {1, -1}, ""},
                      CheckCase{"Increasing", {31, 53, 92, 110, -1}, ""},
                      CheckCase{"Repeated", {3, 3, -1}, "does not follow 3"},
                      CheckCase{"Decreasing", {5, 9, 7, -1}, "value 7 at place 3 does not follow 9"},
                      CheckCase{"Zero", {0, 4, -1}, "not a cell number"},
                      CheckCase{"Fraction", {2.5, -1}, "not a cell number"},
                      CheckCase{"NoEnd", {1, 4}, "does not end with -1"}, CheckCase{"Empty", {}, "does not end"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WalkTables, ABadRunListIsADeclarationErrorNamingTheScene) {
    StampWorld w;
    // A known value, so that the last check can tell an untouched list from one overwritten by the
    // rejected call.
    w.Room->WalkMapRuns = {7, -1};
    // Only the walk list is bad; the message has to say which of the two lists failed.
    EXPECT_FALSE(engine::AddTerrainMap(w.Engine, "CUARTO_LAGUNA", {5, 9, 7, -1}, {1, -1}));
    EXPECT_TRUE(w.Engine.DeclarationError);
    ASSERT_EQ(w.Engine.DeclarationErrors().size(), 1u);
    EXPECT_NE(w.Engine.DeclarationErrors()[0].find("walk-grid table of scene CUARTO_LAGUNA: the walk list"),
              std::string::npos);
    EXPECT_EQ(w.Room->WalkMapRuns, (engine::RunList{7, -1}));  // nothing stored
}

// Cells are numbered row by row: row * columns + column + 1. With 110 columns, row 25 and column
// 109 give 25 * 110 + 109 + 1 = 2860, the last open cell. The first number opens the grid from its
// cell on, the second blocks it, and that state holds to the end.
TEST(WalkTables, TheEdgeListsOfTheTablesDecodeAsWritten) {
    engine::CellGrid grid = engine::EmptyGrid(30, 110);
    engine::DecodeRuns({1, 2861, -1}, grid);
    EXPECT_EQ(grid[25][109], 1);  // cell 2860
    EXPECT_EQ(grid[26][0], 0);    // cell 2861
    EXPECT_EQ(grid[29][109], 0);
    EXPECT_EQ(engine::EncodeRuns(grid), (engine::RunList{1, 2861, -1}));
}

TEST(WalkTables, GridsSurviveEncodeAndDecode) {
    // The fixed seed gives the same grids on every run, so a failing round can be repeated.
    std::mt19937 random(11);
    for (int round = 0; round < 20; ++round) {
        // Sizes range from 1 to 7 rows and 1 to 13 columns; round 0 is a single cell.
        engine::CellGrid grid = engine::EmptyGrid(1 + round % 7, 1 + round % 13);
        for (auto& row : grid)
            for (auto& cell : row) cell = random() % 3 == 0 ? 0 : 1;
        // A run list does not carry the grid's size, so the target needs the same rows and columns
        // before decoding.
        engine::CellGrid decoded = engine::EmptyGrid(static_cast<int>(grid.size()), static_cast<int>(grid[0].size()));
        // The list also passes through its text form, which puts the writer and the parser under
        // the same check as the encoder and decoder.
        engine::DecodeRuns(engine::ParseRunList(engine::RunListText(engine::EncodeRuns(grid))), decoded);
        EXPECT_EQ(decoded, grid) << "round " << round;
    }
}

// A span reads row;first column;count, and spans are joined by a bar. Decoding gives two parallel
// lists with one entry per cell: 6;33;3 becomes rows 6, 6, 6 and columns 33, 34, 35.
struct SpanCase {
    const char* text;
    std::vector<int> rows;
    std::vector<int> cols;
    // Can differ from the input text: a count of 0 still decodes to one cell, so 5;7;0 comes back
    // as 5;7;1.
    const char* encoded;
};

class SpanText : public ::testing::TestWithParam<SpanCase> {};

TEST_P(SpanText, DecodesToCellsAndEncodesBack) {
    StampWorld w;
    engine::Item* item = w.AddFootprint("CAJA", 14, 15, 20, 14);
    ASSERT_TRUE(item->UnzipBaseCache(GetParam().text));
    EXPECT_EQ(item->BaseCacheRows, GetParam().rows);
    EXPECT_EQ(item->BaseCacheCols, GetParam().cols);
    item->BaseCached = true;
    EXPECT_EQ(item->ZipBaseCache(), GetParam().encoded);
}

INSTANTIATE_TEST_SUITE_P(Cases, SpanText,
                         ::testing::Values(SpanCase{"6;33;3", {6, 6, 6}, {33, 34, 35}, "6;33;3"},
                                           SpanCase{"0;13;2", {0, 0}, {13, 14}, "0;13;2"},
                                           SpanCase{"5;7;0", {5}, {7}, "5;7;1"},
                                           SpanCase{"3;10;2|4;12;1", {3, 3, 4}, {10, 11, 12}, "3;10;2|4;12;1"},
                                           // A span never continues into the next row.
                                           SpanCase{"3;9;1|4;10;1", {3, 4}, {9, 10}, "3;9;1|4;10;1"},
                                           SpanCase{"1;24;5|1;106;5|3;108;1",
                                                    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3},
                                                    {24, 25, 26, 27, 28, 106, 107, 108, 109, 110, 108},
                                                    "1;24;5|1;106;5|3;108;1"}),
                         [](const auto& info) {
                             std::string name = "Spans_";
                             // Test names may hold only letters, digits and underscores, so
                             // separators become underscores, as in Spans_6_33_3. Two texts that
                             // differ only in their separators would clash. The cast is needed
                             // because isdigit is undefined for negative char values.
                             for (char c : std::string(info.param.text)) name += std::isdigit(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

TEST(WalkTables, FootprintEntriesFillTheCacheOnly) {
    StampWorld w;
    engine::Item* caja = w.AddFootprint("CAJA", 14, 15, 20, 14);
    w.Engine.Storage().BuildItemIndexText();  // the loader's item index, which FindItem reads
    EXPECT_TRUE(engine::AddItemBaseCache(w.Engine, "CAJA", "0;13;2"));
    EXPECT_EQ(caja->BaseCacheCols, (std::vector<int>{13, 14}));
    // Filling the cache does not switch BaseCached on; the table pass does that later for items
    // that stand at start.
    EXPECT_FALSE(caja->BaseCached);
    EXPECT_FALSE(engine::AddItemBaseCache(w.Engine, "CAJA", ""));  // empty: cache unchanged
    EXPECT_EQ(caja->BaseCacheCols, (std::vector<int>{13, 14}));
    // An unknown item is only traced, while a malformed span is a declaration error. The flag must
    // be checked before the malformed entry, which sets it.
    EXPECT_FALSE(engine::AddItemBaseCache(w.Engine, "NADIE", "0;1;1"));
    EXPECT_TRUE(w.Traced("footprint table: no item NADIE"));
    EXPECT_FALSE(w.Engine.DeclarationError);
    EXPECT_FALSE(engine::AddItemBaseCache(w.Engine, "CAJA", "0;x;1"));
    EXPECT_TRUE(w.Engine.DeclarationError);
}

TEST(WalkTables, DeclareServesTheTablesAndSkipsFootprintsWhenRasterising) {
    for (bool useTables : {true, false}) {
        // A fresh world for each mode, so the cache filled in the first round cannot show up in
        // the second.
        StampWorld w;
        engine::Item* caja = w.AddFootprint("CAJA", 14, 15, 20, 14);
        w.Engine.Storage().BuildItemIndexText();
        w.Engine.PrecomputeAllowed = useTables;
        w.Presenter->SetTables({{{"CUARTO_LAGUNA", {3, 5, -1}, {1, -1}}, {"CUARTO_OTRO", {1, -1}, {1, -1}}},
                                {{"CAJA", "4;2;3"}}});
        w.Presenter->DeclareWalkGrids();
        w.Presenter->DeclareFootprints();
        EXPECT_EQ(w.Room->WalkMapRuns, (engine::RunList{3, 5, -1}));
        // The span 4;2;3 stands for three cells. The walk list above is stored in both modes; only
        // the footprints depend on PrecomputeAllowed.
        EXPECT_EQ(caja->BaseCacheRows.size(), useTables ? 3u : 0u);
    }
}

TEST(WalkTables, StatementsParseBackAndBadLinesNameTheirPlace) {
    // Both line endings occur, and the comment, the blank line and the lone semicolon must not
    // yield entries.
    const std::string text =
        "// header\n"
        "AddTerrainMap('CUARTO_LAGUNA',[31,53,-1],[1,110,-1]);\r\n"
        "\n"
        "AddItemBaseCache('CARPA','0;0;30|1;0;29');\r\n"
        ";\n";
    engine::WalkTableSet tables = engine::ParseWalkTables(text, "walk_tables.txt");
    ASSERT_EQ(tables.TerrainMaps.size(), 1u);
    EXPECT_EQ(tables.TerrainMaps[0].SceneId, "CUARTO_LAGUNA");
    EXPECT_EQ(tables.TerrainMaps[0].Walk, (engine::RunList{31, 53, -1}));
    EXPECT_EQ(tables.TerrainMaps[0].Terrain, (engine::RunList{1, 110, -1}));
    ASSERT_EQ(tables.ItemBaseCaches.size(), 1u);
    EXPECT_EQ(tables.ItemBaseCaches[0].ItemId, "CARPA");
    EXPECT_EQ(tables.ItemBaseCaches[0].Spans, "0;0;30|1;0;29");

    // In turn: a letter in a list, a missing second list, missing spans and an unknown statement
    // name.
    for (const char* bad : {"AddTerrainMap('X',[1,a,-1],[1,-1]);", "AddTerrainMap('X',[1,-1]);",
                            "AddItemBaseCache('X');", "Something('X');"}) {
        try {
            engine::ParseWalkTables(std::string("// one\n") + bad + "\n", "walk_tables.txt");
            ADD_FAILURE() << bad;
        } catch (const engine::WalkTableError& error) {
            // Searching backwards from position 0 can match only at the start, so this tests for a
            // prefix.
            EXPECT_EQ(std::string(error.what()).rfind("walk_tables.txt:2: ", 0), 0u) << error.what();
        }
    }
}

TEST(WalkTables, ExportWritesTheStatementsOfEveryScene) {
    StampWorld w;
    engine::Item* caja = w.AddFootprint("CAJA", 14, 15, 20, 14);
    w.Stamp(caja, true);
    // Row 9, column 9 is cell 100, the last one, so the terrain list has no number after 100 that
    // opens the grid again.
    w.Room->TerrainGrid[9][9] = 0;
    // Row 3 is blocked from cell 3 * 10 + 2 + 1 = 33 and open again from 36; rows 4 and 5 add 10
    // each.
    EXPECT_EQ(engine::TerrainMapStatement(*w.Room),
              "AddTerrainMap('CUARTO_LAGUNA',[1,33,36,43,46,53,56,-1],[1,100,-1]);");
    EXPECT_EQ(engine::ItemBaseCacheStatements(*w.Room), "AddItemBaseCache('CAJA','3;2;3|4;2;3|5;2;3');\r\n");
    // With the flag off the item is left out, and the export shrinks to a lone semicolon, which
    // the parser accepts as an empty statement.
    caja->BaseCached = false;
    EXPECT_EQ(engine::ItemBaseCacheStatements(*w.Room), ";\r\n");
}

// The start-up pass in table mode marks what stands at start; nothing is hit-tested.
TEST(WalkTables, TablePassMarksTheItemsThatStandAtStart) {
    StampWorld w;
    w.Room->Mapped = false;
    // Cells 24 to 26 are row 2, columns 3 to 5, which WalkRows prints as dots.
    w.Room->WalkMapRuns = {1, 24, 27, -1};
    w.Room->TerrainMapRuns = {1, -1};
    engine::Item* caja = w.AddFootprint("CAJA", 14, 15, 20, 14);
    engine::Item* sinCache = w.AddFootprint("SIN_CACHE", 40, 15, 10, 10);
    engine::Item* oculta = w.AddFootprint("OCULTA", 40, 30, 10, 10);
    engine::Item* libre = w.AddFootprint("LIBRE", 40, 40, 5, 5);
    oculta->mc->setVisible(false);
    libre->AlwaysWalkable = true;
    // The item sinCache gets no spans: the pass still marks it as blocking but leaves its
    // BaseCached off.
    for (engine::Item* item : {caja, oculta, libre}) ASSERT_TRUE(item->UnzipBaseCache("9;9;1"));
    engine::PrepareSceneFromTables(*w.Room);
    EXPECT_EQ(w.WalkRows(2, 2), "###...####");
    EXPECT_TRUE(caja->BaseBlocked);
    EXPECT_TRUE(caja->BaseCached);
    EXPECT_TRUE(sinCache->BaseBlocked);
    EXPECT_FALSE(sinCache->BaseCached);
    EXPECT_FALSE(oculta->BaseBlocked);
    EXPECT_FALSE(libre->BaseBlocked);
}

TEST(WalkTables, RasterisingPassStampsTheRoomAndFillsTheCaches) {
    StampWorld w;
    w.Room->Mapped = false;
    w.Engine.AddItem(engine::ChildClip(w.RoomClip, "mcWalkRange"), "TERRENO", "T");
    engine::Item* caja = w.AddFootprint("CAJA", 14, 15, 20, 14);
    engine::RasterizeSceneGrids(w.Engine, *w.Room);
    EXPECT_EQ(w.WalkRows(4, 4), "##...#####");
    // The footprint goes into the walk grid alone; the terrain grid stays open everywhere.
    EXPECT_EQ(engine::EncodeRuns(w.Room->TerrainGrid), (engine::RunList{1, -1}));
    EXPECT_TRUE(caja->BaseBlocked);
    // No spans were supplied, so this cache comes from the pass itself.
    EXPECT_TRUE(caja->BaseCached);
}

TEST(CellMaths, PixelToCellAndWalkability) {
    StampWorld w;
    EXPECT_EQ(engine::PixelToCell(w.Engine, 0, 0), (engine::Cell{0, 0}));
    // A cell is row first, then column. Pixels are rounded down, not towards zero: x = -1 belongs
    // to column -1, outside the grid.
    EXPECT_EQ(engine::PixelToCell(w.Engine, -1, 4.9), (engine::Cell{0, -1}));
    EXPECT_EQ(engine::PixelToCell(w.Engine, 69, 49), (engine::Cell{9, 9}));
    EXPECT_EQ(engine::PixelToCell(w.Engine, 70, 50), (engine::Cell{10, 10}));
    // Row 2, column 3 has its centre at x = 3 * 7 + 3.5 and y = 2 * 5 + 2.5.
    platform::Point centre = engine::CellToPixel(w.Engine, 2, 3);
    EXPECT_DOUBLE_EQ(centre.x, 24.5);
    EXPECT_DOUBLE_EQ(centre.y, 12.5);
    w.Room->WalkGrid[0][0] = 0;
    EXPECT_FALSE(engine::IsCellWalkable(w.Engine, w.Room->WalkGrid, 0, -1));
    EXPECT_FALSE(engine::IsCellWalkable(w.Engine, w.Room->WalkGrid, 10, 0));
    EXPECT_FALSE(engine::IsCellWalkable(w.Engine, w.Room->WalkGrid, 0, 0));
    EXPECT_TRUE(engine::IsCellWalkable(w.Engine, w.Room->WalkGrid, 0, 1));
    // Either flag alone makes blocked cells and cells outside the grid count as walkable. This one
    // is cleared again below, so that the last check rests on FastTesting only.
    w.Engine.SkipWalkPrecompute = true;
    EXPECT_TRUE(engine::IsCellWalkable(w.Engine, w.Room->WalkGrid, 0, -1));
    EXPECT_TRUE(w.Room->IsCellWalkable(0, 0));
    w.Engine.SkipWalkPrecompute = false;
    w.Engine.FastTesting = true;
    EXPECT_TRUE(engine::IsCellWalkable(w.Engine, w.Room->WalkGrid, 10, 0));
}

}  // namespace
