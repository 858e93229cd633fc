/*
 * Checks the record that items drawn with the same character clip share: how it is found, counted
 * in rooms, restricted, saved and restored. Tests that need rooms and clips build a RoomWorld and
 * declare items through its Builder, while the others construct a character on a bare Engine. The
 * path tests follow the walk path into two plain number lists and back.
 */
#include <gtest/gtest.h>

#include "RoomWorld.h"

namespace {

using enginetest::AddChild;
using enginetest::MakeCharacter;
using enginetest::RoomWorld;

TEST(MovieCharacter, CharacterItemsShareOneRecordPerClipName) {
    RoomWorld world;
    engine::Item* here = world.Builder.AddItem("mcZarodod", "ZARODOD", "W");
    // AddRoom makes the new room current, so the next AddItem lands there and needs a clip of that
    // name in it. The item ids differ because a repeated id on an item with a clip is refused.
    engine::Scene* bosque = world.AddRoom("CUARTO_BOSQUE");
    bosque->Clip->addChild(MakeCharacter("mcZarodod"));
    engine::Item* there = world.Builder.AddItem("mcZarodod", "ZARODOD_BOSQUE", "W");
    ASSERT_NE(here->MovieCharacter, nullptr);
    EXPECT_EQ(here->MovieCharacter, there->MovieCharacter);
    EXPECT_EQ(world.Engine.CharacterCount, 1);
    EXPECT_EQ(world.Engine.CharacterIdList, "mcZarodod|");
    EXPECT_EQ(here->MovieCharacter->Id, 1);
    EXPECT_TRUE(here->IsCharacter);
    EXPECT_EQ(world.Engine.Links(here->mc).Task, world.Engine.DummyTask);
}

TEST(MovieCharacter, FoundByMovieName) {
    RoomWorld world;
    world.Builder.AddItem("mcZarodod", "ZARODOD", "W");
    ASSERT_NE(world.Engine.FindMovieCharacter("mcZarodod"), nullptr);
    EXPECT_EQ(world.Engine.FindMovieCharacter("mcZarodod")->MovieName, "mcZarodod");
    // The key is the clip name in its exact case; neither the item id nor a lower-case spelling
    // finds the record.
    EXPECT_EQ(world.Engine.FindMovieCharacter("ZARODOD"), nullptr);
    EXPECT_EQ(world.Engine.FindMovieCharacter("mczarodod"), nullptr);
}

// The start room is counted once, by the move that puts the character there; so a start room with
// one character does not switch to the multi-character depth sort.
TEST(MovieCharacter, OnlyASucceedingMoveCountsVisibleCharacters) {
    RoomWorld world;
    world.Laguna->CharacterSwitchEnabled = true;
    engine::Item* zarodod = world.Builder.AddItem("mcZarodod", "ZARODOD", "W");
    engine::MovieCharacter* character = zarodod->MovieCharacter;
    // Declaring the item leaves the count at 0; EnterScene is what raises it.
    EXPECT_EQ(world.Laguna->nVisibleChars, 0);

    character->EnterScene(*world.Laguna, zarodod, zarodod->mc);
    EXPECT_EQ(world.Laguna->nVisibleChars, 1);
    EXPECT_FALSE(world.Laguna->UsesMultiCharacterSort());

    world.LagunaClip->addChild(MakeCharacter("mcAmigo"));
    engine::Item* amigo = world.Builder.AddItem("mcAmigo", "AMIGO", "W");
    amigo->MovieCharacter->EnterScene(*world.Laguna, amigo, amigo->mc);
    EXPECT_EQ(world.Laguna->nVisibleChars, 2);
    EXPECT_TRUE(world.Laguna->UsesMultiCharacterSort());

    engine::Scene* bosque = world.AddRoom("CUARTO_BOSQUE");
    // A move counts even without an item or clip: the character leaves the old room (2 to 1) and
    // enters the new one (0 to 1).
    character->EnterScene(*bosque, nullptr, nullptr);
    EXPECT_EQ(world.Laguna->nVisibleChars, 1);
    EXPECT_EQ(bosque->nVisibleChars, 1);
    EXPECT_EQ(character->CurrentScene, bosque);
}

TEST(MovieCharacter, SetRestrictionsAlsoClearsTheLists) {
    engine::Engine e;
    engine::MovieCharacter c(e, "mcZarodod");
    c.EnabledMenuItems = "PATO";
    c.DisabledInventoryDragItems = "LLAVE";
    c.SetRestrictions(true);
    EXPECT_TRUE(c.WalkBlocked && c.MenuSceneBlocked && c.InventoryBlocked && c.SceneDragBlocked && c.InventoryDragBlocked);
    // Filled again so that the second call, which lifts the blocks, has a list of its own to
    // clear.
    c.EnabledMenuItems = "PATO";
    c.SetRestrictions(false);
    EXPECT_FALSE(c.WalkBlocked || c.InventoryDragBlocked);
    EXPECT_EQ(c.EnabledMenuItems, "");
    EXPECT_EQ(c.DisabledInventoryDragItems, "");
}

// StorePath splits the points into x values in fPath1 and y values in fPath2; RestorePath pairs
// them again by position.
TEST(MovieCharacter, StorePathKeepsThePointsInOrder) {
    engine::Engine e;
    engine::MovieCharacter c(e, "mcZarodod");
    c.WalkPath = {{1, 2}, {3, 4}, {5, 6}};
    c.StorePath();
    EXPECT_EQ(c.fPath1, (std::vector<double>{1, 3, 5}));
    EXPECT_EQ(c.fPath2, (std::vector<double>{2, 4, 6}));
    c.WalkPath.clear();
    c.RestorePath();
    ASSERT_EQ(c.WalkPath.size(), 3u);
    EXPECT_EQ(c.WalkPath[2].x, 5);
    EXPECT_EQ(c.WalkPath[2].y, 6);
}

// The lists x and y go into fPath1 and fPath2; points is the path length expected back, and traced
// tells whether a complaint about the lengths is expected.
struct SavedPath {
    std::vector<double> x;
    std::vector<double> y;
    std::size_t points;
    bool traced;
};

class RestoredPath : public ::testing::TestWithParam<SavedPath> {};

TEST_P(RestoredPath, UsesTheShorterSavedList) {
    engine::Engine e;
    engine::MovieCharacter c(e, "mcZarodod");
    // This old point must vanish: with two empty lists the size has to be 0, so restoring replaces
    // the path and does not append to it.
    c.WalkPath = {{9, 9}};
    c.fPath1 = GetParam().x;
    c.fPath2 = GetParam().y;
    c.RestorePath();
    EXPECT_EQ(c.WalkPath.size(), GetParam().points);
    EXPECT_EQ(e.MemoryTraceSink()->Contains("character mcZarodod: saved path has"), GetParam().traced);
}

// Lists of 3 and 1 values give 1 point and a trace. Equal lengths stay silent, even when both are
// empty.
INSTANTIATE_TEST_SUITE_P(Cases, RestoredPath,
                         ::testing::Values(SavedPath{{}, {}, 0, false}, SavedPath{{1, 2}, {3, 4}, 2, false},
                                           SavedPath{{1, 2, 3}, {4}, 1, true}, SavedPath{{1}, {4, 5}, 1, true},
                                           SavedPath{{1, 2}, {}, 0, true}));

TEST(MovieCharacter, SavedFieldsInOrder) {
    const auto& table = engine::MovieCharacter::SavedFields();
    EXPECT_EQ(table.Count(), 29);
    EXPECT_EQ(table.Names().front(), "WalkAlias");
    // A field added or removed ahead of fPath1 shifts this position, even if the first and last
    // names stay the same.
    EXPECT_EQ(table.IndexOf("fPath1"), 11);
    EXPECT_EQ(table.Names().back(), "ProcessProximity");
}

TEST(MovieCharacter, ConditionalPartsRegisterTheCharacterOnce) {
    engine::Engine e;
    engine::MovieCharacter c(e, "mcZarodod");
    c.AddConditionalPart("mcCabeza.mcSombrero", "DONTHAVE@PUSO_UNIFORME");
    c.AddPartCondition("mcCabeza.mcGorra", "HAVE@GORRA");
    EXPECT_EQ(c.nConditionalParts, 2);
    // Parts are numbered from 1, and the dots of the declared path are stored as slashes. Both
    // calls add a part, yet the engine counts the character once.
    EXPECT_EQ(c.ConditionalParts[1]->Path, "mcCabeza/mcSombrero");
    EXPECT_EQ(e.nConditionalCharacters, 1);
}

}  // namespace
