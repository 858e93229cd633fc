/*
 * Declares the clearing as named sequences of tasks, in which each task waits for the earlier task
 * it names. Tapping the right arrow starts the bear chase by taking the duck into the den, and the
 * left arrow leads on to the hunters' place. The two arrows and the catch share their state with
 * the other rooms through flag names, timers and the den's delay item, so a string changed here
 * must also change there. The signs and the stick stand apart from the chase.
 */
#include <string>

#include "engine/model/Friend.h"
#include "engine/model/Item.h"
#include "rooms/area_b/AreaB.h"
#include "rooms/area_e2/AreaE2.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

namespace {

const char* const kScene = "CUARTO_CLARO";
const char* const kDuck = "VUKO_FENNIC_CUARTO_CLARO";
const char* const kBear = "OSO_CUARTO_CLARO";
const char* const kStick = "PALO_BANO_INV";
// The arrows, and the den's delay item, which holds the chase they start.
const char* const kLeft = "FLECHA_IZQUIERDA_CUARTO_CLARO";
const char* const kRight = "FLECHA_DERECHA_CUARTO_CLARO";
const char* const kDenDelay = "DELAY_CUARTO_OSO";

// The bear's timer: armed by the den when the duck flees it, it counts only while the clearing is
// shown; when it runs out the bear catches her here.
void DeclareTimer(RoomKit& room) {
    Sequence timer = room.DelaySequenceNamed("TIMER_OSO_ENCLARO");
    // The last argument names the sequence that DeclareCatch declares, so both strings must stay
    // the same. The timer's own name, OSO_ENCLARO, also ends the flag DESACTIVA_TIMER_OSO_ENCLARO,
    // which the left arrow adds.
    timer.TimerCheck("TIMER_TASK", "OSO_ENCLARO", 4, "DELAY_ATRAPA_OSO_ENCLARO");
}

// Four steps hang on DUMMY and start together: the way to the den disappears, the duck looks at
// the bear, she takes fright, and the bear walks up to her. The blow waits for that walk, and the
// loss waits for the blow.
void DeclareCatch(RoomKit& room) {
    Sequence caught = room.DelaySequenceNamed("DELAY_ATRAPA_OSO_ENCLARO");
    caught.Dummy("DUMMY", "START");
    caught.Hide("OCULTA_FLECHA_DERECHA_CUARTO_CLARO", kRight, "DUMMY");
    caught.Watch("MIRA_OSO_CUARTO_CLARO", kBear, "DUMMY");
    caught.Expression("EXPRESION_VUKO_FENNIC_CUARTO_CLARO_ASUSTADO", kDuck, "Asustado2", "DUMMY");
    caught.WalkBeside("CAMINAR_OSO_VUKO_FENNIC", "mcOso", "mcVukoFennic", "mcGuiaVukoInternaOsoGolpea", "DUMMY");
    // The blow is a frame of the duck's item, so the bear's own item goes at the moment the blow
    // starts. Both steps wait for the same walk.
    caught.Hide("OCULTA_OSO_CUARTO_CLARO", kBear, "CAMINAR_OSO_VUKO_FENNIC");
    TaskRef blow =
        caught.PlaySync("VUKO_FENNIC_CUARTO_CLARO_GPLAY_GOLPEA_OSO", kDuck, "GolpeaOso", "CAMINAR_OSO_VUKO_FENNIC");
    blow.Holds(20);
    // The flag belongs to this catch alone; the hunters' room adds other flags for its two ways of
    // losing. The lost sequence itself is shared, and all of them start it on the den's delay
    // item.
    caught.AddFlag("ADD_OSO_ATRAPO_ENCLARO", "OSO_ATRAPO_ENCLARO", "VUKO_FENNIC_CUARTO_CLARO_GPLAY_GOLPEA_OSO");
    caught.Delay("DELAY_PIERDE_OSO", kDenDelay, "DELAY_PIERDE_OSO", "VUKO_FENNIC_CUARTO_CLARO_GPLAY_GOLPEA_OSO");
}

// A sign: the duck walks up to it and reads it out while the view is close on it.
void DeclareSign(RoomKit& room, const std::string& clip, const std::string& id, const std::string& walk,
                 const std::string& guide, const std::string& facing, const std::string& frame,
                 const std::string& textKey) {
    engine::Item* sign = room.Add(clip, id, "W", ItemLabel::Empty());
    if (!sign) return;
    // The walk's name is passed in because it is both the task's name and what the next steps wait
    // for. Zoom and text start together once the duck has arrived, and the view goes back only
    // when PANEL is over.
    Sequence read = room.OnTap(*sign);
    read.WalkTo(walk, guide, facing, "START");
    read.Zoom("ZOOM_DIRECT", frame, walk);
    read.Say("PANEL", textKey, walk);
    read.ZoomReset("ZOOM_RESET", "PANEL");
}

// The long stick: picked up crouching; in the inventory the chewed gum sticks to it.
void DeclareStick(RoomKit& room) {
    engine::Item* stick = room.Add("mcPaloBanoInv", kStick, "W", ItemLabel::Empty());
    if (!stick) return;
    room.NeedLabel(kStick, "Inventory");
    Sequence take = room.OnTap(*stick);
    take.WalkToTarget("CAMINAR", "LEFT", "START");
    take.Pose("AGACHA_PERFIL", "CURRENT_CHARACTER", "AgachaPerfil", 10, "CAMINAR");
    take.Gain("GANA_PALO_BANO_INV", kStick, "AGACHA_PERFIL");
    // On the ground the stick has an empty label; it gets its name only here, along with being
    // gained, once the crouch is done.
    take.Label("CAMBIA_INFO", kStick, "PALO", "AGACHA_PERFIL");
    take.Face("CHAR_LEFT", "LEFT", "AGACHA_PERFIL");

    // These steps use START_INV, not the START of a tap, because the stick is then in the
    // inventory. Flag, loss of the gum, new picture and new label all hang on DUMMY, so they
    // change as one; the hint follows the label.
    Sequence gum = room.On(*stick, "CHICLE_MASTICADO_INV");
    gum.Dummy("DUMMY", "START_INV");
    gum.AddFlag("ADD_COMBINO_PALO_CHICLE_TOILET", "COMBINO_PALO_CHICLE_TOILET", "DUMMY");
    gum.Drop("PIERDE_CHICLE_MASTICADO_INV", "CHICLE_MASTICADO_INV", "DUMMY");
    gum.GraphFrame("PALO_BANO_INV_CON_CHICLE", kStick, "ConChicle", "DUMMY");
    gum.Label("CAMBIA_INFO_PALO_BANO_INV", kStick, "PALO_CHICLE", "DUMMY");
    gum.AddFlag("ADD_HINT_COMBINA_CHICLE_PALO_TOILET", "HINT_COMBINA_CHICLE_PALO_TOILET", "CAMBIA_INFO_PALO_BANO_INV");

    // Gum that has not been chewed only brings up a line of text: nothing is dropped and no flag
    // is added, so the player keeps the gum and can try again.
    Sequence raw = room.On(*stick, "CHICLE_INV");
    raw.Say("PANEL", "CHICLE_SIN_MASCAR", "START_INV");
}

// The way to the hunters: during the chase it also hands the bear's timer over to their place.
void DeclareLeftArrow(RoomKit& room) {
    engine::Item* arrow = room.Add("mcFlechaIzquierda", kLeft, "W", ItemLabel::Empty());
    if (!arrow) return;
    Sequence tap = room.OnTap(*arrow);
    // The two branches below begin with a task whose predecessor is empty, so only this choice can
    // start them. With a timer running the path is DUMMY, CAMINAR_2, A_CUARTO_CAZADORES_2;
    // otherwise it is CAMINAR, A_CUARTO_CAZADORES.
    tap.Decide("DECIDE_TIMER_RUNNING", {{"TIMER_RUNNING", "DUMMY"}, {"ELSE", "CAMINAR"}}, "START");

    tap.WalkToTarget("CAMINAR", "LEFT", "");
    tap.ChangeScene("A_CUARTO_CAZADORES", "CUARTO_CAZADORES", "mcFlechaDerecha.mcTarget", "LEFT", "CAMINAR");
    // Beating the bear also chases the hunters off and disarms their zone. Once
    // DERROTO_OSO_CAZADORES is held, this choice ends in NoTask, so a later visit does not arm the
    // zone again.
    tap.Decide("DECIDE_HAVE_DERROTO_OSO_CAZADORES",
               {{"HAVE@DERROTO_OSO_CAZADORES", NoTask}, {"ELSE", "ADD_ACTIVA_CHECKZONE_DISPARANVUKO"}},
               "A_CUARTO_CAZADORES");
    tap.AddFlag("ADD_ACTIVA_CHECKZONE_DISPARANVUKO", "ACTIVA_CHECKZONE_DISPARANVUKO", "");

    tap.Dummy("DUMMY", "");
    tap.WalkToTarget("CAMINAR_2", "LEFT", "DUMMY");
    tap.ChangeScene("A_CUARTO_CAZADORES_2", "CUARTO_CAZADORES", "mcFlechaDerecha.mcTarget", "LEFT", "CAMINAR_2");
    // All three flags wait for the walk, as the scene change does. The clearing's timer stops as
    // ESCAPA_OSO starts, so the chase has one timer per room. The zone is armed without asking for
    // DERROTO_OSO_CAZADORES, since the right arrow starts no chase once that is held.
    tap.AddFlag("ADD_ACTIVA_CHECKZONE_DISPARANVUKO_2", "ACTIVA_CHECKZONE_DISPARANVUKO", "CAMINAR_2");
    tap.AddFlag("ADD_DESACTIVA_TIMER_OSO_ENCLARO", "DESACTIVA_TIMER_OSO_ENCLARO", "CAMINAR_2");
    tap.AddFlag("ADD_ACTIVA_TIMER_ESCAPA_OSO", "ACTIVA_TIMER_ESCAPA_OSO", "CAMINAR_2");
    // Being caught at the hunters' place hides this hotspot and does not show it again there, so a
    // new chase has to bring it back, or the duck would have nowhere to hide.
    tap.Show("MUESTRA_AUX_ARBUSTOS_CAZADORES", "AUX_ARBUSTOS_CAZADORES", "A_CUARTO_CAZADORES_2");
}

// The way into the den: while the bear is at home, going in wakes it and the chase begins.
void DeclareRightArrow(RoomKit& room) {
    engine::Item* arrow = room.Add("mcFlechaDerecha", kRight, "W", ItemLabel::Empty());
    if (!arrow) return;
    Sequence tap = room.OnTap(*arrow);
    // After the victory the tap is just a walk and a change of room. Before it, the longer branch
    // starting at CAMINAR runs, and that one leads into the chase.
    tap.Decide("DECIDE_HAVE_DERROTO_OSO_CAZADORES",
               {{"HAVE@DERROTO_OSO_CAZADORES", "CAMINAR_2"}, {"ELSE", "CAMINAR"}}, "START");

    tap.WalkToTarget("CAMINAR_2", "RIGHT", "");
    tap.ChangeScene("A_CUARTO_OSO_2", "CUARTO_OSO", "mcFlechaIzquierda.mcTarget", "RIGHT", "CAMINAR_2");

    tap.WalkToTarget("CAMINAR", "RIGHT", "");
    // Hidden before the den appears, so the player cannot tap the way out while the duck walks in
    // and the bear stirs.
    tap.Hide("OCULTA_FLECHA_IZQUIERDA_CUARTO_OSO", "FLECHA_IZQUIERDA_CUARTO_OSO", "CAMINAR");
    tap.ChangeScene("A_CUARTO_OSO", "CUARTO_OSO", "mcFlechaIzquierda.mcTarget", "RIGHT", "CAMINAR");
    // By now the den is current, so the guide is the den's (drawn with the den).
    tap.WalkTo("CAMINAR_VUKO_ENTRO_OSO", "mcGuiaVukoEntroOso", "RIGHT", "CAMINAR", "", "CUARTO_OSO");
    tap.Expression("EXPRESION_VUKO_FENNIC_CUARTO_OSO_ASUSTADO", "VUKO_FENNIC_CUARTO_OSO", "Asustado2",
                   "CAMINAR_VUKO_ENTRO_OSO");
    tap.Sound("START_CARTOON_SORPRENDE_SORPRESA_SURPRISE", "cartoon_sorprende_sorpresa_surprise",
              "CAMINAR_VUKO_ENTRO_OSO");
    // Fright, sound and the moving table start together when the duck reaches her place. What
    // follows waits for the table alone, as the longest thread of the scene.
    tap.PlaySync("MESA_OSO_GPLAY_MUEVE", "MESA_OSO", "Mueve", "CAMINAR_VUKO_ENTRO_OSO");
    InputRestriction denOnly = InputRestriction::ArrowsOnly("FLECHA_IZQUIERDA_CUARTO_OSO");
    tap.RestrictInput("MOUSE_DISABLED", denOnly, "MESA_OSO_GPLAY_MUEVE");
    tap.AddFlag("ADD_HINT_ENTRA_LUGAR_OSO", "HINT_ENTRA_LUGAR_OSO", "MESA_OSO_GPLAY_MUEVE");
    // From here the chase runs on the den's delay item and no longer on this arrow's sequence.
    tap.FreeFlowStart("FREE_FLOW_START_ENTRO_OSO_GOLPEA", kDenDelay, "DELAY_ENTRO_OSO_GOLPEA", "MESA_OSO_GPLAY_MUEVE");
}

}  // namespace

