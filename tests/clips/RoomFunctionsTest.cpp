/*
 * Checks the two functions of the jumps room, which work on engine variables and flags, not on
 * arguments or results. Each case sets the variables a player's taps would leave, calls the
 * function and reads back what it stored. The remaining tests check which room's clip the
 * functions are found on, and that the order drawn on the parchment is the one the code accepts.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "clips/RoomFunctions.h"
#include "engine/model/Engine.h"
#include "engine/tasks/FlowTasks.h"
#include "platform/display/Clip.h"
#include "platform/display/TextField.h"
#include "tests/MainLibrary.h"

namespace {

struct DiffCase {
    const char* Current;
    const char* Clicked;
    const char* Diff;
    const char* Abs;
};

// Whole numbers as plain digits, so that "SaltaFranja<FRANJA_DIFF_ABS>" names a label.
TEST(RoomFunctions, GetDiffFranjaStoresTheTappedStripesDistanceAsDigits) {
    // The distance is clicked minus current: from 4 to 3 it is -1, with 1 as its absolute value.
    // Tapping the same stripe stores "0", not an unset variable.
    const std::vector<DiffCase> cases = {
        {"1", "4", "3", "3"}, {"4", "3", "-1", "1"}, {"3", "6", "3", "3"}, {"8", "9", "1", "1"},
        {"1", "3", "2", "2"}, {"9", "1", "-8", "8"}, {"5", "5", "0", "0"},
    };
    for (const DiffCase& c : cases) {
        engine::Engine e;
        e.SetVariable("CURRENT_FRANJA", engine::Value(c.Current));
        e.SetVariable("CLICKED_FRANJA", engine::Value(c.Clicked));
        clips::GetDiffFranja(e);
        EXPECT_EQ(e.GetVariable("FRANJA_DIFF"), std::optional<std::string>(c.Diff)) << c.Current << " to " << c.Clicked;
        EXPECT_EQ(e.GetVariable("FRANJA_DIFF_ABS"), std::optional<std::string>(c.Abs)) << c.Current << " to " << c.Clicked;
    }
}

// CLICKED_FRANJA is never set here. The earlier distance of 2 must stay, and no absolute value may
// appear beside it.
TEST(RoomFunctions, GetDiffFranjaLeavesTheDistanceWhenAStripeIsNoNumber) {
    engine::Engine e;
    e.SetVariable("CURRENT_FRANJA", engine::Value("1"));
    e.SetVariable("FRANJA_DIFF", engine::Value("2"));
    clips::GetDiffFranja(e);  // no stripe tapped yet
    EXPECT_EQ(e.GetVariable("FRANJA_DIFF"), std::optional<std::string>("2"));
    EXPECT_FALSE(e.GetVariable("FRANJA_DIFF_ABS"));
}

struct OrderCase {
    const char* Stepped;  // nullptr: never set
    bool Won;
    bool Lost;
};

TEST(RoomFunctions, ValidaSolucionFranjaJudgesTheSteppedStripesAgainstTheSafeOrder) {
    // The order is 1436789. A beginning of it such as "143678" sets neither flag, and the whole of
    // it wins. The first wrong stripe loses, as in "13", and so does one step too many, as in
    // "14367899".
    const std::vector<OrderCase> cases = {
        {"1", false, false},       {"14", false, false},       {"143678", false, false},
        {"1436789", true, false},  {"13", false, true},        {"1437", false, true},
        {"4", false, true},        {"14367899", false, true},  {"1436798", false, true},
        {nullptr, false, false},
    };
    for (const OrderCase& c : cases) {
        engine::Engine e;
        if (c.Stepped) e.SetVariable("SOLUCION_FRANJA", engine::Value(c.Stepped));
        clips::ValidaSolucionFranja(e);
        const std::string what = c.Stepped ? c.Stepped : "(unset)";
        EXPECT_EQ(e.HasFlag("GANO_FRANJAS"), c.Won) << what;
        EXPECT_EQ(e.HasFlag("PERDIO_FRANJAS"), c.Lost) << what;
    }
}

// The functions are registered once for the engine, yet the lookup depends on the clip: another
// room's clip gets an empty result for the same names.
TEST(RoomFunctions, FunctionCustomFindsThemOnTheJumpsRoomsClipOnly) {
    platform::ClipLibrary library;
    library.loadText("rooms.json", R"({ "symbols": {
      "mcCuartoSaltos": { "room": true },
      "mcCuartoFachadaReyCerdo": { "room": true }
    } })");
    engine::Engine e;
    clips::RegisterRoomFunctions(e);
    engine::ClipPtr jumps = library.instantiateClip("mcCuartoSaltos");
    engine::ClipPtr facade = library.instantiateClip("mcCuartoFachadaReyCerdo");
    for (const char* name : {"GetDiffFranja", "ValidaSolucionFranja"}) {
        EXPECT_TRUE(engine::FindClipFunction(e, jumps, name)) << name;
        EXPECT_FALSE(engine::FindClipFunction(e, facade, name)) << name;
    }
    e.SetVariable("SOLUCION_FRANJA", engine::Value(clips::JumpsSafeOrder));
    // Calls what the lookup returned, to show that it acts on this engine and is not merely
    // non-empty.
    engine::FindClipFunction(e, jumps, "ValidaSolucionFranja")();
    EXPECT_TRUE(e.HasFlag("GANO_FRANJAS"));
}

}  // namespace

namespace {

// The parchment read in the jumps room shows the safe order, step by step, as the stripes' numbers.
TEST(RoomFunctions, TheParchmentsScreenShowsTheSafeOrder) {
    testsupport::MainLibrary main;
    engine::ClipPtr screen = main.Library.instantiateClip("PlayScreen");
    ASSERT_TRUE(screen->gotoAndStop("Pergamino"));
    auto steps = std::dynamic_pointer_cast<platform::Container>(screen->getChildByName("mcPasos"));
    ASSERT_TRUE(steps);
    std::string shown;
    // The loop has no fixed count: it ends at the first number without a text field, so a step
    // missing or added on the screen changes the joined text and fails the comparison.
    for (int step = 1;; ++step) {
        platform::DisplayPtr field = steps->getChildByName("txtPaso" + std::to_string(step));
        if (!field || !field->asText()) break;
        shown += field->asText()->text();
    }
    EXPECT_EQ(shown, clips::JumpsSafeOrder);
}

}  // namespace
