/*
 * Pins the starting values of item, scene and character records, and the pose PlaceCharacter gives
 * a character. The default tests bind one saved field by name and compare the text Describe makes
 * of it, so a changed default fails under that field's name. The remaining tests build clips in a
 * RoomWorld, change them, and read back what the record or the clip holds after the call.
 */
#include <gtest/gtest.h>

#include "FieldDescribe.h"
#include "RoomWorld.h"

namespace {

using enginetest::Describe;
using enginetest::RoomWorld;

// Shared by the three default suites. The expected text keeps kinds of emptiness apart: quotes
// around nothing for an empty string, "none" for a missing object, "unset" for a value not yet
// given and "empty" for a list.
struct DefaultCase {
    const char* field;
    const char* expected;
};

class VirtualItemSavedField : public ::testing::TestWithParam<DefaultCase> {};

TEST_P(VirtualItemSavedField, HasItsDefault) {
    RoomWorld world;
    // The empty clip name makes an item without a clip, so fields such as StartX stay unset
    // instead of taking values from the display.
    engine::Item* item = world.Builder.AddItem("", "TIMER_ROBOT", "D");
    EXPECT_EQ(Describe(engine::Item::SavedFields().Bind(*item, GetParam().field)), GetParam().expected)
        << GetParam().field;
}

// An item declared without a message still has nMessages at 1 while Messages is empty, so the
// count must not be used as the list's length.
INSTANTIATE_TEST_SUITE_P(
    Defaults, VirtualItemSavedField,
    ::testing::Values(DefaultCase{"Tipo", "\"D\""}, DefaultCase{"nMessages", "1"}, DefaultCase{"Messages", "empty"},
                      DefaultCase{"Voice", "none"}, DefaultCase{"curGraphFrame", "\"Normal\""},
                      DefaultCase{"NormalExpresion", "\"Normal\""}, DefaultCase{"LockedExpresion", "\"\""},
                      DefaultCase{"SortType", "\"NONE\""}, DefaultCase{"SincroSizeFilter", "\"\""},
                      DefaultCase{"PerformBaseCache", "true"}, DefaultCase{"BlockWalkOnBase", "true"},
                      DefaultCase{"AdjustPanelWidth", "true"}, DefaultCase{"ZipBaseCacheBuffer", "\"\""},
                      DefaultCase{"FaceToFaceAction", "\"\""}, DefaultCase{"InitialFrame", "0"},
                      DefaultCase{"DragBlocked", "false"}, DefaultCase{"BoxIndex", "unset"},
                      DefaultCase{"StartX", "unset"}, DefaultCase{"Front_m", "unset"},
                      DefaultCase{"MovieCharacter", "none"}, DefaultCase{"SortRule", "none"}));

TEST(ItemRecord, ClipItemRecordsItsStartingGeometry) {
    RoomWorld world;
    engine::ClipPtr clip = engine::ChildClip(world.LagunaClip, "mcPato");
    // Position and alpha have to be set before AddItem, which copies them into the Start fields.
    // The scale is left alone and is recorded as 1.
    clip->setX(30);
    clip->setY(40);
    clip->setAlpha(0.75);
    engine::Item* pato = world.Builder.AddItem("mcPato", "PATO", "W");
    const auto& table = engine::Item::SavedFields();
    EXPECT_EQ(Describe(table.Bind(*pato, "StartX")), "30");
    EXPECT_EQ(Describe(table.Bind(*pato, "StartY")), "40");
    EXPECT_EQ(Describe(table.Bind(*pato, "StartAlpha")), "0.75");
    EXPECT_EQ(Describe(table.Bind(*pato, "StartXScale")), "1");

    clip->setX(0);
    clip->setAlpha(0.1);
    // The drawing goes to frame 3 while InitialFrame says 2, so finding frame 2 afterwards proves
    // that ResetToStart applied InitialFrame to the mcGraph child.
    engine::ChildClip(clip, "mcGraph")->gotoAndStop(3);
    pato->InitialFrame = 2;
    pato->ResetToStart();
    EXPECT_EQ(clip->x(), 30);
    EXPECT_EQ(clip->alpha(), 0.75);
    EXPECT_EQ(engine::ChildClip(clip, "mcGraph")->currentFrame(), 2);
}

class FreshSceneSavedField : public ::testing::TestWithParam<DefaultCase> {};

TEST_P(FreshSceneSavedField, HasItsDefault) {
    RoomWorld world;
    // The room comes from the RoomWorld constructor, so the sound sndLaguna in the cases is the
    // name passed there and not a built-in default.
    EXPECT_EQ(Describe(engine::Scene::SavedFields().Bind(*world.Laguna, GetParam().field)), GetParam().expected)
        << GetParam().field;
}

INSTANTIATE_TEST_SUITE_P(Defaults, FreshSceneSavedField,
                         ::testing::Values(DefaultCase{"Mapped", "false"}, DefaultCase{"nVisibleChars", "0"},
                                           DefaultCase{"AmbientalSound", "\"sndLaguna\""},
                                           DefaultCase{"mcBlockWalk", "unset"}, DefaultCase{"CurrentX", "0"},
                                           DefaultCase{"CurrentXScale", "1"}, DefaultCase{"CurCharacterItem", "none"},
                                           DefaultCase{"Personaje", "none"}, DefaultCase{"CurCharacter", "unset"},
                                           DefaultCase{"NewVersionSube", "0"}));

class FreshCharacterSavedField : public ::testing::TestWithParam<DefaultCase> {};

TEST_P(FreshCharacterSavedField, HasItsDefault) {
    engine::Engine e;
    // Built directly on an engine, without item or room, which is why CurrentScene is none. Note
    // that curWalking and MouseX start at -1 and not at 0.
    engine::MovieCharacter c(e, "mcZarodod");
    EXPECT_EQ(Describe(engine::MovieCharacter::SavedFields().Bind(c, GetParam().field)), GetParam().expected)
        << GetParam().field;
}

INSTANTIATE_TEST_SUITE_P(Defaults, FreshCharacterSavedField,
                         ::testing::Values(DefaultCase{"WalkAlias", "\"\""}, DefaultCase{"CurrentScene", "none"},
                                           DefaultCase{"curWalking", "-1"}, DefaultCase{"LastWalkMode", "unset"},
                                           DefaultCase{"MouseX", "-1"}, DefaultCase{"fPath1", "empty"},
                                           DefaultCase{"CurMovie", "none"}, DefaultCase{"ProcessProximity", "true"}));

TEST(PlaceCharacter, PosesTheStartCharacterAtItsMarker) {
    RoomWorld world;
    engine::ClipPtr clip = engine::ChildClip(world.LagunaClip, "mcZarodod");
    // MakeCharacter gives no mcGraph child, so one is added here to check that placing the
    // character hides it.
    enginetest::AddChild(clip, "mcGraph");
    engine::Item* zarodod = world.Builder.AddItem("mcZarodod", "ZARODOD", "W");
    // Both flags are set before the call; without them the clip is hidden, as the next test shows.
    zarodod->StartScene = true;
    zarodod->StartCharacter = true;
    // PlaceCharacter gets the item's id, and lookups by id need the index.
    world.IndexItems();
    engine::ClipPtr marker = enginetest::AddChild(world.LagunaClip, "mcInicio");
    marker->setX(200);
    marker->setY(310);
    // The marker gives the position (200, 310), the empty facing leads to Stand_Front, and
    // NEGATIVE mirrors the clip through a negative x scale. "Triste" is the label on frame 2 of
    // the head.
    world.Laguna->PlaceCharacter("ZARODOD", "Triste", "", marker, "NEGATIVE");
    EXPECT_EQ(clip->x(), 200);
    EXPECT_EQ(clip->y(), 310);
    EXPECT_EQ(clip->currentFrameLabel(), "Stand_Front");
    EXPECT_LT(clip->scaleX(), 0);
    EXPECT_EQ(engine::ChildClip(clip, "mcCabeza")->currentFrame(), 2);
    // Placing the character also clears BlocksWalk; a character that ends up hidden keeps it set.
    EXPECT_FALSE(zarodod->BlocksWalk);
    EXPECT_FALSE(engine::ChildNamed(clip, "mcGraph")->visible());
    EXPECT_FALSE(engine::ChildNamed(clip, "mcBlock")->visible());
    EXPECT_TRUE(clip->visible());
}

TEST(PlaceCharacter, CharacterOutsideItsStartSceneIsHidden) {
    RoomWorld world;
    engine::Item* zarodod = world.Builder.AddItem("mcZarodod", "ZARODOD", "W");
    world.IndexItems();
    // StartScene was not set on the item, so the clip is hidden. No marker is needed on this path,
    // and null is accepted.
    world.Laguna->PlaceCharacter("ZARODOD", "Normal", "FRONT", nullptr, "");
    EXPECT_FALSE(zarodod->mc->visible());
    EXPECT_TRUE(zarodod->BlocksWalk);
}

TEST(PlaceCharacter, TouchModeWithoutATouchAreaHalts) {
    RoomWorld world;
    // The character from MakeCharacter has only mcBlock, mcPanel and mcCabeza as children. In
    // touch mode that is not enough, and the single halt reason must name the item.
    world.Engine.TouchMode = true;
    world.Builder.AddItem("mcZarodod", "ZARODOD", "W");
    world.IndexItems();
    world.Laguna->PlaceCharacter("ZARODOD", "Normal", "FRONT", nullptr, "");
    ASSERT_EQ(world.Engine.HaltReasons().size(), 1u);
    EXPECT_NE(world.Engine.HaltReasons()[0].find("ZARODOD"), std::string::npos);
}

}  // namespace
