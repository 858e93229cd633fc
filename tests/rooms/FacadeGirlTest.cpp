// The girl of the ruin's facade and her lost cat, and the doll's rope: games started at the facade,
// played headless through the script verbs a walkthrough uses.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/model/Engine.h"
#include "engine/model/Item.h"
#include "engine/model/MovieCharacter.h"
#include "engine/model/Scene.h"
#include "frontends/headless/HeadlessDriver.h"
#include "frontends/headless/Script.h"
#include "platform/display/Clip.h"
#include "ShippedGame.h"

namespace {

// Googletest builds a new fixture for each TEST_F, so every test begins with its own fresh game.
// Within one test the game carries on from one Run to the next, which lets a test check items and
// flags in C++ between two pieces of script.
class FacadeGame : public ::testing::Test {
protected:
    void SetUp() override {
        driver = roomtests::StartIn("CUARTO_FACHADA_RUIN");
        // A fatal failure in SetUp keeps the test body from running, so the tests use driver and
        // runner without checking them.
        ASSERT_TRUE(driver);
        ASSERT_TRUE(E().HaltReasons().empty()) << E().HaltReasons().front();
        runner = std::make_unique<frontends::ScriptRunner>(*driver, out);
    }

    engine::Engine& E() { return driver->game()->engine(); }
    engine::Item& ItemOf(const std::string& id) {
        engine::Item* item = E().FindItem(id);
        EXPECT_NE(item, nullptr) << id;
        return *item;
    }
    // The English label of an item.
    std::string Label(const std::string& id) {
        engine::Item& item = ItemOf(id);
        // Messages counts from 1, so index 2 needs at least two entries. A shorter list gives an
        // empty label, the same result as an item that has no name yet.
        return item.Messages.Size() >= 2 ? item.Messages[2] : "";
    }
    // A fatal check in here ends Run only; the calling test records the failure and goes on with
    // its next line.
    void Run(const std::string& script) {
        auto ran = runner->runText(script, "facade.txt");
        ASSERT_TRUE(ran) << ran.reason();
        // The engine can halt while every assert of the script holds, so this is asked after each
        // script. The message is built only on failure, so front() is never called on an empty
        // list.
        ASSERT_TRUE(E().HaltReasons().empty()) << E().HaltReasons().front();
    }

