#include <string>

#include "engine/model/Item.h"
#include "rooms/area_c/AreaC.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

namespace {

const char* const kScene = "CUARTO_COMEDOR_HOTEL";
const char* const kCan = "LATA_ESPINACA_INV";
const char* const kOpener = "ABRELATAS_INV";
const char* const kUpArrow = "FLECHA_ARRIBA_CUARTO_COMEDOR_HOTEL";
const char* const kRightArrow = "FLECHA_DERECHA_CUARTO_COMEDOR_HOTEL";

// The can on the table: taken with a reach; pressed in the inventory, a closed can (or an emptied
// one) is only taken in hand, an open one offers to eat it. Eating is the spider room's sequence,
// so it plays wherever the player is, unless the moment or the hero forbids it.
void DeclareCan(RoomKit& room) {
    engine::Item* can = room.Add("mcLataEspinacaInv", kCan, "W", ItemLabel::Empty());
    room.NeedLabel(kCan, "Inventory");
    room.CrouchPickup(*can, kCan, "LEFT", "EstiraManoPerfil_I", "LATA");

    Sequence press = room.On(*can, "INVENTORY");
    press.Decide("DECIDE_HAVE_COMIO_ESPINACA_ARANA",
                 {{"HAVE@COMIO_ESPINACA_ARANA", "DELIVER"}, {"ELSE", "DECIDE_HAVE_ABRIO_LATA_ESPINACA_ARANA"}},
                 "START_INV");
    press.Decide("DECIDE_HAVE_ABRIO_LATA_ESPINACA_ARANA",
                 {{"HAVE@ABRIO_LATA_ESPINACA_ARANA", "MENU1"}, {"ELSE", "DELIVER"}}, "");
    press.Step("DELIVER", "INV_DRAG", "", "", "");
    press.OptionMenu("MENU1", {{"COMER", "DECIDE_IN_SCENE_CUARTO_ARANA"}, {"AGARRAR", "DRAG_ACTION"}}, "");
    // The other hero's own line comes first; then whatever keeps the game busy.
    press.Decide("DECIDE_IN_SCENE_CUARTO_ARANA",
                 {{"CURCHAR_IS@mcVukoFennic", "PANEL_3"},
                  {"TIMER_RUNNING", "PANEL"},
                  {"FREE_FLOW_RUNNING", "PANEL"},
                  {"MOUSE_IS_BLOCKED", "PANEL"},
                  {"IS_FROZEN@CURRENT_CHARACTER", "PANEL"},
                  {"MENUSCENE_STATE@DISABLED", "PANEL"},
                  {"ELSE", "DELAY_COME_ESPINACAS"}},
                 "");
    press.Say("PANEL_3", "NO_LE_GUSTA", "");
    press.Say("PANEL", "AHORA_NO", "");
    press.Delay("DELAY_COME_ESPINACAS", "DELAY_CUARTO_ARANA", "DELAY_CUARTO_ARANA_COME_ESPINACAS", "");

    // Only inside the inventory: the opener dropped on the can on the table does nothing.
    Sequence open = room.On(*can, kOpener);
    open.Dummy("INICIO", "START_INV");
    open.AddFlag("ADD_ABRIO_LATA_ESPINACA_ARANA", "ABRIO_LATA_ESPINACA_ARANA", "INICIO");
    open.Drop("PIERDE_ABRELATAS_INV", kOpener, "INICIO");
    open.GraphFrame("MUESTRA_LATA_ABIERTA", kCan, "Abierta", "INICIO");
    open.Label("INFO_LATA_ABIERTA", kCan, "LATA_ABIERTA", "INICIO");
    open.AddFlag("ADD_HINT_ABRE_LATA_ARANA", "HINT_ABRE_LATA_ARANA", "INICIO");
}

}  // namespace

