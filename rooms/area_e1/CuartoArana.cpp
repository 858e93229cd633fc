/*
 * Declares the spider's cave as task sequences tied together by flags. Stone, fork and band each
 * reveal the zone for the next piece, and the last reveals the zone for the shot, whose outcome
 * hangs on COMIO_ESPINACA_ARANA. Reaching for the gum too early or shooting too weakly sets its
 * own PIERDE_ARANA flag and starts one shared lose sequence, which reads the flag to know what to
 * restore. DERROTO_ARANA marks the victory and changes what the reach and the arrows do. The two
 * arrows switch between a wide and a close view of the same scene.
 */
#include <string>

#include "engine/model/Item.h"
#include "engine/model/Scene.h"
#include "rooms/area_e1/AreaE1.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

namespace {

const char* const Scene = "CUARTO_ARANA";
const char* const Delay = "DELAY_CUARTO_ARANA";
const char* const Spider = "ARANA";
const char* const Sling = "PIEDRA_ARANA";
const char* const Robot = "VUKO_ROBOT_CUARTO_ARANA";
const char* const LeftArrow = "FLECHA_IZQUIERDA_CUARTO_ARANA";
const char* const RightArrow = "FLECHA_DERECHA_CUARTO_ARANA";
// Two zones for the same stone, one per view: this one accepts it in the wide view, while
// SpotClose in the close view only answers that the robot is too near. The arrows keep one of them
// visible until the stone is laid.
const char* const Spot = "AUX_PONE_PIEDRA_HUECO_HONDA";
const char* const SpotClose = "AUX_PONE_PIEDRA_HUECO_IZQUIERDA";
const char* const Reach = "AUX_AGARRA_OBJETO_ARANA";
const char* const Shot = "AUX_TIRA_PIEDRA_ARANA";
// Spent by each shot and given back by the lose sequence after a weak one, so a failed try can be
// repeated.
const char* const Rock = "PIEDRITA_TIRAR_HONDA_INV";

// Two panels for Spanish players only, who can read the robot's book.
const char* const BookAnnounced =
    "¡También tengo mi propio libro de aventuras interactivo, Vuko Orlwen! Búscalo en las librerías.";
// Both texts are passed straight to a panel step instead of going through the text table, as they
// are shown in a single language.
const char* const BookExplained =
    "En cada aprieto eliges tú qué hacer, y según lo que elijas la aventura sale bien o se complica.";

// The robot comes in, hands over the two tokens that open the map and says a few words first.
void DeclareIntro(RoomKit& room) {
    Sequence intro = room.DelayItem();
    intro.Launcher("LUNCHER", "START");
    intro.ChangeScene("CAMBIA_ESCENA", Scene, "", "FRONT", "LUNCHER");
    // The music is resumed only if something had stopped it, and the flag is dropped afterwards so
    // that the next intro doesn't resume it again.
    intro.Decide("DECIDE_HAVE_SCENE_MUSIC_STOP", {{"HAVE@SCENE_MUSIC_STOP", "SCENE_RESUME_MUSIC"}, {"ELSE", NoTask}},
                 "LUNCHER");
    intro.Step("SCENE_RESUME_MUSIC", "SCENE", "RESUME_MUSIC", "", "");
    intro.DropFlag("DROP_SCENE_MUSIC_STOP", "SCENE_MUSIC_STOP", "SCENE_RESUME_MUSIC");
    intro.Activate("ACTIVA_VUKO_ROBOT", "mcVukoRobot", "LUNCHER");
    intro.MoveCharacter("CAMBIA_ESCENA_VUKO_ROBOT", "mcVukoRobot", Scene, "LUNCHER");
    intro.ShowInventory("MUESTRA_INVENTARIO", "LUNCHER");
    intro.UnlockExpression("UNLOCK_EXPRESION", "CURRENT_CHARACTER", "LUNCHER");
    intro.Expression("EXPRESION_NORMAL", "", "Normal", "LUNCHER");
    intro.Show("MUESTRA_TEXTO_CERRAR_MAPA", "TEXTO_CERRAR_MAPA", "LUNCHER");
    intro.Gain("GANA_VUKO_ROBOT_INV", "VUKO_ROBOT_INV", "LUNCHER");
    intro.Gain("GANA_VUKO_FENNIC_INV", "VUKO_FENNIC_INV", "LUNCHER");
    intro.Label("INFO_VUKO_FENNIC_INV", "VUKO_FENNIC_INV", "VUKO_FENNIC", "LUNCHER");
    intro.Label("INFO_VUKO_ROBOT_INV", "VUKO_ROBOT_INV", "VUKO_ROBOT", "LUNCHER");
    intro.Pose("ARANA_GSTOP_Duerme", Spider, "Duerme", 0, "LUNCHER");
    // A pause between the setup and the talk: the tasks above start together from LUNCHER, and
    // everything said below waits for this one.
    intro.Dummy("PAUSA", "LUNCHER", 10);

    intro.AddFlag("ADD_DIJO_PANEL_YOUTUBER", "DIJO_PANEL_YOUTUBER", "PAUSA");
    intro.Face("ORIENTA_FRONT", "FRONT", "PAUSA", Robot);
    intro.Expression("EXPRESION_ALEGRE", "", "Alegre", "PAUSA");
    intro.Say("PANEL_YOUTUBER", "CANAL", "PAUSA", Robot).WiderBy(100).NotSkippable();
    // Spanish goes through the two book panels first; any other language jumps straight to
    // PANEL_VAMOS.
    intro.Decide("DECIDE_LANGUAGE_IS_SPANISH", {{"LANGUAGE_IS@SPANISH", "DUMMY_LIBRO"}, {"ELSE", "PANEL_VAMOS"}},
                 "PANEL_YOUTUBER");
    intro.Dummy("DUMMY_LIBRO", "");
    intro.ShowClip("MUESTRA_LIBRO", "mcLibroVukoOrlwen", "DUMMY_LIBRO");
    intro.Step("PANEL_LIBRO_1", "PANEL", "0", BookAnnounced, "DUMMY_LIBRO");
    intro.Step("PANEL_LIBRO_2", "PANEL", "0", BookExplained, "PANEL_LIBRO_1");
    // Has two ways in: named by the language decision, or following the second book panel. Without
    // OrAfter the Spanish branch would stop after the book, and the hint button and the arrow
    // would never show.
    intro.Say("PANEL_VAMOS", "VAMOS", "", Robot).OrAfter("PANEL_LIBRO_2");
    // Runs on both branches, also where the book was not shown.
    intro.HideClip("OCULTA_LIBRO", "mcLibroVukoOrlwen", "PANEL_VAMOS");
    intro.ShowHintButton("HINT_BUTTON_SHOW", "PANEL_VAMOS");
    // The arrow starts hidden, so the player can't change the view until the talk has reached its
    // last panel.
    intro.Show("MUESTRA_FLECHA_IZQUIERDA", LeftArrow, "PANEL_VAMOS");
}

// The spinach, eaten wherever the can's menu is used: the strength the shot needs.
void DeclareSpinach(RoomKit& room) {
    // Registered as a delay sequence of this room, so it is started by name and not by a tap on
    // something in the cave.
    Sequence eat = room.DelaySequence("_COME_ESPINACAS");
    eat.Dummy("DUMMY", "START");
    // Read by the shot to choose its branch. The lose sequence doesn't drop it, so the strength
    // lasts through later tries.
    eat.AddFlag("ADD_COMIO_ESPINACA_ARANA", "COMIO_ESPINACA_ARANA", "DUMMY");
    eat.Face("ORIENTA_RIGHT", "RIGHT", "DUMMY");
    const std::string eaten = "CURRENT_CHARACTER_GPLAY_ComeEspinaca";
    eat.PlaySync(eaten, "CURRENT_CHARACTER", "ComeEspinaca", "DUMMY");
    eat.Face("ORIENTA_LEFT", "LEFT", eaten);
    eat.Drop("PIERDE_LATA_ESPINACA_INV", "LATA_ESPINACA_INV", eaten);
    eat.Say("PANEL", "ENERGIA", eaten).NotSkippable();
    eat.AddFlag("ADD_HINT_COME_ESPINACA_ARANA", "HINT_COME_ESPINACA_ARANA", eaten);
}

// The lose screen, then the cave as it was before the attempt; the slingshot stays built.
void DeclareLose(RoomKit& room) {
    Sequence lose = room.DelaySequence("_PIERDE");
    // Goes on only if one of the two failures has really been flagged; otherwise the sequence ends
    // here and changes nothing.
    lose.Decide("DECIDE_PIERDE", {{"HAVE@PIERDE_ARANA_1", "DUMMY"}, {"HAVE@PIERDE_ARANA_2", "DUMMY"}, {"ELSE", NoTask}},
                "START");
    lose.Dummy("DUMMY", "");
    const std::string reset = "REINICIA_JUEGO";
    // The common point that the screens and the restoring steps below hang from. OrAfter ties it
    // to the decision's DUMMY.
    lose.Dummy(reset, "", 20).OrAfter("DUMMY");
    lose.LoseScreensByFlag("DECIDE_PERDISTE", "PIERDE_ARANA_", "Arana", 2, "PERDISTE_", "REANUDA_MUSICA", reset);
    // Each failure undoes its own losses. After a caught hand the reach zone comes back; after a
    // weak shot the shot zone and the rock do. In both cases the spider sleeps again.
    lose.Decide("DECIDE_DEVUELVE",
                {{"HAVE@PIERDE_ARANA_1", "DUMMY_2"}, {"HAVE@PIERDE_ARANA_2", "DUMMY_3"}, {"ELSE", NoTask}}, reset);
    lose.Dummy("DUMMY_2", "");
    lose.Show("MUESTRA_AUX_AGARRA_OBJETO_ARANA", Reach, "DUMMY_2");
    lose.Pose("ARANA_GSTOP_Duerme", Spider, "Duerme", 0, "DUMMY_2");
    lose.Dummy("DUMMY_3", "");
    lose.Show("MUESTRA_AUX_TIRA_PIEDRA_ARANA", Shot, "DUMMY_3");
    lose.Pose("ARANA_GSTOP_Duerme_2", Spider, "Duerme", 0, "DUMMY_3");
    lose.Gain("GANA_PIEDRITA_TIRAR_HONDA_INV", Rock, "DUMMY_3");
    lose.ZoomReset("ZOOM_RESET", reset);
    // Before the stone is laid, the zones must match the wide view the reset returns to, even if
    // the failure came in the close one. Once it is laid, neither spot may return, or the stone
    // could be asked for again.
    lose.Decide("DECIDE_DONTHAVE_PUSO_PIEDRA_HUECO_HONDA_ARANA",
                {{"DONTHAVE@PUSO_PIEDRA_HUECO_HONDA_ARANA", "DUMMY_4"}, {"ELSE", NoTask}}, reset);
    lose.Dummy("DUMMY_4", "");
    lose.Hide("OCULTA_AUX_PONE_PIEDRA_HUECO_IZQUIERDA", SpotClose, "DUMMY_4");
    lose.Show("MUESTRA_AUX_PONE_PIEDRA_HUECO_HONDA", Spot, "DUMMY_4");
    // Both failures end with the robot hidden, so he is shown again and put back at his starting
    // place.
    lose.Show("MUESTRA_CURRENT_CHARACTER", "CURRENT_CHARACTER", reset);
    lose.MoveTo("MUEVE_INICIO", "CURRENT_CHARACTER", "mcGuiaInicioArana", reset);
    lose.Expression("EXPRESION_NORMAL", "", "Normal", reset);
    // Left arrow shown and right arrow hidden is the state of the wide view, in step with the zoom
    // reset above.
    lose.Show("MUESTRA_FLECHA_IZQUIERDA", LeftArrow, reset);
    lose.Hide("OCULTA_FLECHA_DERECHA", RightArrow, reset);
    // Both flags must be gone before another try. If PIERDE_ARANA_1 were left set, a later weak
    // shot would match the first case of DECIDE_DEVUELVE and the rock would not be given back.
    lose.DropFlag("DROP_PIERDE_ARANA_1", "PIERDE_ARANA_1", reset);
    lose.DropFlag("DROP_PIERDE_ARANA_2", "PIERDE_ARANA_2", reset);
}

// The gum in the spider's claws: taken once she is beaten, else she catches the hand reaching for it.
void DeclareReach(RoomKit& room, engine::Item& zone) {
    Sequence reach = room.OnTap(zone);
    reach.Dummy("DUMMY", "START");
    // Hidden before the walk so a second tap can't start the sequence again. The lose sequence
    // shows it once more; after the gum is taken it stays hidden.
    reach.Hide("OCULTA_AUX_AGARRA_OBJETO_ARANA", Reach, "DUMMY");
    // The flag is read twice: here to choose where to walk, and again after the arrival to choose
    // what happens there.
    reach.Decide("DECIDE_HAVE_DERROTO_ARANA", {{"HAVE@DERROTO_ARANA", "CAMINAR_2"}, {"ELSE", "CAMINAR"}}, "DUMMY");
    reach.WalkTo("CAMINAR_2", "mcGuiaAgarraObjetoArana2", "LEFT", "");
    reach.WalkTo("CAMINAR", "mcGuiaAgarraObjetoArana", "LEFT", "");
    // Just one of the two walks is run, so the sequence goes on when either arrives; waiting for
    // both would hold it forever.
    reach.JoinAny("LLEGO", {"CAMINAR_2", "CAMINAR"});
    reach.Decide("DECIDE_HAVE_DERROTO_ARANA_2", {{"HAVE@DERROTO_ARANA", "DUMMY_2"}, {"ELSE", "DUMMY_3"}}, "LLEGO");

    reach.Dummy("DUMMY_2", "");
    reach.AddFlag("ADD_AGARRO_OBJETO_ARANA", "AGARRO_OBJETO_ARANA", "DUMMY_2");
    const std::string stretched = "CURRENT_CHARACTER_GSTOP_EstiraManoPerfil2_I";
    reach.Pose(stretched, "CURRENT_CHARACTER", "EstiraManoPerfil2_I", 10, "DUMMY_2");
    reach.SoundOver("SONIDO_PINCHAZO", "cartoon_pinchazo_punzada_jab_blowout_stitch", stretched);
    reach.Face("ORIENTA_LEFT", "LEFT", stretched);
    // Puts the gum straight into the inventory with the same label as picking up its clip does, so
    // its menu works the same from either source.
    reach.Gain("GANA_CHICLE_INV", "CHICLE_INV", stretched);
    reach.Label("INFO_CHICLE_INV", "CHICLE_INV", "CHICLE", stretched);
    reach.Pose("ARANA_GSTOP_SinObjeto", Spider, "SinObjeto", 0, stretched);

    reach.Dummy("DUMMY_3", "");
    // Tells the lose sequence which failure this was. It has to be set before DELAY_PIERDE, since
    // without a flag that sequence does nothing.
    reach.AddFlag("ADD_PIERDE_ARANA_1", "PIERDE_ARANA_1", "DUMMY_3");
    // The robot stays hidden through both grabbing animations, until the lose sequence shows him.
    reach.Hide("OCULTA_CURRENT_CHARACTER", "CURRENT_CHARACTER", "DUMMY_3");
    reach.Hide("OCULTA_FLECHA_DERECHA", RightArrow, "DUMMY_3");
    const std::string grabs = "ARANA_GPLAY_AgarraObjetoPierde";
    reach.PlaySync(grabs, Spider, "AgarraObjetoPierde", "DUMMY_3");
    reach.Zoom("ZOOM_ARANA_2", "mcZoomArana2", grabs).Holds(20);
    const std::string holds = "ARANA_GPLAY_AgarraObjetoPierde2";
    reach.PlaySync(holds, Spider, "AgarraObjetoPierde2", "ZOOM_ARANA_2");
    reach.Delay("DELAY_PIERDE", Delay, std::string(Delay) + "_PIERDE", holds);
}

// A piece fitted on the slingshot: the robot takes the slingshot down, works the piece in and sets it
// back showing its new look; the next piece's zone then shows.
struct SlingPiece {
    // The rows are filled by position, and each field is text, so two swapped values would still
    // compile. Tool is the inventory item that is used up, Zone the place it is used on, and Look
    // the slingshot's label once the piece is on.
    const char* Tool;
    const char* Zone;
    const char* Flag;
    const char* Guide;
    const char* Animation;
    const char* Look;
    const char* NextZone;
    const char* Hint;
};

// Task ids are built from the row: with HONDA_ARANA_INV the drop is called PIERDE_HONDA_ARANA_INV.
// The sequence is returned so that the caller can hang further steps from those ids.
Sequence FitsOnTheSlingshot(RoomKit& room, engine::Item& zone, const SlingPiece& piece) {
    Sequence fit = room.On(zone, piece.Tool);
    fit.Dummy("DUMMY", "START");
    fit.Hide(std::string("OCULTA_") + piece.Zone, piece.Zone, "DUMMY");
    fit.AddFlag(std::string("ADD_") + piece.Flag, piece.Flag, "DUMMY");
    fit.Drop(std::string("PIERDE_") + piece.Tool, piece.Tool, "DUMMY");
    fit.WalkTo("CAMINAR", piece.Guide, "LEFT", "DUMMY");
    // The slingshot's own clip is away while the robot's animation plays, and comes back after it
    // with the new look.
    fit.Hide("OCULTA_PIEDRA_ARANA", Sling, "CAMINAR");
    fit.Face("ORIENTA_RIGHT", "RIGHT", "CAMINAR");
    const std::string worked = std::string("CURRENT_CHARACTER_GPLAY_") + piece.Animation;
    fit.PlaySync(worked, "CURRENT_CHARACTER", piece.Animation, "CAMINAR");
    fit.Face("ORIENTA_LEFT", "LEFT", worked);
    fit.Show("MUESTRA_PIEDRA_ARANA", Sling, worked);
    const std::string looks = std::string("PIEDRA_ARANA_GSTOP_") + piece.Look;
    fit.Pose(looks, Sling, piece.Look, 0, worked);
    // Showing the next zone is what unlocks the next piece, so it waits until the slingshot has
    // its new look.
    const std::string next = std::string("MUESTRA_") + piece.NextZone;
    fit.Show(next, piece.NextZone, looks);
    fit.AddFlag(std::string("ADD_") + piece.Hint, piece.Hint, next);
    return fit;
}

// The giant slingshot, built on its spot in three steps; each hides its zone before the walk.
void DeclareSlingshot(RoomKit& room, engine::Item& spot, engine::Item& fork, engine::Item& band) {
    Sequence block = room.On(spot, "PIEDRA_HONDA_INV");
    block.Dummy("DUMMY", "START");
    // Read in two other places: the arrows stop switching the stone's zones once it is set, and
    // the lose sequence stops bringing them back.
    block.AddFlag("ADD_PUSO_PIEDRA_HUECO_HONDA_ARANA", "PUSO_PIEDRA_HUECO_HONDA_ARANA", "DUMMY");
    block.Hide("OCULTA_AUX_PONE_PIEDRA_HUECO_HONDA", Spot, "DUMMY");
    block.Drop("PIERDE_PIEDRA_HONDA_INV", "PIEDRA_HONDA_INV", "DUMMY");
    block.WalkTo("CAMINAR", "mcGuiaPonePiedraArana", "LEFT", "DUMMY");
    const std::string set = "CURRENT_CHARACTER_GSTOP_EstiraManoPerfil_I";
    block.Pose(set, "CURRENT_CHARACTER", "EstiraManoPerfil_I", 10, "CAMINAR");
    block.Face("ORIENTA_LEFT", "LEFT", set);
    // The slingshot's clip is hidden from the start of the room; laying the stone is what first
    // makes it appear.
    block.Show("MUESTRA_PIEDRA_ARANA", Sling, set);
    block.Show("MUESTRA_AUX_PONE_HONDA_ARANA", "AUX_PONE_HONDA_ARANA", "ORIENTA_LEFT");
    block.AddFlag("ADD_HINT_PONE_PIEDRA_HUECO_ARANA", "HINT_PONE_PIEDRA_HUECO_ARANA", "MUESTRA_AUX_PONE_HONDA_ARANA");

    // The chain continues through NextZone: the fork opens AUX_PONE_PANTALON_HONDA, the band opens
    // the shot zone. These zones start hidden, so the pieces can't be fitted out of order.
    FitsOnTheSlingshot(room, fork, {"HONDA_ARANA_INV", "AUX_PONE_HONDA_ARANA", "PUSO_HONDA_ARANA",
                                     "mcGuiaPonePiedraArana", "PoneHondaGigante", "ConHonda",
                                     "AUX_PONE_PANTALON_HONDA", "HINT_PONE_HONDA_ARANA"});
    // Keeps the returned sequence because one more step follows. That step waits for
    // CURRENT_CHARACTER_GPLAY_ plus the Animation of this row, so changing the animation means
    // changing the id below too.
    Sequence loaded = FitsOnTheSlingshot(room, band, {"PANTALON_ARANA_INV", "AUX_PONE_PANTALON_HONDA",
                                                      "PUSO_PANTALON_HONDA_ARANA", "mcGuiaPonePantalonArana",
                                                      "PonePantalonHonda", "ConPantalon", Shot,
                                                      "HINT_PONE_PANTALON_ARANA"});
    // Loaded, the robot steps back to where he shoots from.
    loaded.MoveTo("MUEVE_TIRA_HONDA", "CURRENT_CHARACTER", "mcGuiaTiraHondaArana",
                  "CURRENT_CHARACTER_GPLAY_PonePantalonHonda");
    // The rock before the band is on.
    room.On(band, Rock).Say("PANEL", "ANTES_OTRA_COSA", "START");
}

// The shot: with the spinach's strength the rock knocks the spider out, without it she shrugs it off.
void DeclareShot(RoomKit& room, engine::Item& zone) {
    Sequence shot = room.On(zone, Rock);
    shot.Dummy("DUMMY", "START");
    // No change of view during the shot. The win shows the arrow again itself, and a weak shot
    // leaves that to the lose sequence.
    shot.Hide("OCULTA_FLECHA_IZQUIERDA", LeftArrow, "DUMMY");
    shot.Hide("OCULTA_AUX_TIRA_PIEDRA_ARANA", Shot, "DUMMY");
    // The rock is spent on both branches before the outcome is known.
    shot.Drop("PIERDE_PIEDRITA_TIRAR_HONDA_INV", Rock, "DUMMY");
    // The right arrow may have left her awake, so she is put back to sleep before the rock flies.
    shot.Pose("ARANA_GSTOP_Duerme", Spider, "Duerme", 0, "DUMMY");
    shot.WalkTo("CAMINAR", "mcGuiaTiraHondaArana", "LEFT", "DUMMY");
    shot.Zoom("ZOOM_ARANA_3", "mcZoomArana3", "CAMINAR");
    // Chosen after the walk and zoom that both outcomes share. The branches then use separate ids,
    // DUMMY_2 for the weak shot and DUMMY_3 for the strong one.
    shot.Decide("DECIDE_HAVE_COMIO_ESPINACA_ARANA", {{"HAVE@COMIO_ESPINACA_ARANA", "DUMMY_3"}, {"ELSE", "DUMMY_2"}},
                "CAMINAR");

    shot.Dummy("DUMMY_2", "");
    // Marks this failure as the second kind, which makes the lose sequence return the rock and the
    // shot zone.
    shot.AddFlag("ADD_PIERDE_ARANA_2", "PIERDE_ARANA_2", "DUMMY_2");
    // As when a piece is fitted, the slingshot's clip gives way to the robot's animation; here it
    // returns after the second half, weak2.
    shot.Hide("OCULTA_PIEDRA_ARANA", Sling, "DUMMY_2");
    shot.Face("ORIENTA_RIGHT", "RIGHT", "DUMMY_2");
    const std::string weak = "CURRENT_CHARACTER_GPLAY_TiraPiedraHondaGigante";
    shot.PlaySync(weak, "CURRENT_CHARACTER", "TiraPiedraHondaGigante", "DUMMY_2");
    const std::string weak2 = "CURRENT_CHARACTER_GPLAY_TiraPiedraHondaGigante2";
    shot.PlaySync(weak2, "CURRENT_CHARACTER", "TiraPiedraHondaGigante2", weak);
    shot.Face("ORIENTA_LEFT", "LEFT", weak2);
    shot.MoveTo("MUEVE_ATRAPADO", "CURRENT_CHARACTER", "mcGuiaAtrapadoHondaArana", weak2);
    shot.Show("MUESTRA_PIEDRA_ARANA", Sling, weak2);
    const std::string hit = "ARANA_GPLAY_RecibePiedra";
    // She is held on the hit for a moment before the angry animation, which waits for this task.
    shot.PlaySync(hit, Spider, "RecibePiedra", weak2).Holds(20);
    shot.Expression("EXPRESION_ASUSTADO", "", "Asustado", hit);
    const std::string angry = "ARANA_GPLAY_RecibePiedra2";
    shot.PlaySync(angry, Spider, "RecibePiedra2", hit);
    shot.Hide("OCULTA_CURRENT_CHARACTER", "CURRENT_CHARACTER", angry);
    shot.Pose("ARANA_GSTOP_RecibePiedra3", Spider, "RecibePiedra3", 0, angry);
    // The reset is left to the shared lose sequence, so this branch restores neither zoom, arrow
    // nor robot.
    shot.Delay("DELAY_PIERDE", Delay, std::string(Delay) + "_PIERDE", "ARANA_GSTOP_RecibePiedra3");

    shot.Dummy("DUMMY_3", "");
    // From here on the reach takes the gum instead of losing, and the arrows leave the spider's
    // pose alone.
    shot.AddFlag("ADD_DERROTO_ARANA", "DERROTO_ARANA", "DUMMY_3");
    shot.Hide("OCULTA_PIEDRA_ARANA_2", Sling, "DUMMY_3");
    shot.Face("ORIENTA_RIGHT_2", "RIGHT", "DUMMY_3");
    const std::string strong = "CURRENT_CHARACTER_GPLAY_TiraHondaGana";
    shot.PlaySync(strong, "CURRENT_CHARACTER", "TiraHondaGana", "DUMMY_3");
    shot.Pose("CURRENT_CHARACTER_GSTOP_TiraHondaGana2", "CURRENT_CHARACTER", "TiraHondaGana2", 0, strong);
    const std::string out = "ARANA_GPLAY_RecibePiedraGana";
    shot.PlaySync(out, Spider, "RecibePiedraGana", strong);
    const std::string lies = "ARANA_GSTOP_RecibePiedraGana2";
    shot.Pose(lies, Spider, "RecibePiedraGana2", 0, out);
    shot.MoveTo("MUEVE_TERMINA", "CURRENT_CHARACTER", "mcGuiaTerminaTirarHonda", lies);
    shot.Face("ORIENTA_LEFT_2", "LEFT", lies);
    // Shown again only now, after she has fallen, since the robot's shooting poses last until
    // MUEVE_TERMINA.
    shot.Show("MUESTRA_PIEDRA_ARANA_2", Sling, lies);
    shot.Drop("PIERDE_LATA_ESPINACA_INV", "LATA_ESPINACA_INV", "ORIENTA_LEFT_2");
    shot.Say("PANEL", "GANAMOS", "ORIENTA_LEFT_2");
    // The win goes through no reset, so it puts back the zoom and the left arrow on its own once
    // the panel is done.
    shot.ZoomReset("ZOOM_RESET", "PANEL");
    shot.Show("MUESTRA_FLECHA_IZQUIERDA", LeftArrow, "PANEL");
    shot.Hide("OCULTA_AUX_PONE_PIEDRA_HUECO_IZQUIERDA", SpotClose, "PANEL");
    shot.AddFlag("ADD_HINT_TIRA_PIEDRA_HONDA_ARANA", "HINT_TIRA_PIEDRA_HONDA_ARANA",
                 "OCULTA_AUX_PONE_PIEDRA_HUECO_IZQUIERDA");
    // The advert is offered at the very end, after the hint flag, so it doesn't cut into the
    // victory.
    shot.Dummy("DUMMY_4", "ADD_HINT_TIRA_PIEDRA_HONDA_ARANA");
    shot.OfferAdvert("DUMMY_4");
}

// The two views: the arrows wake the spider or let her sleep, until she is beaten.
void DeclareArrows(RoomKit& room) {
    // One row per arrow. Arrival is the target beside the opposite arrow, and Other is the arrow
    // that replaces the one tapped.
    struct View {
        const char* Clip;
        const char* Id;
        const char* Facing;
        const char* Arrival;
        const char* Other;
        const char* SpiderLabel;
        bool CloseUp;
    };
    // The left arrow leads to the close view with the spider asleep, the right one back to the
    // wide view with her in the Normal pose.
    for (const View& view : {View{"mcFlechaIzquierda", LeftArrow, "LEFT", "mcFlechaDerecha.mcTarget", RightArrow,
                                  "Duerme", true},
                             View{"mcFlechaDerecha", RightArrow, "RIGHT", "mcFlechaIzquierda.mcTarget", LeftArrow,
                                  "Normal", false}}) {
        engine::Item* arrow = room.Add(view.Clip, view.Id, "W", ItemLabel::Empty());
        if (!arrow) continue;
        Sequence tap = room.OnTap(*arrow);
        tap.WalkToTarget("CAMINAR", view.Facing, "START");
        // The scene is the same one; entering it again places the robot at the other arrow's
        // target as if he had walked into a new view.
        tap.ChangeScene("CAMBIA_ESCENA", Scene, view.Arrival, view.Facing, "CAMINAR");
        if (view.CloseUp)
            tap.Zoom("ZOOM_DIRECT", "mcZoomArana", "CAMINAR");
        else
            tap.ZoomReset("ZOOM_RESET", "CAMINAR");
        // Each arrow hides itself and shows its opposite, so one of the two is on offer at a time.
        tap.Hide("OCULTA_FLECHA", view.Id, "CAMINAR");
        tap.Show("MUESTRA_FLECHA", view.Other, "CAMINAR");
        const std::string pose = std::string("ARANA_GSTOP_") + view.SpiderLabel;
        // The order of the cases matters. After the victory the stone's flag is set as well, so
        // testing it first would put the beaten spider back into a sleeping or waking pose. With
        // the stone laid only the pose changes; without it the stone's zones are switched too.
        tap.Decide("DECIDE_HAVE_DERROTO_ARANA",
                   {{"HAVE@DERROTO_ARANA", NoTask}, {"HAVE@PUSO_PIEDRA_HUECO_HONDA_ARANA", pose}, {"ELSE", "LUNCHER"}},
                   "CAMINAR");
        tap.Pose(pose, Spider, view.SpiderLabel, 0, "");
        tap.Launcher("LUNCHER");
        // The id follows the action: going close hides Spot and shows SpotClose, coming back does
        // the reverse, so the stone can be laid from the wide view alone.
        tap.ItemTask(view.CloseUp ? "OCULTA_AUX_PONE_PIEDRA_HUECO_HONDA" : "MUESTRA_AUX_PONE_PIEDRA_HUECO_HONDA",
                     "VISIBLE", view.CloseUp ? "false" : "true", Spot, "LUNCHER");
        tap.ItemTask(
            view.CloseUp ? "MUESTRA_AUX_PONE_PIEDRA_HUECO_IZQUIERDA" : "OCULTA_AUX_PONE_PIEDRA_HUECO_IZQUIERDA",
            "VISIBLE", view.CloseUp ? "true" : "false", SpotClose, "LUNCHER");
        // The same pose as the other branch under a second id: for the left arrow,
        // ARANA_GSTOP_Duerme there and ARANA_GSTOP_Duerme_2 here.
        tap.Pose(pose + "_2", Spider, view.SpiderLabel, 0, "LUNCHER");
    }
}

// The gum: its own clip picks it up; in the inventory it can be chewed or taken in hand.
void DeclareGum(RoomKit& room, engine::Item& gum) {
    // Two sequences on one item: this one for a tap in the room, the next for its use from the
    // inventory, which begins at START_INV.
    Sequence pick = room.OnTap(gum);
    pick.WalkToTarget("CAMINAR", "LEFT", "START");
    const std::string crouched = "CURRENT_CHARACTER_GSTOP_AgachaPerfil_D";
    pick.Pose(crouched, "CURRENT_CHARACTER", "AgachaPerfil_D", 10, "CAMINAR").Async();
    pick.Gain("GANA_CHICLE_INV", "CHICLE_INV", crouched);
    pick.Label("INFO_CHICLE_INV", "CHICLE_INV", "CHICLE", crouched);
    pick.Face("ORIENTA_LEFT", "LEFT", crouched);

    Sequence menu = room.On(gum, "INVENTORY");
    // Chewing starts the DUMMY chain below, while DRAG_ACTION takes the gum in hand and leaves it
    // unchanged.
    menu.OptionMenu("MENU1", {{"MASTICAR", "DUMMY"}, {"AGARRAR", "DRAG_ACTION"}}, "START_INV");
    menu.Dummy("DUMMY", "");
    menu.AddFlag("ADD_MASTICO_CHICLE_TOILET", "MASTICO_CHICLE_TOILET", "DUMMY");
    // Chewing can't be undone: the gum is swapped for a different item with its own label, and a
    // flag records it.
    menu.Drop("PIERDE_CHICLE_INV", "CHICLE_INV", "DUMMY");
    menu.Gain("GANA_CHICLE_MASTICADO_INV", "CHICLE_MASTICADO_INV", "DUMMY");
    menu.Label("INFO_CHICLE_MASTICADO_INV", "CHICLE_MASTICADO_INV", "CHICLE_MASTICADO", "DUMMY");
    menu.AddFlag("ADD_HINT_MASTICA_CHICLE_TOILET", "HINT_MASTICA_CHICLE_TOILET", "INFO_CHICLE_MASTICADO_INV");
}

}  // namespace

