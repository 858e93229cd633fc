/*
 * Runs WATCH tasks, which turn a character toward something, and FREE_FLOW tasks, which start and
 * stop a sequence in the background. For a watch, the scenery's Watched list tells what was looked
 * at and LastOrientation tells which way the watcher turned, so a wrong target and a wrong turn
 * show up separately. For a free flow, w.Sequence stays in the foreground while Cooking joins or
 * leaves the background. A watch that finds nothing completes with a trace line, whereas starting
 * an unknown sequence completes and halts the engine.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "MotionWorld.h"
#include "engine/model/Sequences.h"
#include "engine/tasks/WatchTasks.h"

using motiontest::MotionWorld;

namespace {

// Gives an empty text for a clip that was never turned. The type is checked first because std::get
// throws when the property holds something other than a string.
std::string Facing(const engine::ClipPtr& clip) {
    const platform::PropValue& value = clip->props().get("LastOrientation");
    return std::holds_alternative<std::string>(value) ? std::get<std::string>(value) : "";
}

class WatchTest : public ::testing::Test {
protected:
    WatchTest() {
        engine::RegisterWatchTasks(w.E);
        // The tree at x 0 and the other character at x 500 stand on opposite sides of the player,
        // so the direction of a turn tells who was looked at. The tree gets a mcGraph but no
        // mcBase.
        auto tree = motiontest::Box("mcArbol", 0, 0, 30, 60);
        tree->addChild(motiontest::Box("mcGraph", 0, 0, 30, 60));
        w.LakeClip->addChild(tree);
        Tree = w.E.AddItem("mcArbol", "ARBOL", "W");
        w.LakeClip->addChild(motiontest::CharacterClip("mcAbuela", 500, 60));
        Grandmother = w.E.AddItem("mcAbuela", "ABUELA", "W");
        // Comes after the AddItem calls, so that the index is made with both items present.
        w.E.Storage().BuildItemIndexText();
    }

    engine::Task* Watch(const std::string& subtype) { return w.Add("WATCH", subtype); }

    MotionWorld w;
    engine::Item* Tree = nullptr;
    engine::Item* Grandmother = nullptr;
};

TEST_F(WatchTest, WatchItemWithAFootprintTurnsTowardTheFootprint) {
    engine::Task* task = Watch("ITEM");
    task->ItemName = "ROCA";
    // A path of a single state means that the task was done as soon as it started.
    EXPECT_EQ(w.StatePath(task), (std::vector<int>{3}));
    // ROCA has a footprint, and that is what is watched, not its drawing.
    EXPECT_EQ(w.Scenery->Watched, (std::vector<std::string>{"mcBase"}));
    EXPECT_EQ(Facing(w.Player->mc), "RIGHT");
    EXPECT_TRUE(w.E.CheckVisibilityEnterFrame);
}

TEST_F(WatchTest, WatchItemWithoutAFootprintUsesItsDrawing) {
    engine::Task* task = Watch("ITEM");
    // ARBOL has no mcBase, so the watch has to fall back on mcGraph.
    task->ItemName = "ARBOL";
    task->Start();
    EXPECT_EQ(w.Scenery->Watched, (std::vector<std::string>{"mcGraph"}));
    EXPECT_EQ(Facing(w.Player->mc), "LEFT");  // the tree stands left of the player
}

TEST_F(WatchTest, FrozenCharacterStillTurns) {
    // Being frozen must not keep a character from turning on the spot.
    w.Player->Frozen = true;
    engine::Task* task = Watch("MOVIE");
    task->MovieName = "mcCartel";  // a picture on the root
    task->Start();
    EXPECT_EQ(task->State, engine::TaskState::Done);
    EXPECT_EQ(Facing(w.Player->mc), "RIGHT");
}

TEST_F(WatchTest, NamedCharacterClipWatchesAnotherCharacter) {
    engine::Task* task = Watch("CHARACTER");
    // CharacterMovieName is the one who turns, TargetCharacterMovieName the one looked at. Mixing
    // them up would turn the player, whose orientation has to stay unset.
    task->CharacterMovieName = "mcAbuela";
    task->EditWalk().TargetCharacterMovieName = "mcZarodod";
    task->Start();
    EXPECT_EQ(task->State, engine::TaskState::Done);
    EXPECT_EQ(w.Scenery->Watched, (std::vector<std::string>{"mcZarodod"}));
    EXPECT_EQ(Facing(Grandmother->mc), "LEFT");
    EXPECT_EQ(Facing(w.Player->mc), "");
}

// One way for a watch to find nothing. `prepare` sets the task up before it starts, and `traced`
// is a part of the trace line expected from it.
struct NoTurnCase {
    const char* name;
    const char* subtype;
    std::function<void(engine::Task&)> prepare;
    const char* traced;
};

class WatchOfNothing : public WatchTest, public ::testing::WithParamInterface<NoTurnCase> {};

TEST_P(WatchOfNothing, CompletesTracesAndNobodyTurns) {
    const NoTurnCase& c = GetParam();
    engine::Task* task = Watch(c.subtype);
    c.prepare(*task);
    EXPECT_EQ(w.StatePath(task), (std::vector<int>{3}));
    // Nothing reached the scenery, so the task gave up at the lookup and not after a turn.
    EXPECT_TRUE(w.Scenery->Watched.empty());
    EXPECT_EQ(Facing(w.Player->mc), "");
    EXPECT_TRUE(w.Traced(c.traced));
    EXPECT_TRUE(w.E.HaltReasons().empty());
}

const NoTurnCase kNoTurnCases[] = {
    {"MovieWithAMissingClip", "MOVIE", [](engine::Task& t) { t.MovieName = "mcNada"; }, "no clip \"mcNada\""},
    {"ItemWithNoItem", "ITEM", [](engine::Task&) {}, "no item \"\""},
    {"ItemThatIsNotDeclared", "ITEM", [](engine::Task& t) { t.ItemName = "NADA"; }, "no item \"NADA\""},
    {"MissingTargetCharacter", "CHARACTER", [](engine::Task& t) { t.EditWalk().TargetCharacterMovieName = "mcNadie"; },
     "no character clip \"mcNadie\""},
    {"MissingWatcherClip", "ITEM",
     [](engine::Task& t) {
         // ROCA does exist, so the missing watcher is the one reason for this task to do nothing.
         t.CharacterMovieName = "mcNadie";
         t.ItemName = "ROCA";
     },
     "no character clip \"mcNadie\" in the current scene"},
};

// The row's name becomes part of the test's name, so it has to be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Missing, WatchOfNothing, ::testing::ValuesIn(kNoTurnCases),
                         [](const auto& info) { return std::string(info.param.name); });

class FreeFlowTest : public ::testing::Test {
protected:
    FreeFlowTest() {
        engine::RegisterWatchTasks(w.E);
        Delay = w.E.AddItem("", "DELAY_CUARTO_LAGUNA", "D", std::string(""));
        Cooking = Delay->AddSequence("DELAY_COCINAN", "", "");
        // One action, so that a start has something to run.
        Cooking->AddAction("espera", "DUMMY", "", engine::Value(""), "START");
        w.E.Storage().BuildItemIndexText();
        // Gives the foreground sequence a target item, so that the start test can see it passed on
        // to the background one.
        w.Sequence->TargetItem = w.Rock;
    }

    // `item` owns the sequence and `sequence` is its name within that item. The task comes back
    // unstarted, for the caller to start.
    engine::Task* FreeFlow(const std::string& subtype, const std::string& item, const std::string& sequence) {
        engine::Task* task = w.Add("FREE_FLOW", subtype);
        task->ItemName = item;
        task->FriendToLunch = sequence;
        return task;
    }

    MotionWorld w;
    engine::Item* Delay = nullptr;
    engine::Friend* Cooking = nullptr;
};

TEST_F(FreeFlowTest, StartRunsTheSequenceInTheBackgroundBesideTheForegroundOne) {
    engine::Task* task = FreeFlow("START", "DELAY_CUARTO_LAGUNA", "DELAY_COCINAN");
    task->Start();
    EXPECT_EQ(task->State, engine::TaskState::Done);
    EXPECT_TRUE(engine::IsBackgroundSequence(w.E, Cooking));
    EXPECT_TRUE(Cooking->FreeFlow);
    // The background start must not take the foreground's place: curFlowFriend is still the
    // sequence that ran before.
    EXPECT_EQ(w.E.curFlowFriend, w.Sequence);
    EXPECT_EQ(Cooking->TargetItem, w.Rock);
}

TEST_F(FreeFlowTest, SecondStartRestartsWithoutListingItTwice) {
    FreeFlow("START", "DELAY_CUARTO_LAGUNA", "DELAY_COCINAN")->Start();
    FreeFlow("START", "DELAY_CUARTO_LAGUNA", "DELAY_COCINAN")->Start();
    // The second start must not raise the count to 2.
    EXPECT_EQ(w.E.nFreeFlows, 1);
    EXPECT_TRUE(w.Traced("already runs"));
}

TEST_F(FreeFlowTest, EndStopsARunningBackgroundSequence) {
    FreeFlow("START", "DELAY_CUARTO_LAGUNA", "DELAY_COCINAN")->Start();
    engine::Task* end = FreeFlow("END", "DELAY_CUARTO_LAGUNA", "DELAY_COCINAN");
    end->Start();
    EXPECT_EQ(end->State, engine::TaskState::Done);
    EXPECT_FALSE(engine::IsBackgroundSequence(w.E, Cooking));
    // Leaving the background list is not enough; the sequence's own State has to be back at 0 too.
    EXPECT_EQ(Cooking->State, 0);
}

TEST_F(FreeFlowTest, EndOfASequenceThatDoesNotRunHasNoEffect) {
    engine::Task* end = FreeFlow("END", "DELAY_CUARTO_LAGUNA", "DELAY_COCINAN");
    end->Start();
    EXPECT_EQ(end->State, engine::TaskState::Done);
    EXPECT_EQ(w.E.nFreeFlows, 0);
    // Ending a sequence that is declared but idle is no mistake, unlike naming one that does not
    // exist.
    EXPECT_TRUE(w.E.HaltReasons().empty());
}

// `reason` is the part of the halt text that tells a missing item from a missing sequence.
struct DeclarationCase {
    const char* name;
    const char* item;
    const char* sequence;
    const char* reason;
};

class FreeFlowDeclarations : public FreeFlowTest, public ::testing::WithParamInterface<DeclarationCase> {};

TEST_P(FreeFlowDeclarations, MissingItemOrSequenceCompletesAndHalts) {
    const DeclarationCase& c = GetParam();
    engine::Task* task = FreeFlow("START", c.item, c.sequence);
    task->Start();
    EXPECT_EQ(task->State, engine::TaskState::Done);
    // Exactly one reason: once the item is unknown, the search for its sequence must not add a
    // second one.
    ASSERT_EQ(w.E.HaltReasons().size(), 1u);
    EXPECT_NE(w.E.HaltReasons()[0].find(c.reason), std::string::npos) << w.E.HaltReasons()[0];
    EXPECT_EQ(w.E.nFreeFlows, 0);
}

// Each row gets one of the two names wrong and the other right, so it fails for a single reason.
const DeclarationCase kDeclarationCases[] = {
    {"UnknownItem", "NADA", "DELAY_COCINAN", "no item \"NADA\""},
    {"UnknownSequence", "DELAY_CUARTO_LAGUNA", "NADA", "has no sequence \"NADA\""},
};

INSTANTIATE_TEST_SUITE_P(Declarations, FreeFlowDeclarations, ::testing::ValuesIn(kDeclarationCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
