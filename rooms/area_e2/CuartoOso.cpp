#include "rooms/area_e2/AreaE2.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

const TextTable& SF_CuartoOsoTasks::Texts() {
    static const TextTable texts("CUARTO_OSO", {
        {"CABLE_CONEJO", {"Un cable eléctrico con conectores", "An electrical cable with connectors",
                          "Um cabo elétrico com conectores", "Un câble électrique avec connecteurs",
                          "Ein Stromkabel mit Steckern", "Un cavo elettrico con connettori",
                          "Электрический кабель с разъёмами"}},
        {"GATO", {"Un gato", "A cat", "Um gato", "Un chat", "Eine Katze", "Un gatto", "Кошка"}},
    });
    return texts;
}

void SF_CuartoOsoTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, "CUARTO_OSO", Texts());
    if (!room.Open("mcVukoFennic")) return;
    room.Pickup("mcCableConejoInv", "CABLE_CONEJO_INV", "CABLE_CONEJO");
    room.Pickup("mcGatoInv", "GATO_INV", "GATO");
    // What the clearing starts and queues here; the chase fills them.
    room.DelaySequenceNamed("DELAY_ENTRO_OSO_GOLPEA");
    room.DelaySequenceNamed("DELAY_PIERDE_OSO");
}

}  // namespace rooms
