// The mutant's room is two levels that no walk joins: a floor tap walks the duck only within the
// level she stands on, whichever level she is on and wherever the tap lands. On the hill the log
// is tied to the two ropes in either order.
#include <gtest/gtest.h>

#include <string>

#include "ShippedGame.h"

namespace {

// Up the ground tree, the long rope thrown onto the rock, and along it onto the hill.
const char* const kOntoTheHill =
    "tap mcCuartoMutante.mcAuxTrepaArbol\n"
    "wait idle\n"
    "use SOGA_LARGA_INV on ROCA_ESC\n"
    "wait idle\n"
    "tap mcCuartoMutante.mcFlechaDerecha2D\n"
    "wait idle\n"
    "assert at VUKO_FENNIC_CUARTO_MUTANTE mcCuartoMutante.mcGuiaBajaSoga\n";

struct FloorTap {
    const char* Name;
    bool OnTheHill;  // where she stands when the floor is tapped
    int X, Y;        // the tapped stage point
    bool Walks;
};

// Stage points: the ground lies below, the hill's top up on the right, the sky over both.
const FloorTap kTaps[] = {
    {"GroundToGround", false, 200, 300, true},
    {"GroundToHill", false, 700, 190, false},
    {"GroundToSky", false, 400, 60, false},
    {"HillToHill", true, 700, 190, true},
    {"HillToGround", true, 200, 300, false},
    {"HillToSky", true, 400, 60, false},
};

class MutantFloor : public roomtests::ScriptedGame, public ::testing::TestWithParam<FloorTap> {};

TEST_P(MutantFloor, WalksOnlyWithinHerOwnLevel) {
    const FloorTap& c = GetParam();
    Start("CUARTO_MUTANTE");
    Play("wait idle\n");
    if (c.OnTheHill) Play(kOntoTheHill);
    // She stands where the art puts her on the ground, or at the rope's end on the hill.
    const std::string stands = c.OnTheHill ? "606" : "300";
    Play("tap " + std::to_string(c.X) + " " + std::to_string(c.Y) + "\nwait idle\n");
    Play("assert property mcCuartoMutante.mcVukoFennic x " + (c.Walks ? std::to_string(c.X) : stands) + "\n");
}

INSTANTIATE_TEST_SUITE_P(Mutant, MutantFloor, ::testing::ValuesIn(kTaps),
                         [](const ::testing::TestParamInfo<FloorTap>& info) { return std::string(info.param.Name); });

// On the hilltop, zoomed in: the tree grown from the seed, both medium ropes hung from its branch,
// the bench under it and the log on the bench.
const char* const kLogOnTheBench =
    "tap mcCuartoMutante.mcFlechaDerecha\n"
    "wait idle\n"
    "use SEMILLA_INV on AUX_LANZA_SEMILLA_MUTANTE\n"
    "wait idle\n"
    "use REGADERA_INV on AUX_LANZA_SEMILLA_MUTANTE\n"
    "wait idle\n"
    "tap mcCuartoMutante.mcAuxSubeArbolLOma\n"
    "wait idle\n"
    "use SOGA_CORTA_INV on AUX_RAMA_ARBOL_LOMA\n"
    "wait idle\n"
    "use SOGA_CORTA_INV on AUX_RAMA_ARBOL_LOMA\n"
    "wait idle\n"
    "tap mcCuartoMutante.mcFlechaBajar2\n"
    "wait idle\n"
    "use BANCA_INV on AUX_PONE_BANCA_TRONCO\n"
    "wait idle\n"
    "use TRONCO_INV on AUX_PONE_BANCA_TRONCO\n"
    "wait idle\n"
    "assert flag PONE_TRONCO_MUTANTE true\n";

struct Rope {
    const char* Clip;      // its click spot
    const char* Tied;      // the flag of the log tied to it
    const char* Loose;     // the flag that draws it hanging loose
    const char* TiedPart;  // the tree's part that draws it tied
};

const Rope kRight = {"mcAuxSogaColgadaDer", "TRONCO_AMARRADO_DER", "SEGUNDA_CUERDA_ARBOL_DOS",
                     "mcTroncoAmarradoMutanteDer"};
const Rope kLeft = {"mcAuxSogaColgadaIzq", "TRONCO_AMARRADO_IZQ", "PRIMERA_CUERDA_ARBOL_UNO",
                    "mcTroncoAmarradoMutanteIzq"};

struct RopeOrder {
    const char* Name;
    Rope First, Second;
};

const RopeOrder kOrders[] = {
    {"RightThenLeft", kRight, kLeft},
    {"LeftThenRight", kLeft, kRight},
};

class MutantRopes : public roomtests::ScriptedGame, public ::testing::TestWithParam<RopeOrder> {
protected:
    void Tie(const Rope& rope) {
        Play(std::string("tap mcCuartoMutante.") + rope.Clip + "\nwait idle\n");
        Play(std::string("assert flag ") + rope.Tied + " true\nassert flag " + rope.Loose + " false\n");
        Play(std::string("assert visible mcCuartoMutante.") + rope.Clip + " false\n");
        Play(std::string("assert visible mcCuartoMutante.mcSemillaArbol.mcGraph.") + rope.TiedPart + " true\n");
        Play("assert frame mcCuartoMutante.mcSemillaArbol.mcGraph Crecido\n");
        Play("assert visible mcCuartoMutante.mcVukoFennic true\n");
    }
};

TEST_P(MutantRopes, EitherOrderTiesTheLogAndFreesTheBench) {
    const RopeOrder& c = GetParam();
    Start("CUARTO_MUTANTE");
    Play("wait idle\n");
    Play(kOntoTheHill);
    Play(kLogOnTheBench);
    Tie(c.First);
    // One rope tied: the bench stays under the log.
    Play("assert flag AMARRO_TRONCOS_MUTANTE false\nassert visible mcCuartoMutante.mcAuxQuitaBanca false\n");
    Tie(c.Second);
    Play("assert flag AMARRO_TRONCOS_MUTANTE true\nassert visible mcCuartoMutante.mcAuxQuitaBanca true\n");
    // The bench taken away leaves the log hanging, ready for the push.
    Play("tap mcCuartoMutante.mcAuxQuitaBanca\nwait idle\n");
    Play("assert visible mcCuartoMutante.mcAuxTroncoAmarradoListo true\nassert inventory has BANCA_INV\n");
    Play("assert frame mcCuartoMutante.mcBancaTroncoEsc.mcGraph TroncoSolo\n");
}

// Once the log has knocked it out, the mutant takes no pointer at all.
class MutantKnockedOut : public roomtests::ScriptedGame, public ::testing::Test {};

TEST_F(MutantKnockedOut, TakesNoMoreTaps) {
    Start("CUARTO_MUTANTE");
    Play("wait idle\n");
    Play(kOntoTheHill);
    Play(kLogOnTheBench);
    Play("tap mcCuartoMutante.mcAuxSogaColgadaDer\nwait idle\ntap mcCuartoMutante.mcAuxSogaColgadaIzq\nwait idle\n");
    Play("tap mcCuartoMutante.mcAuxQuitaBanca\nwait idle\n");
    const engine::Item* mutant = E().FindItem("MUTANTE");
    ASSERT_NE(mutant, nullptr);
    EXPECT_FALSE(mutant->MouseClickBlocked);
    Play("tap mcCuartoMutante.mcAuxTroncoAmarradoListo\nwait idle\nassert flag DERROTO_MUTANTE true\n");
    EXPECT_TRUE(mutant->MouseClickBlocked);
}

INSTANTIATE_TEST_SUITE_P(Mutant, MutantRopes, ::testing::ValuesIn(kOrders),
                         [](const ::testing::TestParamInfo<RopeOrder>& info) { return std::string(info.param.Name); });

}  // namespace
