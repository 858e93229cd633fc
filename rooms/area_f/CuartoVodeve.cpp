#include <string>

#include "engine/model/Item.h"
#include "rooms/area_f/AreaF.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

namespace {

const char* const kScene = "CUARTO_VODEVE";
const char* const Vuko = "VUKO_CUARTO_VODEVE";
const char* const Fennic = "VUKO_FENNIC_CUARTO_VODEVE";
const char* const Robot = "VUKO_ROBOT_CUARTO_VODEVE";
const char* const Screen = "VODEVE";
const char* const Creator = "YOUTUBER_CUARTO_VODEVE";
const char* const Chair = "VUKO_SILLA";

// Both ducks' faces lock to `face`; the locks follow each duck into every room.
void LockBoth(Sequence& intro, const std::string& face, const std::string& suffix, const std::string& previous) {
    intro.LockExpression("LOCK_EXPRESION_VUKO_CUARTO_VODEVE_" + suffix, Vuko, face, previous);
    intro.LockExpression("LOCK_EXPRESION_VUKO_FENNIC_CUARTO_VODEVE_" + suffix, Fennic, face, previous);
}

// The ducks wake up in the cell, the villain shows them their creator tied up, tells the rules of
// his game and takes the first duck's core; then the spider room's intro takes over.
void Intro(Sequence intro) {
    intro.Launcher("LUNCHER", "START");
    // All at once, in this order: the inventory is emptied before the scene changes.
    intro.Step("INVENTORY_DROP_ALL", "INVENTORY", "DROP_ALL", "", "LUNCHER");
    intro.HideInventory("OCULTA_INVENTARIO_2", "LUNCHER");
    intro.ChangeScene("A_CUARTO_VODEVE", kScene, "", "LEFT", "LUNCHER").Holds(20);
    intro.MoveCharacter("REUBICA_VUKO_FENNIC", "mcVukoFennic", kScene, "LUNCHER");
    intro.MoveCharacter("REUBICA_VUKO", "mcVuko", kScene, "LUNCHER");
    intro.Face("ORIENTA_VUKO_FENNIC_CUARTO_VODEVE", "LEFT", "LUNCHER", Fennic);
    intro.Face("ORIENTA_VUKO_CUARTO_VODEVE", "LEFT", "LUNCHER", Vuko);
    intro.Face("ORIENTA_VUKO_ROBOT_CUARTO_VODEVE", "LEFT", "LUNCHER", Robot);
    intro.Pose("VUKO_CUARTO_VODEVE_GSTOP_PARADO_VODEVE", Vuko, "ParadoVodeve", 0, "LUNCHER");
    intro.MoveTo("MUEVE_VUKO_CUARTO_VODEVE_APARECE_VUKO", Vuko, "mcGuiaApareceVuko", "LUNCHER");
    intro.MoveTo("MUEVE_VUKO_FENNIC_CUARTO_VODEVE_APARECE_VUKO_FENNIC", Fennic, "mcGuiaApareceVukoFennic", "LUNCHER");
    LockBoth(intro, "Asustado", "ASUSTADO", "LUNCHER");
    intro.Show("MUESTRA_VUKO_CUARTO_VODEVE", Vuko, "LUNCHER");
    intro.Show("MUESTRA_VUKO_FENNIC_CUARTO_VODEVE", Fennic, "LUNCHER");
    intro.Say("PANEL_4", "PANEL_4", "LUNCHER", Vuko).MovedBy(50, 0);
    intro.Say("PANEL_3", "PANEL_3", "PANEL_4", Fennic);

    // The villain tunes in; his music and his greeting start together.
    intro.PlaySync("VODEVE_GPLAY_APARECE_3", Screen, "Aparece", "PANEL_3");
    intro.Pose("VODEVE_GSTOP_VODEVE_3", Screen, "Vodeve", 10, "VODEVE_GPLAY_APARECE_3");
    TaskRef music = intro.Music("START_VODEVE_MUSIC", "vodeve_music_new", "VODEVE_GSTOP_VODEVE_3");
    music.Holds(8);
    intro.Dialog("ATRAPADOS_1", "ATRAPADOS_1", "VODEVE_GSTOP_VODEVE_3");
    LockBoth(intro, "Amargo", "AMARGO", "ATRAPADOS_1");
    intro.Dialog("ATRAPADOS_3", "ATRAPADOS_3", "ATRAPADOS_1");
    LockBoth(intro, "Asustado", "ASUSTADO_2", "ATRAPADOS_3");

    // The creator tied up, on the screen and in a close picture.
    intro.Pose("VODEVE_GSTOP_YOUTUBER_AMARRADO", Screen, "Youtuber", 20, "ATRAPADOS_3");
    intro.ShowClip("MUESTRA_VUKO_SCREEN", "mcVukoAmarradoScreen", "VODEVE_GSTOP_YOUTUBER_AMARRADO").Holds(40);
    intro.HideClip("OCULTA_VUKO_SCREEN", "mcVukoAmarradoScreen", "MUESTRA_VUKO_SCREEN").Holds(20);
    intro.Say("PANEL_2", "PANEL_2", "OCULTA_VUKO_SCREEN", Fennic).FontSize(20).MovedBy(50, 0).Holds(10);
    intro.Pose("VODEVE_GSTOP_VODEVE", Screen, "Vodeve", 0, "PANEL_2");
    intro.Say("PANEL_6", "PANEL_6", "VODEVE_GSTOP_VODEVE", Screen).WiderBy(50);

    // The rules of the game.
    LockBoth(intro, "Amargo", "AMARGO_2", "PANEL_6");
    intro.Dialog("JUEGO_VODEVE_2", "JUEGO_VODEVE_2", "PANEL_6");
    LockBoth(intro, "Asustado", "ASUSTADO_3", "JUEGO_VODEVE_2");
    intro.Dialog("JUEGO_VODEVE_8", "JUEGO_VODEVE_8", "JUEGO_VODEVE_2");

    // The core vanishes, the villain signs off and the cell's music comes back.
    intro.PlaySync("VUKO_CUARTO_VODEVE_GPLAY_DESAPARE_NUCLEO", Vuko, "DesapareNucleo", "JUEGO_VODEVE_8");
    intro.Say("PANEL", "PANEL", "VUKO_CUARTO_VODEVE_GPLAY_DESAPARE_NUCLEO", Screen).MovedBy(0, 30);
    intro.PlaySync("VODEVE_GPLAY_APARECE", Screen, "Aparece", "PANEL");
    intro.Pose("VODEVE_GSTOP_NORMAL", Screen, "Normal", 0, "VODEVE_GPLAY_APARECE");
    intro.Music("CHANGE_MUSIC_FONDO_CELDA_LOW", "fondo_celda_low", "VODEVE_GPLAY_APARECE").Holds(10);

    // The brother turns to the player; both ducks fade away.
    intro.Face("ORIENTA_FRONT", "FRONT", "CHANGE_MUSIC_FONDO_CELDA_LOW", Fennic);
    intro.Pose("VUKO_CUARTO_VODEVE_GSTOP_MIRA_ALFRENTE", Vuko, "MiraAlfrente", 0, "CHANGE_MUSIC_FONDO_CELDA_LOW");
    intro.Say("PANEL_5", "PANEL_5", "CHANGE_MUSIC_FONDO_CELDA_LOW", Fennic).MovedBy(50, 0);
    intro.Fade("APAGA_VUKO_CUARTO_VODEVE", Vuko, 100, 0, 10, "PANEL_5");
    intro.Fade("APAGA_VUKO_FENNIC_CUARTO_VODEVE", Fennic, 100, 0, 10, "PANEL_5");
    intro.SoundOver("START_LASER_TRANSFORMA_TRANSFORMS", "laser_transforma_transforms", "PANEL_5");
    // Only the brother's fade holds the rest.
    const std::string faded = "APAGA_VUKO_FENNIC_CUARTO_VODEVE";
    intro.UnlockExpression("UNLOCK_EXPRESION_VUKO_CUARTO_VODEVE", Vuko, faded);
    intro.UnlockExpression("UNLOCK_EXPRESION_VUKO_FENNIC_CUARTO_VODEVE", Fennic, faded);
    intro.Expression("EXPRESION_NORMAL", Fennic, "Normal", faded);
    intro.Expression("EXPRESION_NORMAL_2", Vuko, "Normal", faded);
    intro.Expression("EXPRESION_NORMAL_3", Robot, "Normal", faded);
    intro.Delay("DELAY_INTRO", "DELAY_CUARTO_ARANA", "DELAY_CUARTO_ARANA_INTRO", faded);
}

// The intro's four conversations, each line at its speaker.
void BuildIntroDialogs(RoomKit& room) {
    // The list named: the page's compiler stops at trying it as a chain.
    room.Dialogue(std::vector<DialogLine>{
        {.Name = "ATRAPADOS_1", .Speaker = Screen, .Key = "ATRAPADOS_1", .Next = "ATRAPADOS_2"},
        {.Name = "ATRAPADOS_2", .Speaker = Fennic, .Key = "ATRAPADOS_2", .EndsDialog = true},
        {.Name = "ATRAPADOS_3", .Speaker = Vuko, .Key = "ATRAPADOS_3", .Next = "ATRAPADOS_4", .DeltaX = 50},
        {.Name = "ATRAPADOS_4", .Speaker = Screen, .Key = "ATRAPADOS_4", .Next = "ATRAPADOS_5"},
        {.Name = "ATRAPADOS_5", .Speaker = Screen, .Key = "ATRAPADOS_5", .Next = "ATRAPADOS_6"},
        {.Name = "ATRAPADOS_6", .Speaker = Screen, .Key = "ATRAPADOS_6", .Next = "ATRAPADOS_7"},
        {.Name = "ATRAPADOS_7", .Speaker = Screen, .Key = "ATRAPADOS_7", .EndsDialog = true, .DeltaY = 30},
        {.Name = "JUEGO_VODEVE_2", .Speaker = Vuko, .Key = "JUEGO_VODEVE_2", .Next = "JUEGO_VODEVE_3", .DeltaX = 50},
        {.Name = "JUEGO_VODEVE_3", .Speaker = Fennic, .Key = "JUEGO_VODEVE_3", .Next = "JUEGO_VODEVE_4"},
        {.Name = "JUEGO_VODEVE_4", .Speaker = Screen, .Key = "JUEGO_VODEVE_4", .Next = "JUEGO_VODEVE_5"},
        {.Name = "JUEGO_VODEVE_5", .Speaker = Screen, .Key = "JUEGO_VODEVE_5", .Next = "JUEGO_VODEVE_6"},
        {.Name = "JUEGO_VODEVE_6", .Speaker = Screen, .Key = "JUEGO_VODEVE_6",
         .Next = "JUEGO_VODEVE_7", .PanelExtraWidth = 50.0},
        {.Name = "JUEGO_VODEVE_7", .Speaker = Screen, .Key = "JUEGO_VODEVE_7",
         .EndsDialog = true, .PanelExtraWidth = 50.0},
        {.Name = "JUEGO_VODEVE_8", .Speaker = Screen, .Key = "JUEGO_VODEVE_8",
         .Next = "JUEGO_VODEVE_9", .PanelExtraWidth = 50.0},
        {.Name = "JUEGO_VODEVE_9", .Speaker = Screen, .Key = "JUEGO_VODEVE_9",
         .Next = "JUEGO_VODEVE_10", .PanelExtraWidth = 50.0},
        {.Name = "JUEGO_VODEVE_10", .Speaker = Screen, .Key = "JUEGO_VODEVE_10",
         .Next = "JUEGO_VODEVE_11", .PanelExtraWidth = 80.0},
        {.Name = "JUEGO_VODEVE_11", .Speaker = Screen, .Key = "JUEGO_VODEVE_11", .EndsDialog = true},
    });
}


// The two ducks free their creator, the villain keeps his word and gives the first duck his core
// back; the three walk out through the door and the villain bids the player farewell.
void Finale(Sequence final) {
    final.Launcher("LUNCHER", "START");
    // All at once: the cell as the intro left it, without the ducks.
    final.Show("MUESTRA_VUKO_SILLA", Chair, "LUNCHER");
    final.Pose("VUKO_SILLA_GSTOP_NORMAL", Chair, "Normal", 0, "LUNCHER");
    final.Pose("VODEVE_GSTOP_NORMAL", Screen, "Normal", 0, "LUNCHER");
    final.ChangeScene("A_CUARTO_VODEVE", kScene, "", "LEFT", "LUNCHER").Holds(20);
    final.Hide("OCULTA_VUKO_FENNIC_CUARTO_VODEVE", Fennic, "LUNCHER");
    final.Hide("OCULTA_VUKO_CUARTO_VODEVE", Vuko, "LUNCHER");
    final.Hide("OCULTA_VUKO_ROBOT_CUARTO_VODEVE_4", Robot, "LUNCHER");

    // The brother and the robot duck beam in.
    final.Show("MUESTRA_VUKO_FENNIC_CUARTO_VODEVE", Fennic, "A_CUARTO_VODEVE");
    final.Show("MUESTRA_VUKO_ROBOT_CUARTO_VODEVE_3", Robot, "A_CUARTO_VODEVE");
    final.MoveCharacter("REUBICA_VUKO_ROBOT", "mcVukoRobot", kScene, "A_CUARTO_VODEVE");
    final.Face("ORIENTA_VUKO_FENNIC_CUARTO_VODEVE", "LEFT", "A_CUARTO_VODEVE", Fennic);
    final.Face("ORIENTA_VUKO_ROBOT_CUARTO_VODEVE_2", "LEFT", "A_CUARTO_VODEVE", Robot);
    final.Fade("ENCIENDE_VUKO_FENNIC_CUARTO_VODEVE", Fennic, 0, 100, 10, "A_CUARTO_VODEVE");
    final.Fade("ENCIENDE_VUKO_ROBOT_CUARTO_VODEVE", Robot, 0, 100, 10, "A_CUARTO_VODEVE");
    final.SoundOver("START_LASER_TRANSFORMA_TRANSFORMS_2", "laser_transforma_transforms", "A_CUARTO_VODEVE");

    // The creator smiles; the robot unties him.
    final.Pose("VUKO_SILLA_GSTOP_SONRIE", Chair, "Sonrie", 0, "ENCIENDE_VUKO_ROBOT_CUARTO_VODEVE");
    final.Say("PANEL_3", "FINAL_PANEL_3", "VUKO_SILLA_GSTOP_SONRIE", Chair);
    final.Say("PANEL_4", "FINAL_PANEL_4", "PANEL_3", Fennic).MovedBy(50, 0);
    final.WalkTo("CAMINAR_VUKO_ROBOT_DESAMARRA4", "mcGuiaDesamarra4", "RIGHT", "PANEL_4", "mcVukoRobot");
    final.Hide("OCULTA_VUKO_ROBOT_CUARTO_VODEVE", Robot, "CAMINAR_VUKO_ROBOT_DESAMARRA4");
    final.PlaySync("VUKO_SILLA_GPLAY_DESAMARRA3", Chair, "Desamarra3", "CAMINAR_VUKO_ROBOT_DESAMARRA4");
    final.Show("MUESTRA_VUKO_ROBOT_CUARTO_VODEVE", Robot, "VUKO_SILLA_GPLAY_DESAMARRA3");
    final.PlaySync("VUKO_SILLA_GPLAY_DESAMARRADO", Chair, "Desamarrado", "VUKO_SILLA_GPLAY_DESAMARRA3");
    final.WalkTo("CAMINAR_VUKO_ROBOT_ACERCA_DESAMARRA", "mcGuiaAcercaDesamarra", "LEFT",
                 "VUKO_SILLA_GPLAY_DESAMARRA3", "mcVukoRobot");

    // Freed, he stands up and hugs the robot duck once both are done.
    final.Launcher("LUNCHER_2")
        .AlsoAfter("VUKO_SILLA_GPLAY_DESAMARRADO")
        .AlsoAfter("CAMINAR_VUKO_ROBOT_ACERCA_DESAMARRA");
    final.Hide("OCULTA_VUKO_ROBOT_CUARTO_VODEVE_2", Robot, "LUNCHER_2");
    final.PlaySync("VUKO_SILLA_GPLAY_LEVANTA_ABRAZA", Chair, "LevantaAbraza", "LUNCHER_2");
    final.PlaySync("VUKO_SILLA_GPLAY_ABRAZA_VUKO", Chair, "AbrazaVuko", "VUKO_SILLA_GPLAY_LEVANTA_ABRAZA").Holds(20);
    final.PlaySync("VUKO_SILLA_GPLAY_ABRAZA_VUKO2", Chair, "AbrazaVuko2", "VUKO_SILLA_GPLAY_ABRAZA_VUKO");
    final.Pose("VUKO_SILLA_GSTOP_SILLA_SOLA", Chair, "SillaSola", 0, "VUKO_SILLA_GPLAY_ABRAZA_VUKO2");
    final.Show("MUESTRA_VUKO_ROBOT_CUARTO_VODEVE_2", Robot, "VUKO_SILLA_GPLAY_ABRAZA_VUKO2");
    final.Show("MUESTRA_YOUTUBER_CUARTO_VODEVE", Creator, "VUKO_SILLA_GPLAY_ABRAZA_VUKO2");
    final.WalkTo("CAMINAR_VUKO_ROBOT_APARECE_VUKO", "mcGuiaApareceVuko", "LEFT", "MUESTRA_VUKO_ROBOT_CUARTO_VODEVE_2",
                 "mcVukoRobot");

    // He hugs the brother once both have walked up to each other.
    const std::string robotBack = "CAMINAR_VUKO_ROBOT_APARECE_VUKO";
    final.LockExpression("LOCK_EXPRESION_YOUTUBER_CUARTO_VODEVE_ALEGRE", Creator, "Alegre", robotBack);
    final.ItemTask("FREE_BASE_VUKO_SILLA", "FREE_BASE", "", Chair, robotBack);
    final.WalkTo("CAMINAR_YOUTUBER_YOUTUBER_ABRAZA", "mcGuiaYoutuberAbraza2", "RIGHT", robotBack, "mcYoutuber");
    final.WalkTo("CAMINAR_VUKO_FENNIC_APARECE_VUKO_FENNIC2", "mcGuiaApareceVukoFennic2", "LEFT", robotBack,
                 "mcVukoFennic");
    final.Dummy("DUMMY", "")
        .AlsoAfter("CAMINAR_YOUTUBER_YOUTUBER_ABRAZA")
        .AlsoAfter("CAMINAR_VUKO_FENNIC_APARECE_VUKO_FENNIC2");
    final.UnlockExpression("UNLOCK_EXPRESION_YOUTUBER_CUARTO_VODEVE", Creator, "DUMMY");
    final.Hide("OCULTA_VUKO_FENNIC_CUARTO_VODEVE_2", Fennic, "DUMMY");
    final.PlaySync("YOUTUBER_CUARTO_VODEVE_GPLAY_ABRAZA_VUKO_FENNIC", Creator, "AbrazaVukoFennic", "DUMMY").Holds(20);
    const std::string hugged = "YOUTUBER_CUARTO_VODEVE_GPLAY_ABRAZA_VUKO_FENNIC2";
    final.PlaySync(hugged, Creator, "AbrazaVukoFennic2", "YOUTUBER_CUARTO_VODEVE_GPLAY_ABRAZA_VUKO_FENNIC");

    // The three thank each other.
    final.Show("MUESTRA_VUKO_FENNIC_CUARTO_VODEVE_2", Fennic, hugged);
    final.WalkTo("CAMINAR_YOUTUBER_YOUTUBER_FINAL", "mcGuiaYoutuberFinal", "RIGHT", hugged, "mcYoutuber");
    final.WalkTo("CAMINAR_VUKO_FENNIC_APARECE_VUKO_FENNIC", "mcGuiaApareceVukoFennic", "LEFT", hugged, "mcVukoFennic");
    final.Dummy("DUMMY_2", "")
        .AlsoAfter("CAMINAR_YOUTUBER_YOUTUBER_FINAL")
        .AlsoAfter("CAMINAR_VUKO_FENNIC_APARECE_VUKO_FENNIC");
    final.Say("PANEL_5", "FINAL_PANEL_5", "DUMMY_2", Creator);
    final.Say("PANEL_6", "FINAL_PANEL_6", "PANEL_5", Robot).MovedBy(50, 0);
    final.Say("PANEL_7", "FINAL_PANEL_7", "PANEL_6", Fennic);

    // The villain tunes in, keeps his word and opens the door.
    final.PlaySync("VODEVE_GPLAY_APARECE", Screen, "Aparece", "PANEL_7");
    final.Face("ORIENTA_YOUTUBER_CUARTO_VODEVE", "LEFT", "PANEL_7", Creator);
    final.Music("START_VODEVE_MUSIC", "vodeve_music_new", "VODEVE_GPLAY_APARECE").Holds(8);
    final.Pose("VODEVE_GSTOP_VODEVE", Screen, "Vodeve", 0, "VODEVE_GPLAY_APARECE");
    final.Say("PANEL", "FINAL_PANEL", "VODEVE_GSTOP_VODEVE", Screen);
    final.Say("PANEL_8", "FINAL_PANEL_8", "PANEL", Screen);
    final.PlaySync("PUERTA_FINAL_GPLAY_ABRIR", "PUERTA_FINAL", "Abrir", "PANEL_8");
    final.Say("PANEL_9", "FINAL_PANEL_9", "PUERTA_FINAL_GPLAY_ABRIR", Screen);
    final.Say("PANEL_10", "FINAL_PANEL_10", "PANEL_9", Robot).MovedBy(50, 0);
    final.Say("PANEL_11", "FINAL_PANEL_11", "PANEL_10", Screen);

    // The first duck comes back where the robot stood, and his core with him.
    final.Hide("OCULTA_VUKO_ROBOT_CUARTO_VODEVE_3", Robot, "PANEL_11");
    final.MoveCharacter("REUBICA_VUKO", "mcVuko", kScene, "PANEL_11");
    final.Show("MUESTRA_VUKO_CUARTO_VODEVE", Vuko, "PANEL_11");
    final.MoveTo("MUEVE_VUKO_CUARTO_VODEVE_APARECE_VUKO", Vuko, "mcGuiaApareceVuko", "PANEL_11");
    final.Face("ORIENTA_VUKO_CUARTO_VODEVE", "RIGHT", "PANEL_11", Vuko);
    final.Pose("VUKO_CUARTO_VODEVE_GSTOP_PARADO_VODEVE_SIN_NUCLEO", Vuko, "ParadoVodeveSinNucleo", 0, "PANEL_11");
    final.PlaySync("VUKO_CUARTO_VODEVE_GPLAY_APARECE_NUCLEO", Vuko, "ApareceNucleo", "PANEL_11");
    final.Say("PANEL_2", "FINAL_PANEL_2", "VUKO_CUARTO_VODEVE_GPLAY_APARECE_NUCLEO", Screen);
    final.Pose("VUKO_CUARTO_VODEVE_GSTOP_MIRA_ALFRENTE_NUCLEO", Vuko, "MiraAlfrenteNucleo", 0, "PANEL_2");
    final.Pose("YOUTUBER_CUARTO_VODEVE_GSTOP_MIRA_ALFRENTE", Creator, "MiraAlfrente", 0, "PANEL_2");
    final.Face("ORIENTA_VUKO_FENNIC_CUARTO_VODEVE_3", "FRONT", "PANEL_2", Fennic);
    final.Music("CHANGE_MUSIC_FONDO_CELDA", "fondo_celda_low", "PANEL_2").Holds(20);

    // The three talk to the player, then among themselves.
    final.Dialog("FINAL_HALVARD_2", "FINAL_HALVARD_2", "CHANGE_MUSIC_FONDO_CELDA");
    final.Face("ORIENTA_YOUTUBER_CUARTO_VODEVE_3", "RIGHT", "FINAL_HALVARD_2", Creator);
    final.Face("ORIENTA_VUKO_FENNIC_CUARTO_VODEVE_4", "LEFT", "FINAL_HALVARD_2", Fennic);
    final.Face("ORIENTA_VUKO_CUARTO_VODEVE_3", "LEFT", "FINAL_HALVARD_2", Vuko);
    final.Dialog("FINAL_HALVARD_5", "FINAL_HALVARD_5", "ORIENTA_VUKO_CUARTO_VODEVE_3");
    final.Face("ORIENTA_VUKO_CUARTO_VODEVE_2", "RIGHT", "FINAL_HALVARD_5", Vuko);
    final.Face("ORIENTA_YOUTUBER_CUARTO_VODEVE_2", "RIGHT", "FINAL_HALVARD_5", Creator);
    final.Face("ORIENTA_VUKO_FENNIC_CUARTO_VODEVE_2", "RIGHT", "FINAL_HALVARD_5", Fennic);

    // Out through the door, which hides each of them as he passes it.
    const std::string turned = "ORIENTA_VUKO_FENNIC_CUARTO_VODEVE_2";
    final.MaskStart("ACTIVA_VUKO_MASK_VUKO_2", "mcVuko", "mcMaskVuko", turned);
    final.MaskStart("ACTIVA_HERMANO_VUKO_MASK_HERMANO", "mcVukoFennic", "mcMaskHermano", turned);
    final.MaskStart("ACTIVA_YOTUBER_MASK_YOTUBER", "mcYoutuber", "mcMaskYoutuber", turned);
    final.WalkTo("CAMINAR_VUKO_VUKO_START", "mcGuiaVukoStart", "LEFT", turned, "mcVuko");
    final.WalkTo("CAMINAR_VUKO_FENNIC_AFUERA_VUKO", "mcGuiaAfueraVuko", "LEFT", turned, "mcVukoFennic");
    final.WalkTo("CAMINAR_YOUTUBER_AFUERA_YOUTUBER", "mcGuiaAfueraYoutuber", "LEFT", turned, "mcYoutuber");

    // The farewell waits for the creator's walk only; the two ducks, nearly out, are there long before
    // its six lines are through, so the scene never changes while someone walks.
    final.Dialog("DESPEDIDA_VODEVE_1", "DESPEDIDA_VODEVE_1", "CAMINAR_YOUTUBER_AFUERA_YOUTUBER");
    final.ChangeScene("A_CUARTO_LEYENDA", "CUARTO_LEYENDA", "", "BACK", "DESPEDIDA_VODEVE_1");
    final.HideInventory("OCULTA_INVENTARIO", "DESPEDIDA_VODEVE_1");
    final.Pose("LEYENDA_TEXTO_GSTOP_BUEN_RATO", "LEYENDA_TEXTO", "BuenRato", 25, "DESPEDIDA_VODEVE_1");
    final.Delay("DELAY_INTRO", "DELAY_CUARTO_LAGO_FRONTAL", "DELAY_CUARTO_LAGO_FRONTAL_INTRO",
                "LEYENDA_TEXTO_GSTOP_BUEN_RATO");
}

// The finale's three conversations.
void BuildFinalDialogs(RoomKit& room) {
    // The list named: the page's compiler stops at trying it as a chain.
    room.Dialogue(std::vector<DialogLine>{
        {.Name = "FINAL_HALVARD_2", .Speaker = Vuko, .Key = "FINAL_HALVARD_2", .Next = "FINAL_HALVARD_3", .DeltaX = 50},
        {.Name = "FINAL_HALVARD_3", .Speaker = Fennic, .Key = "FINAL_HALVARD_3", .Next = "FINAL_HALVARD_4"},
        {.Name = "FINAL_HALVARD_4", .Speaker = Creator, .Key = "FINAL_HALVARD_4", .EndsDialog = true,
         .PanelExtraWidth = 80.0},
        {.Name = "FINAL_HALVARD_5", .Speaker = Vuko, .Key = "FINAL_HALVARD_5", .Next = "FINAL_HALVARD_6", .DeltaX = 120},
        {.Name = "FINAL_HALVARD_6", .Speaker = Fennic, .Key = "FINAL_HALVARD_6", .Next = "FINAL_HALVARD_7"},
        {.Name = "FINAL_HALVARD_7", .Speaker = Creator, .Key = "FINAL_HALVARD_7", .Next = "FINAL_HALVARD_8"},
        {.Name = "FINAL_HALVARD_8", .Speaker = Vuko, .Key = "FINAL_HALVARD_8", .EndsDialog = true, .DeltaX = 50},
        {.Name = "DESPEDIDA_VODEVE_1", .Speaker = Screen, .Key = "DESPEDIDA_VODEVE_1", .Next = "DESPEDIDA_VODEVE_2"},
        {.Name = "DESPEDIDA_VODEVE_2", .Speaker = Screen, .Key = "DESPEDIDA_VODEVE_2", .Next = "DESPEDIDA_VODEVE_3"},
        {.Name = "DESPEDIDA_VODEVE_3", .Speaker = Screen, .Key = "DESPEDIDA_VODEVE_3", .Next = "DESPEDIDA_VODEVE_4"},
        {.Name = "DESPEDIDA_VODEVE_4", .Speaker = Screen, .Key = "DESPEDIDA_VODEVE_4", .Next = "DESPEDIDA_VODEVE_5"},
        {.Name = "DESPEDIDA_VODEVE_5", .Speaker = Screen, .Key = "DESPEDIDA_VODEVE_5", .Next = "DESPEDIDA_VODEVE_6",
         .DeltaY = 30},
        {.Name = "DESPEDIDA_VODEVE_6", .Speaker = Screen, .Key = "DESPEDIDA_VODEVE_6", .EndsDialog = true, .DeltaY = 30},
    });
}

}  // namespace

