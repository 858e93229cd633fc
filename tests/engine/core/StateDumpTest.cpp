/*
 * Builds small engine states by hand and compares the text written for them, character for
 * character. Variables and flags are framed by a marker line on both sides and end in CRLF, while
 * the clip pair block uses a bare carriage return unless another separator is passed. Clip pairs
 * are written as paths, so the path rules get a table of their own. The last test leaves text
 * behind and drives a world through ticks, pause and restart, recording which operations of a
 * mini-game controller get called and in which order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreWorld.h"
#include "engine/core/StateDump.h"
#include "engine/model/Minigame.h"

using namespace coretest;

namespace {

const std::string CRLF = "\r\n";

TEST(StateDump, VariablesAreDumpedAsNameAndValueBetweenMarkers) {
    struct Case {
        std::vector<std::pair<std::string, std::string>> vars;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {{}, "---VARS" + CRLF + "---VARS" + CRLF},
        {{{"LLAVES", "3"}, {"NOMBRE", "Zarodod"}},
         "---VARS" + CRLF + "LLAVES;3" + CRLF + "NOMBRE;Zarodod" + CRLF + "---VARS" + CRLF},
        {{{"VACIA", ""}}, "---VARS" + CRLF + "VACIA;" + CRLF + "---VARS" + CRLF},
    };
    for (const Case& c : cases) {
        engine::Engine e;
        for (const auto& [name, value] : c.vars) {
            // The count is raised first and then used as the key, so the first variable sits at 1.
            // The value must be stored after the name, because it reuses the count just raised:
            // LLAVES and "3" both land at 1, NOMBRE and "Zarodod" at 2.
            e.DynamicVars.Put(++e.nDynamicVars, name);
            e.DynamicVarsValue.Put(e.nDynamicVars, value);
        }
        EXPECT_EQ(engine::DumpVariables(e), c.expected);
    }
}

TEST(StateDump, FlagsAreDumpedInOrderWithoutTheEngineSwitches) {
    struct Case {
        std::vector<std::string> flags;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {{}, "---ACTIONS" + CRLF + "---ACTIONS" + CRLF},
        {{"LOCAL_MODE", "ENGINE_SHOW_FACEBOOK_SHARE"}, "---ACTIONS" + CRLF + "---ACTIONS" + CRLF},
        {{"ABRIO_PUERTA", "LOCAL_MODE", "TIENE_CANA"},
         "---ACTIONS" + CRLF + "ABRIO_PUERTA" + CRLF + "TIENE_CANA" + CRLF + "---ACTIONS" + CRLF},
    };
    for (const Case& c : cases) {
        engine::Engine e;
        e.Actions = c.flags;
        // Assigning the list directly does not touch the separate count, so the two are brought
        // into line here.
        e.nActions = static_cast<int>(c.flags.size());
        EXPECT_EQ(engine::DumpFlags(e), c.expected);
    }
}

TEST(StateDump, WithoutClipPairsTheBlockSaysNoMask) {
    engine::Engine e;
    EXPECT_EQ(engine::DumpClipPairs(e), "MASK_TIT\rNum=0\r-\rNO_MASK\r-\r");
    // The second argument replaces the separator throughout the block, not just at its end.
    EXPECT_EQ(engine::DumpClipPairs(e, "\n"), "MASK_TIT\nNum=0\n-\nNO_MASK\n-\n");
}

TEST(StateDump, ClipPairsAreDumpedAsTheirTwoPaths) {
    CoreWorld w;
    engine::ClipPtr room = AddClip(w.Root, "mcCuartoLaguna");
    engine::ClipPtr duck = AddClip(room, "mcPato");
    engine::ClipPtr mask = AddClip(duck, "mascara");
    engine::ClipPtr shadow = AddClip(room, "mcSombraPato");
    engine::Engine& e = w.Engine;
    e.ClipPairSources.Put(1, mask);
    e.ClipPairTargets.Put(1, shadow);
    e.ClipPairSources.Put(2, duck);
    // A pair with no target still gets its line: the source path, the semicolon and nothing after
    // it.
    e.ClipPairTargets.Put(2, nullptr);
    e.nClipPairs = 2;
    EXPECT_EQ(engine::DumpClipPairs(e),
              "MASK_TIT\rNum=2\r-\r"
              "mcCuartoLaguna|mcPato|NO_NAME|;mcCuartoLaguna|mcSombraPato|\r"
              "mcCuartoLaguna|mcPato|;\r"
              "-\r");
}

TEST(StateDump, ClipPathsStartBelowTheTopOfTheirTree) {
    struct Case {
        const char* what;
        std::function<engine::ClipPtr(CoreWorld&)> clip;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"no clip", [](CoreWorld&) { return engine::ClipPtr(); }, ""},
        {"a child of the root clip", [](CoreWorld& w) { return AddClip(w.Root, "mcMapa"); }, "mcMapa|"},
        {"an unnamed child", [](CoreWorld& w) { return AddClip(AddClip(w.Root, "mcMapa"), ""); }, "mcMapa|NO_NAME|"},
        {"a detached tree", [](CoreWorld&) {
             // The clip under test has a parent that hangs on no root. The parent is the top of
             // the tree, so its name is left out and the path starts at mcHijo.
             auto top = std::make_shared<platform::Clip>();
             top->setName("mcSuelto");
             return AddClip(top, "mcHijo");
         }, "mcHijo|"},
        {"a clip alone", [](CoreWorld&) {
             // With no parent there is nothing above the clip to leave out, so its own name is
             // written instead of an empty path.
             auto alone = std::make_shared<platform::Clip>();
             alone->setName("mcSolo");
             return alone;
         }, "mcSolo|"},
    };
    for (const Case& c : cases) {
        // The case functions add clips under the root, so a new world per case keeps one case's
        // clips out of the next.
        CoreWorld w;
        EXPECT_EQ(engine::ClipDumpPath(c.clip(w)), c.expected) << c.what;
    }
}

// ---- The main loop and the pause reach the mini-game controllers

TEST(Controllers, TheMainLoopStepsRunningMinigamesAndThePausePausesThem) {
    CoreWorld w;
    std::vector<std::string> calls;
    // The three operations just append their names, so the list shows both which calls arrived and
    // their order.
    engine::Minigame* game = engine::AddController(w.Engine, "PUZZLE", std::make_shared<platform::Clip>());
    game->Operations.Process = [&] { calls.push_back("Process"); };
    game->Operations.Pause = [&] { calls.push_back("Pause"); };
    game->Operations.Restart = [&] { calls.push_back("Restart"); };
    w.StartPlaying();
    w.Tick();
    EXPECT_TRUE(calls.empty());  // ready, not running
    game->State = engine::Minigame::MinigameRunning;
    w.Tick();
    EXPECT_EQ(calls, (std::vector<std::string>{"Process"}));
    AddClip(w.Root, "mcGameLoader");  // a game with a loader clip pauses its animations
    w.Core->PauseGame();
    EXPECT_EQ(game->State, engine::Minigame::MinigamePaused);
    w.Core->RestartGame();
    EXPECT_EQ(calls, (std::vector<std::string>{"Process", "Pause", "Restart"}));
    // Restart was called, yet the state is still paused: the operation installed above only
    // records the call and sets no state.
    EXPECT_EQ(game->State, engine::Minigame::MinigamePaused);
}

}  // namespace
