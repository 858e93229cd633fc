#include <string>

#include "engine/model/Item.h"
#include "rooms/area_c/AreaC.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

namespace {

const char* const kScene = "CUARTO_BILLAR_HOTEL";
const char* const kLeftArrow = "FLECHA_IZQUIERDA_CUARTO_BILLAR_HOTEL";
const char* const kUpArrow = "FLECHA_ARRIBA_CUARTO_BILLAR_HOTEL";

}  // namespace

const TextTable& SF_CuartoBillarHotelTasks::Texts() {
    static const TextTable texts(kScene, {});
    return texts;
}

void SF_CuartoBillarHotelTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, kScene, Texts());
    if (!room.Open("mcVukoRobot")) return;

    // The tar monster waits unseen; only the chase brings it in, by the left door.
    room.Character("mcBrea", "BREA_CUARTO_BILLAR_HOTEL", false);
    room.Add("mcLamparasBillar", "LAMPARAS_BILLAR", "W", ItemLabel::Empty())->RemoveMouseEvents(true);
    room.Add("mcPuertaCentroBillar", "PUERTA_CENTRO_BILLAR", "W", ItemLabel::Empty())->RemoveMouseEvents(true);
    room.Add("mcPuertaIzquierdaBillar", "PUERTA_IZQUIERDA_BILLAR", "W", ItemLabel::Empty())->RemoveMouseEvents(true);
    room.Add("mcMesaBillar", "MESA_BILLAR", "W", ItemLabel::Empty())->RemoveMouseEvents(true);
    // The flag is the up arrow's, though the door is the centre one: the chase's reset tests it.
    room.DoorOpenedByReach({.ZoneClip = "mcAuxPuertaCentroBillar", .Zone = "AUX_PUERTA_CENTRO_BILLAR",
                            .Guide = "mcGuiaPuertaCentroBillar", .Facing = "BACK", .Pose = "EstiraManoEspalda",
                            .Door = "PUERTA_CENTRO_BILLAR", .Arrow = kUpArrow, .Stem = "PUERTA_CENTRO",
                            .Turn = "ORIENTA_ESPALDA", .Flag = "ABRIO_PUERTA_ARRIBA_BILLAR"});

    room.Exit("mcFlechaIzquierda", "CUARTO_PASADIZO_HOTEL", "mcFlechaDerecha.mcTarget", "LEFT", "LEFT");
    room.ExitShowingWalkBlock("mcFlechaArriba", "CUARTO_TRAMPA_HOTEL", "mcFlechaAbajo.mcTarget", "BACK", "BACK");

    // The way up exists once its door is open; the chase's zones and mask wait for it.
    room.HideClips({"mcFlechaArriba", "mcMaskBillarHotel", "mcTerrenoIzquierdaBillar", "mcTerrenoAbajoBillar", "mcBrea"});
    // Where the chase walks the caught hero and brings the monster in.
    room.Guides({"mcGuiaTerrenoBillar", "mcGuiaEntraPuertaIzquierdaBillar"});

    room.Order("RULE_LAMPARAS_BILLAR", {"MESA_BILLAR", "LAMPARAS_BILLAR", kLeftArrow, "PUERTA_IZQUIERDA_BILLAR", kUpArrow,
                                        "PUERTA_CENTRO_BILLAR"});
}

}  // namespace rooms
