#include "engine/model/Item.h"
#include "rooms/area_a/AreaA.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

const TextTable& SF_CuartoSalaAbuelaTasks::Texts() {
    static const TextTable texts("CUARTO_SALA_ABUELA", {
        {"DUERME",
         {"La abuela duerme como un tronco.", "The grandmother is sleeping like a log.", "A vovó dorme como uma pedra.",
          "La grand-mère dort comme une souche.", "Die Oma schläft wie ein Murmeltier.",
          "La nonna dorme come un ghiro.", "Бабушка спит как убитая."}},
    });
    return texts;
}

void SF_CuartoSalaAbuelaTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, "CUARTO_SALA_ABUELA", Texts());
    if (!room.Open("mcVukoRobot")) return;
    // From the grandmother's door on, he wears the delivery man's cap around her house.
    room.HeroWears("mcCabeza.mcGorraRepartidor", "HAVE@PUSO_UNIFORME_REPARTIDOR");
    room.Decor("mcSillonAbuela", "SILLON_ABUELA");
    room.Decor("mcMesaCentroAbuela", "MESA_CENTRO_ABUELA");
    room.Decor("mcMacetaAbuela", "MACETA_ABUELA");
    // The grandmother asleep on her sofa; the map turns her over as the player comes and goes.
    if (engine::Item* sofa = room.Add("mcSofaAbuela", "SOFA_ABUELA", "W", ItemLabel::Empty())) {
        room.NeedLabel("SOFA_ABUELA", "Dormida", "mcGraph");
        room.NeedLabel("SOFA_ABUELA", "Dormida2", "mcGraph");
        room.OnTap(*sofa).Say("PANEL", "DUERME", "START");
    }
    room.Exit("mcFlechaAbajo", "CUARTO_FACHADA_ABUELA", "mcFlechaArriba.mcTarget", "FRONT", "FRONT");
    room.Exit("mcFlechaDerecha", "CUARTO_PASADIZO_ABUELA", "mcFlechaIzquierda.mcTarget", "RIGHT", "RIGHT");

    room.Order("RULE_MESA_CENTRO_ABUELA", {"FLECHA_ABAJO_CUARTO_SALA_ABUELA", "MESA_CENTRO_ABUELA", "SOFA_ABUELA"});
}

}  // namespace rooms
