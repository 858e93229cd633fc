#include "rooms/area_a/AreaA.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

const TextTable& SF_CuartoBanoAbuelaTasks::Texts() {
    static const TextTable texts("CUARTO_BANO_ABUELA", {
        {"BANCA", {"Un banco de madera", "A wooden stool", "Um banquinho de madeira", "Un tabouret en bois", "Ein Holzhocker",
                   "Uno sgabello di legno", "Деревянная табуретка"}},
        {"SOGA_LARGA", {"Una soga larga", "A long rope", "Uma corda longa", "Une longue corde", "Ein langes Seil",
                        "Una corda lunga", "Длинная верёвка"}},
        {"CHICLE_MASTICADO", {"Un chicle mascado", "A chewed piece of gum", "Um chiclete mascado", "Un chewing-gum mâché",
                              "Ein gekauter Kaugummi", "Una gomma masticata", "Жёваная жвачка"}},
        {"CHIP_ROBOT", {"Chip de robot", "Robot chip", "Chip de robô", "Puce de robot", "Roboterchip", "Chip del robot", "Чип робота"}},
        {"SERRUCHO", {"Un serrucho", "A handsaw", "Um serrote", "Une scie égoïne", "Eine Handsäge", "Un seghetto", "Ножовка"}},
    });
    return texts;
}

void SF_CuartoBanoAbuelaTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, "CUARTO_BANO_ABUELA", Texts());
    if (!room.Open("mcVukoRobot")) return;
    // The old bathroom: its towel rail, its toilet under a high cistern and a dry pipe on the wall.
    room.Decor("mcBarraBano", "BARRA_BANO");
    room.Decor("mcToilet", "TOILET");
    room.Decor("mcTanqueInodoro", "TANQUE_INODORO");
    room.Decor("mcCanoBano", "CANO_BANO");
    room.Pickup("mcBancaInv", "BANCA_INV", "BANCA");
    room.Pickup("mcSogaLargaInv", "SOGA_LARGA_INV", "SOGA_LARGA");
    room.Pickup("mcChipRobotInv", "CHIP_ROBOT_INV", "CHIP_ROBOT");
    room.Pickup("mcSerruchoInv", "SERRUCHO_INV", "SERRUCHO");
    // Chewed in the spider's room; only the inventory shows it.
    room.HandedOver("mcChicleMasticadoInv", "CHICLE_MASTICADO_INV", "CHICLE_MASTICADO");
    room.HideClips({"mcChicleMasticadoInv"});
    room.Exit("mcFlechaIzquierda", "CUARTO_PASADIZO_ABUELA", "mcFlechaDerecha.mcTarget", "LEFT", "LEFT");
}

}  // namespace rooms
