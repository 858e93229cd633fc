/*
 * Checks how an item's front parts become a sloped line, and how that line, box contact and a
 * leftward sweep decide whether a character stands in front of the item. Parts hang below a clip
 * named mcFront, ScanFronts turns them into the Front_ fields, and IsCharacterInFront answers from
 * those for a rect that must already be measured. Tests therefore build the parts, scan, and then
 * ask. Since y grows downward, "below" means a greater y. Failures are read back from the engine's
 * halt reasons.
 */
#include <gtest/gtest.h>

#include <memory>

#include "SceneWorld.h"
#include "engine/model/ClipPath.h"
#include "engine/model/SortRule.h"

namespace {

using scenetest::AddBox;
using scenetest::AddClip;
using scenetest::SceneWorld;

// Reads a value that is not a number as 0, so an expected 0 holds for an unset field as well.
double Num(const engine::Value& v) { return v.IsNumber() ? v.Number() : 0; }

// A table "MESA" at the room's origin: a flat drawing 30 x 5, a base 30 x 60, and three front
// parts stepping up to the right, with bottom-right corners (10, 50), (20, 40), (30, 30).
struct FrontWorld : SceneWorld {
    engine::Item* Mesa = nullptr;
    engine::ClipPtr Front;

    FrontWorld() {
        Mesa = AddProp("MESA", 0, 0, 30, 5);
        AddBox(Mesa->mc, "mcBase", 0, 0, 30, 60);
        Front = AddClip(Mesa->mc, "mcFront");
        AddBox(Front, "mcPart1", 0, 40, 10, 10);
        AddBox(Front, "mcPart2", 10, 30, 10, 10);
        AddBox(Front, "mcPart3", 20, 20, 10, 10);
        // The scan must follow the parts, since it records what hangs below mcFront at the moment
        // of the call.
        Mesa->ScanFronts();
        Mesa->UpdateGraphRect();
    }

