#include <string>

#include "engine/model/Item.h"
#include "engine/model/Task.h"
#include "rooms/area_f/AreaF.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

namespace {

const char* const kScene = "CUARTO_VODEVE";
const char* const Vuko = "VUKO_CUARTO_VODEVE";
const char* const Fennic = "VUKO_FENNIC_CUARTO_VODEVE";
const char* const Robot = "VUKO_ROBOT_CUARTO_VODEVE";
const char* const Screen = "VODEVE";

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
    intro.Step("OCULTA_INVENTARIO_2", "INVENTORY", "VISIBLE", "false", "LUNCHER");
    intro.ChangeScene("A_CUARTO_VODEVE", kScene, "", "LEFT", "LUNCHER")->StepFrames = 20;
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
    intro.Say("PANEL_4", "PANEL_4", "LUNCHER", Vuko)->DeltaX = 50;
    intro.Say("PANEL_3", "PANEL_3", "PANEL_4", Fennic);

    // The villain tunes in; his music and his greeting start together.
    intro.PlaySync("VODEVE_GPLAY_APARECE_3", Screen, "Aparece", "PANEL_3");
    intro.Pose("VODEVE_GSTOP_VODEVE_3", Screen, "Vodeve", 10, "VODEVE_GPLAY_APARECE_3");
    engine::Task* music = intro.Music("START_VODEVE_MUSIC", "vodeve_music_new", "VODEVE_GSTOP_VODEVE_3");
    music->ChangeMusicFlag = true;
    music->MusicLoop = true;
    music->StepFrames = 8;
    intro.Dialog("ATRAPADOS_1", "ATRAPADOS_1", "VODEVE_GSTOP_VODEVE_3");
    LockBoth(intro, "Amargo", "AMARGO", "ATRAPADOS_1");
    intro.Dialog("ATRAPADOS_3", "ATRAPADOS_3", "ATRAPADOS_1");
    LockBoth(intro, "Asustado", "ASUSTADO_2", "ATRAPADOS_3");

    // The creator tied up, on the screen and in a close picture.
    intro.Pose("VODEVE_GSTOP_YOUTUBER_AMARRADO", Screen, "Youtuber", 20, "ATRAPADOS_3");
    intro.ShowClip("MUESTRA_VUKO_SCREEN", "mcVukoAmarradoScreen", "VODEVE_GSTOP_YOUTUBER_AMARRADO")->StepFrames = 40;
    intro.HideClip("OCULTA_VUKO_SCREEN", "mcVukoAmarradoScreen", "MUESTRA_VUKO_SCREEN")->StepFrames = 20;
    engine::Task* shout = intro.Say("PANEL_2", "PANEL_2", "OCULTA_VUKO_SCREEN", Fennic);
    shout->PanelFontSize = 20;
    shout->DeltaX = 50;
    shout->StepFrames = 10;
    intro.Pose("VODEVE_GSTOP_VODEVE", Screen, "Vodeve", 0, "PANEL_2");
    intro.Say("PANEL_6", "PANEL_6", "VODEVE_GSTOP_VODEVE", Screen)->PanelExtraWidth = 50;

    // The rules of the game.
    LockBoth(intro, "Amargo", "AMARGO_2", "PANEL_6");
    intro.Dialog("JUEGO_VODEVE_2", "JUEGO_VODEVE_2", "PANEL_6");
    LockBoth(intro, "Asustado", "ASUSTADO_3", "JUEGO_VODEVE_2");
    intro.Dialog("JUEGO_VODEVE_8", "JUEGO_VODEVE_8", "JUEGO_VODEVE_2");

    // The core vanishes, the villain signs off and the cell's music comes back.
    intro.PlaySync("VUKO_CUARTO_VODEVE_GPLAY_DESAPARE_NUCLEO", Vuko, "DesapareNucleo", "JUEGO_VODEVE_8");
    intro.Say("PANEL", "PANEL", "VUKO_CUARTO_VODEVE_GPLAY_DESAPARE_NUCLEO", Screen)->DeltaY = 30;
    intro.PlaySync("VODEVE_GPLAY_APARECE", Screen, "Aparece", "PANEL");
    intro.Pose("VODEVE_GSTOP_NORMAL", Screen, "Normal", 0, "VODEVE_GPLAY_APARECE");
    intro.Music("CHANGE_MUSIC_FONDO_CELDA_LOW", "fondo_celda_low", "VODEVE_GPLAY_APARECE")->StepFrames = 10;

    // The brother turns to the player; both ducks fade away.
    intro.Face("ORIENTA_FRONT", "FRONT", "CHANGE_MUSIC_FONDO_CELDA_LOW", Fennic);
    intro.Pose("VUKO_CUARTO_VODEVE_GSTOP_MIRA_ALFRENTE", Vuko, "MiraAlfrente", 0, "CHANGE_MUSIC_FONDO_CELDA_LOW");
    intro.Say("PANEL_5", "PANEL_5", "CHANGE_MUSIC_FONDO_CELDA_LOW", Fennic)->DeltaX = 50;
    intro.Fade("APAGA_VUKO_CUARTO_VODEVE", Vuko, 100, 0, 10, "PANEL_5");
    intro.Fade("APAGA_VUKO_FENNIC_CUARTO_VODEVE", Fennic, 100, 0, 10, "PANEL_5");
    engine::Task* laser = intro.Sound("START_LASER_TRANSFORMA_TRANSFORMS", "laser_transforma_transforms", "PANEL_5");
    laser->StopAllSounds = false;
    laser->SoundLoops = 1;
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
    room.Dialogue({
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
    room.DelaySequence("_FINAL");
    room.SceneItems();

    room.Character("mcVuko", Vuko, false);
    room.Character("mcVukoFennic", Fennic, false);
    room.Character("mcVukoRobot", Robot, false);
    room.Character("mcYoutuber", "YOUTUBER_CUARTO_VODEVE", false);
    // The screen, the chair and the door take no taps.
    room.Decor("mcVodeve", Screen);
    room.Decor("mcVukoSilla", "VUKO_SILLA");
    room.On(*room.Add("mcAuxDesamarraYoutuber", "AUX_DESAMARRA_YOUTUBER", "W", std::string("")), "MOUSE");
    room.Decor("mcPuertaFinal", "PUERTA_FINAL");

    room.HideClips({"mcVukoAmarradoScreen", "mcZoomPantalla", "mcZoomVodeve", "mcMaskHermano", "mcMaskVuko",
                    "mcVukoSilla", "mcAuxDesamarraYoutuber", "mcYoutuber", "mcVukoRobot", "mcMaskYoutuber"});
    BuildIntroDialogs(room);
}

}  // namespace rooms