// The table is built on the first call and the same one is returned afterwards. Each entry gives
// its seven languages in the same order, from Spanish to Russian, so a new entry must keep that
// order. The keys are the ones passed to Say, Label and DeclareSign above.
const TextTable& SF_CuartoClaroTasks::Texts() {
    static const TextTable texts(kScene, {
        {"LETRERO_OSOS", {"Aquí está prohibido cazar osos. ¡Qué osos tan suertudos!",
                          "Hunting bears is forbidden here. Lucky bears!",
                          "Aqui é proibido caçar ursos. Que ursos sortudos!",
                          "Ici, la chasse à l'ours est interdite. Quels ours chanceux !",
                          "Hier ist die Bärenjagd verboten. Glückliche Bären!",
                          "Qui è vietato cacciare gli orsi. Che orsi fortunati!",
                          "Здесь запрещено охотиться на медведей. Везёт же медведям!"}},
        {"LETRERO_VUKOS", {"Aquí sí se permite cazar patos. ¡Qué malas noticias para mí!",
                           "Hunting ducks is allowed here. Bad news for me!",
                           "Aqui é permitido caçar patos. Que más notícias para mim!",
                           "Ici, la chasse au canard est permise. Mauvaise nouvelle pour moi !",
                           "Hier ist die Entenjagd erlaubt. Schlechte Nachrichten für mich!",
                           "Qui è permesso cacciare le anatre. Che brutta notizia per me!",
                           "А вот на уток здесь охотиться можно. Плохие новости для меня!"}},
        {"PALO", {"Un palo largo", "A long stick", "Um pau comprido", "Un long bâton", "Ein langer Stock",
                  "Un bastone lungo", "Длинная палка"}},
        {"PALO_CHICLE", {"Un palo largo con un chicle pegado", "A long stick with a piece of gum on it",
                         "Um pau comprido com um chiclete grudado", "Un long bâton avec un chewing-gum collé",
                         "Ein langer Stock mit einem Kaugummi daran", "Un bastone lungo con una gomma attaccata",
                         "Длинная палка с прилепленной жвачкой"}},
        {"CHICLE_SIN_MASCAR", {"Antes tengo que hacer algo con este chicle.",
                               "I have to do something with this gum first.",
                               "Antes tenho que fazer algo com este chiclete.",
                               "Je dois d'abord faire quelque chose de ce chewing-gum.",
                               "Mit diesem Kaugummi muss ich erst etwas anstellen.",
                               "Prima devo fare qualcosa con questa gomma.",
                               "Сначала надо что-то сделать с этой жвачкой."}},
    });
    return texts;
}

