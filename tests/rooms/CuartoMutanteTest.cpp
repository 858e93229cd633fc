// The mutant's room is two levels that no walk joins: a floor tap walks the duck only within the
// level she stands on, whichever level she is on and wherever the tap lands.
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
    const std::string stands = c.OnTheHill ? "590" : "300";
    Play("tap " + std::to_string(c.X) + " " + std::to_string(c.Y) + "\nwait idle\n");
    Play("assert property mcCuartoMutante.mcVukoFennic x " + (c.Walks ? std::to_string(c.X) : stands) + "\n");
}

INSTANTIATE_TEST_SUITE_P(Mutant, MutantFloor, ::testing::ValuesIn(kTaps),
                         [](const ::testing::TestParamInfo<FloorTap>& info) { return std::string(info.param.Name); });

}  // namespace
