/*
 * Builds the room before the ruin's door, where the hero opens the door, picks up a wrench and a
 * doll, and returns a lost cat to a girl. StartFriend adds the items and hangs sequences on them;
 * a sequence is a set of named tasks, linked by giving the name of the task to wait for. Two
 * chains meet through the flag CONTO_PERDIO_GATO: the girl's talk sets it, and the cat is accepted
 * only once it is held. The way on to the lobby depends on the door, whose sequence shows the
 * arrow that starts hidden.
 */
#include <initializer_list>
#include <string>

#include "engine/model/Item.h"
#include "rooms/area_b/AreaB.h"
#include "rooms/area_d/AreaD.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

namespace {

const char* const Scene = "CUARTO_FACHADA_RUIN";
// Tasks address the girl and the cat by these item ids, while WalkAlias and HideClips take clip
// names such as "mcGanadora", so the two kinds of name can't be swapped.
const char* const Girl = "GANADORA_CUARTO_FACHADA_RUIN";
const char* const Cat = "GATO_CUARTO_FACHADA_RUIN";

// What a game started here carries, in the order it is handed over.
const std::initializer_list<const char*> StartItems = {
    "MANO_MECANICA_INV", "CHIP_ROBOT_INV",   "SKATE_INV",     "CABLE_CONEJO_INV", "BATERIA_CONEJO_INV",
    "GATO_INV",          "GANADORA_GATO_INV", "CETRO_RAYO_INV", "GLOBO_INV",       "CUERDA_CORTA_INV",
    "PARARRAYOS_INV",    "IMAN_ELEC_INV",    "PELOTA_PLAYA_INV", "CABLE_INV",      "HELIO_INV"};

// The tap zone is an item apart from the door it opens: the zone takes the tap, and the door only
// plays its clip.
void DeclareDoor(RoomKit& room) {
    Sequence open = room.OnTap(*room.Add("mcAuxAbrePuerta", "AUX_ABRE_PUERTA", "W", ItemLabel::Empty()));
    open.Dummy("INICIO", "START");
    // The zone goes first, so the door opens only once.
    open.Hide("OCULTA_AUX_ABRE_PUERTA", "AUX_ABRE_PUERTA", "INICIO");
    // Set at the start of the sequence, not at its end, so the flag is already held while the hero
    // is still walking to the door.
    open.AddFlag("ADD_ABRIO_PUERTA_FACHADA_RUIN", "ABRIO_PUERTA_FACHADA_RUIN", "INICIO");
    open.WalkTo("CAMINAR_PUERTA", "mcGuiaAbrePuertaFachadaRuin", "BACK", "INICIO");
    open.Pose("ESTIRA_MANO_PUERTA", "CURRENT_CHARACTER", "EstiraManoEspalda", 10, "CAMINAR_PUERTA");
    open.Face("ORIENTA_ESPALDA", "BACK", "ESTIRA_MANO_PUERTA");
    open.PlaySync("ABRE_PUERTA", "PUERTA_FACHADA_RUIN", "Abre", "ESTIRA_MANO_PUERTA");
    // Waits for ABRE_PUERTA, so the exit can't be tapped before the opening has played.
    open.Show("MUESTRA_FLECHA_ARRIBA", "FLECHA_ARRIBA_CUARTO_FACHADA_RUIN", "ABRE_PUERTA");
}

// One item serves both as the doll on the ground, with its crouching pickup, and as the inventory
// entry that takes the rope.
void DeclareDoll(RoomKit& room) {
    engine::Item* doll = room.Add("mcMunecoVukoInv", "MUNECO_VUKO_INV", "W", ItemLabel::Empty());
    room.CrouchPickup(*doll, "RIGHT", "MUNECO");
    // Only an inventory entry: the rope is tied to the doll once it is carried, never on the ground.
    Sequence tie = room.On(*doll, "SOGA_CORTA_INV");
    // With the flag held the branch is NoTask, so a second rope dropped on the doll changes
    // nothing.
    tie.Decide("DECIDE_SOGA", {{"HAVE@COMBINO_MUNECO_SOGA_ARLEQUIN", NoTask}, {"ELSE", "COMBINA_SOGA"}}, "START_INV");
    tie.Dummy("COMBINA_SOGA", "");
    // The first name is the flag DECIDE_SOGA tests; rename one without the other and that check no
    // longer guards the combination.
    tie.Combine({"COMBINO_MUNECO_SOGA_ARLEQUIN", "SOGA_CORTA_INV", "MUNECO_VUKO_INV", "ConSoga", "MUESTRA_MUNECO_CON_SOGA",
                 "MUNECO_SOGA", "INFO_MUNECO_CON_SOGA", "HINT_COMBINA_MUNECO_SOGA_BREA"},
                "COMBINA_SOGA");
}

void DeclareExit(RoomKit& room) {
    Sequence tap =
        room.OnTap(*room.Add("mcFlechaArriba", "FLECHA_ARRIBA_CUARTO_FACHADA_RUIN", "W", ItemLabel::Empty()));
    tap.WalkToTarget("CAMINAR_FLECHA_ARRIBA", "BACK", "START");
    // The hero arrives at the target of the lobby's left arrow, facing right into the room.
    tap.ChangeScene("A_CUARTO_LOBBY_RUIN", "CUARTO_LOBBY_RUIN", "mcFlechaIzquierda.mcTarget", "RIGHT",
                    "CAMINAR_FLECHA_ARRIBA");
    // By now the lobby is the current scene, so this is the lobby's walk block.
    tap.ShowWalkBlock("MUESTRA_BLOCK_WALK", "A_CUARTO_LOBBY_RUIN");
}

// The full story belongs to the first talk; once CONTO_PERDIO_GATO is held, a tap brings only the
// short reminder.
void DeclareGirlTap(RoomKit& room, engine::Item& girl) {
    Sequence tap = room.OnTap(girl);
    tap.Decide("DECIDE_HABLA", {{"HAVE@CONTO_PERDIO_GATO", "RECUERDA_GATO"}, {"ELSE", "CAMINAR_GANADORA"}}, "START");
    tap.Say("RECUERDA_GATO", "RECUERDA", "");
    tap.WalkTo("CAMINAR_GANADORA", "mcGuiaHablaConganadora", "LEFT", "");
    // The sad face is locked for the whole talk and stays so after it, until the cat's hand-over
    // unlocks it.
    tap.LockExpression("TRISTE_GANADORA", Girl, "Triste", "CAMINAR_GANADORA");
    const std::string last = tap.Conversation("HABLA_",
                                              {{"HABLA_1"},
                                               {"HABLA_2", Girl},
                                               {"HABLA_3"},
                                               {"HABLA_4", Girl},
                                               {"HABLA_5"},
                                               {"HABLA_6", Girl, false},
                                               {"HABLA_7"},
                                               {"HABLA_8", Girl},
                                               {"HABLA_9"},
                                               {"HABLA_10", Girl},
                                               {"HABLA_11"},
                                               {"HABLA_12"},
                                               {"HABLA_13", Girl},
                                               {"HABLA_14"},
                                               {"HABLA_15", Girl}},
                                              "CAMINAR_GANADORA");
    // Hangs on the name Conversation returns, so lines can be added or removed above without
    // touching this. A talk that doesn't reach its last line leaves the flag unset, and the next
    // tap tells the story again.
    tap.AddFlag("ADD_CONTO_PERDIO_GATO", "CONTO_PERDIO_GATO", last);
    tap.AddFlag("ADD_HINT_HABLA_GANADORA_RUIN", "HINT_HABLA_GANADORA_RUIN", "ADD_CONTO_PERDIO_GATO");
}

// The cat offered before the story only gets a question and stays in the inventory, since the drop
// lies on the other branch. After the story the exchange runs from the crouch to the girl herself
// becoming an inventory item.
void DeclareCatHandOver(RoomKit& room, engine::Item& girl) {
    Sequence give = room.On(girl, "GATO_INV");
    give.Decide("DECIDE_GATO", {{"HAVE@CONTO_PERDIO_GATO", "CAMINAR_ENTREGA"}, {"ELSE", "POR_QUE_GATO"}}, "START");
    give.Say("POR_QUE_GATO", "POR_QUE", "");
    give.WalkTo("CAMINAR_ENTREGA", "mcGuiaHablaConganadora", "LEFT", "", "mcVukoFennic");
    // The cat leaves the inventory after the walk, and its clip in the room appears with the
    // crouch.
    give.Drop("PIERDE_GATO_INV", "GATO_INV", "CAMINAR_ENTREGA");
    give.Pose("AGACHA_ENTREGA", "CURRENT_CHARACTER", "AgachaPerfil", 10, "CAMINAR_ENTREGA");
    give.Show("MUESTRA_GATO", Cat, "AGACHA_ENTREGA");
    give.Say("ENTREGA_1", "ENTREGA_1", "AGACHA_ENTREGA");
    give.Face("ORIENTA_IZQUIERDA_ENTREGA", "LEFT", "AGACHA_ENTREGA");
    // The unlock comes before the new face, so "Feliz" is what shows.
    give.UnlockExpression("DESBLOQUEA_GANADORA", Girl, "AGACHA_ENTREGA");
    give.Expression("FELIZ_GANADORA", Girl, "Feliz", "AGACHA_ENTREGA");
    // Follows the hero's line, not the crouch, so the two don't speak at once; the changes of face
    // and direction run during his line.
    give.Say("ENTREGA_2", "ENTREGA_2", "ENTREGA_1", Girl);
    give.Pose("ESTIRA_BRAZOS_GANADORA", Girl, "EstiraBrazos", 10, "ENTREGA_2");
    give.PlaySync("RECIBE_GATO", Girl, "RecibeGato", "ESTIRA_BRAZOS_GANADORA");
    // Shares its predecessor with RECIBE_GATO, so the separate cat goes as the girl's receiving
    // clip starts, not when it ends.
    give.Hide("OCULTA_GATO", Cat, "ESTIRA_BRAZOS_GANADORA");
    // The alias is set only after she has received the cat, and SIN_ALIAS takes it off again at
    // the end of the sequence.
    give.WalkAlias("ALIAS_GATO", "mcGanadora", "Gato", "RECIBE_GATO");
    give.Face("ORIENTA_GANADORA_DERECHA", "RIGHT", "RECIBE_GATO", Girl);
    give.LockExpression("NORMAL_GANADORA", Girl, "Normal", "RECIBE_GATO");
    give.Say("ENTREGA_3", "ENTREGA_3", "RECIBE_GATO");
    const std::string last =
        give.Conversation("AGRADECE_", {{"ENTREGA_4", Girl}, {"ENTREGA_5"}, {"ENTREGA_6", Girl}}, "ENTREGA_3");
    give.Pose("ESTIRA_MANO_ENTREGA", "CURRENT_CHARACTER", "EstiraManoPerfil", 10, last);
    // Hiding her, the gain and the new label all follow the same outstretched hand, so she leaves
    // the room as she enters the inventory.
    give.Hide("OCULTA_GANADORA", Girl, "ESTIRA_MANO_ENTREGA");
    give.Gain("GANA_GANADORA_GATO_INV", "GANADORA_GATO_INV", "ESTIRA_MANO_ENTREGA");
    give.Label("INFO_GANADORA_GATO_INV", "GANADORA_GATO_INV", "GANADORA_GATO", "ESTIRA_MANO_ENTREGA");
    give.Face("ORIENTA_IZQUIERDA_FINAL", "LEFT", "ESTIRA_MANO_ENTREGA");
    give.WalkAlias("SIN_ALIAS", "mcGanadora", "", "ORIENTA_IZQUIERDA_FINAL");
    give.Face("ORIENTA_GANADORA_FINAL", "RIGHT", "ORIENTA_IZQUIERDA_FINAL", Girl);
    give.AddFlag("ADD_HINT_ENTREGA_GATO_GANADORA_RUIN", "HINT_ENTREGA_GATO_GANADORA_RUIN", "ORIENTA_IZQUIERDA_FINAL");
}

}  // namespace

