#include "rooms/area_d/AreaD.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

const TextTable& SF_CuartoFachadaReyCerdoTasks::Texts() {
    static const TextTable texts("CUARTO_FACHADA_REY_CERDO", {
        {"PELOTA_PLAYA", {"Una pelota de playa", "A beach ball", "Uma bola de praia", "Un ballon de plage",
                          "Ein Wasserball", "Un pallone da spiaggia", "Пляжный мяч"}},
        {"SOGA_REY", {"Una soga larga", "A long rope", "Uma corda longa", "Une longue corde", "Ein langes Seil",
                      "Una corda lunga", "Длинная верёвка"}},
        {"CABLE", {"Un cable eléctrico", "An electric cable", "Um cabo elétrico", "Un câble électrique",
                   "Ein Stromkabel", "Un cavo elettrico", "Электрический кабель"}},
    });
    return texts;
}

void SF_CuartoFachadaReyCerdoTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, "CUARTO_FACHADA_REY_CERDO", Texts());
    if (!room.Open("mcVukoFennic")) return;
    // What the whistle launches here once the soldiers hear it.
    room.DelaySequence("_PIERDE");
    room.DelaySequence("_GANA");
    room.Pickup("mcPelotaPlayaInv", "PELOTA_PLAYA_INV", "PELOTA_PLAYA");
    room.Pickup("mcCableInv", "CABLE_INV", "CABLE");
    room.Pickup("mcSogaReyInv", "SOGA_REY_INV", "SOGA_REY");
    // The sleeping soldiers, whom the islands' edge keeps asleep on the way in.
    room.Decor("mcSoldadosFachadaReyCerdo", "SOLDADOS_FACHADA_REY_CERDO");
    room.NeedLabel("SOLDADOS_FACHADA_REY_CERDO", "Duermen");
    // Back to the islands' edge, on the left island.
    room.Exit("mcFlechaDerecha", "CUARTO_BORDE_ISLAS", "mcFlechaIzquierda.mcTarget", "RIGHT", "RIGHT");
}

}  // namespace rooms
