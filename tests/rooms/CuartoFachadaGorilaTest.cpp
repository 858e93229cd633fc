// The two branches over the gorilla's windows, cut in either order, and what each cut uncovers: games
// started at the gorilla's facade, played headless through the script verbs a walkthrough uses.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/model/Engine.h"
#include "engine/model/Item.h"
#include "frontends/headless/HeadlessDriver.h"
#include "frontends/headless/Script.h"
#include "ShippedGame.h"

namespace {

class GorillaFacadeGame : public roomtests::ScriptedGame {
protected:
    void Start() { ScriptedGame::Start("CUARTO_FACHADA_GORILA"); }
    // What the gorilla's room does once the idol is out through the left window: it launches the
    // facade's escape.
    void LaunchEscape() { Launch("DELAY_CUARTO_FACHADA_GORILA", "DELAY_CUARTO_FACHADA_GORILA_ESCAPA"); }
};

// A game for each case of a table; the case's name names the test.
template <class Case>
class GorillaFacadeCase : public GorillaFacadeGame, public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override { Start(); }
};

template <class Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    return info.param.Name;
}

const char* const House = "mcCuartoFachadaGorila.mcCasaGorila.mcGraph";

// One branch cut with the axe: its zone goes at once, the house plays the cut with the hero hidden,
// and only after the last move does the window behind it show.
struct Cut {
    std::string Zone;       // the branch's drop zone
    std::string Window;     // the window it uncovers
    std::string Plays;      // the house's cutting stretch
    std::string RestsAt;    // the house's frame once cut
    std::string Guide;      // where the hero is put afterwards
    std::string Inside;     // the branch seen from inside, hidden by the cut
};

std::string Script(const Cut& cut) {
    return "use HACHA_CONCHA_INV on " + cut.Zone + "\n" +
           "frames 1\n"
           "assert visible " + cut.Zone + " false\n" +
           "wait until frame " + House + " " + cut.Plays + "\n" +
           "assert visible VUKO_FENNIC_CUARTO_FACHADA_GORILA false\n"
           "assert visible " + cut.Window + " false\n" +
           "assert visible " + cut.Inside + " true\n" +
           "wait idle\n"
           "assert frame " + House + " " + cut.RestsAt + "\n" +
           "assert visible VUKO_FENNIC_CUARTO_FACHADA_GORILA true\n"
           "assert at VUKO_FENNIC_CUARTO_FACHADA_GORILA mcCuartoFachadaGorila." + cut.Guide + "\n" +
           "assert visible " + cut.Window + " true\n" +
           "assert visible " + cut.Inside + " false\n";
}

const Cut LeftCut{"AUX_RAMA_IZQUIERDA_GORILA", "AUX_VENTANA_IZQUIERDA_FACHADA_GORILA", "CortaRamaIzquierda",
                 "SinRamaIzquierda", "mcGuiaCortaRamasGorila3", "RAMAS_DERECHA"};
const Cut LeftCutAfterRight{"AUX_RAMA_IZQUIERDA_GORILA", "AUX_VENTANA_IZQUIERDA_FACHADA_GORILA", "CortaRamaIzquierda2",
                           "SinRamaIzquierda2", "mcGuiaCortaRamasGorila3", "RAMAS_DERECHA"};
const Cut RightCut{"AUX_RAMA_DERECHA_GORILA", "AUX_VENTANA_DERECHA_FACHADA_GORILA", "CortaRamaDerecha",
                  "SinRamaDerecha", "mcGuiaCortaRamasGorilaFinal", "RAMAS_IZQUIERDA"};

struct Order {
    const char* Name;
    Cut First;
    std::string Between;  // checked after the first cut
    Cut Second;
    std::string Final;  // the house at the end
    bool ShowedLoneBranch;
};

void PrintTo(const Order& order, std::ostream* os) { *os << order.Name; }

using CuttingOrder = GorillaFacadeCase<Order>;

// The lone left branch shows only when the right branch goes first; both orders uncover both windows.
TEST_P(CuttingOrder, UncoversBothWindows) {
    const Order& order = GetParam();
    Play(Script(order.First) + order.Between);
    Play(Script(order.Second));
    Play(std::string("assert frame ") + House + " " + order.Final + "\n" +
        "assert visible RAMA_IZQUIERDA_SOLA false\n"
        "assert visible RAMAS_DERECHA false\n"
        "assert visible RAMAS_IZQUIERDA false\n"
        "assert flag CORTO_RAMA_IZQUIERDA_GORILA true\n"
        "assert flag CORTO_RAMA_DERECHA_GORILA true\n"
        "assert flag HINT_SACA_RAMAS_GORILA true\n");
    EXPECT_EQ(E().HasFlag("MOSTRO_RAMA_IZQUIERDA_GORILA"), order.ShowedLoneBranch);
}