void SF_CuartoFachadaRuinTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, Scene, Texts());
    // When Begin fails nothing is declared, and the room gets no items or sequences.
    if (!room.Begin()) return;
    Sequence start = room.StartGame();
    start.Gains(StartItems, "DUMMY");
    // Named as the birds hand it over.
    start.NamesHandedOver({{"CETRO_RAYO_INV", SF_CuartoPajarosTasks::Texts().At("CETRO_RAYO")}}, "DUMMY");
    room.DelayItem();
    room.SceneItems();
    room.Character("mcVukoFennic", "VUKO_FENNIC_CUARTO_FACHADA_RUIN");

    // Door and tap are scenery that takes no mouse events; the door still needs its id, because
    // ABRE_PUERTA plays on it.
    room.Add("mcPuertaFachadaRuin", "PUERTA_FACHADA_RUIN", "W", ItemLabel::Empty())->RemoveMouseEvents(true);
    room.Add("mcGrifo", "GRIFO", "W", ItemLabel::Empty())->RemoveMouseEvents(true);
    DeclareDoor(room);
    engine::Item* wrench = room.Add("mcLlaveHerramientaInv", "LLAVE_HERRAMIENTA_INV", "W", ItemLabel::Empty());
    room.CrouchPickup(*wrench, "LEFT", "LLAVE");
    // Both girl sequences hang on this one item: a plain tap starts the talk, and GATO_INV used on
    // her starts the hand-over.
    engine::Item* girl = room.Add("mcGanadora", Girl, "W");
    DeclareGirlTap(room, *girl);
    DeclareCatHandOver(room, *girl);
    room.Character("mcGato", Cat, false);
    DeclareDoll(room);
    DeclareExit(room);

    // Shown only once the door is open, and while the cat passes from the hero to the girl.
    room.HideClips({"mcFlechaArriba", "mcGato"});

    // Front-most first, by the height of each front line; the arrow has none and stays over them all.
    room.Order("RULE_GRIFO", {"FLECHA_ARRIBA_CUARTO_FACHADA_RUIN", "MUNECO_VUKO_INV", "LLAVE_HERRAMIENTA_INV", "GRIFO",
                              "PUERTA_FACHADA_RUIN"});
}

}  // namespace rooms
