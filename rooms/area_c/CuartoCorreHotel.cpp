#include <string>

#include "engine/model/Item.h"
#include "engine/model/Task.h"
#include "rooms/area_c/AreaC.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

namespace {

const char* const kScene = "CUARTO_CORRE_HOTEL";
const char* const kHall = "CUARTO_HALL_HOTEL";
const char* const kDelay = "DELAY_CUARTO_CORRE_HOTEL";
const char* const kRelease = "DELAY_CUARTO_CORRE_HOTEL_SALE_BREA";
const char* const kLose = "DELAY_CUARTO_CORRE_HOTEL_PIERDE";
const char* const kExit = "FLECHA_IZQUIERDA_CUARTO_CORRE_HOTEL";
const char* const kMonster = "BREA_CORRE";
const char* const kParchment = "PERGAMINO_INV";

// The monster's head comes up out of the tar; meanwhile only the arrow takes a tap, and whoever is
// still here when it is up is caught.
void DeclareRelease(RoomKit& room) {
    Sequence release = room.DelaySequence("_SALE_BREA");
    release.Launcher("INICIO", "START");
    release.AddFlag("ADD_ACTIVO_FLUJO_LIBRE_BREA_1", "ACTIVO_FLUJO_LIBRE_BREA_1", "INICIO");
    release.RestrictInput("BLOQUEA_MOUSE", InputRestriction::ArrowsOnly(kExit), "INICIO");
    release.Expression("ASUSTADO", "CURRENT_CHARACTER", "Asustado", "INICIO");
    release.Sound("SONIDO_SORPRESA", "cartoon_sorprende_sorpresa_surprise", "INICIO");
    release.PlaySync("SALE_CABEZA", kMonster, "SaleCabeza", "INICIO")->StepFrames = 40;
    release.Decide("DECIDE_SALIO", {{"HAVE@SALIO_EN_FLUJO_LIBRE_BREA", "NADA"}, {"ELSE", "LUNCHER_PIERDE"}},
                   "SALE_CABEZA");
    release.Launcher("LUNCHER_PIERDE");
    release.AddFlag("ADD_PIERDE_BREA_1", "PIERDE_BREA_1", "LUNCHER_PIERDE");
    release.RestrictInput("BLOQUEA_TODO", InputRestriction::AllLocked(), "LUNCHER_PIERDE");
    release.Sound("SONIDO_PSICOSIS", "psicosis_normal", "LUNCHER_PIERDE");
    release.Delay("A_PIERDE", kDelay, kLose, "LUNCHER_PIERDE");
}

// A thing on the carpet picked up crouching; it lands in the inventory with its label. The item
// carries that label from the start too, since other rooms hand it over without picking it up.
Sequence DeclarePickup(RoomKit& room, const std::string& clip, const std::string& id, const std::string& facing,
                       const std::string& pose, const std::string& textKey) {
    engine::Item* item = room.Labelled(clip, id, "W", textKey);
    room.NeedLabel(id, "Inventory");
    return room.CrouchPickup(*item, id, facing, pose, textKey);
}

// The only way out: back to the hall's right door, whose walk block then shows; while the monster
// rises it is the escape: at once into the hall, the hotel's way out closed and the chase on.
void DeclareLeftExit(RoomKit& room) {
    Sequence tap = room.OnTap(*room.Add("mcFlechaIzquierda", kExit, "W", std::string("")));
    tap.Decide("DECIDE_FLUJO_LIBRE",
               {{"HAVE@ACTIVO_FLUJO_LIBRE_BREA_1", "LUNCHER_ESCAPA"}, {"ELSE", "LUNCHER_SALIDA"}}, "START");

    tap.Launcher("LUNCHER_ESCAPA");
    tap.FreeFlowEnd("TERMINA_SALE_BREA", kDelay, kRelease, "LUNCHER_ESCAPA");
    tap.AddFlag("ADD_SALIO_EN_FLUJO_LIBRE_BREA", "SALIO_EN_FLUJO_LIBRE_BREA", "LUNCHER_ESCAPA");
    tap.Expression("NORMAL", "CURRENT_CHARACTER", "Normal", "LUNCHER_ESCAPA");
    tap.ChangeScene("A_CUARTO_HALL_HOTEL_ESCAPA", kHall, "mcFlechaDerecha.mcTarget", "LEFT", "LUNCHER_ESCAPA");
    tap.Hide("OCULTA_FLECHA_ABAJO_CUARTO_HALL_HOTEL", "FLECHA_ABAJO_CUARTO_HALL_HOTEL", "LUNCHER_ESCAPA");
    tap.AddFlag("ADD_HINT_SALE_LUGAR_BREA", "HINT_SALE_LUGAR_BREA", "OCULTA_FLECHA_ABAJO_CUARTO_HALL_HOTEL");
    const std::string arrived = "A_CUARTO_HALL_HOTEL_ESCAPA";
    tap.FreeInput("DESBLOQUEA_MOUSE", arrived);
    tap.AddFlag("ADD_ACTIVA_TIMER_BREA", "ACTIVA_TIMER_BREA", arrived);
    tap.AddFlag("ADD_ACTIVO_TIEMPO_1_BREA", "ACTIVO_TIEMPO_1_BREA", arrived);
    tap.ShowWalkBlock("MUESTRA_BLOCK_WALK_ESCAPA", arrived);

    // The walk jumps to the arrow at once, so the change need not wait for it.
    tap.Launcher("LUNCHER_SALIDA");
    tap.WalkToTarget("CAMINAR_FLECHA_IZQUIERDA", "LEFT", "LUNCHER_SALIDA");
    tap.ChangeScene("A_CUARTO_HALL_HOTEL", kHall, "mcFlechaDerecha.mcTarget", "LEFT", "LUNCHER_SALIDA");
    tap.ShowWalkBlock("MUESTRA_BLOCK_WALK", "A_CUARTO_HALL_HOTEL");
}

}  // namespace

