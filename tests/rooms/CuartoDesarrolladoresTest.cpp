// The developers' office: its conversations registered in a new game, what takes taps, the joins of
// the gun scene, and the balloon's combinations wherever the inventory is used.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/model/ClipPath.h"
#include "engine/model/Engine.h"
#include "engine/model/Friend.h"
#include "engine/model/Item.h"
#include "engine/model/Task.h"
#include "engine/ui/DialogManager.h"
#include "engine/ui/DialogNode.h"
#include "frontends/headless/Script.h"
#include "platform/display/Clip.h"
#include "ShippedGame.h"

namespace {

struct Node {
    std::string Name;
    std::string Speaker;
    std::string Next;  // "" on a conversation's last line
    double DeltaX = 0;
    double DeltaY = 0;
    std::optional<double> ExtraWidth = std::nullopt;
};

const char* const M = "MAIN";
const char* const T = "MESA_DESARROLLADORES";
const char* const D = "DRUMLIN_CUARTO_DESARROLLADORES";

const std::vector<Node>& OfficeNodes() {
    static const std::vector<Node> nodes = {
        {"JUEGO_1", M, "JUEGO_2"}, {"JUEGO_2", T, "JUEGO_3", -140}, {"JUEGO_3", T, "JUEGO_4"},
        {"JUEGO_4", T, "JUEGO_5", 150}, {"JUEGO_5", M, "JUEGO_6", 0, 0, 50}, {"JUEGO_6", T, "JUEGO_7"},
        {"JUEGO_7", T, "JUEGO_8", -140}, {"JUEGO_8", T, "JUEGO_9", 170}, {"JUEGO_9", M, ""},
        {"NERVIOSOS_1", T, "NERVIOSOS_2", 0, -20}, {"NERVIOSOS_2", D, "NERVIOSOS_3"},
        {"NERVIOSOS_3", T, "NERVIOSOS_4", -120}, {"NERVIOSOS_4", T, "NERVIOSOS_5", 0, -20},
        {"NERVIOSOS_5", T, "NERVIOSOS_6", 150}, {"NERVIOSOS_6", D, "NERVIOSOS_7"},
        {"NERVIOSOS_7", T, "NERVIOSOS_8", 0, -20}, {"NERVIOSOS_8", D, "NERVIOSOS_9"},
        {"NERVIOSOS_9", T, "NERVIOSOS_10", -120}, {"NERVIOSOS_10", D, "NERVIOSOS_11"},
        {"NERVIOSOS_11", T, "NERVIOSOS_12", 190, 0, 50}, {"NERVIOSOS_12", D, "NERVIOSOS_13"},
        {"NERVIOSOS_13", D, "NERVIOSOS_14"}, {"NERVIOSOS_14", D, "NERVIOSOS_15"}, {"NERVIOSOS_15", D, ""},
        {"TRISTES_1", T, "TRISTES_2"}, {"TRISTES_2", T, "TRISTES_3", -120}, {"TRISTES_3", T, "TRISTES_4", 150},
        {"TRISTES_4", M, "TRISTES_5", 0, 0, 50}, {"TRISTES_5", M, "TRISTES_6", 0, 0, 50}, {"TRISTES_6", T, ""},
    };
    return nodes;
}

// A new game loads with the three conversations beside every other room's nodes, each line spoken by
// its speaker and leading to the next, none halting.
TEST(DevelopersOffice, ANewGameRegistersTheThreeConversationsBesideEveryRoomsNodes) {
    auto d = roomtests::StartIn("CUARTO_DESARROLLADORES", "mcVukoRobot");
    ASSERT_TRUE(d && d->game());
    engine::Engine& e = roomtests::EngineOf(*d);
    ASSERT_TRUE(e.HaltReasons().empty()) << e.HaltReasons().front();
    ASSERT_NE(e.DialogAdmin, nullptr);

    for (const Node& want : OfficeNodes()) {
        SCOPED_TRACE(want.Name);
        const engine::Block* block = e.DialogAdmin->FindBlock(want.Name);
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(block->BlockType, "B");
        EXPECT_EQ(block->Speaker, want.Speaker);
        EXPECT_EQ(block->NextBlock.value_or(""), want.Next);
        EXPECT_EQ(block->EndDialog, want.Next.empty());
        EXPECT_TRUE(block->Skippable);
        EXPECT_EQ(block->DeltaX, want.DeltaX);
        EXPECT_EQ(block->DeltaY, want.DeltaY);
        EXPECT_EQ(block->PanelExtraWidth, want.ExtraWidth);
        EXPECT_EQ(block->nDialogOptions, 0);
        EXPECT_FALSE(block->Message.empty());
    }
    // No node is registered twice, and the other rooms' conversations are still there.
    std::set<std::string> names;
    for (int n = 1; n <= e.DialogAdmin->nBlocks; ++n) EXPECT_TRUE(names.insert(e.DialogAdmin->Blocks[n]->Name).second);
    EXPECT_NE(e.DialogAdmin->FindBlock("LAGO_FRONTAL_1"), nullptr);
}

// Nobody and nothing at the table reacts to a tap: the five people's tap sequences are empty, the
// table and the chairs are passive; only the spot at the table, the balloon and the way out take taps.
TEST(DevelopersOffice, ThePeopleTheTableAndTheChairsTakeNoTaps) {
    auto d = roomtests::StartIn("CUARTO_DESARROLLADORES", "mcVukoRobot");
    ASSERT_TRUE(d && d->game());
    engine::Engine& e = roomtests::EngineOf(*d);
    const struct {
        const char* Id;
        bool TakesTaps;
    } cases[] = {
        {"VUKO_ROBOT_CUARTO_DESARROLLADORES", false}, {"DRUMLIN_CUARTO_DESARROLLADORES", false},
        {"SURIMEL_CUARTO_DESARROLLADORES", false},    {"TOBREC_CUARTO_DESARROLLADORES", false},
        {"PARVEX_CUARTO_DESARROLLADORES", false},     {"SILLA1_DESARROLLADORES", false},
        {"SILLA2_DESARROLLADORES", false},            {"SILLA3_DESARROLLADORES", false},
        {"MESA_DESARROLLADORES", false},              {"SILLA_PARVEX", false},
        {"SILLA_SURIMEL", false},                     {"SILLA_TOBREC", false},
        {"AUX_HABLA_DESARROLLADORES", true},          {"GLOBO_INV", true},
        {"FLECHA_ABAJO_CUARTO_DESARROLLADORES", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Id);
        const engine::Item* item = e.FindItem(c.Id);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->HasMouseEvents, c.TakesTaps);
    }
}