const TextTable& SF_CuartoAranaTasks::Texts() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    // Each key lists Spanish, English, Portuguese, French, German, Italian and Russian, in that
    // order.
    static const TextTable texts(Scene, {
        {"CHICLE", {"Un chicle", "A piece of gum", "Um chiclete", "Un chewing-gum", "Ein Kaugummi", "Una gomma da masticare",
                    "Жвачка"}},
        {"CHICLE_MASTICADO", {"Un chicle mascado", "A chewed piece of gum", "Um chiclete mastigado",
                              "Un chewing-gum mâché", "Ein gekautes Kaugummi", "Una gomma masticata",
                              "Жёваная жвачка"}},
        {"VUKO_ROBOT", {"Vuko Brell", "Vuko Brell", "Vuko Brell", "Vuko Brell", "Vuko Brell", "Vuko Brell", "Вуко Брелл"}},
        {"VUKO_FENNIC", {"Vuko Fennic", "Vuko Fennic", "Vuko Fennic", "Vuko Fennic", "Vuko Fennic", "Vuko Fennic",
                         "Вуко Фенник"}},
        {"CANAL", {"Antes de empezar: ¡sígueme en mi canal de videos, que allí cuento mis aventuras!",
                   "Before we start: follow me on my video channel, where I tell my adventures!",
                   "Antes de começar: siga-me no meu canal de vídeos, onde conto as minhas aventuras!",
                   "Avant de commencer : suis-moi sur ma chaîne vidéo, j'y raconte mes aventures !",
                   "Bevor es losgeht: Folge mir auf meinem Videokanal, dort erzähle ich meine Abenteuer!",
                   "Prima di cominciare: seguimi sul mio canale video, lì racconto le mie avventure!",
                   "Прежде чем начать: подпишись на мой видеоканал, там я рассказываю о своих приключениях!"}},
        {"VAMOS", {"¡Ahora vamos a ganar el juego del villano!", "Now let's go and win the villain's game!",
                   "Agora vamos vencer o jogo do vilão!", "Maintenant, allons gagner le jeu du méchant !",
                   "Jetzt gewinnen wir das Spiel des Schurken!", "Ora andiamo a vincere il gioco del cattivo!",
                   "А теперь давай выиграем игру злодея!"}},
        {"ENERGIA", {"¡Ahora me siento lleno de energía!", "Now I feel full of energy!",
                     "Agora me sinto cheio de energia!", "Maintenant je me sens plein d'énergie !",
                     "Jetzt fühle ich mich voller Energie!", "Ora mi sento pieno di energia!",
                     "Теперь я полон сил!"}},
        {"ANTES_OTRA_COSA", {"Buena idea, pero antes hay que hacer otra cosa.",
                             "Good idea, but something else has to be done first.",
                             "Boa ideia, mas antes é preciso fazer outra coisa.",
                             "Bonne idée, mais il faut d'abord faire autre chose.",
                             "Gute Idee, aber vorher muss noch etwas anderes getan werden.",
                             "Buona idea, ma prima bisogna fare un'altra cosa.",
                             "Хорошая идея, но сначала нужно сделать кое-что другое."}},
        {"MUY_CERCA", {"Buena idea, pero desde aquí estoy demasiado cerca.", "Good idea, but I'm too close from here.",
                       "Boa ideia, mas daqui estou perto demais.", "Bonne idée, mais d'ici je suis trop près.",
                       "Gute Idee, aber von hier bin ich zu nah dran.", "Buona idea, ma da qui sono troppo vicino.",
                       "Хорошая идея, но отсюда я слишком близко."}},
        {"GANAMOS", {"¡Hemos vencido a la araña gigante!", "We've beaten the giant spider!",
                     "Vencemos a aranha gigante!", "Nous avons vaincu l'araignée géante !",
                     "Wir haben die Riesenspinne besiegt!", "Abbiamo sconfitto il ragno gigante!",
                     "Мы победили гигантского паука!"}},
        {"MASTICAR", {"Masticar", "Chew", "Mastigar", "Mâcher", "Kauen", "Masticare", "Жевать"}},
    });
    return texts;
}

