#include "rooms/area_c/AreaC.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

namespace {

const char* const Can = "LATA_ESPINACA_INV";

// The can on the table: reached for and taken; in the inventory, once open, it can be eaten
// wherever the player is, which plays the spider room's eating.
void DeclareCan(RoomKit& room, engine::Item& can) {
    Sequence take = room.OnTap(can);
    take.WalkToTarget("CAMINAR", "LEFT", "START");
    const std::string reached = "CURRENT_CHARACTER_GSTOP_EstiraManoPerfil_I";
    take.Pose(reached, "CURRENT_CHARACTER", "EstiraManoPerfil_I", 10, "CAMINAR");
    take.Gain("GANA_LATA_ESPINACA_INV", Can, reached);
    take.Label("INFO_LATA_ESPINACA_INV", Can, "LATA_ESPINACA", reached);
    take.Face("ORIENTA_LEFT", "LEFT", reached);

    Sequence held = room.On(can, "INVENTORY");
    held.Decide("DECIDE_HAVE_COMIO_ESPINACA_ARANA",
                {{"HAVE@COMIO_ESPINACA_ARANA", "DELIVER"}, {"ELSE", "DECIDE_HAVE_ABRIO_LATA_ESPINACA_ARANA"}},
                "START_INV");
    held.Decide("DECIDE_HAVE_ABRIO_LATA_ESPINACA_ARANA",
                {{"HAVE@ABRIO_LATA_ESPINACA_ARANA", "MENU1"}, {"ELSE", "DELIVER"}}, "");
    // A closed or emptied can is held like any other item.
    held.Step("DELIVER", "INV_DRAG", "", "", "");
    held.OptionMenu("MENU1", {{"COMER", "DECIDE_IN_SCENE_CUARTO_ARANA"}, {"AGARRAR", "DRAG_ACTION"}}, "");
    held.Decide("DECIDE_IN_SCENE_CUARTO_ARANA",
                {{"CURCHAR_IS@mcVukoFennic", "PANEL_3"},
                 {"TIMER_RUNNING", "PANEL"},
                 {"FREE_FLOW_RUNNING", "PANEL"},
                 {"MOUSE_IS_BLOCKED", "PANEL"},
                 {"IS_FROZEN@CURRENT_CHARACTER", "PANEL"},
                 {"MENUSCENE_STATE@DISABLED", "PANEL"},
                 {"ELSE", "DELAY_COME_ESPINACAS"}},
                "");
    held.Say("PANEL_3", "NO_ME_GUSTA", "");
    held.Say("PANEL", "AHORA_NO", "");
    held.Delay("DELAY_COME_ESPINACAS", "DELAY_CUARTO_ARANA", "DELAY_CUARTO_ARANA_COME_ESPINACAS", "");
}

}  // namespace

const TextTable& SF_CuartoComedorHotelTasks::Texts() {
    static const TextTable texts("CUARTO_COMEDOR_HOTEL", {
        {"LATA_ESPINACA", {"Una lata de espinaca", "A can of spinach", "Uma lata de espinafre", "Une boîte d'épinards",
                           "Eine Dose Spinat", "Una lattina di spinaci", "Банка шпината"}},
        {"COMER", {"Comer", "Eat", "Comer", "Manger", "Essen", "Mangiare", "Съесть"}},
        {"AGARRAR", {"Agarrar", "Grab", "Pegar", "Prendre", "Nehmen", "Prendere", "Взять"}},
        {"NO_ME_GUSTA", {"No me gusta la espinaca, aunque a mi hermano le encanta.",
                         "I don't like spinach, though my brother loves it.",
                         "Não gosto de espinafre, embora o meu irmão adore.",
                         "Je n'aime pas les épinards, même si mon frère les adore.",
                         "Ich mag keinen Spinat, obwohl mein Bruder ihn liebt.",
                         "Non mi piacciono gli spinaci, anche se mio fratello li adora.",
                         "Я не люблю шпинат, хотя мой брат его обожает."}},
        {"AHORA_NO", {"Ahora no puedo hacer eso.", "I can't do that right now.", "Agora não posso fazer isso.",
                      "Je ne peux pas faire ça maintenant.", "Das kann ich gerade nicht tun.",
                      "Adesso non posso farlo.", "Сейчас я не могу этого сделать."}},
    });
    return texts;
}

void SF_CuartoComedorHotelTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, "CUARTO_COMEDOR_HOTEL", Texts());
    if (!room.Open("mcVukoRobot")) return;
    room.Exit("mcFlechaDerecha", "CUARTO_HALL_HOTEL", "mcFlechaIzquierda.mcTarget", "RIGHT", "RIGHT");
    if (engine::Item* can = room.Labelled("mcLataEspinacaInv", Can, "W", "LATA_ESPINACA")) DeclareCan(room, *can);
}

}  // namespace rooms
