#include "rooms/Rooms.h"

#include "rooms/area_a/AreaA.h"
#include "rooms/area_b/AreaB.h"
#include "rooms/area_d/AreaD.h"
#include "rooms/area_e1/AreaE1.h"
#include "rooms/area_e2/AreaE2.h"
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

// In the room table's order, which is the order the loader runs the builders in: items declared
// by several rooms then stand in the item list as they do in the game.
const std::vector<RoomEntry>& ShippedRooms() {
    static const std::vector<RoomEntry> rooms = {
        Entry<SF_CuartoLagunaTasks>("CUARTO_LAGUNA"),
        Entry<SF_CuartoLeyendaTasks>("CUARTO_LEYENDA"),
        Entry<SF_CuartoTrampaTasks>("CUARTO_TRAMPA"),
        Entry<SF_CuartoCespedTasks>("CUARTO_CESPED"),
        Entry<SF_CuartoFachadaAbuelaTasks>("CUARTO_FACHADA_ABUELA"),
        Entry<SF_CuartoCalleBurguerTasks>("CUARTO_CALLE_BURGUER"),
        Entry<SF_CuartoSalaAbuelaTasks>("CUARTO_SALA_ABUELA"),
        Entry<SF_CuartoPasadizoAbuelaTasks>("CUARTO_PASADIZO_ABUELA"),
        Entry<SF_CuartoBanoAbuelaTasks>("CUARTO_BANO_ABUELA"),
        Entry<SF_CuartoPozoAguaTasks>("CUARTO_POZO_AGUA"),
        Entry<SF_CuartoMonjeTasks>("CUARTO_MONJE"),
        Entry<SF_CuartoFachadaRuinTasks>("CUARTO_FACHADA_RUIN"),
        Entry<SF_CuartoLobbyRuinTasks>("CUARTO_LOBBY_RUIN"),
        Entry<SF_CuartoJuegoNinosTasks>("CUARTO_JUEGO_NINOS"),
        Entry<SF_CuartoConejoTasks>("CUARTO_CONEJO"),
        Entry<SF_CuartoPajarosTasks>("CUARTO_PAJAROS"),
        Entry<SF_CuartoFachadaReyCerdoTasks>("CUARTO_FACHADA_REY_CERDO"),
        Entry<SF_CuartoReyCerdoTasks>("CUARTO_REY_CERDO"),
        Entry<SF_CuartoSlendermanTasks>("CUARTO_SLENDERMAN"),
        Entry<SF_CuartoMutanteTasks>("CUARTO_MUTANTE"),
        Entry<SF_CuartoOsoTasks>("CUARTO_OSO"),
        Entry<SF_CuartoCazadoresTasks>("CUARTO_CAZADORES"),
        Entry<SF_CuartoHombreNegociosTasks>("CUARTO_HOMBRE_NEGOCIOS"),
        Entry<SF_CuartoVodeveTasks>("CUARTO_VODEVE"),
        Entry<SF_CuartoDesarrolladoresTasks>("CUARTO_DESARROLLADORES"),
        Entry<SF_CuartoPrevioJeftTasks>("CUARTO_PREVIO_JEFT"),
    };
    return rooms;
}

void RegisterRooms(engine::RoomBuilderRegistry& registry) {
    Add<SF_CuartoLagunaTasks>(registry, "CUARTO_LAGUNA");
    Add<SF_CuartoLeyendaTasks>(registry, "CUARTO_LEYENDA");
    Add<SF_CuartoTrampaTasks>(registry, "CUARTO_TRAMPA");
    Add<SF_CuartoCespedTasks>(registry, "CUARTO_CESPED");
    Add<SF_CuartoFachadaAbuelaTasks>(registry, "CUARTO_FACHADA_ABUELA");
    Add<SF_CuartoCalleBurguerTasks>(registry, "CUARTO_CALLE_BURGUER");
    Add<SF_CuartoSalaAbuelaTasks>(registry, "CUARTO_SALA_ABUELA");
    Add<SF_CuartoPasadizoAbuelaTasks>(registry, "CUARTO_PASADIZO_ABUELA");
    Add<SF_CuartoBanoAbuelaTasks>(registry, "CUARTO_BANO_ABUELA");
    Add<SF_CuartoPozoAguaTasks>(registry, "CUARTO_POZO_AGUA");
    Add<SF_CuartoMonjeTasks>(registry, "CUARTO_MONJE");
    Add<SF_CuartoFachadaRuinTasks>(registry, "CUARTO_FACHADA_RUIN");
    Add<SF_CuartoLobbyRuinTasks>(registry, "CUARTO_LOBBY_RUIN");
    Add<SF_CuartoJuegoNinosTasks>(registry, "CUARTO_JUEGO_NINOS");
    Add<SF_CuartoConejoTasks>(registry, "CUARTO_CONEJO");
    Add<SF_CuartoPajarosTasks>(registry, "CUARTO_PAJAROS");
    Add<SF_CuartoFachadaReyCerdoTasks>(registry, "CUARTO_FACHADA_REY_CERDO");
    Add<SF_CuartoReyCerdoTasks>(registry, "CUARTO_REY_CERDO");
    Add<SF_CuartoSlendermanTasks>(registry, "CUARTO_SLENDERMAN");
    Add<SF_CuartoMutanteTasks>(registry, "CUARTO_MUTANTE");
    Add<SF_CuartoOsoTasks>(registry, "CUARTO_OSO");
    Add<SF_CuartoCazadoresTasks>(registry, "CUARTO_CAZADORES");
    Add<SF_CuartoHombreNegociosTasks>(registry, "CUARTO_HOMBRE_NEGOCIOS");
    Add<SF_CuartoVodeveTasks>(registry, "CUARTO_VODEVE");
    Add<SF_CuartoDesarrolladoresTasks>(registry, "CUARTO_DESARROLLADORES");
    Add<SF_CuartoPrevioJeftTasks>(registry, "CUARTO_PREVIO_JEFT");
}

}  // namespace rooms