void SF_CuartoAranaTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, Scene, Texts());
    engine::Scene* scene = room.Begin();
    // Nothing is declared when the room doesn't begin; everything below needs its scene.
    if (!scene) return;
    scene->ProximityAmount = 60;
    Sequence start = room.StartGame();
    start.MarkHintsBefore("ADD_PREVIOUS_HINT_ACTIONS", "HINT_PONE_PIEDRA_HUECO_ARANA", "DUMMY");
    start.Delay("DELAY_INTRO", Delay, std::string(Delay) + "_INTRO", "DUMMY");
    DeclareIntro(room);
    DeclareSpinach(room);
    DeclareLose(room);
    room.SceneItems();
    room.Character("mcVukoRobot", Robot);

    room.Decor("mcArana", Spider);
    // An item that comes back null leaves out its own sequences and the rest of the room is still
    // built.
    if (engine::Item* reach = room.Add("mcAuxAgarraObjetoArana", Reach, "W", ItemLabel::Empty()))
        DeclareReach(room, *reach);
    room.Decor("mcPiedraArana", Sling);
    engine::Item* spot = room.Decor("mcAuxPonePiedraHuecoHonda", Spot);
    engine::Item* fork = room.Decor("mcAuxPoneHondaArana", "AUX_PONE_HONDA_ARANA");
    engine::Item* band = room.Decor("mcAuxPonePantalonHonda", "AUX_PONE_PANTALON_HONDA");
    // The three zones form one chain, each step showing the next, so the slingshot is declared
    // with all of them or not at all.
    if (spot && fork && band) DeclareSlingshot(room, *spot, *fork, *band);
    if (engine::Item* shot = room.Decor("mcAuxTiraPiedraArana", Shot)) DeclareShot(room, *shot);
    // The stone is refused here without being dropped, so the player keeps it and can lay it from
    // the wide view.
    if (engine::Item* close = room.Decor("mcAuxPonePiedraHuecoIzquierda", SpotClose))
        room.On(*close, "PIEDRA_HONDA_INV").Say("PANEL", "MUY_CERCA", "START");
    if (engine::Item* gum = room.Labelled("mcChicleInv", "CHICLE_INV", "W", "CHICLE")) DeclareGum(room, *gum);
    DeclareArrows(room);

    // These are the places the walks and moves above refer to by name; a new guide in a sequence
    // needs its entry here.
    room.Guides({"mcGuiaAgarraObjetoArana", "mcGuiaAgarraObjetoArana2", "mcGuiaPonePiedraArana",
                 "mcGuiaPonePantalonArana", "mcGuiaTiraHondaArana", "mcGuiaAtrapadoHondaArana",
                 "mcGuiaTerminaTirarHonda", "mcGuiaInicioArana"});
    // Sets the state the sequences count on: no slingshot, later zones closed, both arrows away
    // until the intro shows the left one. The zone for the stone in the wide view is left out on
    // purpose of this list, as it is the first step.
    room.HideClips({"mcPiedraArana", "mcZoomArana2", "mcAuxPoneHondaArana", "mcAuxPonePantalonHonda",
                    "mcAuxTiraPiedraArana", "mcZoomArana3", "mcFlechaDerecha", "mcZoomArana",
                    "mcAuxPonePiedraHuecoIzquierda", "mcFlechaIzquierda", "mcLibroVukoOrlwen"});
    room.Order("RULE_PIEDRA_ARANA", {RightArrow, LeftArrow, Sling, Spider});
}

}  // namespace rooms
