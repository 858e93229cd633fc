// The street's three cutscenes, which only the office queues: started here by hand in a game begun
// in the street, and played through with the script verbs a walkthrough uses.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "engine/model/ClipPath.h"
#include "engine/model/Engine.h"
#include "engine/model/Friend.h"
#include "engine/model/Item.h"
#include "engine/model/Sequences.h"
#include "frontends/headless/HeadlessDriver.h"
#include "frontends/headless/Script.h"
#include "platform/display/Clip.h"
#include "ShippedGame.h"

namespace {

const char* const kStreet = "DELAY_CUARTO_FACHADA_DESARROLLADORES";

class StreetGame : public ::testing::Test {
protected:
    void SetUp() override {
        driver = roomtests::StartIn("CUARTO_FACHADA_DESARROLLADORES", "mcVukoRobot");
        ASSERT_TRUE(driver);
        runner = std::make_unique<frontends::ScriptRunner>(*driver, out);
        Run("wait idle\n");
    }

    engine::Engine& E() { return driver->game()->engine(); }
    void Run(const std::string& script) {
        auto ran = runner->runText(script, "street.txt");
        ASSERT_TRUE(ran) << ran.reason();
        ASSERT_TRUE(E().HaltReasons().empty()) << E().HaltReasons().front();
    }
    // What the office's DELAY task does: the street's sequence `suffix` is queued.
    void Queue(const std::string& suffix) {
        engine::Item* holder = E().FindItem(kStreet);
        ASSERT_NE(holder, nullptr);
        engine::Friend* sequence = holder->FindSequence(std::string(kStreet) + suffix);
        ASSERT_NE(sequence, nullptr) << suffix;
        engine::StartFriend(E(), sequence);
    }
    engine::ClipPtr ClipOf(const std::string& id) {
        engine::Item* item = E().FindItem(id);
        EXPECT_NE(item, nullptr) << id;
        return item ? item->mc : nullptr;
    }

    std::unique_ptr<frontends::HeadlessDriver> driver;
    std::ostringstream out;
    std::unique_ptr<frontends::ScriptRunner> runner;
};

// The developers let the duck in: the intercom stops ringing, the door opens to its end, he walks in
// through it and the office's first conversation is queued.
TEST_F(StreetGame, TheDuckIsLetIn) {
    engine::ClipPtr graph = engine::ChildClip(ClipOf("INTERCOMUNICADOR"), "mcGraph");
    ASSERT_NE(graph, nullptr);
    graph->gotoAndPlay("Toco");  // as the office's cutscene leaves it
    Queue("_ENTRA");
    Run("wait until frame mcCuartoFachadaDesarrolladores.mcPuertaFachadaDesarrolladores.mcGraph Abre within 5\n"
        "assert frame mcCuartoFachadaDesarrolladores.mcIntercomunicador.mcGraph Normal\n"
        "wait until queued DELAY_CUARTO_DESARROLLADORES_CONVERSA\n"
        "assert frame mcCuartoFachadaDesarrolladores.mcPuertaFachadaDesarrolladores.mcGraph 12\n"
        "assert at mcCuartoFachadaDesarrolladores.mcVukoRobot "
        "mcCuartoFachadaDesarrolladores.mcGuiaEntraIntercomunicador\n"
        "assert facing mcCuartoFachadaDesarrolladores.mcVukoRobot BACK\n"
        // Once the street's scene is over, the office's welcome takes the view.
        "wait until visible mcCuartoDesarrolladores true within 30\n"
        "assert visible mcCuartoFachadaDesarrolladores false\n"
        "assert queued none\n");
}

// The streamer: the duck is gone from the street before he appears; he speaks once his walk is over.
TEST_F(StreetGame, TheStreamerFindsTheDoorOpenAndGoesIn) {
    Queue("_ENTRA_DRUMLIN");
    Run("frames 1\n"
        "assert visible mcCuartoFachadaDesarrolladores.mcVukoRobot false\n"
        "assert visible mcCuartoFachadaDesarrolladores.mcDrumlin true\n"
        "assert popup none\n"
        "wait until popup \"That's odd, the office door is open... I'm going in.\"\n"
        "assert at mcCuartoFachadaDesarrolladores.mcDrumlin mcCuartoFachadaDesarrolladores.mcGuiaEntraDrumlin2\n"
        "assert facing mcCuartoFachadaDesarrolladores.mcDrumlin RIGHT\n"
        "assert queued none\n"
        "wait until queued DELAY_CUARTO_DESARROLLADORES_CONVERSA_DRUMLIN\n"
        "wait idle\n"
        "assert visible mcCuartoFachadaDesarrolladores.mcVukoRobot false\n");
}

// The office is shut for good: the arrow goes, the duck is put by the door at once, speaks, reaches
// behind him, the door closes, and then he turns right and the hint button is back.
TEST_F(StreetGame, TheDuckClosesTheOfficeDoor) {
    engine::SetShown(engine::ChildNamed(E().Root, "mcHintButton"), false);  // as the idea gun hides it
    engine::ClipPtr arrow = ClipOf("FLECHA_ARRIBA_CUARTO_FACHADA_DESARROLLADORES");
    ASSERT_NE(arrow, nullptr);
    arrow->setVisible(true);  // as the office shows it
    Queue("_CIERRA_OFICINA");
    Run("frames 1\n"
        "assert visible mcCuartoFachadaDesarrolladores.mcFlechaArriba false\n"
        "assert at mcCuartoFachadaDesarrolladores.mcVukoRobot "
        "mcCuartoFachadaDesarrolladores.mcGuiaCierraPuertaDesarrolladores\n"
        "wait until popup \"I'd better close the office door; these days you never know what might happen.\" "
        "within 5\n"
        "assert frame mcCuartoFachadaDesarrolladores.mcPuertaFachadaDesarrolladores.mcGraph Cerrada\n"
        "wait until frame mcCuartoFachadaDesarrolladores.mcVukoRobot EstiraManoEspalda\n"
        "assert popup none\n"
        "assert visible mcHintButton false\n"
        "wait until frame mcCuartoFachadaDesarrolladores.mcPuertaFachadaDesarrolladores.mcGraph Cierra\n"
        "wait until visible mcHintButton true\n"
        "assert frame mcCuartoFachadaDesarrolladores.mcPuertaFachadaDesarrolladores.mcGraph 23\n"
        "assert facing mcCuartoFachadaDesarrolladores.mcVukoRobot RIGHT\n"
        "wait idle\n"
        "assert visible mcCuartoFachadaDesarrolladores.mcFlechaArriba false\n"
        "assert queued none\n");
}

}  // namespace
