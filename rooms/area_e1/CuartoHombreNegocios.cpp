#include "engine/model/Item.h"
#include "rooms/area_e1/AreaE1.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

namespace {

const char* const Scene = "CUARTO_HOMBRE_NEGOCIOS";
const char* const Zone = "AUX_HABLA_HOMBRE_NEGOCIOS";

// A tap on the businessman: the first talk, where he asks for something valuable; then a reminder.
void DeclareTalk(RoomKit& room, engine::Item& zone) {
    Sequence tap = room.OnTap(zone);
    tap.Decide("DECIDE_HAVE_PIDIO_IDOLO", {{"HAVE@PIDIO_IDOLO", "PANEL"}, {"ELSE", "DUMMY"}}, "START");
    tap.Say("PANEL", "RECUERDA", "");
    tap.Dummy("DUMMY", "");
    // Raised before the walk: a talk cut short still counts as asked.
    tap.AddFlag("ADD_PIDIO_IDOLO", "PIDIO_IDOLO", "DUMMY");
    tap.WalkTo("CAMINAR_HABLA_HOMBRE", "mcGuiaHablaHombre", "RIGHT", "DUMMY");
    tap.Dialog("DIALOGO_CONVERSA_NEGOCIANTE_1", "CONVERSA_NEGOCIANTE_1", "CAMINAR_HABLA_HOMBRE");
    tap.AddFlag("ADD_HINT_HABLA_HOMBRE_NEGOCIOS", "HINT_HABLA_HOMBRE_NEGOCIOS", "DIALOGO_CONVERSA_NEGOCIANTE_1");
}

// The idol given to the businessman once he asked: he hands over the electromagnet and the lightning rod.
void DeclareTrade(RoomKit& room, engine::Item& zone) {
    Sequence give = room.On(zone, "IDOLO_INV");
    give.Decide("DECIDE_HAVE_PIDIO_IDOLO", {{"HAVE@PIDIO_IDOLO", "DUMMY"}, {"ELSE", "PANEL"}}, "START");
    give.Say("PANEL", "POR_QUE", "");
    give.Dummy("DUMMY", "");
    // The zone goes first, so the trade happens once.
    give.Hide("OCULTA_AUX_HABLA_HOMBRE_NEGOCIOS", Zone, "DUMMY");
    give.WalkTo("CAMINAR_HABLA_HOMBRE", "mcGuiaHablaHombre", "RIGHT", "DUMMY");
    give.Dialog("DIALOGO_CONVERSA_NEGOCIANTE_13", "CONVERSA_NEGOCIANTE_13", "CAMINAR_HABLA_HOMBRE");
    give.Pose("ESTIRA_MANO_ENTREGA", "CURRENT_CHARACTER", "EstiraManoPerfil", 10, "DIALOGO_CONVERSA_NEGOCIANTE_13");
    give.Drop("PIERDE_IDOLO_INV", "IDOLO_INV", "ESTIRA_MANO_ENTREGA");
    give.Face("ORIENTA_DERECHA", "RIGHT", "ESTIRA_MANO_ENTREGA");
    give.WalkTo("CAMINAR_AGARRA_OBJETOS", "mcGuiaAgarraObjetosNegocios", "BACK", "ORIENTA_DERECHA");
    give.Pose("ESTIRA_MANO_OBJETOS", "CURRENT_CHARACTER", "EstiraManoEspalda", 10, "CAMINAR_AGARRA_OBJETOS");
    give.Hide("OCULTA_PARARAYOS_NEGOCIOS", "PARARAYOS_NEGOCIOS", "ESTIRA_MANO_OBJETOS");
    give.Hide("OCULTA_ELECTROIMAN_NEGOCIOS", "ELECTROIMAN_NEGOCIOS", "ESTIRA_MANO_OBJETOS");
    give.Gains({"IMAN_ELEC_INV", "PARARRAYOS_INV"}, "ESTIRA_MANO_OBJETOS");
    give.Label("CAMBIA_INFO_PARARRAYOS_INV", "PARARRAYOS_INV", "PARARRAYOS", "ESTIRA_MANO_OBJETOS");
    give.Label("CAMBIA_INFO_IMAN_ELEC_INV", "IMAN_ELEC_INV", "IMAN_ELEC", "ESTIRA_MANO_OBJETOS");
    give.Face("ORIENTA_ESPALDA", "BACK", "ESTIRA_MANO_OBJETOS");
    give.AddFlag("ADD_HINT_ENTREGA_IDOLO_HOMBRE_NEGOCIOS", "HINT_ENTREGA_IDOLO_HOMBRE_NEGOCIOS", "ORIENTA_ESPALDA");
}

}  // namespace

void SF_CuartoHombreNegociosTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, Scene, Texts());
    if (!room.Begin(SceneSwitches::EngineDefaults())) return;
    room.StartGame(false).Gain("GANA_IDOLO_INV", "IDOLO_INV", "DUMMY");
    room.DelayItem("DELAY_CUARTO_DUMMY2_INTRO").Dummy("INICIO", "START");
    room.SceneItems();
    room.Character("mcVukoFennic", "VUKO_FENNIC_CUARTO_HOMBRE_NEGOCIOS");

    room.Decor("mcNegocios", "NEGOCIOS");
    engine::Item* zone = room.Add("mcAuxHablaHombreNegocios", Zone, "W", ItemLabel::Empty());
    room.NeedClip("mcAuxHablaHombreNegocios.mcDrag");
    DeclareTalk(room, *zone);
    DeclareTrade(room, *zone);
    // The displays stand in the office; the inventory items only draw what the hero carries.
    room.Decor("mcElectroimanNegocios", "ELECTROIMAN_NEGOCIOS");
    room.HandedOver("mcImanElecInv", "IMAN_ELEC_INV", "IMAN_ELEC");
    room.Decor("mcPararayosNegocios", "PARARAYOS_NEGOCIOS");
    room.HandedOver("mcPararrayosInv", "PARARRAYOS_INV", "PARARRAYOS");
    room.Exit("mcFlechaIzquierda", "CUARTO_FACHADA_GORILA", "mcFlechaDerecha.mcTarget", "LEFT", "LEFT");

    room.Order("RULE_NEGOCIOS", {"NEGOCIOS"});
    room.Order("RULE_FLECHA_IZQUIERDA_CUARTO_HOMBRE_NEGOCIOS", {"FLECHA_IZQUIERDA_CUARTO_HOMBRE_NEGOCIOS", "NEGOCIOS",
                                                                "PARARAYOS_NEGOCIOS", "ELECTROIMAN_NEGOCIOS"});
    BuildDialogs(room);
}

void SF_CuartoHombreNegociosTasks::BuildDialogs(RoomKit& room) {
    // The player's panels stand a little to the left, clear of the businessman's.
    room.Dialogue(DialogChain{"CONVERSA_NEGOCIANTE_",
                              1,
                              {"MAIN", "NEGOCIOS", "MAIN", "NEGOCIOS", "MAIN", "NEGOCIOS", "MAIN", "NEGOCIOS", "MAIN"},
                              -50,
                              "CONVERSA_NEGOCIANTE_10",
                              "PIDIO_IDOLO"});
    room.Dialogue(DialogChain{"CONVERSA_NEGOCIANTE_", 13, {"MAIN", "MAIN", "NEGOCIOS", "MAIN"}, -50});
}

}  // namespace rooms
