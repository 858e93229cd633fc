#include <gtest/gtest.h>

#include <string>

#include "engine/model/Engine.h"
#include "engine/model/Item.h"
#include "rooms/Rooms.h"
#include "rooms/toolkit/Texts.h"
#include "ShippedGame.h"

namespace {

// A game begun in any room holds what that room's start hands over, each item named in every language
// as it would be had the player picked it up: a held item without its name shows no caption.
TEST(HeldLabels, EveryItemARoomsStartHandsOverIsNamedInEveryLanguage) {
    for (const rooms::RoomEntry& room : rooms::ShippedRooms()) {
        auto d = roomtests::StartIn(room.SceneId, "");
        ASSERT_TRUE(d && d->game()) << room.SceneId;
        engine::Engine& e = roomtests::EngineOf(*d);
        for (int n = 1; n <= e.Items.Size(); ++n) {
            const engine::Item* item = e.Items[n];
            if (!item || !item->InInventory || item->Used || item->IsCharacter) continue;
            for (int language = 1; language <= static_cast<int>(rooms::LanguageCount); ++language)
                EXPECT_FALSE(language > item->Messages.Size() || item->Messages[language].empty())
                    << room.SceneId << ": " << item->Name << " has no name in " << rooms::LanguageNames[language - 1];
        }
    }
}

}  // namespace
