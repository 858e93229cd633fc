/*
 * Drives CONDITIONAL tasks and the condition terms in their rows by building small tables and
 * looking at which row's action left the Waiting state. Conditional builds the task with its
 * targets, and Holds reduces it to a yes or no for a single term by putting an "ELSE" row behind
 * it. The Terms suite runs a long table of terms through Holds against one prepared world, while
 * later tests fill in row fields that the condition text does not carry before they run the task.
 * Halts are collected in the engine's HaltReasons, which is how a halted task is told from a term
 * that is merely false.
 */
#include <gtest/gtest.h>

#include "SceneWorld.h"
#include "engine/model/SceneGroup.h"
#include "engine/tasks/ConditionLanguage.h"
#include "platform/display/TextField.h"

#include <string>
#include <utility>

using scenetest::SceneWorld;

namespace {

// A CONDITIONAL task with one row per condition, row n starting action "A<n>"; after its start,
// the number of the row whose action ran (0 for none).
struct Conditional {
    // Target IDs are built from the task's own ID, so several Conditionals in one world keep
    // separate targets as long as their task IDs differ. Rows count from 1: conditions[1] starts
    // the action whose ID ends in "_A2".
    explicit Conditional(SceneWorld& world, const std::vector<std::string>& conditions) : World(world) {
        Task = world.Add("CONDITIONAL", "");
        for (std::size_t n = 0; n < conditions.size(); ++n) {
            const std::string id = Task->ID + "_A" + std::to_string(n + 1);
            Targets.push_back(world.Target(id));
            Task->AddCondition(conditions[n], id);
        }
    }
    // Reports the lowest row whose target has left Waiting, so it reads state and does not reset
    // it. A second Run on the same object needs the targets put back to Waiting first, or the row
    // of the earlier run is reported again.
    int Run() {
        Task->Start();
        for (std::size_t n = 0; n < Targets.size(); ++n)
            if (Targets[n]->State != engine::TaskState::Waiting) return static_cast<int>(n) + 1;
        return 0;
    }
    // Held by reference, so the world must outlive this struct. Task and Targets are plain
    // pointers that nothing here deletes.
    SceneWorld& World;
    engine::Task* Task = nullptr;
    std::vector<engine::Task*> Targets;
};

// Whether a one-term row holds, as the row taken before a final "ELSE".
bool Holds(SceneWorld& world, const std::string& condition) {
    // The result is false both when the term fails (Run gives 2) and when evaluation halts (Run
    // gives 0). A caller that must tell these apart has to look at HaltReasons as well.
    Conditional c(world, {condition, "ELSE"});
    return c.Run() == 1;
}

}  // namespace

TEST(Conditional, TheFirstRowThatHoldsWinsAndTheTaskCompletes) {
    SceneWorld world;
    world.E.SetFlag("LLAVE");
    world.E.SetFlag("PUERTA_ABIERTA");
    // Row 1 fails because PALA is not set. Rows 2 and 3 would both hold, so the third target still
    // being in Waiting shows that the search ends at the first match.
    Conditional c(world, {"HAVE@PALA", "HAVE@LLAVE", "HAVE@PUERTA_ABIERTA", "ELSE"});
    EXPECT_EQ(c.Run(), 2);
    EXPECT_EQ(c.Task->State, engine::TaskState::Done);
    EXPECT_EQ(c.Targets[2]->State, engine::TaskState::Waiting);
    EXPECT_TRUE(world.E.HaltReasons().empty());
}

TEST(Conditional, ElseIsTakenWhenNoEarlierRowHolds) {
    SceneWorld world;
    // Terms joined by ";" must all hold: DONTHAVE@LLAVE is true here, but HAVE@PALA is not, so row
    // 1 fails. Row 3 would hold too, yet the "ELSE" before it is taken first.
    Conditional c(world, {"HAVE@PALA;DONTHAVE@LLAVE", "ELSE", "DONTHAVE@PALA"});
    EXPECT_EQ(c.Run(), 2);
}

