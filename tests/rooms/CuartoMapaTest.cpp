// The teleporter's refusals: a portrait pressed at a moment that forbids travel says why (or, beside
// a background sequence, nothing) and leaves the band, the map's icons and the room as they were.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "engine/model/Engine.h"
#include "engine/model/Friend.h"
#include "engine/model/Item.h"
#include "engine/model/Scene.h"
#include "engine/model/Sequences.h"
#include "engine/model/Task.h"
#include "frontends/headless/HeadlessDriver.h"
#include "frontends/headless/Script.h"
#include "ShippedGame.h"

namespace {

// A new game on the map, travelled on to the ruin's facade.
class MapGame : public ::testing::Test {
protected:
    void SetUp() override {
        driver = roomtests::StartIn("CUARTO_MAPA");
        ASSERT_TRUE(driver);
        runner = std::make_unique<frontends::ScriptRunner>(*driver, out);
        Run("wait idle\n"
            "tap mcCuartoMapa.mcIcono_Ruin\n"
            "wait idle\n"
            "assert visible mcCuartoFachadaRuin true\n");
    }

    engine::Engine& E() { return driver->game()->engine(); }
    void Run(const std::string& script) {
        auto ran = runner->runText(script, "map.txt");
        ASSERT_TRUE(ran) << ran.reason();
        ASSERT_TRUE(E().HaltReasons().empty()) << E().HaltReasons().front();
    }

    std::unique_ptr<frontends::HeadlessDriver> driver;
    std::ostringstream out;
    std::unique_ptr<frontends::ScriptRunner> runner;
};

// A background sequence of the facade that runs until the test ends.
void StartBackgroundSequence(engine::Engine& e) {
    engine::Item* holder = e.FindItem("DELAY_CUARTO_FACHADA_RUIN");
    ASSERT_NE(holder, nullptr);
    engine::Friend* flow = holder->AddSequence("DELAY_CUARTO_FACHADA_RUIN_FONDO", "", "");
    flow->AddAction("ESPERA", "DUMMY", "", engine::Value(""), "START")->StepFrames = 100000;
    engine::StartFriend(e, flow, "", nullptr, true);
    ASSERT_EQ(e.nFreeFlows, 1);
}

struct Refusal {
    const char* what;
    const char* portrait;
    void (*setUp)(engine::Engine&);
    const char* popup;  // "none": nothing is said
};

const Refusal kRefusals[] = {
    {"TimerCounts", "VUKO_FENNIC_INV", [](engine::Engine& e) { e.TimerRunning = true; },
     "\"I can't use the teleporter right now.\""},
    {"BackgroundSequenceRuns", "VUKO_ROBOT_INV", StartBackgroundSequence, "none"},
    {"WalkingIsRestricted", "VUKO_FENNIC_INV", [](engine::Engine& e) { e.WalkBlocked = true; },
     "\"I can't do that now.\""},
    {"SceneMenuIsBlocked", "VUKO_ROBOT_INV", [](engine::Engine& e) { e.MenuSceneBlocked = true; },
     "\"I can't do that now.\""},
    {"DuckIsFrozen", "VUKO_FENNIC_INV",
     [](engine::Engine& e) { e.FindItem("VUKO_FENNIC_CUARTO_FACHADA_RUIN")->Frozen = true; },
     "\"I can't use the teleporter right now.\""},
};

class MapRefusal : public MapGame, public ::testing::WithParamInterface<Refusal> {};

TEST_P(MapRefusal, SaysWhyAndLeavesEverythingAsItWas) {
    const Refusal& c = GetParam();
    c.setUp(E());
    ASSERT_FALSE(HasFailure());
    Run(std::string("tap ") + c.portrait + "\n");
    if (std::string(c.popup) == "none")
        Run("frames 20\nassert popup none\n");
    else
        Run(std::string("wait until popup ") + c.popup + " within 40\n");
    Run("frames 5\n"
        "assert visible mcCuartoFachadaRuin true\n"
        "assert visible mcCuartoMapa false\n"
        "assert visible mcBox1 true\n"
        "assert visible mcCuartoMapa.mcCaraVukoFennic true\n"
        "assert visible mcCuartoMapa.mcCaraVukoRobot false\n"
        "assert visible mcCuartoMapa.mcIcono_Ruin true\n"
        "assert visible mcCuartoMapa.mcIcono_Toilet false\n"
        "assert flag SCENE_MUSIC_STOP false\n"
        "assert music loop_mystery_suspense_1_low\n");
}

INSTANTIATE_TEST_SUITE_P(Table, MapRefusal, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.what); });

// Without a refusal the same press opens the map, so the table's presses do reach the teleporter.
TEST_F(MapGame, APressAtAFreeMomentOpensTheMap) {
    Run("tap VUKO_ROBOT_INV\n"
        "wait idle\n"
        "assert visible mcCuartoMapa true\n"
        "assert visible mcBox1 false\n"
        "assert visible mcCuartoMapa.mcCaraVukoRobot true\n"
        "assert popup none\n");
}

}  // namespace
