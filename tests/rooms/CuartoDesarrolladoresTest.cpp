// The developers' office: a new game loads with the office's three conversations registered beside
// every other room's nodes, each line spoken by its speaker and leading to the next, none halting.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/model/Engine.h"
#include "engine/ui/DialogManager.h"
#include "engine/ui/DialogNode.h"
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

}  // namespace