INSTANTIATE_TEST_SUITE_P(
    GorillaFacade, CuttingOrder,
    ::testing::Values(Order{"LeftThenRight", LeftCut,
                            "assert visible RAMA_IZQUIERDA_SOLA false\n"
                            "assert flag HINT_SACA_RAMAS_GORILA true\n"
                            "assert visible AUX_RAMA_DERECHA_GORILA true\n",
                            RightCut, "SinRamaDerecha", false},
                      Order{"RightThenLeft", RightCut,
                            "assert visible RAMA_IZQUIERDA_SOLA true\n"
                            "assert above RAMA_IZQUIERDA_SOLA CASA_GORILA\n"
                            "assert flag HINT_SACA_RAMAS_GORILA false\n"
                            "assert visible AUX_RAMA_IZQUIERDA_GORILA true\n",
                            LeftCutAfterRight, "SinRamaIzquierda2", true}),
    CaseName<Order>);

// Each uncovered window walks the hero to its own guide; only the left one counts as the hint.
struct Look {
    const char* Name;
    const char* Cut;
    const char* Window;
    const char* Guide;
    const char* Facing;
    const char* Flag;
    bool Hint;
};

void PrintTo(const Look& look, std::ostream* os) { *os << look.Name; }

using WindowLook = GorillaFacadeCase<Look>;

TEST_P(WindowLook, WalksToItsGuideAndRaisesItsFlag) {
    const Look& look = GetParam();
    // Step away first, so the look is a real walk.
    Play(std::string("use HACHA_CONCHA_INV on ") + look.Cut + "\nwait idle\n" +
        "tap 700 330\nwait idle\n"
        "tap " + look.Window + "\n" +
        "frames 1\n"
        "assert flag " + look.Flag + " true\n" +
        "wait idle\n"
        "assert at VUKO_FENNIC_CUARTO_FACHADA_GORILA mcCuartoFachadaGorila." + look.Guide + "\n" +
        "assert facing VUKO_FENNIC_CUARTO_FACHADA_GORILA " + look.Facing + "\n" +
        // The look inside has been played by the gorilla's room: nothing is left waiting.
        "assert queued none\n");
    EXPECT_EQ(E().HasFlag("HINT_MIRA_VENTANA_GORILA"), look.Hint);
}

INSTANTIATE_TEST_SUITE_P(
    GorillaFacade, WindowLook,
    ::testing::Values(Look{"Left", "AUX_RAMA_IZQUIERDA_GORILA", "AUX_VENTANA_IZQUIERDA_FACHADA_GORILA",
                           "mcGuiaAgarraIdoloVentana", "RIGHT", "MIRO_VENTANA_IZQUIERDA_GORILA", true},
                      Look{"Right", "AUX_RAMA_DERECHA_GORILA", "AUX_VENTANA_DERECHA_FACHADA_GORILA",
                           "mcGuiaCortaRamasGorilaFinal", "LEFT", "MIRO_VENTANA_DERECHA_GORILA", false}),
    CaseName<Look>);

// The escape: the gorilla's legs fill the doorway, only the left arrow takes taps, and 2 timer
// seconds later the gorilla grabs the hero (loss 3), with the surprise only when the right branch is gone.
struct Catch {
    const char* Name;
    bool RightCut;
    const char* Legs;
    const char* Grab;
};

void PrintTo(const Catch& c, std::ostream* os) { *os << c.Name; }

using EscapeCaught = GorillaFacadeCase<Catch>;

TEST_P(EscapeCaught, EndsInTheGorillasGrab) {
    const Catch& c = GetParam();
    Play("use HACHA_CONCHA_INV on AUX_RAMA_IZQUIERDA_GORILA\nwait idle\n");
    if (c.RightCut) Play("use HACHA_CONCHA_INV on AUX_RAMA_DERECHA_GORILA\nwait idle\n");
    Play("tap AUX_VENTANA_IZQUIERDA_FACHADA_GORILA\nwait idle\n");
    LaunchEscape();
    Play(std::string("frames 3\n") +
         "assert frame " + House + " " + c.Legs + "\n" +
         "assert visible FLECHA_ARRIBA_CUARTO_FACHADA_GORILA false\n"
         "assert visible FLECHA_DERECHA_CUARTO_FACHADA_GORILA false\n"
         "assert visible AUX_AGARRA_IDOLO_FACHADA false\n"
         "assert visible FLECHA_IZQUIERDA_CUARTO_FACHADA_GORILA true\n"
         "assert flag ACTIVO_TIEMPO_1_GORILA true\n"
         "assert at VUKO_FENNIC_CUARTO_FACHADA_GORILA mcCuartoFachadaGorila.mcGuiaAgarraIdoloVentana\n"
         // The floor takes no walk now.
         "tap 700 330\nframes 10\n"
         "assert at VUKO_FENNIC_CUARTO_FACHADA_GORILA mcCuartoFachadaGorila.mcGuiaAgarraIdoloVentana\n"
         "frames 30\n"
         "assert flag PIERDE_GORILA_3 false\n"
         "wait until flag PIERDE_GORILA_3 true within 30\n"
         "frames 1\n"
         "assert visible FLECHA_IZQUIERDA_CUARTO_FACHADA_GORILA false\n"
         "wait until frame " + House + " " + c.Grab + "\n" +
         "assert visible VUKO_FENNIC_CUARTO_FACHADA_GORILA false\n"
         "wait idle\n");
    EXPECT_EQ(E().HasFlag("ACTIVA_TIMER_ESCAPA"), false) << "an event name is never stored";
}

