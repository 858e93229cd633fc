#include "engine/model/Item.h"
#include "rooms/area_d/AreaD.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

const TextTable& SF_CuartoReyCerdoTasks::Texts() {
    static const TextTable texts("CUARTO_REY_CERDO", {
        {"HELIO", {"Helio", "Helium", "Hélio", "Hélium", "Helium", "Elio", "Гелий"}},
        {"SOMNIFERO", {"Somnífero", "Sleeping pills", "Sonífero", "Somnifère", "Schlafmittel", "Sonnifero",
                       "Снотворное"}},
        {"PESCADO", {"Un pescado", "A fish", "Um peixe", "Un poisson", "Ein Fisch", "Un pesce", "Рыба"}},
        {"PESCADO_SOMNIFERO", {"Un pescado con somnífero", "A fish with sleeping pills", "Um peixe com sonífero",
                               "Un poisson au somnifère", "Ein Fisch mit Schlafmittel", "Un pesce col sonnifero",
                               "Рыба со снотворным"}},
        {"HUEVOS_PAJAROS", {"Los huevos de los pájaros", "The birds' eggs", "Os ovos dos pássaros",
                            "Les œufs des oiseaux", "Die Eier der Vögel", "Le uova degli uccelli", "Яйца птиц"}},
    });
    return texts;
}

void SF_CuartoReyCerdoTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, "CUARTO_REY_CERDO", Texts());
    if (!room.Open("mcVukoFennic")) return;
    room.Pickup("mcHelioInv", "HELIO_INV", "HELIO");
    // The birds' stolen eggs, which the birds' island takes back; drawn here for the inventory.
    room.HandedOver("mcHuevosPajarosInv", "HUEVOS_PAJAROS_INV", "HUEVOS_PAJAROS");
    // The pills and the fish that the octopus of the islands' edge is given, lying here.
    room.Pickup("mcSomniferoInv", "SOMNIFERO_INV", "SOMNIFERO");
    if (engine::Item* fish = room.Pickup("mcPescadoInv", "PESCADO_INV", "PESCADO")) {
        room.NeedLabel("PESCADO_INV", "ConSomnifero", "mcGraph");
        Sequence dosed = room.On(*fish, "SOMNIFERO_INV");
        dosed.Dummy("DUMMY", "START_INV");
        dosed.AddFlag("ADD_COMBINO_PESCADO_SOMNIFERO", "COMBINO_PESCADO_SOMNIFERO", "DUMMY");
        dosed.Drop("PIERDE_SOMNIFERO_INV", "SOMNIFERO_INV", "DUMMY");
        dosed.GraphFrame("PESCADO_INV_GRAPH_CON_SOMNIFERO", "PESCADO_INV", "ConSomnifero", "DUMMY");
        dosed.Label("CAMBIA_INFO_PESCADO_INV", "PESCADO_INV", "PESCADO_SOMNIFERO", "DUMMY");
        dosed.AddFlag("ADD_HINT_COMBINO_SOMNIFERO_PESCADO_CERDO", "HINT_COMBINO_SOMNIFERO_PESCADO_CERDO",
                      "CAMBIA_INFO_PESCADO_INV");
    }
}

}  // namespace rooms