const TextTable& SF_CuartoComedorHotelTasks::Texts() {
    static const TextTable texts(kScene, {
        {"LATA", {"Una lata de espinaca", "A can of spinach", "Uma lata de espinafre", "Une boîte d'épinards",
                  "Eine Dose Spinat", "Una lattina di spinaci", "Банка шпината"}},
        {"LATA_ABIERTA", {"Una lata de espinacas abierta", "An open can of spinach", "Uma lata de espinafre aberta",
                          "Une boîte d'épinards ouverte", "Eine offene Dose Spinat", "Una lattina di spinaci aperta",
                          "Открытая банка шпината"}},
        {"COMER", {"Comer", "Eat", "Comer", "Manger", "Essen", "Mangiare", "Съесть"}},
        {"NO_LE_GUSTA", {"No me gusta la espinaca, aunque a mi hermano le encanta.",
                         "I don't like spinach, though my brother loves it.",
                         "Não gosto de espinafre, embora meu irmão adore.",
                         "Je n'aime pas les épinards, même si mon frère les adore.",
                         "Ich mag keinen Spinat, auch wenn mein Bruder ihn liebt.",
                         "Non mi piacciono gli spinaci, anche se mio fratello li adora.",
                         "Я не люблю шпинат, хотя мой брат его обожает."}},
        // The hotel says it in one wording wherever the chase closes a way.
        {"ARRIESGADO", SF_CuartoHallHotelTasks::Texts().At("ARRIESGADO")},
    });
    return texts;
}

void SF_CuartoComedorHotelTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, kScene, Texts());
    if (!room.Open("mcVukoRobot")) return;

    // The tar monster waits unseen; only the chase brings it in, by the right door.
    room.Character("mcBrea", "BREA_CUARTO_COMEDOR_HOTEL", false);
    room.Add("mcMesaComedorHotel", "MESA_COMEDOR_HOTEL", "W", ItemLabel::Empty())->RemoveMouseEvents(true);
    room.Add("mcPuertaCentroComedor", "PUERTA_CENTRO_COMEDOR", "W", ItemLabel::Empty())->RemoveMouseEvents(true);
    room.Add("mcPuertaDerechaComedor", "PUERTA_DERECHA_COMEDOR", "W", ItemLabel::Empty())->RemoveMouseEvents(true);
    DeclareCan(room);
    room.DoorOpenedByReach({.ZoneClip = "mcAuxPuertaArribaComedor", .Zone = "AUX_PUERTA_ARRIBA_COMEDOR",
                            .Guide = "mcGuiaPuertaCentroComedor", .Facing = "BACK", .Pose = "EstiraManoEspalda",
                            .Door = "PUERTA_CENTRO_COMEDOR", .Arrow = kUpArrow, .Stem = "PUERTA_CENTRO",
                            .Turn = "ORIENTA_ESPALDA", .Flag = "ABRIO_PUERTA_ARRIBA_COMEDOR"});
    room.Exit("mcFlechaArriba", "CUARTO_MUEBLES_HOTEL", "mcFlechaAbajo.mcTarget", "BACK", "BACK");
    // Back to the hall, except while the tar monster's timed run is on.
    room.ExitRefusedWhile("ACTIVO_TIEMPO_1_BREA", "ARRIESGADO", "mcFlechaDerecha", "CUARTO_HALL_HOTEL",
                          "mcFlechaIzquierda.mcTarget", "RIGHT", "RIGHT");

    // The way up exists once its door is open; the chase's zones and mask wait for it.
    room.HideClips({"mcFlechaArriba", "mcTerrenoArribaComedor", "mcTerrenoDerechaComedor",
                    "mcTerrenoIzquierdaComedor", "mcMaskComedorHotel", "mcBrea"});
    // Where the chase walks the caught hero and brings the monster in.
    room.Guides({"mcGuiaTerrenoIzquierdaComedor", "mcGuiaTerrenoDerechaComedor", "mcGuiaEntraPuertaDerechaComedor"});

    room.Order("RULE_MESA_COMEDOR_HOTEL", {kCan, "MESA_COMEDOR_HOTEL", kRightArrow, "PUERTA_DERECHA_COMEDOR", kUpArrow,
                                           "PUERTA_CENTRO_COMEDOR"});
}

}  // namespace rooms