    // Asks the table about a character standing at (x, y) in the room.
    bool InFront(double x, double y, bool strict = false) {
        // Each question adds a character under a fresh name, HERO1, HERO2 and so on, so a test can
        // ask twice without a name clash.
        engine::Item* hero = AddCharacter("HERO" + std::to_string(++heroes_), x, y);
        hero->UpdateGraphRect();
        return Mesa->IsCharacterInFront(hero->BlockClip(), hero->GraphRect, strict);
    }

private:
    int heroes_ = 0;
};

TEST(FrontLine, ThreePartsGiveExtremesAndASlashLine) {
    FrontWorld w;
    EXPECT_EQ(w.Mesa->nFronts, 3);
    EXPECT_TRUE(w.Mesa->HasFrontCompuesto);
    EXPECT_TRUE(w.Room->SortPending);
    EXPECT_DOUBLE_EQ(Num(w.Mesa->Front_xMin), 0);
    // Front_yxMin and Front_yxMax hold the tops of the leftmost and rightmost parts, 40 and 20,
    // while Front_yMin and Front_yMax are the smallest top and the greatest bottom of the parts,
    // 20 and 50.
    EXPECT_DOUBLE_EQ(Num(w.Mesa->Front_yxMin), 40);
    EXPECT_DOUBLE_EQ(Num(w.Mesa->Front_xMax), 30);
    EXPECT_DOUBLE_EQ(Num(w.Mesa->Front_yxMax), 20);
    EXPECT_DOUBLE_EQ(Num(w.Mesa->Front_yMin), 20);
    EXPECT_DOUBLE_EQ(Num(w.Mesa->Front_yMax), 50);
    // Bottoms rise as right edges grow: y = -x + 60.
    EXPECT_DOUBLE_EQ(Num(w.Mesa->Front_m), -1);
    EXPECT_DOUBLE_EQ(Num(w.Mesa->Front_b), 60);
    EXPECT_TRUE(w.Mesa->ComplexFront_Type.IsText("SLASH"));
}

TEST(FrontLine, BottomsFallingToTheRightGiveABackSlash) {
    SceneWorld w;
    // The shelf stands at x 10 to show that the corners are moved into the room before fitting:
    // the local corners (10, 30) and (20, 40) would give an intercept of 20, not 10.
    engine::Item* shelf = w.AddProp("ESTANTE", 10, 0, 30, 5);
    engine::ClipPtr front = AddClip(shelf->mc, "mcFront");
    AddBox(front, "mcPart1", 0, 20, 10, 10);
    AddBox(front, "mcPart2", 10, 30, 10, 10);
    shelf->ScanFronts();
    // Scene space: corners (20, 30) and (30, 40): y = x + 10.
    EXPECT_DOUBLE_EQ(Num(shelf->Front_m), 1);
    EXPECT_DOUBLE_EQ(Num(shelf->Front_b), 10);
    EXPECT_DOUBLE_EQ(Num(shelf->Front_xMin), 10);
    EXPECT_TRUE(shelf->ComplexFront_Type.IsText("BACK_SLASH"));
}

TEST(FrontLine, SingleChildMakesTheFrontClipTheOnlyPart) {
    SceneWorld w;
    engine::Item* chair = w.AddProp("SILLA", 0, 0, 30, 5);
    engine::ClipPtr front = AddClip(chair->mc, "mcFront");
    AddBox(front, "mcPart1", 0, 20, 10, 10);
    chair->ScanFronts();
    ASSERT_EQ(chair->nFronts, 1);
    // Fronts counts from 1, and its sole entry is the mcFront clip itself rather than mcPart1.
    EXPECT_EQ(chair->Fronts[1], front);
    EXPECT_FALSE(chair->HasFrontCompuesto);
    EXPECT_FALSE(w.Room->SortPending);
    EXPECT_DOUBLE_EQ(Num(chair->Front_m), 0);
    EXPECT_TRUE(chair->ComplexFront_Type.IsUnset());
    EXPECT_DOUBLE_EQ(Num(chair->Front_yMin), 20);
}

TEST(FrontLine, PartsSharingOneRightEdgeKeepThePreviousLine) {
    SceneWorld w;
    engine::Item* post = w.AddProp("POSTE", 0, 0, 30, 5);
    engine::ClipPtr front = AddClip(post->mc, "mcFront");
    AddBox(front, "mcPart1", 0, 20, 10, 10);
    // Both right edges fall at 10 (0 + 10 and 5 + 5), so a slope would divide by zero; the values
    // set beforehand show that the line is then left alone.
    AddBox(front, "mcPart2", 5, 40, 5, 10);
    post->Front_m = 0.5;
    post->Front_b = 7.0;
    post->ComplexFront_Type = "BACK_SLASH";
    post->ScanFronts();
    EXPECT_DOUBLE_EQ(Num(post->Front_m), 0.5);
    EXPECT_DOUBLE_EQ(Num(post->Front_b), 7);
    EXPECT_TRUE(post->ComplexFront_Type.IsText("BACK_SLASH"));
    EXPECT_DOUBLE_EQ(Num(post->Front_yMax), 50);  // the extremes still follow the parts
    EXPECT_TRUE(w.Traced("front parts share one right edge"));
}

TEST(FrontLine, NoFrontClipMeansNoParts) {
    SceneWorld w;
    engine::Item* rock = w.AddProp("ROCA", 0, 0, 30, 5);
    rock->ScanFronts();
    EXPECT_EQ(rock->nFronts, 0);
    rock->FitFrontLine();
    EXPECT_TRUE(rock->Front_xMin.IsUnset());
}

TEST(FrontLine, CompoundFrontMarksTheItemsRule) {
    FrontWorld w;
    engine::SortRule* rule = w.Room->AddSortRule("RULE_MESA");
    rule->AddItem("MESA");
    // The constructor has already scanned once; clearing the flag here makes sure that the scan
    // below is what sets it.
    rule->HasFrontCompuesto = false;
    w.Mesa->ScanFronts();
    EXPECT_TRUE(rule->HasFrontCompuesto);
}

struct InFrontCase {
    const char* name;
    double x, y;
    bool inFront;
};

class InFrontOfTable : public ::testing::TestWithParam<InFrontCase> {};

TEST_P(InFrontOfTable, AnswersByPositionAndFrontLine) {
    FrontWorld w;
    EXPECT_EQ(w.InFront(GetParam().x, GetParam().y), GetParam().inFront);
    EXPECT_TRUE(w.Engine.HaltReasons().empty());
}

// The line y = -x + 60 stands at 34 for x 26, so y 48 is below it, and at 56 for x 4, so y 38 is
// above. The next two rows lie outside the parts' extremes: 55 is past the lowest bottom, 50, and
// 18 is short of the highest top, 20.
INSTANTIATE_TEST_SUITE_P(
    Positions, InFrontOfTable,
    ::testing::Values(InFrontCase{"BelowTheLineIsInFront", 26, 48, true},
                      InFrontCase{"AboveTheLineIsBehind", 4, 38, false},
                      InFrontCase{"BelowTheLowestPartIsInFront", 16, 55, true},
                      InFrontCase{"AboveTheTopmostPartIsBehind", 26, 18, false},
                      InFrontCase{"TouchingAFrontPartIsInFront", 15, 45, true},
                      InFrontCase{"TouchingTheDrawingIsBehind", 15, 10, false},
                      InFrontCase{"BelowTheDrawingAndTheBaseIsInFront", 15, 70, true},
                      // Wholly right of the drawing: the sweep leftward meets a front part.
                      InFrontCase{"SweepMeetingAFrontPartIsInFront", 50, 45, true},
                      // The sweep reaches the base first.
                      InFrontCase{"SweepEndingInTheBaseIsBehind", 50, 12, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(InFront, SweepPutsTheCharacterBackExactly) {
    FrontWorld w;
    // At x 50.25 the character is wholly right of the drawing, which ends at 30, so the sweep has
    // to move it. Both fractions are exact in binary, and EXPECT_EQ allows no drift from moving it
    // back.
    engine::Item* hero = w.AddCharacter("HERO", 50.25, 45.5);
    hero->UpdateGraphRect();
    w.Mesa->IsCharacterInFront(hero->BlockClip(), hero->GraphRect);
    EXPECT_EQ(hero->mc->x(), 50.25);
    EXPECT_EQ(hero->mc->y(), 45.5);
}

TEST(InFront, StrictTestWithoutTheFrontLineSaysBehind) {
    FrontWorld w;
    // The same spot is asked about both ways: a strict question needs the fitted line, while a
    // loose one still finds an answer with the line switched off.
    w.Mesa->UseComplexFrontLine = false;
    EXPECT_FALSE(w.InFront(26, 48, true));
    EXPECT_TRUE(w.InFront(26, 48, false));
}

TEST(InFront, OnePartComparesTheRectBottomWithItsTop) {
    SceneWorld w;
    engine::Item* chair = w.AddProp("SILLA", 0, 0, 30, 5);
    engine::ClipPtr front = AddClip(chair->mc, "mcFront");
    AddBox(front, "mcPart1", 0, 20, 10, 10);
    chair->ScanFronts();
    engine::ClipPtr block = std::make_shared<platform::Clip>();
    // The part's top is 20: a bottom of 19 falls short and 20 counts as in front, so the bound is
    // inclusive.
    EXPECT_FALSE(chair->IsCharacterInFront(block, platform::Rect::fromEdges(0, 0, 10, 19)));
    EXPECT_TRUE(chair->IsCharacterInFront(block, platform::Rect::fromEdges(0, 0, 10, 20)));
}

TEST(InFront, NoFrontPartsIsBehind) {
    SceneWorld w;
    engine::Item* rock = w.AddProp("ROCA", 0, 0, 30, 5);
    engine::ClipPtr block = std::make_shared<platform::Clip>();
    EXPECT_FALSE(rock->IsCharacterInFront(block, platform::Rect::fromEdges(0, 0, 10, 90)));
}

TEST(InFront, DelegateAnswersAndAMissingOneHalts) {
    FrontWorld w;
    engine::Item* cloth = w.AddProp("MANTEL", 0, 0, 30, 5);
    cloth->EditExtras().SortDelegateName = "MESA";
    cloth->SortDelegate = w.Mesa;
    engine::Item* hero = w.AddCharacter("HERO", 26, 48);
    hero->UpdateGraphRect();
    EXPECT_TRUE(cloth->IsCharacterInFront(hero->BlockClip(), hero->GraphRect, true));

    cloth->SortDelegate = nullptr;
    EXPECT_FALSE(cloth->IsCharacterInFront(hero->BlockClip(), hero->GraphRect));
    ASSERT_EQ(w.Engine.HaltReasons().size(), 1u);
    EXPECT_NE(w.Engine.HaltReasons()[0].find("sort delegate MESA"), std::string::npos);
}

TEST(InFront, VanishedFrontPartHalts) {
    FrontWorld w;
    // The scan in the constructor counted three parts, so looking up number 2 fails from here on;
    // the test checks the halt and ignores the answer.
    w.Front->removeChild(engine::ChildNamed(w.Front, "mcPart2").get());
    w.InFront(26, 48);
    ASSERT_EQ(w.Engine.HaltReasons().size(), 1u);
    EXPECT_NE(w.Engine.HaltReasons()[0].find("front part 2"), std::string::npos);
}

TEST(InFront, HitsFrontIsBoxContactWithAnyPart) {
    FrontWorld w;
    // Boxes compare in stage space; the room sits at x 100.
    EXPECT_TRUE(w.Mesa->HitsFront(scenetest::MakeBox("probe", 125, 25, 2, 2)));
    EXPECT_FALSE(w.Mesa->HitsFront(scenetest::MakeBox("probe", 100, 0, 2, 2)));
    EXPECT_FALSE(w.Mesa->HitsFront(nullptr));
}

TEST(GraphRect, PropMeasuresItsDrawingInTheRoomsSpace) {
    SceneWorld w;
    engine::Item* tent = w.AddProp("CARPA", 30, 20, 40, 10);
    EXPECT_EQ(tent->UpdateGraphRect(), 0);
    EXPECT_DOUBLE_EQ(tent->GraphRect.left(), 30);
    EXPECT_DOUBLE_EQ(tent->GraphRect.top(), 20);
    EXPECT_DOUBLE_EQ(tent->GraphRect.right(), 70);
    EXPECT_DOUBLE_EQ(tent->GraphRect.bottom(), 30);
}

TEST(GraphRect, CharacterMeasuresItsBlock) {
    SceneWorld w;
    engine::Item* hero = w.AddCharacter("HERO", 50, 40);
    ASSERT_TRUE(hero->IsCharacter);
    EXPECT_EQ(hero->UpdateGraphRect(), 0);
    EXPECT_DOUBLE_EQ(hero->GraphRect.left(), 45);
    EXPECT_DOUBLE_EQ(hero->GraphRect.bottom(), 40);
}

TEST(GraphRect, ItemWithoutDrawingMeasuresItsOwnClip) {
    SceneWorld w;
    engine::ClipPtr bare = AddClip(w.RoomClip, "mcBare");
    bare->addChild(scenetest::MakeBox("mcCojin", 10, 5, 20, 8));
    // Calling AddItem directly leaves out the drawing that AddProp supplies, so the rect comes
    // from the clip and covers its child box: 5 + 8 = 13 at the bottom.
    engine::Item* item = w.Engine.AddItem(bare, "DESNUDO", "W");
    EXPECT_EQ(item->UpdateGraphRect(), 0);
    EXPECT_TRUE(w.Engine.HaltReasons().empty());
    EXPECT_DOUBLE_EQ(item->GraphRect.left(), 10);
    EXPECT_DOUBLE_EQ(item->GraphRect.bottom(), 13);
}

TEST(GraphRect, ItemWithoutClipHaltsAndSaysSo) {
    SceneWorld w;
    engine::Item* item = w.Engine.AddItem(engine::ClipPtr(), "DESNUDO", "W");
    EXPECT_EQ(item->UpdateGraphRect(), -2);
    ASSERT_EQ(w.Engine.HaltReasons().size(), 1u);
    EXPECT_NE(w.Engine.HaltReasons()[0].find("DESNUDO"), std::string::npos);
}

}  // namespace
