#include <string>

#include "engine/model/Item.h"
#include "rooms/area_c/AreaC.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

namespace {

const char* const kScene = "CUARTO_MUEBLES_HOTEL";
const char* const kBolts = "PERNOS_INV";
const char* const kDownArrow = "FLECHA_ABAJO_CUARTO_MUEBLES_HOTEL";
const char* const kRightArrow = "FLECHA_DERECHA_CUARTO_MUEBLES_HOTEL";
const char* const kUpArrow = "FLECHA_ARRIBA_CUARTO_MUEBLES_HOTEL";

}  // namespace

const TextTable& SF_CuartoMueblesHotelTasks::Texts() {
    static const TextTable texts(kScene, {
        {"PERNOS", {"Cuatro pernos", "Four bolts", "Quatro parafusos", "Quatre boulons", "Vier Bolzen",
                    "Quattro bulloni", "Четыре болта"}},
        // The hotel says it in one wording wherever the chase closes a way.
        {"ARRIESGADO", SF_CuartoHallHotelTasks::Texts().At("ARRIESGADO")},
    });
    return texts;
}

void SF_CuartoMueblesHotelTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, kScene, Texts());
    if (!room.Open("mcVukoRobot")) return;

    // The tar monster waits unseen; only the chase brings it in.
    room.Character("mcBrea", "BREA_CUARTO_MUEBLES_HOTEL", false);
    room.Add("mcMacetaMueblesHotel", "MACETA_MUEBLES_HOTEL", "W", ItemLabel::Empty())->RemoveMouseEvents(true);
    room.Add("mcRoperoMueblesHotel", "ROPERO_MUEBLES_HOTEL", "W", ItemLabel::Empty())->RemoveMouseEvents(true);
    room.Add("mcPuertaMueblesHotel", "PUERTA_MUEBLES_HOTEL", "W", ItemLabel::Empty())->RemoveMouseEvents(true);
    engine::Item* bolts = room.Add("mcPernosInv", kBolts, "W", ItemLabel::Empty());
    room.NeedLabel(kBolts, "Inventory");
    room.CrouchPickup(*bolts, kBolts, "LEFT", "AgachaPerfil_I", "PERNOS");
    room.Add("mcPuertaArribaMuebles", "PUERTA_ARRIBA_MUEBLES", "W", ItemLabel::Empty())->RemoveMouseEvents(true);

    // The door to the bar records nothing; the one to the passage tells the chase's reset its arrow.
    room.DoorOpenedByReach({.ZoneClip = "mcAuxPuertaArribaMuebles", .Zone = "AUX_PUERTA_ARRIBA_MUEBLES",
                            .Guide = "mcGuiaPuertaArribaMuebles", .Facing = "BACK", .Pose = "EstiraManoEspalda",
                            .Door = "PUERTA_ARRIBA_MUEBLES", .Arrow = kUpArrow, .Stem = "PUERTA_ARRIBA",
                            .Turn = "ORIENTA_ESPALDA"});
    room.DoorOpenedByReach({.ZoneClip = "mcAuxPuertaDerechaMuebles", .Zone = "AUX_PUERTA_DERECHA_MUEBLES",
                            .Guide = "mcGuiaPuertaDerechaMuebles", .Facing = "RIGHT", .Pose = "EstiraManoPerfil_D",
                            .Door = "PUERTA_MUEBLES_HOTEL", .Arrow = kRightArrow, .Stem = "PUERTA_DERECHA",
                            .Turn = "ORIENTA_DERECHA", .Flag = "ABRIO_PUERTA_DERECHA_MUEBLES"});

    // Back down to the dining room, except while the tar monster's timed run is on.
    room.ExitRefusedWhile("ACTIVO_TIEMPO_1_BREA", "ARRIESGADO", "mcFlechaAbajo", "CUARTO_COMEDOR_HOTEL",
                          "mcFlechaArriba.mcTarget", "FRONT", "FRONT");
    room.ExitShowingWalkBlock("mcFlechaDerecha", "CUARTO_PASADIZO_HOTEL", "mcFlechaIzquierda.mcTarget", "RIGHT",
                              "RIGHT");
    room.ExitShowingWalkBlock("mcFlechaArriba", "CUARTO_BAR_HOTEL", "mcFlechaAbajo.mcTarget", "BACK", "BACK");

    // The ways on exist once their doors are open; the chase's zones wait for it.
    room.HideClips({"mcFlechaDerecha", "mcTerrenoArribaMuebles", "mcTerrenoAbajoMuebles", "mcTerrenoDerechaMuebles",
                    "mcBrea", "mcFlechaArriba"});
    // Where the chase walks the caught hero and brings the monster in.
    room.Guides({"mcGuiaTerrenoMuebles", "mcGuiaTerrenoMuebles2", "mcGuiaEntraMuebles"});

    room.Order("RULE_FLECHA_DERECHA_CUARTO_MUEBLES_HOTEL", {kDownArrow, kRightArrow, "PUERTA_MUEBLES_HOTEL",
                                                            "ROPERO_MUEBLES_HOTEL", "MACETA_MUEBLES_HOTEL", kBolts});
}

}  // namespace rooms
