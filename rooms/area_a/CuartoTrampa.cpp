#include "engine/model/Friend.h"
#include "engine/model/Item.h"
#include "engine/model/Task.h"
#include "rooms/area_a/AreaA.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

const TextTable& SF_CuartoTrampaTasks::Texts() {
    static const TextTable texts("CUARTO_TRAMPA",
                                 {
                                     {"PATO", {"Pato", "Duck", "Pato", "Canard", "Ente", "Anatra", "Утка"}},
                                 });
    return texts;
}

void SF_CuartoTrampaTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, "CUARTO_TRAMPA", Texts());
    if (!room.Begin()) return;
    room.StartGame();
    room.DelayItem();
    room.SceneItems();
    room.Character("mcZarodod", "ZARODOD_CUARTO_TRAMPA");
    room.Exit("mcFlechaIzquierda", "CUARTO_CESPED", "mcFlechaDerecha.mcTarget", "LEFT", "LEFT");

    // A tap on the duck: the pig's trap snaps shut on it, twenty minutes pass, and the villain's
    // intro waits in his game room.
    engine::Item* duck = room.Labelled("mcPato", "PATO", "W", "PATO");
    engine::Friend* tap = builder.AddSequence(*duck, "MOUSE");
    engine::Task* walk = Step(*tap, "CAMINAR_PATO", "WALK", "ITEM", "", "START");
    walk->ItemName = engine::Value("PATO");
    // The deeds of the area's opening puzzles, and the toilet steps no room of the game performs:
    // only this area can raise them, so the hint list counts them done once the first duck is caught
    // and never waits on them.
    Step(*tap, "ADD_ATRAPO_PRIMER_PATO", "ACTION", "ADD",
         "ATRAPO_PRIMER_PATO;HINT_CORTO_CESPED_INTRO;HINT_AGARRO_CESPED_INTRO;HINT_PUSO_CESPED_TRAMPA;"
         "HINT_LENA_TRAMPA_INTRO;HINT_TIRO_PIEDRA_INTROUNO;HINT_LLENO_COCO_INTRO;HINT_TIRO_PIEDRA_INTRODOS;"
         "HINT_ATRAPO_VUKOS_VODEVE;HINT_PONE_TUBO_PERNOS_TOILET;HINT_PONE_TUERCAS_TOILET;"
         "HINT_USA_LLAVE_HERRAMIENTA_TOILET;HINT_ABRE_LLAVE_AGUA_TOILET;HINT_HABLA_REPARTIDOR_TOILET;"
         "HINT_DA_BICICLETA_TOILET;HINT_TOCA_PUERTA_TOILET;HINT_USA_UNIFORME_TOILET;HINT_TIRA_SOGA_PALANCA_TOILET;"
         "HINT_USA_PALO_CHICLE_TOILET",
         "CAMINAR_PATO");
    engine::Task* caption = Step(*tap, "A_CUARTO_LEYENDA", "SCENE", "CHANGE", "CUARTO_LEYENDA", "ADD_ATRAPO_PRIMER_PATO");
    caption->SceneName = engine::Value("CUARTO_LEYENDA");
    engine::Task* minutes = Step(*tap, "MUESTRA_20_MINUTOS", "ITEM", "GOTOANDSTOP", "", "A_CUARTO_LEYENDA");
    minutes->ItemName = engine::Value("LEYENDA_TEXTO");
    minutes->FrameLabel = engine::Value("20minutos");
    // The caption stays on screen a while before the villain's intro takes over.
    engine::Task* intro = Step(*tap, "INTRO_VODEVE", "DELAY", "", "6", "MUESTRA_20_MINUTOS");
    intro->ItemName = engine::Value("DELAY_CUARTO_VODEVE");
    intro->FriendToLunch = engine::Value("DELAY_CUARTO_VODEVE_INTRO");
}

}  // namespace rooms
