#include "rooms/area_a/AreaA.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

const TextTable& SF_CuartoBanoAbuelaTasks::Texts() {
    static const TextTable texts("CUARTO_BANO_ABUELA", {
        {"BANCA", {"Banco", "Bench", "Banco", "Banc", "Bank", "Panca", "Скамейка"}},
        {"CHIP_ROBOT", {"Chip de robot", "Robot chip", "Chip de robô", "Puce de robot", "Roboterchip", "Chip del robot", "Чип робота"}},
        {"SERRUCHO", {"Serrucho", "Saw", "Serrote", "Scie", "Säge", "Sega", "Пила"}},
    });
    return texts;
}

void SF_CuartoBanoAbuelaTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, "CUARTO_BANO_ABUELA", Texts());
    if (!room.Open("mcZarodod")) return;
    room.Pickup("mcBancaInv", "BANCA_INV", "BANCA");
    room.Pickup("mcChipRobotInv", "CHIP_ROBOT_INV", "CHIP_ROBOT");
    room.Pickup("mcSerruchoInv", "SERRUCHO_INV", "SERRUCHO");
}

}  // namespace rooms