    // Members are destroyed in reverse order: the runner goes first, then the stream and the
    // driver it was built on.
    std::unique_ptr<frontends::HeadlessDriver> driver;
    std::ostringstream out;
    std::unique_ptr<frontends::ScriptRunner> runner;
};

// The start's hand-over of the fifteen items is checked with their owner rooms (RuinStartItemsTest).
TEST_F(FacadeGame, TheRoomItselfStartsUntouched) {
    // This is the baseline for the pickup tests below: neither item is held until its clip is
    // tapped.
    EXPECT_FALSE(ItemOf("LLAVE_HERRAMIENTA_INV").InInventory);
    EXPECT_FALSE(ItemOf("MUNECO_VUKO_INV").InInventory);
    EXPECT_FALSE(E().HasFlag("ABRIO_PUERTA_FACHADA_RUIN"));
}

TEST_F(FacadeGame, TheCatIsRefusedBeforeTheTalk) {
    // The refusal is read after 5 frames. The next 200 outlast the 80 in which an accepted cat is
    // already shown in the room, so a hand-over that began anyway would be seen.
    Run("give GATO_INV\n"
        "use GATO_INV on GANADORA_CUARTO_FACHADA_RUIN\n"
        "frames 5\n"
        "assert property mcPopUp.txtPopUp text \"Why would I do that?\"\n"
        "frames 200\n"
        "assert visible mcCuartoFachadaRuin.mcGato false\n"
        "assert visible mcCuartoFachadaRuin.mcGanadora true\n"
        "assert flag CONTO_PERDIO_GATO false\n"
        "assert flag HINT_ENTREGA_GATO_GANADORA_RUIN false\n");
    EXPECT_TRUE(ItemOf("GATO_INV").InInventory) << "the cat stays with the hero";
}

// After the talk the cat goes back to the girl, and she joins the hero holding it.
TEST_F(FacadeGame, TheCatHandedOverMakesTheGirlJoinTheHero) {
    // Setting the flag stands in for playing the talk; without it the girl refuses the cat, as the
    // test above shows.
    E().SetFlag("CONTO_PERDIO_GATO");
    engine::MovieCharacter* girl = E().FindMovieCharacter("mcGanadora");
    ASSERT_NE(girl, nullptr);
    Run("assert frame mcCuartoFachadaRuin.mcGanadora.mcCabeza Triste\n"
        "give GATO_INV\n"
        "use GATO_INV on GANADORA_CUARTO_FACHADA_RUIN\n"
        "frames 80\n"
        "assert property mcCuartoFachadaRuin.mcVukoFennic x 730\n"
        "assert visible mcCuartoFachadaRuin.mcGato true\n"
        "assert property mcPopUp.txtPopUp text \"Quintara, I found this kitten and I am sure she is your Olsterby.\"\n"
        "assert frame mcCuartoFachadaRuin.mcGanadora.mcCabeza Feliz\n");
    EXPECT_FALSE(ItemOf("GATO_INV").InInventory);
    // Each tap on the caption moves the dialogue on. After the second tap the cat's clip is still
    // visible at 5 frames, gone at 15, and by 45 the hero's next line is up.
    Run("tap mcPopUp\n"
        "frames 3\n"
        "assert property mcPopUp.txtPopUp text \"Olsterby! You naughty kitten, don't run off again! Thank you, Vuko!\"\n"
        "tap mcPopUp\n"
        "frames 5\n"
        "assert frame mcCuartoFachadaRuin.mcGanadora EstiraBrazos\n"
        "assert visible mcCuartoFachadaRuin.mcGato true\n"
        "frames 10\n"
        // She takes the cat: its own clip goes as her arms close on it.
        "assert visible mcCuartoFachadaRuin.mcGato false\n"
        "frames 30\n"
        "assert property mcPopUp.txtPopUp text \"It was nothing.\"\n"
        "assert frame mcCuartoFachadaRuin.mcGanadora.mcCabeza Normal\n");
    // The alias picks the variant of her standing frame that holds the cat: with "Gato" the frame
    // checked next is Stand_Lateral@Gato.
    EXPECT_EQ(girl->WalkAlias, "Gato");
    // The hint counts as done only when the last line has been tapped away and she has left the
    // room, so its flag is checked on both sides of that tap.
    Run("assert frame mcCuartoFachadaRuin.mcGanadora Stand_Lateral@Gato\n"
        "tap mcPopUp\n"
        "frames 3\n"
        "assert property mcPopUp.txtPopUp text \"How can I thank you?\"\n"
        "tap mcPopUp\n"
        "frames 3\n"
        "assert property mcPopUp.txtPopUp text \"Come along with me. I will surely need your help.\"\n"
        "tap mcPopUp\n"
        "frames 3\n"
        "assert property mcPopUp.txtPopUp text \"Of course! Let's go!\"\n"
        "assert flag HINT_ENTREGA_GATO_GANADORA_RUIN false\n"
        "tap mcPopUp\n"
        "frames 30\n"
        "assert visible mcCuartoFachadaRuin.mcGanadora false\n"
        "assert flag HINT_ENTREGA_GATO_GANADORA_RUIN true\n");
    EXPECT_TRUE(ItemOf("GANADORA_GATO_INV").InInventory);
    EXPECT_EQ(Label("GANADORA_GATO_INV"), "Quintara Morvane and her cat Olsterby");
    // The alias is cleared once she is carried, so the cat variant does not stay on her clip.
    EXPECT_EQ(girl->WalkAlias, "");
}

TEST_F(FacadeGame, TheWrenchAndTheDollArePickedUpWithTheirLabels) {
    struct Case {
        const char* clip;
        const char* id;
        const char* label;
    };
    const Case cases[] = {
        {"mcLlaveHerramientaInv", "LLAVE_HERRAMIENTA_INV", "A wrench"},
        {"mcMunecoVukoInv", "MUNECO_VUKO_INV", "A doll"},
    };
    // Both cases run in the same game, so the doll is picked up with the wrench already held.
    for (const Case& c : cases) {
        // The label is empty until the pickup fills it in, so it has to be read before the tap.
        EXPECT_EQ(Label(c.id), "") << c.id << " lies there unnamed";
        Run(std::string("tap mcCuartoFachadaRuin.") + c.clip + "\nframes 150\n");
        EXPECT_TRUE(ItemOf(c.id).InInventory) << c.id;
        // The clip in the room must be hidden once the item is held, or it would be seen in both
        // places.
        EXPECT_FALSE(ItemOf(c.id).mc->visible()) << c.id;
        EXPECT_EQ(Label(c.id), c.label);
    }
}

TEST_F(FacadeGame, TheRopeIsTiedToTheCarriedDollOnce) {
    // Lying in the room, the doll takes no rope.
    Run("give SOGA_CORTA_INV\n"
        "use SOGA_CORTA_INV on MUNECO_VUKO_INV\n"
        "frames 30\n"
        "assert flag COMBINO_MUNECO_SOGA_ARLEQUIN false\n");
    // The refused rope stays in the inventory, so the next try uses it without another give.
    EXPECT_TRUE(ItemOf("SOGA_CORTA_INV").InInventory);
    Run("tap mcCuartoFachadaRuin.mcMunecoVukoInv\n"
        "frames 150\n"
        "assert visible mcCuartoFachadaRuin.mcMunecoVukoInv false\n");
    EXPECT_EQ(Label("MUNECO_VUKO_INV"), "A doll");
    Run("use SOGA_CORTA_INV on MUNECO_VUKO_INV\n"
        "frames 10\n"
        "assert flag COMBINO_MUNECO_SOGA_ARLEQUIN true\n"
        "assert flag HINT_COMBINA_MUNECO_SOGA_BREA true\n"
        "assert frame mcCuartoFachadaRuin.mcMunecoVukoInv.mcGraph ConSoga\n"
        // The rope's box is given back and the boxes close up; the caption names the tied doll.
        "assert visible mcPopUp true\n"
        "assert property mcPopUp.txtPopUp text \"A doll with a rope\"\n");
    // Only the rope is used up. The doll keeps its id and changes its picture and label, from "A
    // doll" to "A doll with a rope".
    EXPECT_FALSE(ItemOf("SOGA_CORTA_INV").InInventory);
    EXPECT_TRUE(ItemOf("MUNECO_VUKO_INV").InInventory);
    EXPECT_EQ(Label("MUNECO_VUKO_INV"), "A doll with a rope");
    // A second rope changes nothing and stays carried.
    Run("give SOGA_CORTA_INV\n"
        "use SOGA_CORTA_INV on MUNECO_VUKO_INV\n"
        "frames 10\n");
    EXPECT_TRUE(ItemOf("SOGA_CORTA_INV").InInventory);
}

}  // namespace
