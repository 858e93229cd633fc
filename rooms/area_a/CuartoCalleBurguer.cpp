#include "rooms/area_a/AreaA.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

const TextTable& SF_CuartoCalleBurguerTasks::Texts() {
    static const TextTable texts("CUARTO_CALLE_BURGUER", {
        {"MASA_PIZZA", {"Una masa de pizza pegajosa", "A sticky pizza dough", "Uma massa de pizza grudenta",
                        "Une pâte à pizza collante", "Ein klebriger Pizzateig", "Un impasto per pizza appiccicoso",
                        "Липкое тесто для пиццы"}},
    });
    return texts;
}

void SF_CuartoCalleBurguerTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, "CUARTO_CALLE_BURGUER", Texts());
    if (!room.Open("mcZarodod")) return;
    // The robot duck, who plays here when the map brings him.
    room.Character("mcVukoRobot", "VUKO_ROBOT_CUARTO_CALLE_BURGUER", false);
    room.Pickup("mcMasaPizzaInv", "MASA_PIZZA_INV", "MASA_PIZZA");
}

}  // namespace rooms
