// The birds' island: the two lines whose panels the room moves, seen where the player reads them,
// against the same line in a game whose line keeps its automatic place.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/model/ClipPath.h"
#include "engine/model/Engine.h"
#include "engine/ui/DialogManager.h"
#include "engine/ui/DialogNode.h"
#include "ShippedGame.h"

namespace {

// A line of a talk, the play that brings it up from a new game on the island, and how far the room
// moves its panel.
struct MovedLine {
    const char* Name;
    std::string Block;
    std::string Play;
    double DeltaX;
    double DeltaY;
};

void PrintTo(const MovedLine& line, std::ostream* os) { *os << line.Name; }

const std::string ToTheBirds =
    "wait idle\ntap FLECHA_IZQUIERDA_CUARTO_PAJAROS\nwait idle\ntap FLECHA_DERECHA_CUARTO_BORDE_ISLAS\n";

class BirdsGame : public roomtests::ScriptedGame, public ::testing::TestWithParam<MovedLine> {
protected:
    // Where the line's panel stands once shown; with `unmoved` the line's offsets are taken away first.
    platform::Point PanelOf(const MovedLine& line, bool unmoved) {
        runner.reset();  // it plays on the game it was made for
        Start("CUARTO_PAJAROS");
        if (::testing::Test::HasFatalFailure()) return {};
        engine::Block* block = E().DialogAdmin ? E().DialogAdmin->FindBlock(line.Block) : nullptr;
        EXPECT_NE(block, nullptr);
        if (!block) return {};
        if (unmoved) block->DeltaX = block->DeltaY = 0;
        Play(line.Play + "wait until popup \"" + block->Message + "\"\n");
        platform::DisplayPtr popup = engine::ChildNamed(E().Root, "mcPopUp");
        EXPECT_NE(popup, nullptr);
        return popup ? platform::Point{popup->x(), popup->y()} : platform::Point{};
    }
};

TEST_P(BirdsGame, MovesThePanelByItsOffsets) {
    const MovedLine& line = GetParam();
    const platform::Point moved = PanelOf(line, false);
    const platform::Point placed = PanelOf(line, true);
    EXPECT_NEAR(moved.x - placed.x, line.DeltaX, 0.01);
    EXPECT_NEAR(moved.y - placed.y, line.DeltaY, 0.01);
}

INSTANTIATE_TEST_SUITE_P(
    BirdsIsland, BirdsGame,
    ::testing::Values(MovedLine{"CalmingTheBirds", "HUEVOS_1", ToTheBirds, 0, -30},
                      MovedLine{"OurEggs", "ENTREGAN_COSAS_1",
                                ToTheBirds + "wait until visible AUX_PANEL_HUEVOS true\nwait idle\n"
                                             "give HUEVOS_PAJAROS_INV\nuse HUEVOS_PAJAROS_INV on AUX_PANEL_HUEVOS\n",
                                50, -50}),
    [](const ::testing::TestParamInfo<MovedLine>& info) { return std::string(info.param.Name); });

}  // namespace