TEST(Conditional, ATermNamingItsTargetsSiblingThatDoesNotExistStartsNothing) {
    SceneWorld world;
    engine::Task* task = world.Add("CONDITIONAL", "");
    // The row itself holds; it is only its target that cannot be found. That neither halts the
    // engine nor keeps the task from completing.
    task->AddCondition("ELSE", "XXX");
    task->Start();
    EXPECT_EQ(task->State, engine::TaskState::Done);
    EXPECT_TRUE(world.E.HaltReasons().empty());
}

struct HaltCase {
    const char* Condition;
    const char* Reason;  // a piece of the halt's reason
};

class ConditionalHalts : public testing::TestWithParam<HaltCase> {};

TEST_P(ConditionalHalts, HaltWithTheirReason) {
    SceneWorld world;
    // There is no "ELSE" row here, so nothing can take over when the condition fails, and 0 from
    // Run means the target was left alone.
    Conditional c(world, {GetParam().Condition});
    EXPECT_EQ(c.Run(), 0);
    // Stops the test on a wrong count, because the next lines index the first reason. They want
    // both the cause and the task's ID in the text, so that a halt can be traced to its task.
    ASSERT_EQ(world.E.HaltReasons().size(), 1u);
    EXPECT_NE(world.E.HaltReasons()[0].find(GetParam().Reason), std::string::npos) << world.E.HaltReasons()[0];
    EXPECT_NE(world.E.HaltReasons()[0].find(c.Task->ID), std::string::npos);
}

// X is not set, so DONTHAVE@X holds and does not end its row before the empty term. HAVE@NUNCA is
// a valid term that is simply false; the halt there comes from running out of rows.
INSTANTIATE_TEST_SUITE_P(Rows, ConditionalHalts,
                         testing::Values(HaltCase{"TELEPORT@LUNA", "unknown key \"TELEPORT\""},
                                         HaltCase{"DONTHAVE@X;;HAVE@Y", "an empty term"},
                                         HaltCase{"HAVE@NUNCA", "no row holds"},
                                         HaltCase{"CHAR_ORIENTATION@mcNadie=LEFT", "mcNadie"}));

TEST(Conditional, AnUnknownKeyAfterAFailingTermIsNeverReached) {
    SceneWorld world;
    // Terms are evaluated from left to right and the row ends at the first false one. TELEPORT
    // halts when it is reached, as in the suite above, but here HAVE@NUNCA fails before it and the
    // table moves on to "ELSE".
    Conditional c(world, {"HAVE@NUNCA;TELEPORT@LUNA", "ELSE"});
    EXPECT_EQ(c.Run(), 2);
    EXPECT_TRUE(world.E.HaltReasons().empty());
}

TEST(ConditionLanguage, ComparisonsSplitAtTheFirstOperatorOfTheList) {
    struct Case {
        const char* Argument;
        const char* Left;
        const char* Operator;
        const char* Right;
    };
    // Two-character operators must be found whole: "A!=B" gives "!=" with A on the left, not "="
    // with "A!". In "A=B=C" the right side is B alone, and the text from the second "=" on is
    // dropped. A minus sign belongs to the right side.
    const Case cases[] = {{"FRANJA>=3", "FRANJA", ">=", "3"},  {"A!=B", "A", "!=", "B"}, {"A<=B", "A", "<=", "B"},
                          {"A==B", "A", "==", "B"},            {"A=B=C", "A", "=", "B"}, {"X>0", "X", ">", "0"},
                          {"X=-1", "X", "=", "-1"}};
    for (const Case& c : cases) {
        std::optional<engine::Comparison> parts = engine::SplitComparison(c.Argument);
        // The parts are dereferenced below, so an empty result has to end the test here.
        ASSERT_TRUE(parts) << c.Argument;
        EXPECT_EQ(parts->Left, c.Left) << c.Argument;
        EXPECT_EQ(parts->Operator, c.Operator) << c.Argument;
        EXPECT_EQ(parts->Right, c.Right) << c.Argument;
    }
    EXPECT_FALSE(engine::SplitComparison("SIN_OPERADOR"));
}

struct TermCase {
    const char* Condition;
    bool Holds;
};

