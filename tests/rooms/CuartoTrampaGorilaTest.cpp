// The gorilla chase's last stretch in the trap clearing: the flight from the facade, the trap timer's
// outcomes and the climb-out timer, each loss set back for another try. Games started at the facade,
// whose start hands over the fruit and the shovel, played headless through the script verbs.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "ShippedGame.h"

namespace {

// What the player laid before the chase.
struct Trap {
    bool Fruit;
    bool Hole;
};

class GorillaTrapGame : public roomtests::ScriptedGame {
protected:
    void Start() { ScriptedGame::Start("CUARTO_FACHADA_GORILA"); }

    // Lays the fruit (thrown from the facade's path) and digs the hole, back at the facade after each.
    void Prepare(const Trap& trap) {
        Play("wait idle\n");
        if (trap.Fruit)
            Play("use FRUTA_GRANDE_INV on AUX_TIRA_FRUTA_FACHADA\n"
                 "wait until scene mcVukoFennic CUARTO_TRAMPA_GORILA\n"
                 "wait idle\n"
                 "tap FLECHA_DERECHA_CUARTO_TRAMPA_GORILA\n"
                 "wait idle\n");
        if (trap.Hole)
            Play("tap FLECHA_IZQUIERDA_CUARTO_FACHADA_GORILA\n"
                 "wait idle\n"
                 "use PALA_INV on AUX_CAVA_TRAMPA_GORILA\n"
                 "wait idle\n"
                 "tap FLECHA_DERECHA_CUARTO_TRAMPA_GORILA\n"
                 "wait idle\n");
        Play("assert visible mcCuartoFachadaGorila true\n");
    }

