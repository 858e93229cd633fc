#include "rooms/Rooms.h"

#include "rooms/area_a/AreaA.h"
#include "rooms/area_b/AreaB.h"
#include "rooms/area_f/AreaF.h"

namespace rooms {

namespace {

template <class Room>
RoomEntry Entry(const std::string& sceneId) {
    return RoomEntry{sceneId, &Room::Texts()};
}

template <class Room>
void Add(engine::RoomBuilderRegistry& registry, const std::string& sceneId) {
    registry.add(engine::BuilderClassName(sceneId), [] { return std::make_unique<Room>(); });
}

}  // namespace

const std::vector<RoomEntry>& ShippedRooms() {
    static const std::vector<RoomEntry> rooms = {
        Entry<SF_CuartoLeyendaTasks>("CUARTO_LEYENDA"), Entry<SF_CuartoLagunaTasks>("CUARTO_LAGUNA"),
        Entry<SF_CuartoTrampaTasks>("CUARTO_TRAMPA"),   Entry<SF_CuartoCespedTasks>("CUARTO_CESPED"),
        Entry<SF_CuartoFachadaAbuelaTasks>("CUARTO_FACHADA_ABUELA"), Entry<SF_CuartoCalleBurguerTasks>("CUARTO_CALLE_BURGUER"),
        Entry<SF_CuartoSalaAbuelaTasks>("CUARTO_SALA_ABUELA"), Entry<SF_CuartoPasadizoAbuelaTasks>("CUARTO_PASADIZO_ABUELA"),
        Entry<SF_CuartoBanoAbuelaTasks>("CUARTO_BANO_ABUELA"), Entry<SF_CuartoPozoAguaTasks>("CUARTO_POZO_AGUA"),
        Entry<SF_CuartoVodeveTasks>("CUARTO_VODEVE"), Entry<SF_CuartoFachadaRuinTasks>("CUARTO_FACHADA_RUIN"),
    };
    return rooms;
}

void RegisterRooms(engine::RoomBuilderRegistry& registry) {
    Add<SF_CuartoLeyendaTasks>(registry, "CUARTO_LEYENDA");
    Add<SF_CuartoLagunaTasks>(registry, "CUARTO_LAGUNA");
    Add<SF_CuartoTrampaTasks>(registry, "CUARTO_TRAMPA");
    Add<SF_CuartoCespedTasks>(registry, "CUARTO_CESPED");
    Add<SF_CuartoFachadaAbuelaTasks>(registry, "CUARTO_FACHADA_ABUELA");
    Add<SF_CuartoCalleBurguerTasks>(registry, "CUARTO_CALLE_BURGUER");
    Add<SF_CuartoSalaAbuelaTasks>(registry, "CUARTO_SALA_ABUELA");
    Add<SF_CuartoPasadizoAbuelaTasks>(registry, "CUARTO_PASADIZO_ABUELA");
    Add<SF_CuartoBanoAbuelaTasks>(registry, "CUARTO_BANO_ABUELA");
    Add<SF_CuartoPozoAguaTasks>(registry, "CUARTO_POZO_AGUA");
    Add<SF_CuartoVodeveTasks>(registry, "CUARTO_VODEVE");
    Add<SF_CuartoFachadaRuinTasks>(registry, "CUARTO_FACHADA_RUIN");
}

}  // namespace rooms