// GoogleTest makes a new fixture for each parameter, so each term meets a fresh world prepared by
// SetUp, and no term can see changes left by another.
class Terms : public testing::TestWithParam<TermCase> {
protected:
    void SetUp() override {
        SceneWorld& w = world_;
        w.E.SetFlag("LLAVE");
        // The number is stored as text, yet the terms compare it by size: 3 > 0 and 3 >= 3 hold, 3
        // > 3 does not.
        w.E.SetVariable("FRANJA_DIFF", engine::Value("3"));
        w.E.SetVariable("CURRENT_FRANJA", engine::Value("10"));
        // Equal to CURRENT_FRANJA on purpose: a right side in angle brackets stands for the value
        // of the variable it names, so CURRENT_FRANJA=<CLICKED_FRANJA> compares 10 with 10.
        w.E.SetVariable("CLICKED_FRANJA", engine::Value("10"));
        w.E.SetVariable("NOMBRE", engine::Value("perro"));
        w.E.RegisterLanguages();
        w.E.SelectLanguage("Spanish", "");
        // Compared as the number 1203: greater than 1202, not greater than 1203, and less than
        // 1204.
        w.E.FirstSavedVersion = "1.2.3";
        // Both entries are added before AssignAllSceneGroups runs. The SLENDERMAN entry alone
        // passes the final true, and FAMILY_CURRENT_SCENE_CALL_INTRO holds for that group but not
        // for AREA_A.
        engine::AddSceneToGroup(w.E, "AREA_A", "CUARTO_LAGUNA", "mcZarodod");
        engine::AddSceneToGroup(w.E, "SLENDERMAN", "CASA_ABUELA", "mcZarodod", true);
        engine::AssignAllSceneGroups(w.E);
        w.Hotspot->Frozen = true;
        w.Sequence->TargetItem = w.Hotspot;
        // A property kept on the character's clip rather than a field of the item. It makes
        // CHAR_ORIENTATION@mcZarodod=FRONT hold; the same key without a comparison is expected to
        // be false.
        w.Player->mc->props().set("LastOrientation", std::string("FRONT"));
    }
    SceneWorld world_;
};

TEST_P(Terms, HoldOrNot) { EXPECT_EQ(Holds(world_, GetParam().Condition), GetParam().Holds) << GetParam().Condition; }

