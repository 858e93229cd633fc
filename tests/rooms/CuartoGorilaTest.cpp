// The gorilla chase's lose sequence as the trap clearing launches it: the lost screen of each loss,
// the three rooms set back in one step and the game going on where the loss says. Games started at
// the gorilla's facade, played headless through the script verbs a walkthrough uses.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "ShippedGame.h"

namespace {

class GorillaLoseGame : public roomtests::ScriptedGame {
protected:
    void Start() { ScriptedGame::Start("CUARTO_FACHADA_GORILA"); }
    // What a room of the chase does after a loss: it launches the lose sequence.
    void LaunchLose() { Launch("DELAY_CUARTO_GORILA", "DELAY_CUARTO_GORILA_PIERDE"); }
};

// Launched with no loss flag (the player reached the hole in the last chance), it changes nothing.
class GorillaLose : public GorillaLoseGame, public ::testing::Test {
protected:
    void SetUp() override { Start(); }
};

TEST_F(GorillaLose, WithoutALossFlagNothingHappens) {
    Play("give IDOLO_INV\n"
         "set flag ACTIVO_TIEMPO_2_GORILA\n"
         "tap FLECHA_IZQUIERDA_CUARTO_FACHADA_GORILA\n"
         "wait idle\n");
    LaunchLose();
    Play("wait idle\n"
         "frames 40\n"
         "assert visible mcPerdiste false\n"
         "assert visible mcCuartoTrampaGorila true\n"
         "assert at VUKO_FENNIC_CUARTO_TRAMPA_GORILA mcCuartoTrampaGorila.mcFlechaDerecha.mcTarget\n"
         "assert inventory has IDOLO_INV\n"
         "assert flag ACTIVO_TIEMPO_2_GORILA true\n");
}

// A loss of the trap clearing: its lost screen, then the facade and the house set back, the idol
// taken back and the game going on in the clearing, facing the fruit's throwing place.
struct Loss {
    const char* Name;
    int Number;
    const char* Capture;  // the last stretch the clearing's gorilla plays; nullptr: none
};

void PrintTo(const Loss& loss, std::ostream* os) { *os << loss.Name; }

class TrapLoss : public GorillaLoseGame, public ::testing::TestWithParam<Loss> {
protected:
    void SetUp() override { Start(); }
};

TEST_P(TrapLoss, EndsInTheTrapClearingWithEverythingSetBack) {
    const Loss& loss = GetParam();
    const std::string flag = "PIERDE_GORILA_" + std::to_string(loss.Number);
    Play("give IDOLO_INV\n"
         "tap FLECHA_IZQUIERDA_CUARTO_FACHADA_GORILA\n"
         "wait idle\n"
         // The chase as the facade and the clearing leave it at a loss.
         "set flag AGARRO_IDOLO_GORILA\n"
         "set flag MIRO_VENTANA_IZQUIERDA_GORILA\n"
         "set flag CORTO_RAMA_DERECHA_GORILA\n"
         "set flag ACTIVO_TIEMPO_1_GORILA\n"
         "set flag ACTIVO_TIEMPO_2_GORILA\n"
         "set flag " + flag + "\n");
    LaunchLose();
    if (loss.Capture)
        Play(std::string("wait until frame mcCuartoTrampaGorila.mcGorilaTrampa.mcGraph ") + loss.Capture + "\n" +
             "assert visible VUKO_FENNIC_CUARTO_TRAMPA_GORILA false\n"
             "assert visible mcPerdiste false\n");
    else
        Play("frames 3\nassert visible GORILA_TRAMPA false\n");
    Play("wait until visible mcPerdiste true\n"
         "assert frame mcPerdiste Gorila" + std::to_string(loss.Number) + "\n" +
         "wait idle\n"
         "assert visible mcCuartoTrampaGorila true\n"
         "assert visible mcCuartoFachadaGorila false\n"
         "assert at VUKO_FENNIC_CUARTO_TRAMPA_GORILA mcCuartoTrampaGorila.mcGuiaTiraSandia\n"
         "assert facing VUKO_FENNIC_CUARTO_TRAMPA_GORILA RIGHT\n"
         "assert visible VUKO_FENNIC_CUARTO_TRAMPA_GORILA true\n"
         "assert visible GORILA_TRAMPA false\n"
         "assert visible FLECHA_DERECHA_CUARTO_TRAMPA_GORILA true\n"
         // The facade, on the way: its arrows and door back, its house as the cut branch left it.
         "assert visible FLECHA_ARRIBA_CUARTO_FACHADA_GORILA true\n"
         "assert visible FLECHA_IZQUIERDA_CUARTO_FACHADA_GORILA true\n"
         "assert visible AUX_AGARRA_IDOLO_FACHADA true\n"
         "assert frame mcCuartoFachadaGorila.mcCasaGorila.mcGraph SinRamaDerecha\n"
         "assert at VUKO_FENNIC_CUARTO_FACHADA_GORILA mcCuartoFachadaGorila.mcGuiaAgarraIdoloPuerta\n"
         "assert visible IDOLO_GORILA true\n"
         "assert visible AUX_AGARRA_IDOLO true\n"
         "assert flag " + flag + " false\n" +
         "assert flag AGARRO_IDOLO_GORILA false\n"
         "assert flag MIRO_VENTANA_IZQUIERDA_GORILA false\n"
         "assert flag ACTIVO_TIEMPO_1_GORILA false\n"
         "assert flag ACTIVO_TIEMPO_2_GORILA false\n"
         "assert flag CORTO_RAMA_DERECHA_GORILA true\n"
         "close\n"
         "wait idle\n"
         "assert inventory lacks IDOLO_INV\n"
         "assert music loop_mystery_suspense_1_low\n");
}

INSTANTIATE_TEST_SUITE_P(GorillaLose, TrapLoss,
                         ::testing::Values(Loss{"CaughtOutside", 4, "AtrapaVukoAfuera"},
                                           Loss{"CaughtBesideTheHole", 5, "AtrapaVukoAfuera"},
                                           Loss{"CaughtInTheHole", 6, "AtrapaVukoHueco"},
                                           Loss{"SlippedOnTheFruit", 7, "ResbalaAplasta2"},
                                           Loss{"LastChanceMissed", 9, "ResbalaAplasta2"},
                                           Loss{"TooSlowOutOfTheHole", 10, nullptr}),
                         [](const ::testing::TestParamInfo<Loss>& info) { return std::string(info.param.Name); });

}  // namespace
