/*
 * Checks the rooms' text tables: the shipped ones must report no missing language, while small
 * hand-made ones pin down the wording of a gap, of an unknown key and of a room's name.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "rooms/Rooms.h"
#include "rooms/toolkit/RoomKit.h"
#include "rooms/toolkit/Texts.h"

namespace {

TEST(RoomTexts, EveryShippedTextHasItsSevenLanguages) {
    for (const rooms::RoomEntry& room : rooms::ShippedRooms()) {
        // Ends the test at a room without a table, because the next line dereferences it.
        ASSERT_NE(room.Texts, nullptr) << room.SceneId;
        for (const std::string& missing : room.Texts->MissingLanguages()) ADD_FAILURE() << "missing text: " << missing;
    }
    for (const std::string& missing : rooms::CommonTexts().MissingLanguages()) ADD_FAILURE() << "missing text: " << missing;
}

TEST(RoomTexts, AnEmptyLanguageIsReportedByRoomKeyAndLanguage) {
    // The empty string is the fifth of the seven columns, so exactly one entry is expected, for
    // German.
    rooms::TextTable table("CUARTO_X", {{"PATO", {"Pato", "Duck", "Pato", "Canard", "", "Anatra", "Утка"}}});
    EXPECT_EQ(table.MissingLanguages(), std::vector<std::string>{"CUARTO_X: PATO: German"});
}

TEST(RoomTexts, AnUnknownKeyNamesTheRoomAndTheKey) {
    rooms::TextTable table("CUARTO_X", {});
    try {
        table.At("PATO");
        FAIL() << "no throw";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "CUARTO_X: no text 'PATO'");
    }
}

TEST(RoomTexts, RoomNameIsTheSceneIdInCamelCase) {
    EXPECT_EQ(rooms::RoomName("CUARTO_LAGUNA"), "CuartoLaguna");
    EXPECT_EQ(rooms::RoomName("CUARTO_BANO_ABUELA"), "CuartoBanoAbuela");
}

}  // namespace
