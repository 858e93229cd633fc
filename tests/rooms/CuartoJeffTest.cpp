// The chase on the bridge lost in each of its four ways, and the game set back behind the lost
// screen for another try; and the ball thrown in the last moment of its time. Games started in the
// room before the bridge, whose start hands over everything the chase needs, played headless
// through the script verbs.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "ShippedGame.h"
#include "engine/model/Friend.h"
#include "engine/model/Task.h"

namespace {

class BridgeChase : public roomtests::ScriptedGame, public ::testing::Test {
protected:
    void SetUp() override { Start("CUARTO_PREVIO_JEFT"); }

    // The trap at the wall and the companion beside it, then the duck to the bridge and onto it.
    void OntoTheBridge() {
        Play("wait idle\n"
             "set flag GLOBO_CUERDA_LISTO\n"
             "use PARARRAYOS_INV on AUX_PONE_GANADORA\n"
             "wait idle\n"
             "use IMAN_ELEC_INV on AUX_PONE_GANADORA\n"
             "wait idle\n"
             "use CABLE_INV on AUX_PONE_CABLE_IMAN\n"
             "wait idle\n"
             "use GANADORA_GATO_INV on AUX_PONE_GANADORA\n"
             "wait idle\n"
             "tap FLECHA_DERECHA_CUARTO_PREVIO_JEFT\n"
             "wait until visible mcCuartoJeff true within 5\n"
             "wait idle\n"
             "tap 250 282\n"
             "wait until visible AUX_VUKO_PUENTE_GLOBO true within 300\n"
             "wait until frame mcCuartoJeff.mcPuenteJeff.mcGraph SaleJeff within 3\n");
    }

    // The balloon given, and the icon's first tap while the duck floats: the companion is played.
    void FloatAndCallHer() {
        Play("use GLOBO_INV on AUX_VUKO_PUENTE_GLOBO\n"
             "wait idle\n"
             "wait until flag FLOTANDO_VUKO_FF true\n"
             "wait until visible GANADORA_ICONO true\n"
             "tap AUX_ICONO_FLECHA_GANADORA\n"
             "wait until visible mcCuartoPrevioJeft true within 5\n"
             "frames 8\n"
             "wait idle\n");
    }

    // The lightning pulls Jeff off; the second tap brings her back before the bridge, and she goes
    // to the bridge with the ball.
    void StrikeAndComeBack() {
        Play("use CETRO_RAYO_INV on NUBE\n"
             "wait until flag DERROTO_JEFF true within 600\n"
             "wait idle\n"
             "tap AUX_ICONO_FLECHA_GANADORA\n"
             "wait until visible mcCuartoPrevioJeft true within 5\n"
             "wait idle\n"
             "tap FLECHA_DERECHA_CUARTO_PREVIO_JEFT\n"
             "wait until visible mcCuartoJeff true within 200\n"
             "wait idle\n"
             "assert visible GANADORA_CUARTO_JEFF true\n"
             "assert visible AUX_VUKO_PUENTE_GLOBO true\n");
    }

