#include <string>

#include "engine/model/Item.h"
#include "rooms/area_c/AreaC.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

namespace {

const char* const kScene = "CUARTO_PASADIZO_HOTEL";
const char* const kNuts = "TUERCAS_INV";
const char* const kLeftArrow = "FLECHA_IZQUIERDA_CUARTO_PASADIZO_HOTEL";
const char* const kRightArrow = "FLECHA_DERECHA_CUARTO_PASADIZO_HOTEL";

}  // namespace

const TextTable& SF_CuartoPasadizoHotelTasks::Texts() {
    static const TextTable texts(kScene, {
        {"TUERCAS", {"Cuatro tuercas", "Four nuts", "Quatro porcas", "Quatre écrous", "Vier Muttern", "Quattro dadi",
                     "Четыре гайки"}},
        {"NO_ES_MOMENTO", {"No es el momento de hacer eso.", "This isn't the moment for that.",
                           "Não é o momento para isso.", "Ce n'est pas le moment de faire ça.",
                           "Das ist nicht der richtige Moment dafür.", "Non è il momento di farlo.",
                           "Сейчас не время для этого."}},
    });
    return texts;
}

void SF_CuartoPasadizoHotelTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, kScene, Texts());
    if (!room.Open("mcVukoRobot")) return;

    // The tar monster waits unseen; only the chase brings it in, by the left door.
    room.Character("mcBrea", "BREA_CUARTO_PASADIZO_HOTEL", false);
    room.Add("mcPuertaDerechaPasadizo", "PUERTA_DERECHA_PASADIZO", "W", ItemLabel::Empty())->RemoveMouseEvents(true);
    room.Add("mcPuertaIzquierdaPasadizo", "PUERTA_IZQUIERDA_PASADIZO", "W", ItemLabel::Empty())
        ->RemoveMouseEvents(true);
    room.DoorOpenedByReach({.ZoneClip = "mcAuxPuertaDerechaPasadizo", .Zone = "AUX_PUERTA_DERECHA_PASADIZO",
                            .Guide = "mcGuiaPuertaDerechaPasadizo", .Facing = "RIGHT", .Pose = "EstiraManoPerfil_D",
                            .Door = "PUERTA_DERECHA_PASADIZO", .Arrow = kRightArrow, .Stem = "PUERTA_DERECHA",
                            .Turn = "ORIENTA_DERECHA", .Flag = "ABRIO_PUERTA_DERECHA_PASADIZO"});

    engine::Item* nuts = room.Add("mcTuercasInv", kNuts, "W", ItemLabel::Empty());
    room.NeedLabel(kNuts, "Inventory");
    room.CrouchPickup(*nuts, kNuts, "LEFT", "AgachaPerfil_I", "TUERCAS");
    // The furniture room's bolts do not go with these nuts; both stay as they are.
    room.On(*nuts, "PERNOS_INV").Say("PANEL", "NO_ES_MOMENTO", "START_INV");

    // Back to the furniture room with no arrival point: the hero stands where he last stood there.
    room.Exit("mcFlechaIzquierda", "CUARTO_MUEBLES_HOTEL", "", "LEFT", "LEFT");
    room.ExitShowingWalkBlock("mcFlechaDerecha", "CUARTO_BILLAR_HOTEL", "mcFlechaIzquierda.mcTarget", "RIGHT", "RIGHT");

    // The way on exists once its door is open; the chase's zones and mask wait for it.
    room.HideClips({"mcFlechaDerecha", "mcMaskPasadizoHotel", "mcTerrenoArribaPasadizo", "mcTerrenoAbajoPasadizo",
                    "mcTerrenoIzquierdaPasadizo", "mcBrea"});
    // Where the chase walks the caught hero and brings the monster in.
    room.Guides({"mcGuiaTerrenoPasadizo", "mcGuiaEntraPuertaIzquierdaPasadizo"});

    room.Order("RULE_FLECHA_DERECHA_CUARTO_PASADIZO_HOTEL",
               {kRightArrow, kLeftArrow, "PUERTA_DERECHA_PASADIZO", "PUERTA_IZQUIERDA_PASADIZO", kNuts});
}

}  // namespace rooms
