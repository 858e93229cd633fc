// The teleporter's refusals: a portrait pressed at a moment that forbids travel says why (or, beside
// a background sequence, nothing) and leaves the band, the map's icons and the room as they were.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "engine/core/MainClass.h"
#include "engine/core/StagedLoader.h"
#include "engine/model/Builder.h"
#include "engine/model/Engine.h"
#include "engine/model/Friend.h"
#include "engine/model/Item.h"
#include "engine/model/Scene.h"
#include "engine/model/Sequences.h"
#include "engine/model/Task.h"
#include "frontends/headless/HeadlessDriver.h"
#include "frontends/headless/Script.h"
#include "rooms/toolkit/RoomKit.h"
#include "rooms/area_b/AreaB.h"

namespace {

const char* const kFacade = "CUARTO_FACHADA_RUIN";

// The ruin's facade with what a room of its own would declare to run a timer, restrict input,
// freeze the duck or start a background sequence: sequences of its delay item that the tests start.
class FacadeFixture : public rooms::SF_CuartoFachadaRuinTasks {
public:
    void StartFriend(engine::Builder& builder) override {
        rooms::SF_CuartoFachadaRuinTasks::StartFriend(builder);
        static const rooms::TextTable texts(kFacade, {});
        rooms::RoomKit room(builder, kFacade, texts);
        room.DelaySequence("_PIERDE");
        room.DelaySequence("_CHECKS").TimerCheck("TIMER_PRUEBA", "PRUEBA", 1000, "DELAY_CUARTO_FACHADA_RUIN_PIERDE");
        room.DelaySequence("_ARMA").AddFlag("ACTIVA_TIMER", "ACTIVA_TIMER_PRUEBA", "START");
        rooms::InputRestriction walking;
        walking.WalkBlocked = true;
        room.DelaySequence("_RESTRINGE").RestrictInput("BLOQUEA_CAMINAR", walking, "START");
        rooms::InputRestriction menu;
        menu.MenuSceneBlocked = true;
        room.DelaySequence("_BLOQUEA_MENU").RestrictInput("BLOQUEA_MENU", menu, "START");
        room.DelaySequence("_CONGELA").Step("CONGELA", "FREEZE", "START", "", "START");
        room.DelaySequence("_FONDO").Dummy("ESPERA", "START", 100000);
        room.DelaySequence("_LANZA").FreeFlowStart("LANZA_FONDO", "DELAY_CUARTO_FACHADA_RUIN",
                                                   "DELAY_CUARTO_FACHADA_RUIN_FONDO", "START");
    }
};

// A new game on the map, travelled on to the ruin's facade.
class MapGame : public ::testing::Test {
protected:
    void SetUp() override {
        frontends::BootOptions options;
        options.startScene = "CUARTO_MAPA";
        options.character = "mcVukoFennic";
        auto made = frontends::HeadlessDriver::create(options);
        ASSERT_TRUE(made) << made.reason();
        driver = std::move(made.value());
        driver->game()->main().Builders.add(engine::BuilderClassName(kFacade),
                                            [] { return std::make_unique<FacadeFixture>(); });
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

// Starts the fixture's sequence "DELAY_CUARTO_FACHADA_RUIN" + `suffix`.
void StartFixture(engine::Engine& e, const std::string& suffix) {
    engine::Item* holder = e.FindItem("DELAY_CUARTO_FACHADA_RUIN");
    ASSERT_NE(holder, nullptr);
    engine::Friend* sequence = holder->FindSequence("DELAY_CUARTO_FACHADA_RUIN" + suffix);
    ASSERT_NE(sequence, nullptr) << suffix;
    engine::StartFriend(e, sequence);
}

struct Refusal {
    const char* what;
    const char* portrait;
    void (*setUp)(engine::Engine&);
    const char* popup;  // "none": nothing is said
};

const Refusal kRefusals[] = {
    {"TimerCounts", "VUKO_FENNIC_INV", [](engine::Engine& e) { StartFixture(e, "_ARMA"); }, "\"I can't use the teleporter right now.\""},
    // Nothing is said: the box under the pointer only names its portrait.
    {"BackgroundSequenceRuns", "VUKO_ROBOT_INV", [](engine::Engine& e) { StartFixture(e, "_LANZA"); }, "\"Vuko Brell\""},
    {"WalkingIsRestricted", "VUKO_FENNIC_INV", [](engine::Engine& e) { StartFixture(e, "_RESTRINGE"); }, "\"I can't do that now.\""},
    {"SceneMenuIsBlocked", "VUKO_ROBOT_INV", [](engine::Engine& e) { StartFixture(e, "_BLOQUEA_MENU"); },
     "\"I can't do that now.\""},
    {"DuckIsFrozen", "VUKO_FENNIC_INV", [](engine::Engine& e) { StartFixture(e, "_CONGELA"); },
     "\"I can't use the teleporter right now.\""},
};

class MapRefusal : public MapGame, public ::testing::WithParamInterface<Refusal> {};

TEST_P(MapRefusal, SaysWhyAndLeavesEverythingAsItWas) {
    const Refusal& c = GetParam();
    c.setUp(E());
    ASSERT_FALSE(HasFailure());
    Run("wait idle\nframes 3\n");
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
