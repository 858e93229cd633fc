// The bear chase, lost every way it can be, each from a new game in the clearing: the den's lost
// screen names the loss, and behind it the three rooms are put back as before the chase.
#include <gtest/gtest.h>

#include <string>

#include "ShippedGame.h"

namespace {

// Into the den, and out again while the table shakes.
const char* const kFlee =
    "wait idle\n"
    "tap mcCuartoClaro.mcFlechaDerecha\n"
    "wait until visible mcCuartoOso.mcFlechaIzquierda true within 60\n"
    "tap mcCuartoOso.mcFlechaIzquierda\n"
    "wait idle\n"
    "assert visible mcCuartoClaro true\n";

// On from the clearing to the hunters' place, the bear's timer handed over there.
const char* const kOnToTheHunters =
    "tap mcCuartoClaro.mcFlechaIzquierda\n"
    "wait idle\n"
    "assert visible mcCuartoCazadores true\n"
    "assert visible mcCuartoCazadores.mcAuxArbustosCazadores true\n";

struct Loss {
    const char* Name;
    std::string Play;    // from the clearing up to the lost screen
    const char* Screen;  // the lost screen's frame
    std::string After;   // checked once the screen is closed
};

const Loss kLosses[] = {
    {"Hesitating",
     "wait idle\n"
     "tap mcCuartoClaro.mcFlechaDerecha\n"
     "wait until visible mcCuartoOso.mcFlechaIzquierda true within 60\n"
     "assert frame mcCuartoOso.mcMesaOso.mcGraph Voltea\n"
     "frames 18\n"
     "wait until frame mcCuartoOso.mcMesaOso.mcGraph Voltea2 within 4\n"
     "frames 18\n"
     "assert visible mcCuartoOso.mcOso false\n"
     "wait until visible mcCuartoOso.mcOso true within 5\n"
     "assert visible mcCuartoOso.mcFlechaIzquierda false\n"
     "assert frame mcCuartoOso.mcMesaOso.mcGraph SinOso\n"
     "wait until frame mcCuartoOso.mcVukoFennic GolpeaOso within 200\n"
     "assert at OSO_CUARTO_OSO mcCuartoOso.mcGuiaCaminaOsoGolpea\n"
     "assert visible mcCuartoOso.mcOso false\n"
     "wait idle\n",
     "GolpeaOso", ""},
    {"CaughtInTheClearing",
     std::string(kFlee) +
         "frames 100\n"
         "assert visible mcCuartoClaro.mcFlechaDerecha true\n"
         "wait until visible mcCuartoClaro.mcFlechaDerecha false within 8\n"
         "wait until flag OSO_ATRAPO_ENCLARO true within 300\n"
         "wait idle\n",
     "GolpeaOsoEnclaro", ""},
    {"CaughtAtTheHunters",
     std::string(kFlee) + kOnToTheHunters +
         "frames 74\n"
         "assert visible mcCuartoCazadores.mcFlechaDerecha true\n"
         "wait until visible mcCuartoCazadores.mcFlechaDerecha false within 8\n"
         "wait until flag PERDIO_OSO_CAZADORES true within 300\n"
         "wait idle\n",
     "OsoCazadores", ""},
    {"ShotInTheHuntersZone",
     std::string(kFlee) + kOnToTheHunters +
         "tap 60 340\n"
         "wait until flag PERDIO_CAZADORES true within 300\n"
         "wait idle\n",
     "Cazadores",
     // The shot cancelled the bear's timer: no catch follows.
     "frames 150\n"
     "assert visible mcPerdiste false\n"
     "assert visible mcCuartoClaro true\n"},
    {"HoneycombThrownInTheChase",
     std::string(kFlee) + kOnToTheHunters +
         "frames 40\n"
         "use PANAL_INV on AUX_LANZA_PANAL\n"
         "frames 45\n"
         // The bear's time is up while the throw runs: the catch waits for it, and comes right after.
         "assert visible mcCuartoCazadores.mcPanalMielPiso false\n"
         "assert visible mcCuartoCazadores.mcFlechaDerecha true\n"
         "wait until visible mcCuartoCazadores.mcPanalMielPiso true within 100\n"
         "wait until visible mcCuartoCazadores.mcFlechaDerecha false within 5\n"
         "assert flag LANZO_PANAL_TIMER true\n"
         "wait until flag PERDIO_OSO_CAZADORES true within 300\n"
         "wait idle\n",
     "OsoCazadores",
     "assert inventory has PANAL_INV\n"
     "assert visible mcCuartoCazadores.mcPanalMielPiso false\n"
     "assert visible mcCuartoCazadores.mcAuxLanzaPanal true\n"
     "assert flag LANZO_PANAL_TIMER false\n"},
};

// What every loss leaves behind its lost screen.
const char* const kBehindTheScreen =
    "assert visible mcCuartoClaro true\n"
    "assert visible mcCuartoOso false\n"
    "assert at VUKO_FENNIC_CUARTO_CLARO mcCuartoClaro.mcGuiaReiniciaGoveroso\n"
    "assert facing VUKO_FENNIC_CUARTO_CLARO RIGHT\n"
    "assert visible mcCuartoClaro.mcVukoFennic true\n"
    "assert at OSO_CUARTO_CLARO mcCuartoClaro.mcGuiaExteriorClaroOso\n"
    "assert at OSO_CUARTO_CAZADORES mcCuartoCazadores.mcGuiaOsoAfuera\n"
    "assert at OSO_CUARTO_OSO mcCuartoOso.mcGuiaOsoStart\n"
    "assert visible mcCuartoClaro.mcFlechaDerecha true\n"
    "assert visible mcCuartoCazadores.mcFlechaDerecha true\n"
    "assert visible mcCuartoOso.mcFlechaIzquierda false\n"
    "assert frame mcCuartoCazadores.mcArbolCazadores.mcGraph Normal\n"
    "assert frame mcCuartoOso.mcMesaOso.mcGraph Normal\n"
    "assert flag OSO_ATRAPO_OSO false\n"
    "assert flag OSO_ATRAPO_ENCLARO false\n"
    "assert flag PERDIO_CAZADORES false\n"
    "assert flag PERDIO_OSO_CAZADORES false\n";

class BearChase : public roomtests::ScriptedGame, public ::testing::TestWithParam<Loss> {};

TEST_P(BearChase, EndsOnItsLostScreenWithTheChaseSetBack) {
    const Loss& c = GetParam();
    Start("CUARTO_CLARO");
    Play(c.Play);
    Play(std::string("assert visible mcPerdiste true\n"
                     "assert frame mcPerdiste ") + c.Screen + "\n");
    Play(kBehindTheScreen);
    // Closing the screen brings the clearing's music back; the duck walks freely again.
    Play("close\n"
         "wait idle\n"
         "assert visible mcPerdiste false\n"
         "assert music loop_mystery_suspense_1_low\n" +
         c.After +
         "tap 300 300\n"
         "wait idle\n"
         "assert property mcCuartoClaro.mcVukoFennic x 300\n");
    // On in the hunters' place, stepping into their zone still gets her shot.
    Play("tap mcCuartoClaro.mcFlechaIzquierda\n"
         "wait idle\n"
         "tap 60 340\n"
         "wait until flag PERDIO_CAZADORES true within 300\n");
}

INSTANTIATE_TEST_SUITE_P(Den, BearChase, ::testing::ValuesIn(kLosses),
                         [](const ::testing::TestParamInfo<Loss>& info) { return std::string(info.param.Name); });

}  // namespace