INSTANTIATE_TEST_SUITE_P(GorillaFacade, EscapeCaught,
                         ::testing::Values(Catch{"RightBranchStanding", false, "ConPiernasGorilaRama", "AtrapaVukoRama2"},
                                           Catch{"RightBranchCut", true, "ConPiernasGorila", "AtrapaVuko2"}),
                         CaseName<Catch>);

// The flight: the left arrow in the escape disarms the timer at once and puts the hero in the trap
// room where the fruit and the hole say, with only the trap room's down arrow left to tap.
struct Flight {
    const char* Name;
    std::vector<std::string> Flags;
    const char* Guide;
};

void PrintTo(const Flight& f, std::ostream* os) { *os << f.Name; }

using EscapeFlight = GorillaFacadeCase<Flight>;

TEST_P(EscapeFlight, LandsWhereTheTrapIsReady) {
    const Flight& f = GetParam();
    for (const std::string& flag : f.Flags) Play("set flag " + flag + "\n");
    LaunchEscape();
    Play(std::string("wait idle\n") +
         "tap FLECHA_IZQUIERDA_CUARTO_FACHADA_GORILA\n"
         "wait idle\n"
         "assert visible mcCuartoTrampaGorila true\n"
         "assert at VUKO_FENNIC_CUARTO_TRAMPA_GORILA mcCuartoTrampaGorila." + f.Guide + "\n" +
         "assert facing VUKO_FENNIC_CUARTO_TRAMPA_GORILA RIGHT\n"
         "assert visible FLECHA_DERECHA_CUARTO_TRAMPA_GORILA false\n"
         "assert flag ACTIVO_TIEMPO_2_GORILA true\n"
         "assert flag HINT_SALE_LUGAR_GORILA true\n"
         // The escape timer was disarmed: nothing catches the hero later.
         "frames 80\n"
         "assert flag PIERDE_GORILA_3 false\n");
}

INSTANTIATE_TEST_SUITE_P(
    GorillaFacade, EscapeFlight,
    ::testing::Values(Flight{"FruitAndHole", {"TIRO_FRUTA_GRANDE_GORILA", "CAVO_TRAMPA_GORILA"}, "mcGuiaCavaHueco2"},
                      Flight{"FruitOnly", {"TIRO_FRUTA_GRANDE_GORILA"}, "mcGuiaAtrapadoCavoHueco"},
                      Flight{"HoleOnly", {"CAVO_TRAMPA_GORILA"}, "mcGuiaCavaHueco2"},
                      Flight{"Nothing", {}, "mcGuiaAtrapadoGorilaTrampa"}),
    CaseName<Flight>);

// Once the fruit lies by the trap, the ordinary way left puts the hero beside it; once the gorilla is
// beaten, the left arrow is that ordinary way whatever the chase left behind, and the costume is gone.
class GorillaFacadeRoom : public GorillaFacadeGame, public ::testing::Test {
protected:
    void SetUp() override { Start(); }
};

TEST_F(GorillaFacadeRoom, TheLeftArrowAfterTheThrowLeadsBesideTheFruitAndAfterTheVictoryIsTheOrdinaryWay) {
    Play("set flag TIRO_FRUTA_GRANDE_GORILA\n"
         "set flag ACTIVO_TIEMPO_1_GORILA\n"
         "set flag DERROTO_GORILA\n"
         "tap FLECHA_IZQUIERDA_CUARTO_FACHADA_GORILA\n"
         "wait idle\n"
         "assert visible mcCuartoTrampaGorila true\n"
         "assert at VUKO_FENNIC_CUARTO_TRAMPA_GORILA mcCuartoTrampaGorila.mcGuiaEntraTrampaGorila\n"
         "assert visible FLECHA_DERECHA_CUARTO_TRAMPA_GORILA true\n"
         "assert flag ACTIVO_TIEMPO_2_GORILA false\n"
         "assert flag HINT_SALE_LUGAR_GORILA false\n"
         // Back at the house, the gorilla's costume is gone.
         "tap FLECHA_DERECHA_CUARTO_TRAMPA_GORILA\n"
         "wait idle\n"
         "assert visible mcCuartoFachadaGorila true\n"
         "assert visible mcCuartoFachadaGorila.mcCasaGorila.mcGraph.mcDisfrazGorilaCasa false\n");
}

}  // namespace
