#include "rooms/area_e1/AreaE1.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

const TextTable& SF_CuartoSlendermanTasks::Texts() {
    static const TextTable texts("CUARTO_SLENDERMAN", {
        {"PISTOLA_IDEAS", {"Una pistola estimuladora de ondas cerebrales", "A brain-wave stimulating gun",
                           "Uma pistola estimuladora de ondas cerebrais", "Un pistolet stimulateur d'ondes cérébrales",
                           "Eine Pistole, die Hirnwellen anregt", "Una pistola stimolatrice di onde cerebrali",
                           "Пистолет, стимулирующий мозговые волны"}},
        {"CUERDA_CORTA", {"Una soga corta", "A short rope", "Uma corda curta", "Une corde courte", "Ein kurzes Seil",
                          "Una corda corta", "Короткая верёвка"}},
        {"PALA", {"Una pala", "A shovel", "Uma pá", "Une pelle", "Eine Schaufel", "Una pala", "Лопата"}},
        {"FRUTA_GRANDE", {"Una fruta grande", "A big fruit", "Uma fruta grande", "Un gros fruit", "Eine große Frucht",
                          "Un frutto grande", "Большой фрукт"}},
    });
    return texts;
}

void SF_CuartoSlendermanTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, "CUARTO_SLENDERMAN", Texts());
    if (!room.Open("mcVukoRobot")) return;
    room.Pickup("mcPistolaIdeasInv", "PISTOLA_IDEAS_INV", "PISTOLA_IDEAS");
    room.Pickup("mcCuerdaCortaInv", "CUERDA_CORTA_INV", "CUERDA_CORTA");
    // Labelled from the start: the gorilla's facade hands them over.
    room.HandedOver("mcPalaInv", "PALA_INV", "PALA");
    room.HandedOver("mcFrutaGrandeInv", "FRUTA_GRANDE_INV", "FRUTA_GRANDE");
}

}  // namespace rooms
