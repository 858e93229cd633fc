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
    if (!room.Open("mcZarodod")) return;
    room.Exit("mcFlechaIzquierda", "CUARTO_CESPED", "mcFlechaDerecha.mcTarget", "LEFT", "LEFT");

    // A tap on the duck: the pig's trap snaps shut on it, twenty minutes pass, and the villain's
    // intro waits in his game room.
    Sequence tap = room.OnTap(*room.Labelled("mcPato", "PATO", "W", "PATO"));
    tap.WalkToItem("CAMINAR_PATO", "PATO", "START");
    // The deeds of the area's opening puzzles: only this tap performs them today, so the hint list
    // counts them done once the first duck is caught and never waits on them.
    tap.AddFlag("ADD_ATRAPO_PRIMER_PATO",
                "ATRAPO_PRIMER_PATO;HINT_CORTO_CESPED_INTRO;HINT_AGARRO_CESPED_INTRO;HINT_PUSO_CESPED_TRAMPA;"
                "HINT_LENA_TRAMPA_INTRO;HINT_TIRO_PIEDRA_INTROUNO;HINT_LLENO_COCO_INTRO;HINT_TIRO_PIEDRA_INTRODOS;"
                "HINT_ATRAPO_VUKOS_VODEVE",
                "CAMINAR_PATO");
    tap.ChangeScene("A_CUARTO_LEYENDA", "CUARTO_LEYENDA", "", "", "ADD_ATRAPO_PRIMER_PATO");
    tap.Pose("MUESTRA_20_MINUTOS", "LEYENDA_TEXTO", "20minutos", 0, "A_CUARTO_LEYENDA");
    // The caption stays on screen a while before the villain's intro takes over.
    tap.Delay("INTRO_VODEVE", "DELAY_CUARTO_VODEVE", "DELAY_CUARTO_VODEVE_INTRO", "MUESTRA_20_MINUTOS", "6");
}

}  // namespace rooms