// Nothing is declared when Begin refuses. Otherwise the start sequence and the delay sequences
// come first, then the items, and last the drawing order, which names items added before it.
void SF_CuartoClaroTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, kScene, Texts());
    if (!room.Begin()) return;
    Sequence start = room.StartGame();
    // A game started in this room gets the honeycomb at once, since it is the bait that beats the
    // bear at the hunters' place.
    start.Gain("GANA_PANAL_INV", "PANAL_INV", "DUMMY");
    // Named as the monk's tree gives it.
    start.NamesHandedOver({{"PANAL_INV", SF_CuartoMonjeTasks::Texts().At("PANAL")}}, "DUMMY");
    room.DelayItem().Dummy("DUMMY", "START");
    DeclareTimer(room);
    DeclareCatch(room);
    room.SceneItems();
    room.Character("mcVukoFennic", kDuck);
    room.Character("mcOso", kBear, false);
    room.Decor("mcArbolesFrente", "ARBOLES_FRENTE");
    DeclareSign(room, "mcAuxLetreroOsos", "AUX_LETRERO_OSOS", "CAMINAR_ACERCA_LETRERO_OSOS", "mcGuiaAcercaLetreroOsos",
                "RIGHT", "mcZoomLetreroOsos", "LETRERO_OSOS");
    DeclareSign(room, "mcAuxLetreroVukos", "AUX_LETRERO_VUKOS", "CAMINAR_ACERCA_LETRERO_VUKOS",
                "mcGuiaAcercaLetreroVukos", "LEFT", "mcZoomLetreroVukos", "LETRERO_VUKOS");
    DeclareStick(room);
    DeclareLeftArrow(room);
    DeclareRightArrow(room);

    room.Order("RULE_ARBOLES_FRENTE", {kStick, "ARBOLES_FRENTE", kLeft, kRight});
    // Only the close-ups use them.
    room.HideClips({"mcZoomLetreroOsos", "mcZoomLetreroVukos"});
    // Where the den's restart puts the duck and the bear (out of view).
    room.Guides({"mcGuiaReiniciaGoveroso", "mcGuiaExteriorClaroOso"});
}

}  // namespace rooms
