#include "engine/model/ItemIndex.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RoomWorld.h"

namespace {

using enginetest::AddChild;
using enginetest::RoomWorld;

// Keys of a test table, read off the place as the item keys are.
struct Keys {
    std::vector<std::string> byPlace{""};  // places count from 1
    engine::PlaceTable table;

    bool Add(const std::string& key, std::size_t hash) {
        byPlace.push_back(key);
        const int place = static_cast<int>(byPlace.size()) - 1;
        return table.Add(hash, place, [&](int p) { return byPlace[static_cast<std::size_t>(p)] == key; });
    }
    int Find(const std::string& key, std::size_t hash) const {
        return table.Find(hash, [&](int p) { return byPlace[static_cast<std::size_t>(p)] == key; });
    }
};

TEST(PlaceTable, TheFirstPlaceOfAKeyStaysAndOthersAreFound) {
    struct Case {
        const char* key;
        std::size_t hash;
        bool added;  // false: a place with the key was there before
    };
    // Equal hashes of other keys, and hashes equal only in their low half, must not mix keys up.
    const Case cases[] = {
        {"PATO", 7, true},           {"OCA", 7, true},     {"PATO", 7, false},
        {"CISNE", 7 + (1ULL << 32), true}, {"OCA", 7, false}, {"GANSO", 8, true},
        {"CISNE", 7 + (1ULL << 32), false},
    };
    Keys keys;
    for (const Case& c : cases) EXPECT_EQ(keys.Add(c.key, c.hash), c.added) << c.key;
    EXPECT_EQ(keys.table.size(), 4u);
    EXPECT_EQ(keys.Find("PATO", 7), 1);
    EXPECT_EQ(keys.Find("OCA", 7), 2);
    EXPECT_EQ(keys.Find("CISNE", 7 + (1ULL << 32)), 4);
    EXPECT_EQ(keys.Find("GANSO", 8), 6);
    EXPECT_EQ(keys.Find("GANSO", 9), -1);
    EXPECT_EQ(keys.Find("CUERVO", 7), -1);
}

TEST(PlaceTable, KeepsEveryPlaceAcrossGrowthAndClear) {
    Keys keys;
    EXPECT_EQ(keys.Find("A", 1), -1);  // an empty table answers too
    // Many keys, half of them in one run of equal hashes, through several growths.
    for (int n = 0; n < 1000; ++n) EXPECT_TRUE(keys.Add("K" + std::to_string(n), n % 2 ? 5 : std::hash<int>{}(n)));
    for (int n = 0; n < 1000; ++n)
        EXPECT_EQ(keys.Find("K" + std::to_string(n), n % 2 ? 5 : std::hash<int>{}(n)), n + 1) << n;
    EXPECT_EQ(keys.table.size(), 1000u);
    keys.table.Clear();
    EXPECT_EQ(keys.table.size(), 0u);
    EXPECT_EQ(keys.Find("K1", 5), -1);
}

TEST(FindItemIndex, ReadsThePositionFieldOrRefusesIt) {
    struct Case {
        const char* text;
        int place;
    };
    const Case cases[] = {
        {"|PATO|   5@|", 5},       {"|OCA|1|PATO|  12@|", 12},   {"|PATO|12345@|", 12345},
        {"|PATO|0007@|", 7},       {"|PATO|    @|", -1},         {"|PATO|  -5@|", -1},
        {"|PATO| +5@|", -1},       {"|PATO| 5 @|", -1},          {"|PATO|  1a@|", -1},
        {"|PATO|99999999999@|", -1}, {"|PATO|   5", -1},          {"|PATOS|   5@|", -1},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::FindItemIndex(c.text, "PATO"), c.place) << c.text;
}

TEST(ItemIndexMap, AnswersAsTheScanOfTheTextDoes) {
    const char* texts[] = {
        "|PATO|   1@|OCA|   2@|PATO|   3@|",  // the first entry of an id answers
        "|PATO|  -1@|OCA|   2@|",             // a refused field is still the entry
        "|PATO|   1@|OCA|",                   // a last entry not closed
        "PATO|   1@|",                        // not laid out as entries
        "|PA|TO|   1@|OCA|   2@|",            // a "|" inside an entry
    };
    for (const char* text : texts) {
        engine::ItemIndexMap map;
        for (const char* id : {"PATO", "OCA", "TO", "PA", "CISNE", "PATO|   1@|OCA"})
            EXPECT_EQ(map.Find(text, id), engine::FindItemIndex(text, id)) << text << " " << id;
    }
}

// The text grows between questions, as it does while the index is built a frame at a time, and
// starts over shorter: each answer is the scan's of the text asked with.
TEST(ItemIndexMap, FollowsATextThatGrowsAndStartsOver) {
    const char* steps[] = {
        "|",
        "|PATO|   1@|",
        "|PATO|   1@|OC",                           // an entry cut short
        "|PATO|   1@|OCA|   2@|PATO|   3@|",        // a later entry of the same id
        "|PATO|   1@|OCA|   2@|PATO|   3@|CISNE|  12@|GANSO|  -4@|",
        "|OCA|   7@|",                              // shorter: read again from the start
        "|OCA|   7@|PATO|   8@|",
    };
    engine::ItemIndexMap map;
    for (const char* text : steps)
        for (const char* id : {"PATO", "OCA", "CISNE", "GANSO", "OC", "CUERVO"})
            EXPECT_EQ(map.Find(text, id), engine::FindItemIndex(text, id)) << text << " " << id;
    map.Clear();
    EXPECT_EQ(map.Find("|CISNE|   5@|", "CISNE"), 5);
}

TEST(BuildItemIndex, RightAlignsPositionsAndSkipsStartItems) {
    RoomWorld world;
    world.Engine.AddItem("mcPato", "PATO", "W");
    world.Engine.AddItem(engine::ClipPtr(), "INICIO", "S");
    world.IndexItems();
    const std::string& text = world.Engine.ItemIndexText.Text();
    const int pato = world.Engine.Storage().ItemIndexOf("PATO");
    ASSERT_GT(pato, 0);
    EXPECT_NE(text.find("|PATO|   " + std::to_string(pato) + "@|"), std::string::npos) << text;
    EXPECT_EQ(text.find("INICIO"), std::string::npos);
    EXPECT_EQ(world.Engine.Storage().ItemIndexOf("INICIO"), -1);
}

TEST(DeclaredItemKeys, ClipsOfTheSameNameInOtherRoomsAreNoDuplicates) {
    RoomWorld world;
    engine::Item* pato = world.Engine.AddItem("mcPato", "PATO", "W");
    engine::Scene* other = world.AddRoom("CUARTO_JUEGO_NINOS");
    AddChild(other->Clip, "mcPato");
    engine::Item* again = world.Engine.AddItem("mcPato", "PATO_NINOS", "W");
    engine::Item* sameId = world.Engine.AddItem("mcPato", "PATO", "W");
    EXPECT_FALSE(pato->Inert);
    EXPECT_FALSE(again->Inert);
    EXPECT_EQ(again->Scene, other);
    EXPECT_TRUE(sameId->Inert);
}

}  // namespace