const TextTable& SF_CuartoCorreHotelTasks::Texts() {
    static const TextTable texts(kScene, {
        {"CEPILLADOR_MADERA", {"Un cepillo para madera", "A carpenter's brush", "Uma escova de carpinteiro",
                               "Une brosse de menuisier", "Eine Tischlerbürste", "Una spazzola da falegname",
                               "Щётка столяра"}},
        {"GANCHO_RETRACTIL", {"Un gancho retráctil", "A retractable hook", "Um gancho retrátil", "Un crochet rétractable",
                              "Ein einziehbarer Haken", "Un gancio retrattile", "Выдвижной крюк"}},
        {"PALO_MADERA_HACHA", {"Un palo", "A stick", "Um pau", "Un bâton", "Ein Stock", "Un bastone", "Палка"}},
        {"PERGAMINO", {"Un pergamino", "A parchment", "Um pergaminho", "Un parchemin", "Ein Pergament",
                       "Una pergamena", "Пергамент"}},
        {"ARBOL_DISFRAZ", {"Un disfraz de árbol", "A tree costume", "Uma fantasia de árvore", "Un déguisement d'arbre",
                           "Ein Baumkostüm", "Un costume da albero", "Костюм дерева"}},
    });
    return texts;
}

void SF_CuartoCorreHotelTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, kScene, Texts());
    if (!room.Open("mcVukoRobot")) return;
    DeclareRelease(room);
    // The catch in the monster's grip is still to be told; the loss's queue ends play here.
    room.DelaySequence("_PIERDE");

    // The monster's walking self waits unseen; no sequence of this room moves it.
    room.Character("mcBrea", "BREA_CUARTO_CORRE_HOTEL", false);
    room.Add("mcPuertaCorreHotel", "PUERTA_CORRE_HOTEL", "W", std::string(""))->RemoveMouseEvents(true);
    room.Add("mcBreaCorre", kMonster, "W", std::string(""))->RemoveMouseEvents(true);
    for (const char* label : {"Sale", "Corre", "Corre2", "Corre3", "Normal"}) room.NeedLabel(kMonster, label);

    DeclarePickup(room, "mcCepilladorMaderaInv", "CEPILLADOR_MADERA_INV", "LEFT", "AgachaPerfil_I", "CEPILLADOR_MADERA");
    DeclarePickup(room, "mcGanchoRetractilInv", "GANCHO_RETRACTIL_INV", "BACK", "AgachaEspalda", "GANCHO_RETRACTIL");
    DeclarePickup(room, "mcPaloMaderaHachaInv", "PALO_MADERA_HACHA_INV", "LEFT", "AgachaPerfil_I", "PALO_MADERA_HACHA");
    DeclarePickup(room, "mcPergaminoInv", kParchment, "BACK", "AgachaEspalda", "PERGAMINO");
    // The parchment is rolled up inside the costume and comes along with it.
    Sequence costume = DeclarePickup(room, "mcArbolDisfrazInv", "ARBOL_DISFRAZ_INV", "BACK", "AgachaEspalda",
                                     "ARBOL_DISFRAZ");
    costume.Gain("GANA_PERGAMINO_INV", kParchment, "AGACHA_ARBOL_DISFRAZ_INV");
    costume.Label("CAMBIA_INFO_PERGAMINO_INV", kParchment, "PERGAMINO", "AGACHA_ARBOL_DISFRAZ_INV");

    DeclareLeftExit(room);

    room.Order("RULE_BREA_CORRE", {"PALO_MADERA_HACHA_INV", "CEPILLADOR_MADERA_INV", kMonster, kExit,
                                   "PUERTA_CORRE_HOTEL", "ARBOL_DISFRAZ_INV", kParchment, "GANCHO_RETRACTIL_INV"});
    room.HideClips({"mcBrea"});
    // Where the hall's way in puts the hero, in the monster's reach.
    room.Guides({"mcGuiaAtrapadoBrea"});
}

}  // namespace rooms
