#include "rooms/area_a/AreaA.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

const TextTable& SF_CuartoCalleBurguerTasks::Texts() {
    static const TextTable texts("CUARTO_CALLE_BURGUER", {
        {"MASA_PIZZA", {"Masa de pizza", "Pizza dough", "Massa de pizza", "Pâte à pizza", "Pizzateig", "Impasto per pizza", "Тесто для пиццы"}},
    });
    return texts;
}

void SF_CuartoCalleBurguerTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, "CUARTO_CALLE_BURGUER", Texts());
    if (!room.Open("mcZarodod")) return;
    room.Pickup("mcMasaPizzaInv", "MASA_PIZZA_INV", "MASA_PIZZA");
}

}  // namespace rooms