// Letter case matters for some keys and not for others. Flags, scenes and items match in either
// case (HAVE@llave, IN_SCENE@cuarto_laguna, IS_FROZEN@arbol), while clip names and the language
// code must match exactly (CURCHAR_IS@mczarodod and LANGUAGE_IS@Spanish fail). MENUSCENE_STATE
// gives true for the unknown word OTRO, just as for ENABLED.
INSTANTIATE_TEST_SUITE_P(
    Keys, Terms,
    testing::Values(TermCase{"HAVE@llave", true}, TermCase{"DONTHAVE@LLAVE", false}, TermCase{"HAVE@LLAVE;ELSE", true},
                    TermCase{"DYNVAR@FRANJA_DIFF>0", true}, TermCase{"DYNVAR@FRANJA_DIFF>=3", true},
                    TermCase{"DYNVAR@FRANJA_DIFF>3", false}, TermCase{"DYNVAR@CURRENT_FRANJA=10", true},
                    TermCase{"DYNVAR@CURRENT_FRANJA=<CLICKED_FRANJA>", true}, TermCase{"DYNVAR@NOMBRE=perro", true},
                    TermCase{"DYNVAR@NOMBRE=10", false}, TermCase{"DYNVAR@NOMBRE!=gato", true},
                    TermCase{"DYNVAR_LEN@NOMBRE=5", true}, TermCase{"DYNVAR_IS@nombre=PERRO", false},
                    TermCase{"DYNVAR_DEF@NOMBRE", true}, TermCase{"DYNVAR_NODEF@NOMBRE", false},
                    TermCase{"LANGUAGE_IS@SPANISH", true}, TermCase{"LANGUAGE_IS@Spanish", false},
                    TermCase{"FIRST_SAVED_VERSION_NUMBER_GREATER_THAN@1202", true},
                    TermCase{"FIRST_SAVED_VERSION_NUMBER_GREATER_THAN@1203", false},
                    TermCase{"FIRST_SAVED_VERSION_NUMBER_LESS_THAN@1204", true},
                    TermCase{"IN_SCENE@cuarto_laguna", true}, TermCase{"NOT_IN_SCENE@CUARTO_LAGUNA", false},
                    TermCase{"PREVIOUS_SCENE@CUARTO_LAGUNA", false}, TermCase{"IN_SCENE_FAMILY@AREA_A", true},
                    TermCase{"NOT_IN_SCENE_FAMILY@AREA_A", false},
                    TermCase{"FAMILY_CURRENT_SCENE_CALL_INTRO@SLENDERMAN", true},
                    TermCase{"FAMILY_CURRENT_SCENE_CALL_INTRO@AREA_A", false}, TermCase{"CURCHAR_IS@mcZarodod", true},
                    TermCase{"CURCHAR_IS@mczarodod", false}, TermCase{"CURCHAR_ISNOT@mcGanadora", true},
                    TermCase{"CURCHAR_IS_VISIBLE", true}, TermCase{"CHARACTER_IN_CURSCENE@mcZarodod", true},
                    TermCase{"CHARACTER_NOTIN_CURSCENE@mcZarodod", false}, TermCase{"IS_FROZEN@arbol", true},
                    TermCase{"IS_FROZEN@NADIE", false}, TermCase{"MENUSCENE_STATE@ENABLED", true},
                    TermCase{"MENUSCENE_STATE@DISABLED", false}, TermCase{"MENUSCENE_STATE@OTRO", true},
                    TermCase{"MOUSE_IS_BLOCKED", false}, TermCase{"FREE_FLOW_RUNNING", false},
                    TermCase{"CURDELAY_IS@MOUSE_ARBOL", true}, TermCase{"TEST_VERSION", false},
                    TermCase{"HAVE_MOBILE_DEVICE", false},
                    TermCase{"MOVIE_IS_VISIBLE@mcArbol", true}, TermCase{"MOVIE_ISNOT_VISIBLE@mcArbol", false},
                    TermCase{"MOVIE_TOTAL_FRAMES@mcZarodod=4", true}, TermCase{"GRAPH_TOTAL_FRAMES@ARBOL>1", false},
                    TermCase{"ORIENTATION_DESIGN@ARBOL", true}, TermCase{"NOT_ORIENTATION_DESIGN@ARBOL", false},
                    TermCase{"TARGET_ITEM@ARBOL", true}, TermCase{"DRAGGED_ITEM@ARBOL", false},
                    TermCase{"HAVE_FAMILY@NADA", false}, TermCase{"DONTHAVE_FAMILY@NADA", true},
                    TermCase{"CHAR_ORIENTATION@mcZarodod=FRONT", true}, TermCase{"CHAR_POSITION@mcZarodod=LEFT", false},
                    TermCase{"CHAR_ORIENTATION@mcZarodod", false}, TermCase{"CHAR_IS_WALKING@mcZarodod", false},
                    TermCase{"ITEM_IN_INVENTORY@ARBOL", false}, TermCase{"MOUSE_STATE_GLOBAL", true}));

TEST(ConditionLanguage, HaveMobileDeviceFollowsTheInstalledAppSwitch) {
    for (bool mobile : {false, true}) {
        SceneWorld w;
        w.E.IsMobileApp = mobile;
        EXPECT_EQ(Holds(w, "HAVE_MOBILE_DEVICE"), mobile);
        // Needed beside the result, since Holds would also give false for a key that halts.
        EXPECT_TRUE(w.E.HaltReasons().empty());
    }
}

TEST(ConditionLanguage, DepthKeysCompareTheItemsPlaceWithTheCharacters) {
    SceneWorld world;  // the tree's clip comes after the player's in the room clip
    for (const auto& [key, holds] : {std::pair{"DEPTH_ITEM_GREATER_THAN_CHAR", true}, std::pair{"DEPTH_ITEM_LESS_THAN_CHAR", false}}) {
        Conditional c(world, {key, "ELSE"});
        // The depth keys have no argument in their text; the item comes from the row's own hit
        // data. It must be set between building the table and running it, and index 0 is the row
        // under test, with "ELSE" at index 1.
        c.Task->Branch().Conditions[0]->EditHit().ItemName = "ARBOL";
        EXPECT_EQ(c.Run() == 1, holds) << key;
    }
}

TEST(ConditionLanguage, AVersionNeverSavedCountsAs9999) {
    SceneWorld world;
    EXPECT_TRUE(Holds(world, "FIRST_SAVED_VERSION_NUMBER_GREATER_THAN@9998"));
    EXPECT_FALSE(Holds(world, "FIRST_SAVED_VERSION_NUMBER_LESS_THAN@9999"));
}

