/*
 * Pins the sizes and a few key rows of the game's static tables, so that an edit which drops,
 * repeats or reorders a row shows up here. The tests only read the shared tables, and they compare
 * text fields by content, as these are C strings.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "game/GameTables.h"

TEST(RoomTable, HoldsFiftyTwoRoomsInTableOrder) {
    const auto& rows = game::Tables().Rooms;
    ASSERT_EQ(rows.size(), 52u);
    EXPECT_STREQ(rows.front().Id, "CUARTO_LAGUNA");
    EXPECT_STREQ(rows[1].Id, "CUARTO_LEYENDA");
    EXPECT_STREQ(rows[1].AmbientLoop, "");
    EXPECT_STREQ(rows.back().Id, "CUARTO_POSTERIOR_JEFF");
    EXPECT_STREQ(rows.front().AmbientLoop, "fondo_celda_low");
    // A set keeps one copy of a repeated id, so a duplicate would bring its size below 52 even
    // with the row count right.
    std::set<std::string> ids;
    for (const engine::RoomRow& row : rows) ids.insert(row.Id);
    EXPECT_EQ(ids.size(), 52u);
}

// The starter's fields are checked inside the loop and the count after it, so both a second
// starter and none at all fail.
TEST(CharacterTable, OnlyZarododStartsAndTheWinnerLooksSad) {
    int starters = 0;
    for (const engine::CharacterRow& row : game::Tables().Characters) {
        if (row.StartCharacter) {
            ++starters;
            EXPECT_STREQ(row.Clip, "mcZarodod");
            EXPECT_STREQ(row.StartScene, "CUARTO_LAGUNA");
        }
        if (std::string(row.Clip) == "mcGanadora") {
            EXPECT_STREQ(row.Expresion, "Triste");
        }
        if (std::string(row.Clip) == "mcVuko") {
            EXPECT_STREQ(row.StartScene, "CUARTO_LAGUNA");
        }
    }
    EXPECT_EQ(starters, 1);
}


TEST(HintTable, HoldsTheGames135Hints) { EXPECT_EQ(game::Tables().Hints.size(), 135u); }

// Each area's delayed intro, where it has one, is a room of that area.
TEST(SceneGroupTable, TwelveAreasAndOnlyTheSlendermanWoodRunsADelayedIntro) {
    const auto& groups = game::Tables().SceneGroups;
    ASSERT_EQ(groups.size(), 12u);
    int delayed = 0;
    for (const engine::SceneGroupRow& group : groups) {
        // An area without a delayed intro holds an empty string, not null, since the first
        // character is read here.
        if (!*group.DelayedIntro) continue;
        ++delayed;
        EXPECT_STREQ(group.DelayedIntro, "CUARTO_SLENDERMAN");
        // Exactly one match is wanted, so a room listed twice fails like a missing one. The
        // std::string makes the comparison go by text and not by address.
        EXPECT_EQ(std::count_if(group.Scenes.begin(), group.Scenes.end(),
                                [&](const char* scene) { return std::string(scene) == group.DelayedIntro; }), 1)
            << group.Group;
    }
    EXPECT_EQ(delayed, 1);
}
