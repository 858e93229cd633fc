// The left island's inventory puzzle: the axe cutting the parachute, and the hang glider built from
// the bamboo, the ropes and the fabric in each of the three orders, every pair dragged either way.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "ShippedGame.h"

namespace {

// A game for each case of a table, started on the island.
template <class Case>
class LeftIslandGame : public roomtests::ScriptedGame, public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        Start("CUARTO_ISLA_IZQUIERDA");
        Play("wait idle\n");
    }
};

// One drag of a held item onto another.
struct Drag {
    std::string Dragged;
    std::string Onto;
};

std::string Use(const Drag& drag) { return "use " + drag.Dragged + " on " + drag.Onto + "\nwait idle\n"; }

// The axe on the parachute or the parachute on the axe: the same cut.
struct Cut {
    const char* Name;
    Drag Move;
};

void PrintTo(const Cut& cut, std::ostream* os) { *os << cut.Name; }

using ParachuteCut = LeftIslandGame<Cut>;

TEST_P(ParachuteCut, GivesTheRopesAndTheFabricAndKeepsTheAxe) {
    Play("give PARACAIDAS_INV\n" + Use(GetParam().Move) +
         "assert inventory lacks PARACAIDAS_INV\n"
         "assert inventory has HACHA_CONCHA_INV\n"
         "assert inventory has PITAS_ALA_DELTA_INV\n"
         "assert inventory has TELA_PARACAIDAS_INV\n"
         "assert label PITAS_ALA_DELTA_INV \"Some ropes\"\n"
         "assert label TELA_PARACAIDAS_INV \"A piece of fabric\"\n"
         "assert flag HINT_COMBINA_HACHA_PARACAIDAS_CERDO true\n");
}

INSTANTIATE_TEST_SUITE_P(LeftIsland, ParachuteCut,
                         ::testing::Values(Cut{"AxeOnParachute", {"HACHA_CONCHA_INV", "PARACAIDAS_INV"}},
                                           Cut{"ParachuteOnAxe", {"PARACAIDAS_INV", "HACHA_CONCHA_INV"}}),
                         [](const ::testing::TestParamInfo<Cut>& info) { return std::string(info.param.Name); });

// One order of assembly: the first pair, the part it leaves with its look and label, and the
// drag of the third part that makes the glider.
struct Order {
    const char* Name;
    Drag First;
    std::string Flag;     // the pair flag the first drag raises
    std::string Gone;     // the part the first pair takes
    std::string Left;     // the part that shows the pair
    std::string Look;     // its drawing's frame
    std::string Label;    // and its label
    Drag Second;
};

void PrintTo(const Order& order, std::ostream* os) { *os << order.Name; }

// The room's drawing of the part: the inventory box shows the same frame.
std::string ClipOf(const std::string& part) { return part == "BAMBU_INV" ? "mcBambuInv" : "mcPitasAlaDeltaInv"; }

using GliderOrder = LeftIslandGame<Order>;

TEST_P(GliderOrder, EndsWithTheGliderAndNoPartLeft) {
    const Order& order = GetParam();
    Play("give BAMBU_INV\ngive PITAS_ALA_DELTA_INV\ngive TELA_PARACAIDAS_INV\n" + Use(order.First) +
         "assert flag " + order.Flag + " true\n" +
         "assert inventory lacks " + order.Gone + "\n" +
         "assert frame mcCuartoIslaIzquierda." + ClipOf(order.Left) + ".mcGraph " + order.Look + "\n" +
         "assert label " + order.Left + " \"" + order.Label + "\"\n" +
         "assert flag ARMO_ALA_DELTA_ISLA false\n"
         "assert inventory lacks ALA_DELTA_INV\n" +
         Use(order.Second) +
         "assert inventory has ALA_DELTA_INV\n"
         "assert label ALA_DELTA_INV \"A hang glider\"\n"
         "assert flag ARMO_ALA_DELTA_ISLA true\n"
         "assert flag HINT_COMBINA_TELA_PITAS_BAMBU_CERDO true\n"
         "assert flag HINT_COMBINA_TELA_BAMBU_PITAS_CERDO true\n"
         "assert flag HINT_COMBINA_BAMBU_PITAS_TELA_CERDO true\n"
         "assert inventory lacks BAMBU_INV\n"
         "assert inventory lacks PITAS_ALA_DELTA_INV\n"
         "assert inventory lacks TELA_PARACAIDAS_INV\n"
         "assert inventory has HACHA_CONCHA_INV\n");
}

const Drag FabricOnRopes{"TELA_PARACAIDAS_INV", "PITAS_ALA_DELTA_INV"};
const Drag RopesOnFabric{"PITAS_ALA_DELTA_INV", "TELA_PARACAIDAS_INV"};
const Drag FabricOnBamboo{"TELA_PARACAIDAS_INV", "BAMBU_INV"};
const Drag BambooOnFabric{"BAMBU_INV", "TELA_PARACAIDAS_INV"};
const Drag RopesOnBamboo{"PITAS_ALA_DELTA_INV", "BAMBU_INV"};
const Drag BambooOnRopes{"BAMBU_INV", "PITAS_ALA_DELTA_INV"};

const char* const RopesAndFabric = "Some ropes and a piece of fabric";
const char* const BambooAndFabric = "Some bamboo trunks with a piece of fabric";
const char* const BambooAndRopes = "Some bamboo trunks with some ropes";

INSTANTIATE_TEST_SUITE_P(
    LeftIsland, GliderOrder,
    ::testing::Values(
        Order{"FabricOnRopesThenRopesOnBamboo", FabricOnRopes, "COMBINO_PITAS_TELA_ISLA", "TELA_PARACAIDAS_INV",
              "PITAS_ALA_DELTA_INV", "ConTela", RopesAndFabric, RopesOnBamboo},
        Order{"RopesOnFabricThenBambooOnRopes", RopesOnFabric, "COMBINO_PITAS_TELA_ISLA", "TELA_PARACAIDAS_INV",
              "PITAS_ALA_DELTA_INV", "ConTela", RopesAndFabric, BambooOnRopes},
        Order{"FabricOnBambooThenRopesOnBamboo", FabricOnBamboo, "COMBINO_BAMBU_TELA_ISLA", "TELA_PARACAIDAS_INV",
              "BAMBU_INV", "ConTela", BambooAndFabric, RopesOnBamboo},
        Order{"BambooOnFabricThenBambooOnRopes", BambooOnFabric, "COMBINO_BAMBU_TELA_ISLA", "TELA_PARACAIDAS_INV",
              "BAMBU_INV", "ConTela", BambooAndFabric, BambooOnRopes},
        Order{"RopesOnBambooThenFabricOnBamboo", RopesOnBamboo, "COMBINO_BAMBU_PITAS_ISLA", "PITAS_ALA_DELTA_INV",
              "BAMBU_INV", "ConPitas", BambooAndRopes, FabricOnBamboo},
        Order{"BambooOnRopesThenBambooOnFabric", BambooOnRopes, "COMBINO_BAMBU_PITAS_ISLA", "PITAS_ALA_DELTA_INV",
              "BAMBU_INV", "ConPitas", BambooAndRopes, BambooOnFabric}),
    [](const ::testing::TestParamInfo<Order>& info) { return std::string(info.param.Name); });

}  // namespace
