#include <string>
#include <vector>

#include "engine/model/Friend.h"
#include "engine/model/Item.h"
#include "engine/model/Scene.h"
#include "rooms/area_e1/AreaE1.h"
#include "rooms/area_e2/AreaE2.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

namespace {

const char* const kScene = "CUARTO_MAPA";
const char* const kDelay = "DELAY_CUARTO_MAPA";

// One area icon of the map and the family it travels to.
struct Icon {
    const char* Clip;
    const char* Id;
    const char* Family;
};

const std::vector<Icon> kIcons = {
    {"mcIcono_Arana", "ICONO_ARANA", "ARANA"},
    {"mcIcono_Toilet", "ICONO_TOILET", "TOILET"},
    {"mcIcono_Monje", "ICONO_MONJE", "MONJE"},
    {"mcIcono_Oso", "ICONO_OSO", "OSO"},
    {"mcIcono_Mutante", "ICONO_MUTANTE", "MUTANTE"},
    {"mcIcono_Ruin", "ICONO_RUIN", "RUIN"},
    {"mcIcono_Brea", "ICONO_BREA", "BREA"},
    {"mcIcono_ReyCerdo", "ICONO_REY_CERDO", "CERDO"},
    {"mcIcono_Slenderman", "ICONO_SLENDERMAN", "SLENDERMAN"},
    {"mcIcono_Gorila", "ICONO_GORILA", "GORILA"},
    {"mcIcono_Desarrolladores", "ICONO_DESARROLLADORES", "DESARROLLADORES"},
    {"mcIcono_Jeff", "ICONO_JEFF", "JEFF"},
};

// Each duck's six icons and face, in the order the map shows or hides them.
const std::vector<std::string> kFennicSet = {"ICONO_REY_CERDO", "ICONO_RUIN",    "ICONO_GORILA",    "ICONO_OSO",
                                             "ICONO_MUTANTE",   "ICONO_JEFF",    "CARA_VUKO_FENNIC"};
const std::vector<std::string> kRobotSet = {"ICONO_TOILET",    "ICONO_BREA",          "ICONO_MONJE",
                                            "ICONO_ARANA",     "ICONO_SLENDERMAN",    "ICONO_DESARROLLADORES",
                                            "CARA_VUKO_ROBOT"};

// One duck's portrait: who it makes current, what it shows and how it tells whether that worked.
struct Duck {
    const char* Portrait;
    const char* Clip;
    const char* Activation;
    const std::vector<std::string>& Shown;
    const std::vector<std::string>& Hidden;
    bool HiddenFirst;
    const char* Check;
};

const Duck kFennic = {"VUKO_FENNIC_INV", "mcVukoFennic", "ACTIVA_VUKO_FENNIC", kFennicSet, kRobotSet, true,
                      "DECIDE_CURCHAR_IS_VUKO"};
const Duck kRobot = {"VUKO_ROBOT_INV", "mcVukoRobot", "ACTIVA_VUKO_ROBOT", kRobotSet, kFennicSet, false,
                     "DECIDE_CURCHAR_IS_VUKO_ROBOT"};

// The props of other areas' rooms that the map sets as the player leaves or enters them.
struct Bookkeeping {
    const char* Leaving;
    const char* LeaveTask;
    const char* Arriving;
    const char* ArriveTask;
    const char* Item;
    const char* LeaveLabel;
    const char* ArriveLabel;
};

const std::vector<Bookkeeping> kBookkeeping = {
    {"PREVIOUS_SCENE@CUARTO_ARANA;DONTHAVE@DERROTO_ARANA", "ARANA_GSTOP_NORMAL",
     "IN_SCENE@CUARTO_ARANA;DONTHAVE@DERROTO_ARANA", "ARANA_GSTOP_DUERME", "ARANA", "Normal", "Duerme"},
    {"PREVIOUS_SCENE@CUARTO_SALA_ABUELA", "SOFA_ABUELA_GSTOP_DORMIDA2", "IN_SCENE@CUARTO_SALA_ABUELA",
     "SOFA_ABUELA_GSTOP_DORMIDA", "SOFA_ABUELA", "Dormida2", "Dormida"},
    {"PREVIOUS_SCENE@CUARTO_FACHADA_REY_CERDO;DONTHAVE@DERROTO_SOLDADOS_ZARODOD",
     "SOLDADOS_FACHADA_REY_CERDO_GSTOP_NORMAL", "IN_SCENE@CUARTO_FACHADA_REY_CERDO;DONTHAVE@DERROTO_SOLDADOS_ZARODOD",
     "SOLDADOS_FACHADA_REY_CERDO_GSTOP_DUERMEN", "SOLDADOS_FACHADA_REY_CERDO", "Normal", "Duermen"},
    {"PREVIOUS_SCENE@CUARTO_CONEJO;HAVE@DERROTO_RUIN", "COMPUTADORA_CONEJO_GSTOP_ENCHUFADO_BATERIA",
     "IN_SCENE@CUARTO_CONEJO;HAVE@DERROTO_RUIN", "COMPUTADORA_CONEJO_GSTOP_PRENDIDA2", "COMPUTADORA_CONEJO",
     "EnchufadoBateria", "Prendida2"},
};

// A change to a family's room or back, without a fade; the character arrives where it stood.
TaskRef ChangeWithoutFade(Sequence& seq, const std::string& name, const std::string& subtype, const std::string& value,
                          const std::string& previous) {
    TaskRef change = seq.Step(name, "SCENE", subtype, value, previous);
    change.WithoutFade();
    return change;
}

// The music a duck switch stopped plays again in the room the player ends up in: the decision, after
// `previous`, and the tasks it leads to.
void ResumeStoppedMusic(Sequence& seq, const std::string& previous) {
    seq.Decide("DECIDE_HAVE_SCENE_MUSIC_STOP", {{"HAVE@SCENE_MUSIC_STOP", "REACTIVA_SONIDO"}, {"ELSE", NoTask}},
               previous);
}

void ResumeMusicTasks(Sequence& seq) {
    seq.Step("REACTIVA_SONIDO", "SCENE", "RESUME_MUSIC", "", "");
    seq.DropFlag("DROP_SCENE_MUSIC_STOP", "SCENE_MUSIC_STOP", "REACTIVA_SONIDO");
}

// "OCULTA_" or "MUESTRA_" each of a duck's set, in the order the portrait names them.
void ShowSet(Sequence& seq, const Duck& duck, const std::string& previous) {
    auto hide = [&] {
        for (const std::string& id : duck.Hidden) seq.Hide("OCULTA_" + id, id, previous);
    };
    auto show = [&] {
        for (const std::string& id : duck.Shown) seq.Show("MUESTRA_" + id, id, previous);
    };
    if (duck.HiddenFirst) {
        hide();
        show();
    } else {
        show();
        hide();
    }
}

// A new game in the map opens it on the first duck, with both portraits and nothing to go back to.
void DeclareStart(RoomKit& room) {
    Sequence start = room.StartGame();
    start.MarkHintsBefore("ADD_PREVIOUS_HINT_ACTIONS", "HINT_FROTAR_PELUCHE_CABRA", "DUMMY");
    start.Delay("DELAY_INTRO", kDelay, "DELAY_CUARTO_MAPA_INTRO", "DUMMY");
}

void DeclareIntro(Sequence& intro) {
    intro.Launcher("LUNCHER", "START");
    intro.ChangeScene("A_CUARTO_MAPA", kScene, "", "FRONT", "LUNCHER");
    intro.HideInventory("OCULTA_INVENTARIO", "LUNCHER");
    intro.UnlockExpression("UNLOCK_EXPRESION_CURRENT_CHARACTER_2", "CURRENT_CHARACTER", "LUNCHER");
    intro.Hide("OCULTA_TEXTO_CERRAR_MAPA", "TEXTO_CERRAR_MAPA", "LUNCHER");
    intro.Show("MUESTRA_CURRENT_CHARACTER", "CURRENT_CHARACTER", "LUNCHER");
    intro.UnlockExpression("UNLOCK_EXPRESION_CURRENT_CHARACTER", "CURRENT_CHARACTER", "LUNCHER");
    intro.Step("HINT_BUTTON_SHOW", "HINT_BUTTON", "SHOW", "", "LUNCHER");
    intro.Gains({"VUKO_FENNIC_INV", "VUKO_ROBOT_INV"}, "LUNCHER");
    // The portraits bear the ducks' names, as the spider's room gives them.
    intro.NamesHandedOver({{"VUKO_FENNIC_INV", SF_CuartoAranaTasks::Texts().At("VUKO_FENNIC")}, {"VUKO_ROBOT_INV", SF_CuartoAranaTasks::Texts().At("VUKO_ROBOT")}}, "LUNCHER");
    // The duck the game was begun for stands on the map: it opens on his face and his areas.
    intro.Decide("DECIDE_CURCHAR_IS_VUKO_ROBOT",
                 {{"CURCHAR_IS@mcVukoRobot", "MUESTRA_SET_VUKO_ROBOT"}, {"ELSE", "MUESTRA_SET_VUKO_FENNIC"}}, "LUNCHER");
    intro.Dummy("MUESTRA_SET_VUKO_FENNIC", "");
    ShowSet(intro, kFennic, "MUESTRA_SET_VUKO_FENNIC");
    intro.Dummy("MUESTRA_SET_VUKO_ROBOT", "");
    ShowSet(intro, kRobot, "MUESTRA_SET_VUKO_ROBOT");
}

// The trip to the chosen family's current room, or the hand-over to that room's own intro.
void DeclareTravel(Sequence& travel) {
    travel.Launcher("LUNCHER_2", "START");
    travel.Decide("DECIDE_CALL_INTRO",
                  {{"FAMILY_CURRENT_SCENE_CALL_INTRO@<FAMILIA_ESCENA>", "DUMMY_INTRO"}, {"ELSE", "LUNCHER"}},
                  "LUNCHER_2");

    travel.Dummy("DUMMY_INTRO", "");
    // In this order: the two after the first read the scene it stores.
    travel.SaveFamilyScene("SAVE_STOCK_FAMILY_CURRENT_SCENE_MAPA_INV", "<FAMILIA_ESCENA>", "DUMMY_INTRO");
    travel.CancelFamilyIntro("CANCEL_FAMILY_CURRENT_SCENE_CALL_INTRO", "<FAMILIA_ESCENA>", "DUMMY_INTRO");
    travel.Delay("DELAY_INTRO", "DELAY_<FAMILY_CURRENT_SCENE>", "DELAY_<FAMILY_CURRENT_SCENE>_INTRO", "DUMMY_INTRO");

    travel.Launcher("LUNCHER");
    std::vector<Branch> leaving, arriving;
    for (const Bookkeeping& row : kBookkeeping) {
        leaving.push_back({row.Leaving, row.LeaveTask});
        arriving.push_back({row.Arriving, row.ArriveTask});
    }
    leaving.push_back({"ELSE", NoTask});
    arriving.push_back({"ELSE", NoTask});
    // Judged while the map is still current: the previous scene is the room the map was opened from.
    travel.Decide("DECIDE_IN_SCENE_CUARTO_ARANA", leaving, "LUNCHER");

    ChangeWithoutFade(travel, "A_CUARTO_FAMILIA", "CHANGE_FAMILY", "", "LUNCHER")
        .ToFamily("<FAMILIA_ESCENA>")
        .EndsFacing("FRONT");
    // From here on every task acts in the destination.
    ResumeStoppedMusic(travel, "LUNCHER");
    travel.ShowInventory("MUESTRA_INVENTARIO", "LUNCHER");
    travel.Show("MUESTRA_TEXTO_CERRAR_MAPA", "TEXTO_CERRAR_MAPA", "LUNCHER");
    // Only the duck the destination holds becomes current; where both are, the second one.
    travel.Activate("ACTIVA_VUKO_FENNIC", "mcVukoFennic", "LUNCHER");
    travel.UnlockExpression("UNLOCK_EXPRESION_CURRENT_CHARACTER_3", "CURRENT_CHARACTER", "LUNCHER");
    // No item named: the face is the current character's, when the room has one yet.
    travel.Step("EXPRESION_NORMAL_3", "EXPRESION", "", "Normal", "LUNCHER");
    travel.Activate("ACTIVA_VUKO_ROBOT", "mcVukoRobot", "LUNCHER");
    travel.Show("MUESTRA_CURRENT_CHARACTER", "CURRENT_CHARACTER", "LUNCHER");
    travel.UnlockExpression("UNLOCK_EXPRESION_CURRENT_CHARACTER_2", "CURRENT_CHARACTER", "LUNCHER");
    travel.Step("EXPRESION_NORMAL", "EXPRESION", "", "Normal", "LUNCHER");

    travel.Decide("DECIDE_IN_SCENE_CUARTO_ARANA_2", arriving, "A_CUARTO_FAMILIA");
    ResumeMusicTasks(travel);

    // The props the leaving and arriving checks above pose, one task for each pose.
    for (const Bookkeeping& row : kBookkeeping) {
        travel.Pose(row.LeaveTask, row.Item, row.LeaveLabel, 0, "");
        travel.Pose(row.ArriveTask, row.Item, row.ArriveLabel, 0, "");
    }
}

void DeclareIcon(RoomKit& room, const Icon& icon) {
    engine::Item* item = room.Add(icon.Clip, icon.Id, "W", ItemLabel::Empty());
    if (!item) return;
    Sequence tap = room.OnTap(*item);
    tap.SetVariable("SET_FAMILIA_ESCENA", "FAMILIA_ESCENA", icon.Family, "START");
    tap.Delay("DELAY_TRASLADA", kDelay, "DELAY_TRASLADA", "SET_FAMILIA_ESCENA");
}

// Back to the room the map was opened from, its music again if a duck switch stopped it.
void DeclareClose(RoomKit& room) {
    engine::Item* text = room.Add("mcTextoCerrarMapa", "TEXTO_CERRAR_MAPA", "W", ItemLabel::Empty());
    if (!text) return;
    Sequence back = room.OnTap(*text);
    back.Dummy("DUMMY", "START");
    ChangeWithoutFade(back, "A_ESCENA_PREVIA", "CHANGE_PREVIOUS", "", "DUMMY");
    back.ShowInventory("MUESTRA_INVENTARIO", "DUMMY");
    ResumeStoppedMusic(back, "A_ESCENA_PREVIA");
    ResumeMusicTasks(back);
}

// An item the map only shows: it takes no taps.
engine::Item* Shown(RoomKit& room, const std::string& clip, const std::string& id) {
    engine::Item* item = room.Add(clip, id, "W", ItemLabel::Empty());
    if (item) room.OnTap(*item);
    return item;
}

// The teleporter: a portrait's press opens the map on that duck, unless the moment forbids it.
void DeclarePortrait(RoomKit& room, const Duck& duck, const std::string& clip) {
    engine::Item* portrait = Shown(room, clip, duck.Portrait);
    if (!portrait) return;
    portrait->AlwaysFirstInInventory = true;
    room.NeedLabel(duck.Portrait, "Inventory");
    Sequence press = room.On(*portrait, "INVENTORY");
    press.Decide("DECIDE_XX",
                 {{"TIMER_RUNNING", "COMENTA_USAR"},
                  {"FREE_FLOW_RUNNING", NoTask},
                  {"MOUSE_IS_BLOCKED", "PANEL"},
                  {"IS_FROZEN@CURRENT_CHARACTER", "COMENTA_USAR"},
                  {"MENUSCENE_STATE@DISABLED", "COMENTA_USAR"},
                  {"ELSE", "LUNCHER"}},
                 "START_INV");
    press.Say("COMENTA_USAR", "COMENTA_USAR", "");
    press.Say("PANEL", "PANEL", "");

    press.Launcher("LUNCHER");
    press.HideInventory("OCULTA_INVENTARIO", "LUNCHER");
    press.Activate(duck.Activation, duck.Clip, "LUNCHER");
    press.Show("MUESTRA_CURRENT_CHARACTER", "CURRENT_CHARACTER", "LUNCHER");
    ShowSet(press, duck, "LUNCHER");
    press.ChangeScene("A_CUARTO_MAPA", kScene, "", "", "LUNCHER");
    // The duck carried into the map is the pressed one unless the room left behind lacked it.
    press.Decide(duck.Check, {{std::string("CURCHAR_IS@") + duck.Clip, NoTask}, {"ELSE", "LUNCHER_2"}}, "LUNCHER");

    press.Launcher("LUNCHER_2");
    press.Step("SCENE_STOP_MUSIC", "SCENE", "STOP_MUSIC", "", "LUNCHER_2");
    press.AddFlag("ADD_SCENE_MUSIC_STOP", "SCENE_MUSIC_STOP", "LUNCHER_2");
}

}  // namespace

