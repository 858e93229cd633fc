/*
 * Checks how the property names of the running build are matched with an order saved as text.
 * PropertyOrders has to declare its present names first, then read the saved text, and only then
 * build the maps, which give for a present name its index in the saved list, or no value. The
 * tests feed it its own text, a reordered one and an empty one, and also check the layout of the
 * text and that it is written once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/model/Engine.h"
#include "engine/save/PropertyOrder.h"
#include "engine/save/SaveText.h"

namespace {

using engine::OrderMap;
using engine::PropertyOrders;
using engine::SavedClass;
using Names = std::vector<std::string>;

struct MapCase {
    const char* what;
    Names present;
    Names saved;
    OrderMap expected;
};

class BuildPropertyOrderMapTest : public ::testing::TestWithParam<MapCase> {};

TEST_P(BuildPropertyOrderMapTest, FindsEachNameWhereTheSavedOrderHoldsIt) {
    const MapCase& c = GetParam();
    EXPECT_EQ(engine::BuildPropertyOrderMap(c.present, c.saved), c.expected) << c.what;
}

// In "added in the middle" the saved names lack N, so it gets no value while B and C keep the
// saved indexes 1 and 2. In "dropped" the saved B is skipped, so C maps to 2 and D to 3. Saved
// names that are no longer present add no entry: the map is as long as the present list.
INSTANTIATE_TEST_SUITE_P(
    Cases, BuildPropertyOrderMapTest,
    ::testing::Values(MapCase{"same build", {"A", "B", "C", "D"}, {"A", "B", "C", "D"}, {0, 1, 2, 3}},
                      MapCase{"added in the middle", {"A", "N", "B", "C"}, {"A", "B", "C"}, {0, std::nullopt, 1, 2}},
                      MapCase{"dropped", {"A", "C", "D"}, {"A", "B", "C", "D"}, {0, 2, 3}},
                      MapCase{"swapped", {"A", "C", "B", "D"}, {"A", "B", "C", "D"}, {0, 2, 1, 3}},
                      MapCase{"nothing saved", {"A", "B"}, {}, {std::nullopt, std::nullopt}},
                      MapCase{"saved longer at the end", {"A"}, {"A", "Z"}, {0}},
                      MapCase{"all moved by two", {"X", "Y", "A", "B"}, {"A", "B"}, {std::nullopt, std::nullopt, 0, 1}}));

TEST(PropertyOrderTest, DeclaresEveryClassWithItsCountsAndNoDuplicates) {
    PropertyOrders orders;
    orders.DeclareStateFieldNames();
    // These numbers pin the declared lists, so adding or removing a declared name needs the count
    // changed here as well.
    const std::vector<std::pair<SavedClass, std::size_t>> counts = {
        {SavedClass::Engine, 160},     {SavedClass::Inventario, 27}, {SavedClass::Item, 73},
        {SavedClass::SortRule, 5},     {SavedClass::Friend, 14},     {SavedClass::Scene, 18},
        {SavedClass::MovieCharacter, 29}, {SavedClass::Voice, 32},   {SavedClass::Dialog, 7},
        {SavedClass::Gesture, 7},      {SavedClass::Task, 71},       {SavedClass::Minigame, 1},
        {SavedClass::SceneGroup, 3},   {SavedClass::BlockAdmin, 13}, {SavedClass::Block, 11}};
    for (const auto& [c, n] : counts) EXPECT_EQ(orders.Of(c).Present.size(), n) << orders.Of(c).Key;
    const Names first = orders.Of(SavedClass::Item).Present;
    // A second declaration must not append to the first: Item has to end with the same names in
    // the same order.
    orders.DeclareStateFieldNames();
    EXPECT_EQ(orders.Of(SavedClass::Item).Present, first);
}

TEST(PropertyOrderTest, OrderFileListsClassesInOrderAndEndsWithHash) {
    PropertyOrders orders;
    orders.DeclareStateFieldNames();
    const std::string text = orders.OrderFileText();
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test.
    EXPECT_EQ(text.rfind("ENGINE@ScreenHeight|ScreenWidth|TaskItemRestriction|", 0), 0u);
    EXPECT_NE(text.find("#MINI_GAME@State#SCENE_GROUP@CurrentScene|PreviousScene|CallDelayIntros#BLOCK_ADMIN@"),
              std::string::npos);
    EXPECT_EQ(text.back(), '#');
    // Fifteen classes each end with a hash, so splitting gives 15 pieces plus an empty one after
    // the last hash.
    EXPECT_EQ(engine::SplitText(text, "#").size(), 16u);
    EXPECT_EQ(text.find('\n'), std::string::npos);
}

TEST(PropertyOrderTest, ReadingItsOwnFileGivesIdentityMaps) {
    PropertyOrders orders;
    orders.DeclareStateFieldNames();
    orders.ReadPropertyOrder(orders.OrderFileText());
    orders.BuildPropertyOrderMaps();
    for (int c = 0; c < engine::SavedClassCount; ++c) {
        const auto& order = orders.Of(static_cast<SavedClass>(c));
        // An empty map would pass the loop below with nothing compared, so the sizes are asserted
        // first.
        ASSERT_EQ(order.Map.size(), order.Present.size()) << order.Key;
        for (std::size_t i = 0; i < order.Map.size(); ++i) EXPECT_EQ(order.Map[i], static_cast<int>(i)) << order.Key;
    }
}

TEST(PropertyOrderTest, PiecesInAnyOrderAndUnknownKeysAreRead) {
    PropertyOrders orders;
    orders.DeclareStateFieldNames();
    orders.ReadPropertyOrder("JUNK@A|B#MINI_GAME@Other|State#SCENE_GROUP@PreviousScene|CurrentScene#");
    orders.BuildPropertyOrderMaps();
    // State stands second in the MINI_GAME piece, hence index 1. The SCENE_GROUP piece holds the
    // first two declared names swapped and lacks CallDelayIntros, hence 1, 0 and no value. The
    // JUNK piece matches no class and disturbs neither result.
    EXPECT_EQ(orders.Of(SavedClass::Minigame).Map, (OrderMap{1}));
    EXPECT_EQ(orders.Of(SavedClass::SceneGroup).Map, (OrderMap{1, 0, std::nullopt}));
    // A class the file lacks reads nothing.
    EXPECT_EQ(orders.Of(SavedClass::Engine).Saved.size(), 0u);
    // The map still has entries for the declared names, so front() can be read; the entry just
    // holds no index.
    EXPECT_FALSE(orders.Of(SavedClass::Engine).Map.front().has_value());
}

TEST(PropertyOrderTest, EmptyFileLeavesEveryMapWithoutEntries) {
    PropertyOrders orders;
    orders.DeclareStateFieldNames();
    orders.ReadPropertyOrder("");
    orders.BuildPropertyOrderMaps();
    for (int c = 0; c < engine::SavedClassCount; ++c)
        for (const auto& entry : orders.Of(static_cast<SavedClass>(c)).Map) EXPECT_FALSE(entry.has_value());
}

TEST(PropertyOrderTest, OrderFileIsWrittenOncePerRun) {
    engine::Engine e;
    PropertyOrders orders;
    orders.DeclareStateFieldNames();
    int writes = 0;
    auto write = [&](const std::string& name, const std::string& text) {
        ++writes;
        EXPECT_EQ(name, "class_properties_order.txt");
        EXPECT_EQ(text, orders.OrderFileText());
    };
    orders.WritePropertyOrder(e, write);
    // The first call leaves PropertyOrderWritten set on the engine, and the repeat must not reach
    // the callback, so the counter stays at 1.
    orders.WritePropertyOrder(e, write);
    EXPECT_EQ(writes, 1);
    EXPECT_TRUE(e.PropertyOrderWritten);
}

}  // namespace