void SF_CuartoVodeveTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, kScene, Texts());
    // The player never walks here: no near bases, and no switching between the ducks.
    if (!room.Begin({.ReleaseNearBases = false, .FreeTargetPointIfBlocked = false, .CharacterSwitchEnabled = false}))
        return;
    // A new game begun here plays the finale at once; no hint button.
    Sequence start = room.On(*room.Add("", "STARTGAME", "S"), "STARTGAME");
    start.Launcher("LUNCHER", "START");
    start.Delay("DELAY_FINAL", "DELAY_" + std::string(kScene), "DELAY_CUARTO_VODEVE_FINAL", "LUNCHER");
    Intro(room.DelayItem());
    Finale(room.DelaySequence("_FINAL"));
    room.SceneItems();

    room.Character("mcVuko", Vuko, false);
    room.Character("mcVukoFennic", Fennic, false);
    room.Character("mcVukoRobot", Robot, false);
    room.Character("mcYoutuber", Creator, false);
    // The screen, the chair and the door take no taps.
    room.Decor("mcVodeve", Screen);
    room.Decor("mcVukoSilla", Chair);
    room.On(*room.Add("mcAuxDesamarraYoutuber", "AUX_DESAMARRA_YOUTUBER", "W", ItemLabel::Empty()), "MOUSE");
    room.Decor("mcPuertaFinal", "PUERTA_FINAL");

    room.HideClips({"mcVukoAmarradoScreen", "mcZoomPantalla", "mcZoomVodeve", "mcMaskHermano", "mcMaskVuko",
                    "mcVukoSilla", "mcAuxDesamarraYoutuber", "mcYoutuber", "mcVukoRobot", "mcMaskYoutuber"});
    BuildIntroDialogs(room);
    BuildFinalDialogs(room);
}

}  // namespace rooms