TEST(ConditionLanguage, HitCharTestsTheCharactersOriginAgainstTheZone) {
    SceneWorld world;
    // The zone runs from 40 to 70 across and from 50 to 80 down, so the character's origin lies
    // inside it, while the other zone starts at 300 on both axes.
    world.Lake->Clip->addChild(scenetest::Box("mcZonaPuente", 40, 50, 30, 30));  // covers (50, 60)
    world.Lake->Clip->addChild(scenetest::Box("mcZonaLejos", 300, 300, 30, 30));
    EXPECT_TRUE(Holds(world, "HIT_CHAR@mcZonaPuente"));
    EXPECT_FALSE(Holds(world, "HIT_CHAR@mcZonaLejos"));
    EXPECT_TRUE(Holds(world, "DONTHIT_CHAR@mcZonaLejos"));
}

TEST(ConditionLanguage, AMissingHitZoneFailsTheTermWithATraceAndDoesNotHalt) {
    SceneWorld world;
    // A zone that cannot be found makes the term false and leaves a trace, so the next row gets
    // its turn. This differs from CHAR_ORIENTATION with an unknown character, which halts.
    Conditional c(world, {"HIT_CHAR@mcNoEsta", "ELSE"});
    EXPECT_EQ(c.Run(), 2);
    EXPECT_TRUE(world.E.HaltReasons().empty());
    ASSERT_NE(world.E.MemoryTraceSink(), nullptr);
    EXPECT_TRUE(world.E.MemoryTraceSink()->Contains("no zone clip \"mcNoEsta\""));
}

TEST(ConditionLanguage, MouseOverMovieUsesTheTapOrTheLivePointer) {
    SceneWorld world;
    world.Lake->Clip->addChild(scenetest::Box("mcZona", 0, 0, 20, 20));
    // The two pointer positions are set to disagree: the release point (10, 10) is inside the 20
    // by 20 zone, the live pointer (500, 400) is far outside. The result therefore tells which one
    // was read.
    world.E.ReleaseXMouse = 10;
    world.E.ReleaseYMouse = 10;
    world.E.MouseX = 500;
    world.E.MouseY = 400;
    EXPECT_TRUE(Holds(world, "MOUSE_OVER_MOVIE@mcZona"));
    Conditional live(world, {"MOUSE_OVER_MOVIE@mcZona", "ELSE"});
    // Switches the row from the release point to the live pointer, so the same term now fails and
    // "ELSE" is taken.
    live.Task->Branch().Conditions[0]->EditHit().PairFlag = true;
    EXPECT_EQ(live.Run(), 2);
}

TEST(ConditionLanguage, WalkableKeysReadTheWalkGridCellUnderTheClip) {
    SceneWorld world;
    engine::Scene& lake = *world.Lake;
    // Range and cell size have to be set before BuildWalkGrid, and the grid built before a cell is
    // written. The range spans 100 cell widths and 100 cell heights (700 / 7 and 500 / 5).
    lake.WalkRange = platform::Rect{0, 0, 700, 500, false};
    lake.CellWidth = 7;
    lake.CellHeight = 5;
    lake.BuildWalkGrid();
    int row = 0, col = 0;
    lake.PixelToCell(200, 100, row, col);  // the tree's origin
    lake.WalkGrid[row][col] = 1;
    EXPECT_TRUE(Holds(world, "MOVIE_IS_WALKABLE@mcArbol"));
    EXPECT_FALSE(Holds(world, "MOVIE_ISNOT_WALKABLE@mcArbol"));
    EXPECT_FALSE(Holds(world, "MOVIE_IS_WALKABLE@mcZarodod"));

    // TARGETITEM_IS_WALKABLE looks at the item's mcTarget child, not at the item's origin. The
    // child's offset of 7 and 5 is exactly one cell each way, so the cell opened above does not
    // count until its diagonal neighbour is opened too.
    world.Hotspot->mc->addChild(scenetest::Box("mcTarget", 7, 5, 4, 4));  // one cell right, one down
    EXPECT_FALSE(Holds(world, "TARGETITEM_IS_WALKABLE@arbol"));
    lake.WalkGrid[row + 1][col + 1] = 1;
    EXPECT_TRUE(Holds(world, "TARGETITEM_IS_WALKABLE@arbol"));
}