const TextTable& SF_CuartoMapaTasks::Texts() {
    static const TextTable texts(kScene, {
        {"COMENTA_USAR", {"Ahora no puedo usar el teletransportador.", "I can't use the teleporter right now.",
                          "Agora não posso usar o teletransportador.",
                          "Je ne peux pas utiliser le téléporteur maintenant.",
                          "Den Teleporter kann ich gerade nicht benutzen.",
                          "Adesso non posso usare il teletrasporto.",
                          "Сейчас я не могу воспользоваться телепортом."}},
        {"PANEL", {"Ahora no puedo hacer eso.", "I can't do that now.", "Agora não posso fazer isso.",
                   "Je ne peux pas faire ça maintenant.", "Das kann ich jetzt nicht tun.",
                   "Adesso non posso farlo.", "Сейчас я не могу этого сделать."}},
    });
    return texts;
}

void SF_CuartoMapaTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, kScene, Texts());
    if (!room.Begin({.ReleaseNearBases = false, .FreeTargetPointIfBlocked = false, .CharacterSwitchEnabled = true}))
        return;
    DeclareStart(room);
    Sequence intro = room.DelayItem();
    DeclareIntro(intro);
    Sequence travel = room.On(*intro.Record().OwnerItem, "DELAY_TRASLADA");
    DeclareTravel(travel);
    room.SceneItems();
    room.Character("mcVukoFennic", "VUKO_FENNIC_CUARTO_MAPA");
    room.Character("mcVukoRobot", "VUKO_ROBOT_CUARTO_MAPA", false);
    DeclareClose(room);
    for (const Icon& icon : kIcons) DeclareIcon(room, icon);
    Shown(room, "mcCaraVukoRobot", "CARA_VUKO_ROBOT");
    Shown(room, "mcCaraVukoFennic", "CARA_VUKO_FENNIC");
    DeclarePortrait(room, kFennic, "mcVukoFennicInv");
    DeclarePortrait(room, kRobot, "mcVukoRobotInv");
    // Both faces wait hidden until a portrait or the map's own intro shows one.
    room.HideClips({"mcCaraVukoRobot", "mcCaraVukoFennic"});
}

}  // namespace rooms