    // The idol is out and the gorilla comes: the flight by the facade's left arrow into the clearing.
    void Flee() {
        Play("give IDOLO_INV\n");
        Launch("DELAY_CUARTO_FACHADA_GORILA", "DELAY_CUARTO_FACHADA_GORILA_ESCAPA");
        Play("wait idle\n"
             "tap FLECHA_IZQUIERDA_CUARTO_FACHADA_GORILA\n"
             "wait until flag ACTIVO_TIEMPO_2_GORILA true\n"
             "wait idle\n");
    }
};

std::string Guide(const std::string& guide) { return "mcCuartoTrampaGorila." + guide; }

// ---- The flight: where the hero lands, and what he may do there.

struct Flight {
    const char* Name;
    Trap Laid;
    const char* Guide;
};

void PrintTo(const Flight& f, std::ostream* os) { *os << f.Name; }

class TrapFlight : public GorillaTrapGame, public ::testing::TestWithParam<Flight> {
protected:
    void SetUp() override { Start(); }
};

TEST_P(TrapFlight, LandsWhereTheTrapSaysWithOnlyTheDownArrowToTap) {
    const Flight& f = GetParam();
    Prepare(f.Laid);
    Flee();
    const std::string at = std::string("assert at VUKO_FENNIC_CUARTO_TRAMPA_GORILA ") + Guide(f.Guide) + "\n";
    Play(at +
         "assert facing VUKO_FENNIC_CUARTO_TRAMPA_GORILA RIGHT\n"
         "assert visible FLECHA_DERECHA_CUARTO_TRAMPA_GORILA false\n"
         // The floor and the exit arrow's place take no taps.
         "tap 620 300\n"
         "frames 5\n" +
         at +
         "tap 765 297\n"
         "frames 5\n" +
         at +
         "assert visible mcCuartoTrampaGorila true\n"
         // The inventory still opens: the idol can be picked out.
         "tap IDOLO_INV\n"
         "frames 3\n"
         "assert visible mcBox1.mcBorde true\n"
         "tap IDOLO_INV\n"
         "frames 3\n");
    if (f.Laid.Hole)
        Play("assert visible FLECHA_BAJAR_CUARTO_TRAMPA_GORILA true\n"
             "tap FLECHA_BAJAR_CUARTO_TRAMPA_GORILA\n"
             "frames 2\n"
             "assert flag ENTRO_HUECO_GORILA true\n");
    else
        // Laid during the chase, the shovel is refused: the hero may only flee down a hole.
        Play("use PALA_INV on AUX_CAVA_TRAMPA_GORILA\n"
             "frames 5\n"
             "assert inventory has PALA_INV\n"
             "assert flag CAVO_TRAMPA_GORILA false\n");
}

INSTANTIATE_TEST_SUITE_P(GorillaTrap, TrapFlight,
                         ::testing::Values(Flight{"FruitAndHole", {true, true}, "mcGuiaCavaHueco2"},
                                           Flight{"FruitOnly", {true, false}, "mcGuiaAtrapadoCavoHueco"},
                                           Flight{"HoleOnly", {false, true}, "mcGuiaCavaHueco2"},
                                           Flight{"Nothing", {false, false}, "mcGuiaAtrapadoGorilaTrampa"}),
                         [](const ::testing::TestParamInfo<Flight>& info) { return std::string(info.param.Name); });

// ---- The outcomes: each loss with its capture and screen, then the game set back with the trap kept.

struct Outcome {
    const char* Name;
    Trap Laid;
    const char* Moves;    // what the player does in the clearing once the chase is on
    int Loss;
    const char* Capture;  // the last stretch the gorilla plays before the screen
};

void PrintTo(const Outcome& o, std::ostream* os) { *os << o.Name; }

class TrapOutcome : public GorillaTrapGame, public ::testing::TestWithParam<Outcome> {
protected:
    void SetUp() override { Start(); }
};

TEST_P(TrapOutcome, LosesAndSetsTheChaseBackWithTheTrapKept) {
    const Outcome& o = GetParam();
    const std::string flag = "PIERDE_GORILA_" + std::to_string(o.Loss);
    Prepare(o.Laid);
    Flee();
    Play(o.Moves);
    Play("wait until flag " + flag + " true within 400\n" +
         "wait until frame mcCuartoTrampaGorila.mcGorilaTrampa.mcGraph " + o.Capture + "\n" +
         "assert visible GORILA_TRAMPA true\n"
         "wait until visible mcPerdiste true\n"
         "assert frame mcPerdiste Gorila" + std::to_string(o.Loss) + "\n" +
         "wait idle\n"
         "assert visible mcCuartoTrampaGorila true\n"
         "assert at VUKO_FENNIC_CUARTO_TRAMPA_GORILA mcCuartoTrampaGorila.mcGuiaTiraSandia\n"
         "assert facing VUKO_FENNIC_CUARTO_TRAMPA_GORILA RIGHT\n"
         "assert visible VUKO_FENNIC_CUARTO_TRAMPA_GORILA true\n"
         "assert visible GORILA_TRAMPA false\n"
         "assert visible FLECHA_SUBIR_CUARTO_TRAMPA_GORILA false\n"
         "assert visible FLECHA_DERECHA_CUARTO_TRAMPA_GORILA true\n"
         "assert flag " + flag + " false\n" +
         "assert flag ACTIVO_TIEMPO_2_GORILA false\n"
         "assert flag ACTIVO_TIEMPO_3_GORILA false\n"
         "assert flag ACTIVO_FLUJO_LIBRE_1_GORILA false\n"
         "assert flag ENTRO_HUECO_GORILA false\n"
         "assert flag DERROTO_GORILA false\n"
         // The facade and the house set back too.
         "assert visible FLECHA_IZQUIERDA_CUARTO_FACHADA_GORILA true\n"
         "assert visible FLECHA_ARRIBA_CUARTO_FACHADA_GORILA true\n"
         "assert visible AUX_AGARRA_IDOLO_FACHADA true\n"
         "assert visible IDOLO_GORILA true\n"
         "close\n"
         "wait idle\n"
         "assert inventory lacks IDOLO_INV\n");
    const std::string kept = o.Laid.Fruit ? "true" : "false";
    const std::string dug = o.Laid.Hole ? "true" : "false";
    Play("assert visible FRUTA_EN_PISO " + kept + "\n" + "assert flag TIRO_FRUTA_GRANDE_GORILA " + kept + "\n" +
         "assert visible HUECO_GORILA_TRAMPA " + dug + "\n" + "assert visible FLECHA_BAJAR_CUARTO_TRAMPA_GORILA " +
         dug + "\n" + "assert flag CAVO_TRAMPA_GORILA " + dug + "\n" +
         // The chase can be run again, from the facade.
         "tap FLECHA_DERECHA_CUARTO_TRAMPA_GORILA\n"
         "wait idle\n");
    Flee();
    Play("assert visible FLECHA_DERECHA_CUARTO_TRAMPA_GORILA false\n"
         "assert flag ACTIVO_TIEMPO_2_GORILA true\n");
}

INSTANTIATE_TEST_SUITE_P(
    GorillaTrap, TrapOutcome,
    ::testing::Values(
        Outcome{"NothingLaid", {false, false}, "", 4, "AtrapaVukoAfuera"},
        Outcome{"HoleOnlyOutside", {false, true}, "", 5, "AtrapaVukoAfuera"},
        Outcome{"HoleOnlyInside", {false, true},
                "tap FLECHA_BAJAR_CUARTO_TRAMPA_GORILA\nwait until flag ENTRO_HUECO_GORILA true\n"
                "wait idle\nassert visible FLECHA_SUBIR_CUARTO_TRAMPA_GORILA false\n",
                6, "AtrapaVukoHueco"},
        Outcome{"FruitOnly", {true, false}, "", 7, "ResbalaAplasta2"},
        // Last chance missed: the full lock comes first.
        Outcome{"LastChanceMissed", {true, true},
                "wait until flag ACTIVO_FLUJO_LIBRE_1_GORILA true within 100\n"
                "wait until frame mcCuartoTrampaGorila.mcGorilaTrampa.mcGraph ResbalaAplasta\n"
                "assert visible FLECHA_BAJAR_CUARTO_TRAMPA_GORILA true\n",
                9, "ResbalaAplasta2"},
        // Saved by the down arrow while the gorilla comes in, then too slow out of the hole.
        Outcome{"LastChanceTakenThenTooSlow", {true, true},
                "wait until flag ACTIVO_FLUJO_LIBRE_1_GORILA true within 100\n"
                "wait until frame mcCuartoTrampaGorila.mcGorilaTrampa.mcGraph EntraSandia\n"
                "tap FLECHA_BAJAR_CUARTO_TRAMPA_GORILA\n"
                "wait until flag ENTRO_HUECO_GORILA true within 5\n"
                "wait until frame mcCuartoTrampaGorila.mcGorilaTrampa.mcGraph ResbalaNoAplasta2\n"
                "assert flag PIERDE_GORILA_9 false\n"
                "wait until visible FLECHA_SUBIR_CUARTO_TRAMPA_GORILA true\n"
                "assert flag ACTIVO_TIEMPO_3_GORILA true\n",
                10, "CaePiso"},
        // Down in time, the gorilla skids, but the hero stays in the hole.
        Outcome{"DownInTimeThenTooSlow", {true, true},
                "tap FLECHA_BAJAR_CUARTO_TRAMPA_GORILA\n"
                "wait until visible FLECHA_SUBIR_CUARTO_TRAMPA_GORILA true\n"
                "assert flag ACTIVO_TIEMPO_3_GORILA true\n",
                10, "CaePiso"}),
    [](const ::testing::TestParamInfo<Outcome>& info) { return std::string(info.param.Name); });

}  // namespace