TEST(ConditionLanguage, MatchXYIsInclusiveAtTheRowsDistance) {
    SceneWorld world;
    world.E.Root->addChild(scenetest::Box("mcUno", 100, 100, 5, 5));
    world.E.Root->addChild(scenetest::Box("mcDos", 120, 90, 5, 5));
    // The clips lie 20 apart in x and 10 in y. The row's default distance accepts that; with
    // DeltaX at 19 the x gap is too large, 20 > 19, and "ELSE" is taken.
    Conditional c(world, {"MATCHXY", "ELSE"});
    c.Task->Branch().Conditions[0]->EditHit().ClipPath1 = "mcUno";
    c.Task->Branch().Conditions[0]->EditHit().ClipPath2 = "mcDos";
    EXPECT_EQ(c.Run(), 1);
    c.Task->Branch().Conditions[0]->EditHit().DeltaX = 19;
    // The first run moved row 1's target out of Waiting. Without this reset Run would still answer
    // 1.
    for (engine::Task* target : c.Targets) target->State = engine::TaskState::Waiting;
    EXPECT_EQ(c.Run(), 2);
}

TEST(ConditionLanguage, TheTargetActionRunsInsideTheStartBeforeTheTaskCompletes) {
    SceneWorld world;
    engine::Task* conditional = world.Add("CONDITIONAL", "");
    engine::Task* change = world.Sequence->AddAction("CAMBIO", "SCENE", "CHANGE", engine::Value("CUARTO_LAGUNA"), "");
    conditional->AddCondition("ELSE", "CAMBIO");
    // No sequence step runs between this call and the checks, so the scene change can only have
    // been carried out inside Start.
    conditional->Start();
    EXPECT_EQ(change->State, engine::TaskState::Done);
    EXPECT_EQ(conditional->State, engine::TaskState::Done);
}

TEST(FlagConditions, TheShortFormOfDialogueOptions) {
    SceneWorld world;
    world.E.SetFlag("LLAVE");
    const engine::Engine& e = world.E;
    // An empty condition holds, and a bare name means HAVE, in either letter case. With several
    // terms all must hold. IN_SCENE@OTRA comes out true, so a key from the full language does not
    // make this short form fail.
    EXPECT_TRUE(engine::CheckFlagConditions(e, ""));
    EXPECT_TRUE(engine::CheckFlagConditions(e, "llave"));
    EXPECT_FALSE(engine::CheckFlagConditions(e, "PALA"));
    EXPECT_TRUE(engine::CheckFlagConditions(e, "HAVE@LLAVE;DONTHAVE@PALA"));
    EXPECT_FALSE(engine::CheckFlagConditions(e, "HAVE@LLAVE;DONTHAVE@LLAVE"));
    EXPECT_TRUE(engine::CheckFlagConditions(e, "IN_SCENE@OTRA"));
}

// A text field's length and a variable's length count the same units, those texts are ordered by:
// a letter beyond the 16-bit plane is two, a cut sequence one, and the letter after it stays.
TEST(Conditional, BothLengthFormsCountTheSameUnits) {
    // The texts take 5, 3, 4 and 2 bytes, so counting bytes would go wrong on the second and
    // third. The last literal is written in two parts because "a" is a hex digit and would
    // otherwise be read into the escape before it.
    const std::pair<const char*, int> texts[] = {{"perro", 5}, {"\xC3\xB1" "u", 2}, {"\xF0\x9F\x98\x80", 2}, {"\xC3" "a", 2}};
    for (const auto& [text, length] : texts) {
        SceneWorld w;
        auto field = std::make_shared<platform::TextField>();
        field->setName("txtNombre");
        field->setText(text);
        w.E.Root->addChild(field);
        w.E.SetVariable("NOMBRE", engine::Value(text));
        const std::string units = std::to_string(length);
        EXPECT_TRUE(Holds(w, "DYNTEXT_LEN@txtNombre=" + units)) << text;
        EXPECT_TRUE(Holds(w, "DYNVAR_LEN@NOMBRE=" + units)) << text;
    }
}
