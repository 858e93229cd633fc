// The girl of the ruin's facade and her lost cat, and the doll's rope: games started at the facade,
// played headless through the script verbs a walkthrough uses.
#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/model/Builder.h"
#include "engine/model/Engine.h"
#include "engine/model/Friend.h"
#include "engine/model/Item.h"
#include "engine/model/MovieCharacter.h"
#include "engine/model/Scene.h"
#include "engine/model/Services.h"
#include "frontends/headless/HeadlessDriver.h"
#include "frontends/headless/Script.h"
#include "platform/display/Clip.h"
#include "platform/library/ClipLibrary.h"

namespace {

// Items the facade spends or gives that other areas' rooms declare. Where such a room is not in the
// build, a plain carried item of that id stands in for it, held in the facade's clip.
void StandIn(engine::Engine& e, const std::string& id) {
    if (e.FindItem(id)) return;
    engine::Scene* facade = e.FindScene("CUARTO_FACHADA_RUIN");
    ASSERT_TRUE(facade && facade->Clip);
    // Drawn as the doll: the inventory draws a box's picture from the clip's library symbol.
    static platform::ClipLibrary library;
    if (!library.has("mcMunecoVukoInv")) {
        library.loadFolder(platform::ClipLibrary::dataDir() / "characters");
        library.loadFolder(platform::ClipLibrary::dataDir() / "rooms");
    }
    platform::ClipPtr clip = library.instantiateClip("mcMunecoVukoInv");
    clip->setName("mcStandIn" + id);
    clip->gotoAndStop(2);
    clip->setVisible(false);
    facade->Clip->addChild(clip);
    engine::Builder api(e);
    ASSERT_NE(api.AddItem(clip->name(), id, "W", std::string("")), nullptr);
    // Lookups by id go through the index made after loading; it is built in slices.
    while (!e.Storage().BuildItemIndexText()) {
    }
    // The sequences named after it were linked to it after loading, while it did not exist.
    for (int n = 1; n <= facade->nItems; ++n) {
        engine::Item* owner = facade->Items.Get(n);
        for (engine::Friend* f : owner ? owner->Friends : std::vector<engine::Friend*>{})
            if (f && f->Name == id) owner->LinkCombinations();
    }
}

class FacadeGame : public ::testing::Test {
protected:
    void SetUp() override {
        frontends::BootOptions options;
        options.startScene = "CUARTO_FACHADA_RUIN";
        options.character = "mcVukoFennic";
        auto created = frontends::HeadlessDriver::create(options);
        ASSERT_TRUE(created) << created.reason();
        driver = std::move(created.value());
        driver->runFrames(30);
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
        return item.Messages.Size() >= 2 ? item.Messages[2] : "";
    }
    void Run(const std::string& script) {
        auto ran = runner->runText(script, "facade.txt");
        ASSERT_TRUE(ran) << ran.reason();
        ASSERT_TRUE(E().HaltReasons().empty()) << E().HaltReasons().front();
    }

    std::unique_ptr<frontends::HeadlessDriver> driver;
    std::ostringstream out;
    std::unique_ptr<frontends::ScriptRunner> runner;
};

TEST_F(FacadeGame, TheStartHandsOverEveryDeclaredStartItem) {
    const std::vector<std::string> items = {
        "MANO_MECANICA_INV", "CHIP_ROBOT_INV",   "SKATE_INV",     "CABLE_CONEJO_INV", "BATERIA_CONEJO_INV",
        "GATO_INV",          "GANADORA_GATO_INV", "CETRO_RAYO_INV", "GLOBO_INV",       "CUERDA_CORTA_INV",
        "PARARRAYOS_INV",    "IMAN_ELEC_INV",    "PELOTA_PLAYA_INV", "CABLE_INV",      "HELIO_INV"};
    std::string missing;
    for (const std::string& id : items) {
        engine::Item* item = E().FindItem(id);
        if (!item) {
            missing += " " + id;  // its room is not in this build
            continue;
        }
        EXPECT_TRUE(item->InInventory) << id;
    }
    if (!missing.empty()) std::cout << "[ info ] start items not declared in this build:" << missing << "\n";
    // The room itself starts untouched.
    EXPECT_FALSE(ItemOf("LLAVE_HERRAMIENTA_INV").InInventory);
    EXPECT_FALSE(ItemOf("MUNECO_VUKO_INV").InInventory);
    EXPECT_FALSE(E().HasFlag("ABRIO_PUERTA_FACHADA_RUIN"));
}

TEST_F(FacadeGame, TheCatIsRefusedBeforeTheTalk) {
    StandIn(E(), "GATO_INV");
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
    StandIn(E(), "GATO_INV");
    StandIn(E(), "GANADORA_GATO_INV");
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
    EXPECT_EQ(girl->WalkAlias, "Gato");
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
    for (const Case& c : cases) {
        EXPECT_EQ(Label(c.id), "") << c.id << " lies there unnamed";
        Run(std::string("tap mcCuartoFachadaRuin.") + c.clip + "\nframes 150\n");
        EXPECT_TRUE(ItemOf(c.id).InInventory) << c.id;
        EXPECT_FALSE(ItemOf(c.id).mc->visible()) << c.id;
        EXPECT_EQ(Label(c.id), c.label);
    }
}

TEST_F(FacadeGame, TheRopeIsTiedToTheCarriedDollOnce) {
    StandIn(E(), "SOGA_CORTA_INV");
    // Lying in the room, the doll takes no rope.
    Run("give SOGA_CORTA_INV\n"
        "use SOGA_CORTA_INV on MUNECO_VUKO_INV\n"
        "frames 30\n"
        "assert flag COMBINO_MUNECO_SOGA_ARLEQUIN false\n");
    EXPECT_TRUE(ItemOf("SOGA_CORTA_INV").InInventory);
    Run("tap mcCuartoFachadaRuin.mcMunecoVukoInv\n"
        "frames 150\n"
        "assert visible mcCuartoFachadaRuin.mcMunecoVukoInv false\n");
    EXPECT_EQ(Label("MUNECO_VUKO_INV"), "A doll");
    Run("use SOGA_CORTA_INV on MUNECO_VUKO_INV\n"
        "frames 10\n"
        "assert flag COMBINO_MUNECO_SOGA_ARLEQUIN true\n"
        "assert flag HINT_COMBINA_MUNECO_SOGA_BREA true\n"
        "assert frame mcCuartoFachadaRuin.mcMunecoVukoInv.mcGraph ConSoga\n");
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
