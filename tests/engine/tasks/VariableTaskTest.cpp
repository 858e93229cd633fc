/*
 * Runs VAR, VISIBILITY, PROXIMITY and CHARACTER_POSITION tasks in a small scene and checks the
 * variable, engine switch or clip order that each leaves behind. VarWorld puts in a resolver and
 * an inventory of its own, and each test then adds a task, fills in its operands and starts it.
 * The effect is read as soon as Start returns, without stepping the engine. A task that finds
 * nothing to act on is expected to end as Done and say so in the trace, while a variable name that
 * cannot be used halts the engine and keeps the task short of Done.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "SceneWorld.h"
#include "engine/model/SceneGroup.h"
#include "engine/tasks/VariableTasks.h"
#include "tests/InstallService.h"

using scenetest::SceneWorld;

namespace {

// The inventory answers for the two reads a VAR task makes of it.
class FakeInventory : public engine::Interaction {
public:
    engine::Item* LastItemDragged() override { return Dragged; }
    bool InventoryVisible() override { return Visible; }
    // Null means that nothing is being dragged, the state in which SAVE_DRAGGED_ITEM has to leave
    // its variable alone.
    engine::Item* Dragged = nullptr;
    bool Visible = false;
};

// The test resolver, keeping a plain name as it is when asked to (the variable setter's form).
class PlainAwareResolver : public scenetest::VariableResolver {
public:
    engine::Value ResolveValue(const engine::Value& value, engine::Task* task, bool plain) override {
        // A plain text goes back untouched if it holds no '<' anywhere and does not begin with
        // '*'. So DADO passes as it is, while PISO_<N> and *CUAL still go on to the base resolver
        // to be expanded.
        if (plain && value.IsText() && value.Text().find('<') == std::string::npos &&
            (value.Text().empty() || value.Text()[0] != '*'))
            return value;
        return VariableResolver::ResolveValue(value, task, plain);
    }
};

struct VarWorld : SceneWorld {
    // Kept so that a test can change what the inventory reports after the engine has been given
    // it.
    FakeInventory* Inventory = nullptr;

    VarWorld() {
        // SceneWorld's constructor has already run here, so this replaces the storage the engine
        // works with before any VAR task starts.
        E.UseStorage(std::make_unique<PlainAwareResolver>());
        Inventory = testsupport::Install<FakeInventory>(E, &engine::Engine::UseUi);
        engine::RegisterVariableTasks(E);
    }

    // Runs one VAR task on the variable `name`.
    engine::Task* Var(const std::string& op, const std::string& name, const engine::Value& operand = engine::Value("")) {
        // The variable's name goes in as the task's own value and the operand separately as
        // VarValue. Both have to be set before Start. An operation without an operand gets an
        // empty text, not an unset Value.
        engine::Task* task = Add("VAR", op, engine::Value(name));
        task->EditOther().VarValue = operand;
        task->Start();
        return task;
    }
    // Nothing comes back for a variable that does not exist, which is a different result from a
    // variable that holds an empty text.
    std::optional<std::string> Get(const std::string& name) { return E.GetVariable(name); }
};

// One row of the table: what CLAVE holds before and after `op` runs on it with `operand`.
struct OperationCase {
    const char* op;
    std::optional<std::string> before;  // nothing: the variable does not exist
    engine::Value operand;
    std::optional<std::string> after;  // nothing: the variable does not exist
};

}  // namespace

TEST(VarTask, EachOperationGivesItsValue) {
    // Variables are compared as text, so a sum is read from text and written back as text: 2.5
    // plus one gives "3.5". A variable that is no number (ABC, X4) is left alone by INC and ADD,
    // but an operand that is no number turns the result into "NaN". CONCAT on a missing variable
    // starts from the variable's name, which is why _A gives CLAVE_A.
    const std::vector<OperationCase> cases = {
        {"SET", std::nullopt, engine::Value("ROJO"), "ROJO"},
        {"SET", "1", engine::Value(7), "7"},
        {"SET", "1", engine::Value(true), "true"},
        {"INC", "9", engine::Value(""), "10"},
        {"INC", "2.5", engine::Value(""), "3.5"},
        {"INC", "ABC", engine::Value(""), "ABC"},
        {"INC", std::nullopt, engine::Value(""), std::nullopt},
        {"DEC", "0", engine::Value(""), "-1"},
        {"ADD", "4", engine::Value("3"), "7"},
        {"ADD", "4", engine::Value(-1.5), "2.5"},
        {"ADD", "4", engine::Value("tres"), "NaN"},
        {"ADD", "X4", engine::Value("3"), "X4"},
        {"ABS_DIFF", "3", engine::Value(10), "7"},
        {"ABS_DIFF", "10", engine::Value(3), "7"},
        {"CONCAT", "12", engine::Value("3"), "123"},
        {"CONCAT", std::nullopt, engine::Value("_A"), "CLAVE_A"},
        {"DELETE_LAST_CHAR", "1;2;", engine::Value(""), "1;2"},
        {"DELETE_LAST_CHAR", "", engine::Value(""), ""},
        {"REMOVE_SEMICOLON", "1;2;", engine::Value(""), "1;2"},
        {"REMOVE_SEMICOLON", "1;2", engine::Value(""), "1;2"},
        {"DELETE", "5", engine::Value(""), std::nullopt},
    };
    for (const OperationCase& c : cases) {
        // A new world for each row, so that the CLAVE of one row is not there for the next;
        // several rows need it to be absent.
        VarWorld world;
        // Skipping the call is what makes the variable absent. Setting an empty text would create
        // it, which is the separate case of the DELETE_LAST_CHAR row.
        if (c.before) world.E.SetVariable("CLAVE", engine::Value(*c.before));
        engine::Task* task = world.Var(c.op, "CLAVE", c.operand);
        EXPECT_EQ(world.Get("CLAVE"), c.after) << c.op << " on " << c.before.value_or("(none)");
        EXPECT_EQ(task->State, engine::TaskState::Done) << c.op;
    }
}

TEST(VarTask, OperandReferencesAndNameIndirectionAreExpanded) {
    VarWorld world;
    world.E.SetVariable("CLICKED_FRANJA", engine::Value("4"));
    world.E.SetVariable("RESPUESTA", engine::Value("12"));
    // The reference is expanded first and the texts are then joined: 12 and 4 give 124, not 16.
    world.Var("CONCAT", "RESPUESTA", engine::Value("<CLICKED_FRANJA>"));
    EXPECT_EQ(world.Get("RESPUESTA"), "124");

    // "*NAME" names the variable that NAME holds the name of.
    world.E.SetVariable("CUAL", engine::Value("DESTINO"));
    // CUAL holds DESTINO, so the write has to land in DESTINO and leave CUAL itself as it was.
    world.Var("SET", "*CUAL", engine::Value("LISTO"));
    EXPECT_EQ(world.Get("DESTINO"), "LISTO");
    EXPECT_EQ(world.Get("CUAL"), "DESTINO");

    // A reference inside the name picks one of a family of variables.
    world.E.SetVariable("N", engine::Value("3"));
    // With N at 3 the name becomes PISO_3. A name that is nothing but a reference is refused
    // instead, as the halting test below shows.
    world.Var("SET", "PISO_<N>", engine::Value("ROJO"));
    EXPECT_EQ(world.Get("PISO_3"), "ROJO");
}

TEST(VarTask, AnUnknownSubtypeNamesTheVariableAndTakesTheDeclaredValue) {
    VarWorld world;
    world.E.SetVariable("ABIERTA", engine::Value("no"));
    // PUERTA is no operation, so it is taken as the name of the variable to write, and the
    // declared value is stored as literal text. ABIERTA also exists as a variable, which shows
    // that its content "no" is neither copied nor changed.
    world.Var("PUERTA", "ABIERTA");
    EXPECT_EQ(world.Get("PUERTA"), "ABIERTA");
    EXPECT_EQ(world.Get("ABIERTA"), "no");
}

TEST(VarTask, AWholeReferenceAsTheNameHaltsWithoutCompleting) {
    VarWorld world;
    engine::Task* task = world.Var("SET", "<CLAVE>", engine::Value("1"));
    // An ASSERT, because the next line reads element 0 and must not do so on an empty list.
    ASSERT_EQ(world.E.HaltReasons().size(), 1u);
    EXPECT_NE(world.E.HaltReasons()[0].find("<CLAVE>"), std::string::npos);
    EXPECT_NE(task->State, engine::TaskState::Done);
    // The name inside the brackets must not come into being as a side effect.
    EXPECT_FALSE(world.Get("CLAVE"));
}

TEST(VarTask, SetRandomStaysWithinOneToTheBound) {
    VarWorld world;
    std::vector<std::pair<int, int>> asked;
    int next = 0;
    // Takes the place of the engine's own draw: it notes the bounds it was asked for and returns
    // `next`, so that the range and the use of the drawn number are checked separately.
    world.E.RandomWhole = [&](int lo, int hi) {
        asked.emplace_back(lo, hi);
        return next;
    };
    next = 1;
    world.Var("SET_RANDOM", "DADO", engine::Value(6));
    EXPECT_EQ(world.Get("DADO"), "1");
    next = 3;
    // The bound 2.5 is asked for as 1 to 3, so 3 is a possible result.
    world.Var("SET_RANDOM", "DADO", engine::Value("2.5"));
    EXPECT_EQ(world.Get("DADO"), "3");
    EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{1, 6}, {1, 3}}));

    // Without the replacement the engine draws by itself. Fifty draws do not prove the range, but
    // a bound that is off by one would almost surely show.
    world.E.RandomWhole = nullptr;
    for (int n = 0; n < 50; ++n) {
        world.Var("SET_RANDOM", "DADO", engine::Value(2));
        std::string drawn = world.Get("DADO").value_or("");
        EXPECT_TRUE(drawn == "1" || drawn == "2") << drawn;
    }
}

TEST(VarTask, ReadsOfGameStateCopyIntoTheVariable) {
    VarWorld world;
    // Hotspot is the item called ARBOL, so this is the count SAVE_STOCK has to find under that
    // name.
    world.Hotspot->InvMultipleCount = 4;
    // Made with Add and not with Var, because Var starts the task at once and ItemName has to be
    // set before that.
    engine::Task* stock = world.Add("VAR", "SAVE_STOCK", engine::Value("CUANTOS"));
    stock->ItemName = "ARBOL";
    stock->Start();
    EXPECT_EQ(world.Get("CUANTOS"), "4");

    world.Var("SAVE_CURRENT_SCENE", "DONDE");
    EXPECT_EQ(world.Get("DONDE"), "CUARTO_LAGUNA");
    world.Var("SAVE_CURRENT_CHARACTER", "QUIEN");
    EXPECT_EQ(world.Get("QUIEN"), "mcZarodod");
    world.Var("SAVE_INVENTORY_VISIBLE", "INVENTARIO");
    EXPECT_EQ(world.Get("INVENTARIO"), "false");
    world.Inventory->Dragged = world.Hotspot;
    world.Var("SAVE_DRAGGED_ITEM", "ARRASTRADO");
    EXPECT_EQ(world.Get("ARRASTRADO"), "ARBOL");

    engine::AddSceneToGroup(world.E, "LAGO", "CUARTO_LAGUNA", "mcZarodod");
    world.E.SetVariable("FAMILIA_ESCENA", engine::Value("LAGO"));
    engine::Task* family = world.Add("VAR", "SAVE_FAMILY_CURRENT_SCENE", engine::Value("SALA"));
    // The group's name is expanded too: <FAMILIA_ESCENA> becomes LAGO, and the scene of that
    // group, CUARTO_LAGUNA, ends up in SALA.
    family->EditOther().FamilyVarName = "<FAMILIA_ESCENA>";
    family->Start();
    EXPECT_EQ(world.Get("SALA"), "CUARTO_LAGUNA");

    auto drawing = engine::ChildClip(world.Player->mc, "mcGraph");
    ASSERT_TRUE(drawing);
    engine::Task* frame = world.Add("VAR", "SAVE_ITEM_GRAPH_FRAME", engine::Value("CUADRO"));
    frame->ItemName = "ZARODOD";
    frame->Start();
    // Compared with the clip's own frame, so the test does not depend on the frame the drawing
    // happens to show.
    EXPECT_EQ(world.Get("CUADRO"), std::to_string(drawing->currentFrame()));
}

TEST(VarTask, AMissingItemGroupOrDraggedItemLeavesTheVariableAndCompletes) {
    VarWorld world;
    world.E.SetVariable("V", engine::Value("antes"));
    // Each of these would overwrite V if it found its source, so V still being "antes" proves that
    // nothing was written. The third needs no preparation, since nothing is dragged in a new
    // world.
    std::vector<engine::Task*> tasks;
    tasks.push_back(world.Add("VAR", "SAVE_STOCK", engine::Value("V")));
    tasks.back()->ItemName = "NO_EXISTE";
    tasks.push_back(world.Add("VAR", "SAVE_FAMILY_CURRENT_SCENE", engine::Value("V")));
    tasks.back()->EditOther().FamilyVarName = "NINGUNA";
    tasks.push_back(world.Add("VAR", "SAVE_DRAGGED_ITEM", engine::Value("V")));
    for (engine::Task* task : tasks) {
        task->Start();
        EXPECT_EQ(task->State, engine::TaskState::Done) << task->SubType;
        EXPECT_EQ(world.Get("V"), "antes") << task->SubType;
    }
    auto* trace = world.E.MemoryTraceSink();
    ASSERT_TRUE(trace);
    // What is missing is named in the trace only; the empty halt list shows that it does not stop
    // the engine.
    EXPECT_TRUE(trace->Contains("no item NO_EXISTE"));
    EXPECT_TRUE(trace->Contains("no scene group NINGUNA"));
    EXPECT_TRUE(world.E.HaltReasons().empty());
}

TEST(VarTask, WithoutANameOrAPlayableCharacterCompletesUnchanged) {
    VarWorld world;
    world.E.SetVariable("V", engine::Value("antes"));
    engine::Task* unnamed = world.Var("SET", "", engine::Value("nuevo"));
    EXPECT_EQ(unnamed->State, engine::TaskState::Done);
    EXPECT_FALSE(world.Get(""));
    // With no playable character in the scene, SAVE_CURRENT_CHARACTER has no name to copy.
    world.E.curScene->Personaje = nullptr;
    engine::Task* nobody = world.Var("SAVE_CURRENT_CHARACTER", "V");
    EXPECT_EQ(nobody->State, engine::TaskState::Done);
    EXPECT_EQ(world.Get("V"), "antes");
    auto* trace = world.E.MemoryTraceSink();
    ASSERT_TRUE(trace);
    EXPECT_TRUE(trace->Contains("no variable name"));
    EXPECT_TRUE(trace->Contains("has no playable character"));
    EXPECT_TRUE(world.E.HaltReasons().empty());
}

TEST(VisibilityTask, SwitchesSortingAndRequestsOneSort) {
    VarWorld world;
    world.Add("VISIBILITY", "DISABLED")->Start();
    EXPECT_TRUE(world.E.VisibilityDisabled);
    // PROCESS asks for a sort through CheckVisibilityEnterFrame, and must not lift the DISABLED
    // that came just before.
    world.Add("VISIBILITY", "PROCESS")->Start();
    EXPECT_TRUE(world.E.CheckVisibilityEnterFrame);
    EXPECT_TRUE(world.E.VisibilityDisabled);
    world.Add("VISIBILITY", "ENABLED")->Start();
    EXPECT_FALSE(world.E.VisibilityDisabled);
    engine::Task* other = world.Add("VISIBILITY", "OTRO");
    other->Start();
    EXPECT_EQ(other->State, engine::TaskState::Done);
}

TEST(ProximityTask, SwitchesScalingForAllOrOneCharacter) {
    VarWorld world;
    engine::MovieCharacter* zarodod = world.E.FindMovieCharacter("mcZarodod");
    ASSERT_TRUE(zarodod);
    world.Add("PROXIMITY", "DISABLED")->Start();
    EXPECT_FALSE(world.E.CheckProximity);
    world.Add("PROXIMITY", "ENABLED")->Start();
    EXPECT_TRUE(world.E.CheckProximity);

    engine::Task* off = world.Add("PROXIMITY", "CHARACTER_DISABLED");
    off->CharacterMovieName = "mcZarodod";
    off->Start();
    EXPECT_FALSE(zarodod->ProcessProximity);

    engine::Task* nobody = world.Add("PROXIMITY", "CHARACTER_ENABLED");
    nobody->CharacterMovieName = "mcNadie";
    nobody->Start();
    EXPECT_EQ(nobody->State, engine::TaskState::Done);
    // Still false from the step above: a name that matches nobody must not switch another
    // character on.
    EXPECT_FALSE(zarodod->ProcessProximity);
    EXPECT_TRUE(world.E.MemoryTraceSink()->Contains("no character mcNadie"));
}

TEST(CharacterPositionTask, ExchangesPlacesOnlyWhenTheOrderIsWrong) {
    struct Case {
        const char* op;
        bool characterFirst;  // the character's clip lies below the other clip before the task
        bool characterInFrontAfter;
    };
    const std::vector<Case> cases = {
        {"FRONT", true, true},
        {"FRONT", false, true},
        {"BACK", false, false},
        {"BACK", true, false},
    };
    for (const Case& c : cases) {
        VarWorld world;
        engine::ClipPtr room = world.Lake->Clip;
        engine::ClipPtr tree = world.Hotspot->mc;
        engine::ClipPtr player = world.Player->mc;
        // A higher child index is drawn later and so lies in front. `characterFirst` therefore
        // means that the player starts behind the tree, and the two are swapped only if the world
        // was not built in that order.
        if (c.characterFirst != (room->getChildIndex(player.get()) < room->getChildIndex(tree.get())))
            room->swapChildren(player.get(), tree.get());
        // Cleared so that the check at the end sees the task's own request for a sort and not one
        // left from building the world.
        world.E.CheckVisibilityEnterFrame = false;
        engine::Task* task = world.Add("CHARACTER_POSITION", c.op);
        task->MovieName = "mcArbol";
        task->Start();
        bool inFront = room->getChildIndex(player.get()) > room->getChildIndex(tree.get());
        EXPECT_EQ(inFront, c.characterInFrontAfter) << c.op;
        EXPECT_EQ(task->State, engine::TaskState::Done);
        // The sort is asked for even in the two cases where the clips already stood in the right
        // order.
        EXPECT_TRUE(world.E.CheckVisibilityEnterFrame);
    }
}

TEST(CharacterPositionTask, AMissingClipCompletesWithoutEffect) {
    VarWorld world;
    engine::ClipPtr room = world.Lake->Clip;
    // A copy of the list, so that a swapped, added or removed clip shows up as a difference
    // afterwards.
    std::vector<engine::DisplayPtr> before = room->children();
    engine::Task* task = world.Add("CHARACTER_POSITION", "FRONT");
    task->MovieName = "mcNoHay";
    task->Start();
    EXPECT_EQ(task->State, engine::TaskState::Done);
    EXPECT_EQ(room->children(), before);
    EXPECT_TRUE(world.E.MemoryTraceSink()->Contains("no clip mcNoHay"));
}