    // The frames left of the ball's time.
    int BallFramesLeft() {
        engine::Item* delay = E().FindItem("DELAY_CUARTO_PREVIO_JEFT");
        EXPECT_NE(delay, nullptr);
        engine::Friend* timer = delay ? delay->FindSequence("TIMER_COLGADO_PELOTA") : nullptr;
        EXPECT_NE(timer, nullptr);
        engine::Task* check = timer ? timer->FindAction("TIMER_TASK") : nullptr;
        EXPECT_NE(check, nullptr);
        if (!check || check->Check().TimerState != "E") return -1;
        return check->Check().TimerCounter * 26 - check->Check().TimerFrameCounter;
    }
};

// ---- The four losses: one screen each, and the same waiting state behind it.

struct Loss {
    const char* Name;
    const char* Screen;      // the lost screen's frame
    const char* Inventory;   // the inventory boxes once the screen is closed
    bool CompanionAtBridge;  // she was played and came to the bridge room
};

void PrintTo(const Loss& l, std::ostream* os) { *os << l.Name; }

class BridgeLoss : public BridgeChase, public ::testing::WithParamInterface<Loss> {
protected:
    void Lose(const Loss& l) {
        const std::string name = l.Name;
        if (name == "NoBalloon") return;
        if (name == "Knife") {
            Play("use GLOBO_INV on AUX_VUKO_PUENTE_GLOBO\n"
                 "wait idle\n");
            return;
        }
        FloatAndCallHer();
        // She is walked off her place, so that the restart has to set her back.
        if (name == "HelpTimer") {
            Play("tap 362 271\n"
                 "wait idle\n"
                 "assert at GANADORA_CUARTO_PREVIO_JEFT mcCuartoPrevioJeft.mcGuiaPonePararayos\n");
            return;
        }
        // What the ruin's front room raises when the cat is handed to her: her scare at the bridge
        // is let go by the restart.
        Play("set flag HINT_ENTREGA_GATO_GANADORA_RUIN\n");
        StrikeAndComeBack();
        Play("wait until frame mcCuartoJeff.mcPuenteJeff.mcGraph VukoResbalaGlobo within 200\n"
             "assert frame mcCuartoJeff.mcGanadora.mcCabeza Asustado\n");
    }
};

TEST_P(BridgeLoss, ShowsItsOneScreenAndSetsTheChaseBack) {
    const Loss& l = GetParam();
    OntoTheBridge();
    Lose(l);
    Play(std::string("wait until visible mcPerdiste true within 1500\n") +
         "assert frame mcPerdiste " + l.Screen + "\n" +
         "wait idle\n"
         "assert music none\n"
         // Behind the screen: the bridge room with Jeff on the whole bridge, the duck on the near bank.
         "assert visible mcCuartoJeff true\n"
         "assert visible mcCuartoPrevioJeft false\n"
         "assert frame mcCuartoJeff.mcPuenteJeff.mcGraph Normal\n"
         "assert visible VUKO_FENNIC_CUARTO_JEFF true\n"
         "assert at VUKO_FENNIC_CUARTO_JEFF mcCuartoJeff.mcGuiaVukoReinicioGover\n"
         "assert visible FLECHA_IZQUIERDA_CUARTO_JEFF true\n"
         "assert visible AUX_VUKO_PUENTE_GLOBO false\n"
         "assert visible GANADORA_CUARTO_JEFF false\n"
         "assert visible NUBE true\n"
         "assert flag PERDIO_NOGLOBO false\n"
         "assert flag PERDIO_CUCHILLO_GLOBO false\n"
         "assert flag PERDIO_CUCHILLO_GLOBO_TIMER false\n"
         "assert flag PERDIO_CAIDO_GLOBO false\n"
         "assert flag GLOBO_VUKO_PUENTE false\n"
         "assert flag DERROTO_JEFF false\n"
         "assert flag FLOTANDO_VUKO_FF false\n"
         "assert flag PUSO_GANADORA_PREVIOJEFF true\n"
         // The companion waits at her place before the bridge.
         "assert visible GANADORA_CUARTO_PREVIO_JEFT true\n"
         "assert at GANADORA_CUARTO_PREVIO_JEFT mcCuartoPrevioJeft.mcGuiaGanadoraStart\n");
    // Once the balloon was used she is set down there again, facing right.
    if (std::string(l.Name) != "NoBalloon") Play("assert facing GANADORA_CUARTO_PREVIO_JEFT RIGHT\n");
    if (l.CompanionAtBridge) Play("assert frame mcCuartoJeff.mcGanadora.mcCabeza Normal\n");
    // Closed, the music plays again, nothing else shows, and the duck, played, starts the chase
    // again with his next step into the bridge head.
    Play(std::string("close\n"
                     "wait idle\n"
                     "assert visible mcPerdiste false\n"
                     "assert music loop_mystery_suspense_1_low\n"
                     "assert popup none\n") +
         // What was used up is back; the ball, never thrown, stays.
         "assert inventory order " + l.Inventory + "\n" +
         "tap 250 282\n"
         "wait until visible AUX_VUKO_PUENTE_GLOBO true within 300\n"
         "assert at VUKO_FENNIC_CUARTO_JEFF mcCuartoJeff.mcGuiaAtrapaPuente\n"
         "assert visible FLECHA_IZQUIERDA_CUARTO_JEFF false\n"
         "wait until frame mcCuartoJeff.mcPuenteJeff.mcGraph SaleJeff within 3\n"
         "assert visible mcPerdiste false\n");
}

INSTANTIATE_TEST_SUITE_P(
    Bridge, BridgeLoss,
    ::testing::Values(
        // Nothing was used: the boxes are as before the chase.
        Loss{"NoBalloon", "CayoPuenteJeff",
             "VUKO_FENNIC_INV VUKO_ROBOT_INV HELIO_INV PELOTA_PLAYA_INV CUERDA_CORTA_INV GLOBO_INV CETRO_RAYO_INV", false},
        Loss{"Knife", "CuchilloGlobo",
             "VUKO_FENNIC_INV VUKO_ROBOT_INV GLOBO_INV HELIO_INV PELOTA_PLAYA_INV CUERDA_CORTA_INV CETRO_RAYO_INV", false},
        Loss{"HelpTimer", "CuchilloGloboTimer",
             "VUKO_FENNIC_INV VUKO_ROBOT_INV GLOBO_INV HELIO_INV PELOTA_PLAYA_INV CUERDA_CORTA_INV CETRO_RAYO_INV", false},
        Loss{"BallTimer", "CaidoGlobo",
             "VUKO_FENNIC_INV VUKO_ROBOT_INV CETRO_RAYO_INV GLOBO_INV HELIO_INV PELOTA_PLAYA_INV CUERDA_CORTA_INV", true}),
    [](const ::testing::TestParamInfo<Loss>& info) { return std::string(info.param.Name); });

// ---- The ball thrown in the last moment of its time still saves the duck, and the rescue ends in
// an advert asked for.

TEST_F(BridgeChase, ABallThrownWithAFractionOfASecondLeftEndsInTheRescueAndAnAdvertAskedFor) {
    OntoTheBridge();
    FloatAndCallHer();
    StrikeAndComeBack();
    int left = BallFramesLeft();
    ASSERT_GT(left, 6) << "she came to the bridge too late to throw in time";
    driver->runFrames(left - 6);
    ASSERT_EQ(BallFramesLeft(), 6);
    Play("use PELOTA_PLAYA_INV on AUX_VUKO_PUENTE_GLOBO\n"
         "frames 1\n"
         "assert flag PELOTAZO_GLOBO_TIME false\n"
         "assert inventory lacks PELOTA_PLAYA_INV\n"
         "frames 40\n"
         "assert flag PERDIO_CAIDO_GLOBO false\n"
         "assert queued none\n"
         "wait until flag CRUZO_GANO_VUKO true within 200\n"
         "assert frame mcCuartoJeff.mcPuenteJeff.mcGraph CaidoSolo\n");
    EXPECT_EQ(BallFramesLeft(), -1);
    // Back on the far bank an advert is asked for; the desktop has none to show.
    Play("wait until visible FLECHA_DERECHA_CUARTO_JEFF true within 3000\n"
         "wait idle\n"
         "assert flag ADS_RETURNED false\n");
    engine::Item* target = E().FindItem("AUX_VUKO_PUENTE_GLOBO");
    ASSERT_NE(target, nullptr);
    engine::Friend* rescue = target->FindSequence("PELOTA_PLAYA_INV");
    ASSERT_NE(rescue, nullptr);
    ASSERT_NE(rescue->FindAction("REQUEST_AD"), nullptr);
    EXPECT_EQ(rescue->FindAction("REQUEST_AD")->State, engine::TaskState::Done);
    EXPECT_EQ(rescue->FindAction("MUESTRA_ANUNCIO")->State, engine::TaskState::Waiting);
}

}  // namespace