// The gun scene's joins: the first idea waits for both the table's waves and the duck's turn after
// his shot, whichever ends later; the duck leaves for the door 20 frames after Surimel's walk.
TEST(DevelopersOffice, TheGunScenesJoinsWaitForEveryBranch) {
    auto d = roomtests::StartIn("CUARTO_DESARROLLADORES", "mcVukoRobot");
    ASSERT_TRUE(d && d->game());
    engine::Engine& e = roomtests::EngineOf(*d);
    const engine::Item* hotspot = e.FindItem("AUX_HABLA_DESARROLLADORES");
    ASSERT_NE(hotspot, nullptr);
    const engine::Friend* gun = hotspot->FindSequence("PISTOLA_IDEAS_INV");
    ASSERT_NE(gun, nullptr);
    const struct {
        const char* Task;
        std::vector<std::string> After;
        int Frames;
    } cases[] = {
        {"MESA_DESARROLLADORES_GPLAY_IDEA1", {"MESA_DESARROLLADORES_GPLAY_RECIBEN_ONDAS3", "ORIENTA_RIGHT"}, 0},
        {"MESA_DESARROLLADORES_GSTOP_RECIBEN_ONDAS2", {"CHAR_GPLAY_DISPARA_PISTOLA"}, 30},
        {"ACTIVA_VISIBILIDAD", {"ORIENTA_RIGHT"}, 0},
        {"DUMMY_2", {"CAMINAR_SURIMEL_SALE_SURIMEL"}, 20},
        {"DELAY_CIERRA_OFICINA", {"CAMINAR_SALE_DRUMLIN"}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Task);
        const engine::Task* task = gun->FindAction(c.Task);
        ASSERT_NE(task, nullptr);
        EXPECT_EQ(task->AndPreviousIds, c.After);
        EXPECT_TRUE(task->Branch().OrPreviousIds.empty());
        EXPECT_EQ(task->StepFrames, c.Frames);
    }
}

// The balloon's two combinations, wherever the inventory is used: the short rope before the helium
// does nothing and stays; the helium fills the balloon, then the rope ties it; each item used is gone.
struct BalloonRoom {
    const char* Scene;
    const char* Character;
};

struct BalloonUse {
    const char* Used;
    const char* Frame;                 // the balloon's slot picture afterwards
    const char* Label;                 // its shown name afterwards
    std::vector<const char*> Raised;   // every flag of the two steps that holds afterwards
    bool UsedUp;
};

const char* const kBalloonFlags[] = {"INFLO_HELIO_GLOBO", "HINT_COMBINA_HELIO_GLOBO_JEFF", "GLOBO_CUERDA_LISTO",
                                     "HINT_COMBINA_GLOBO_PITA_JEFF"};

const std::vector<BalloonUse>& BalloonUses() {
    static const std::vector<BalloonUse> uses = {
        {"CUERDA_CORTA_INV", "Normal", "A balloon", {}, false},
        {"HELIO_INV", "Inflado", "A balloon filled with helium",
         {"INFLO_HELIO_GLOBO", "HINT_COMBINA_HELIO_GLOBO_JEFF"}, true},
        {"CUERDA_CORTA_INV", "ConCuerda", "A helium balloon tied with a rope",
         {"INFLO_HELIO_GLOBO", "HINT_COMBINA_HELIO_GLOBO_JEFF", "GLOBO_CUERDA_LISTO", "HINT_COMBINA_GLOBO_PITA_JEFF"},
         true},
    };
    return uses;
}

class BalloonCombinations : public ::testing::TestWithParam<BalloonRoom> {};

TEST_P(BalloonCombinations, RopeOnlyAfterHeliumAndEachItemUsedUp) {
    auto d = roomtests::StartIn(GetParam().Scene, GetParam().Character);
    ASSERT_TRUE(d && d->game());
    engine::Engine& e = roomtests::EngineOf(*d);
    std::ostringstream out;
    frontends::ScriptRunner runner(*d, out);
    auto play = [&](const std::string& script) {
        auto ran = runner.runText(script, "balloon.txt");
        ASSERT_TRUE(ran) << ran.reason();
        ASSERT_TRUE(e.HaltReasons().empty()) << e.HaltReasons().front();
    };
    play("wait idle\ngive GLOBO_INV\ngive HELIO_INV\ngive CUERDA_CORTA_INV\n");
    engine::Item* balloon = e.FindItem("GLOBO_INV");
    ASSERT_NE(balloon, nullptr);

    for (const BalloonUse& use : BalloonUses()) {
        SCOPED_TRACE(use.Used);
        play(std::string("use ") + use.Used + " on GLOBO_INV\nwait idle\n");
        if (!use.UsedUp) play(std::string("tap ") + use.Used + "\nwait idle\n");  // put back what did nothing
        play(std::string("assert inventory ") + (use.UsedUp ? "lacks " : "has ") + use.Used + "\n" +
             "assert inventory has GLOBO_INV\n" + "assert label GLOBO_INV \"" + use.Label + "\"\n");
        for (const char* flag : kBalloonFlags) {
            const bool raised = std::find_if(use.Raised.begin(), use.Raised.end(), [&](const char* f) {
                                    return std::string(f) == flag;
                                }) != use.Raised.end();
            EXPECT_EQ(e.HasFlag(flag), raised) << flag;
        }
        platform::ClipPtr picture = engine::ChildClip(balloon->InventoryClip, "mcGraph");
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->currentLabel(), use.Frame);
        EXPECT_EQ(engine::ChildClip(balloon->mc, "mcGraph")->currentLabel(), use.Frame);
    }
}

INSTANTIATE_TEST_SUITE_P(Rooms, BalloonCombinations,
                         ::testing::Values(BalloonRoom{"CUARTO_DESARROLLADORES", "mcVukoRobot"},
                                           BalloonRoom{"CUARTO_JEFF", "mcVukoFennic"}),
                         [](const auto& info) { return std::string(info.param.Scene); });

}  // namespace
