/*
 * Ties each scene id to its builder class and its texts, and hands the lot to the engine's
 * registry. One table, filled on the first call of ShippedRooms and kept from then on, is the
 * single source: RegisterRooms walks it and adds one factory for each entry. No builder is made
 * here; an entry holds only the means to make one, while its texts are fetched as the table is
 * filled.
 */
#include "rooms/Rooms.h"

#include "rooms/area_a/AreaA.h"
#include "rooms/area_b/AreaB.h"
#include "rooms/area_c/AreaC.h"
#include "rooms/area_d/AreaD.h"
#include "rooms/area_e1/AreaE1.h"
#include "rooms/area_e2/AreaE2.h"
#include "rooms/area_f/AreaF.h"

namespace rooms {

namespace {

// The class and the scene id are paired by hand at each use: the compiler checks that Room has
// Texts() and can be built without arguments, but not that the id belongs to it.
template <class Room>
RoomEntry Entry(const std::string& sceneId) {
    // Texts() is called here and the address of what it returns is kept, so each room has to
    // return a table that outlives the entry, such as a function-local static. The lambda captures
    // nothing, and each call of it makes a fresh builder.
    return RoomEntry{sceneId, &Room::Texts(), [] { return std::make_unique<Room>(); }};
}

}  // namespace

// In the room table's order, which is the order the loader runs the builders in: items declared
// by several rooms then stand in the item list as they do in the game.
const std::vector<RoomEntry>& ShippedRooms() {
    // Filled once, on the first call, which also runs Texts() of each listed room. A new room
    // needs its line here, at its place in the order; without it RegisterRooms never sees the
    // class.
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
        Entry<SF_CuartoRobotTasks>("CUARTO_ROBOT"),
        Entry<SF_CuartoEspaldaPayasoRobotTasks>("CUARTO_ESPALDA_PAYASO_ROBOT"),
        Entry<SF_CuartoConejoTasks>("CUARTO_CONEJO"),
        Entry<SF_CuartoFachadaHotelTasks>("CUARTO_FACHADA_HOTEL"),
        Entry<SF_CuartoHallHotelTasks>("CUARTO_HALL_HOTEL"),
        Entry<SF_CuartoMueblesHotelTasks>("CUARTO_MUEBLES_HOTEL"),
        Entry<SF_CuartoComedorHotelTasks>("CUARTO_COMEDOR_HOTEL"),
        Entry<SF_CuartoPasadizoHotelTasks>("CUARTO_PASADIZO_HOTEL"),
        Entry<SF_CuartoBarHotelTasks>("CUARTO_BAR_HOTEL"),
        Entry<SF_CuartoBillarHotelTasks>("CUARTO_BILLAR_HOTEL"),
        Entry<SF_CuartoTrampaHotelTasks>("CUARTO_TRAMPA_HOTEL"),
        Entry<SF_CuartoCorreHotelTasks>("CUARTO_CORRE_HOTEL"),
        Entry<SF_CuartoArlequinTasks>("CUARTO_ARLEQUIN"),
        Entry<SF_CuartoBordeIslasTasks>("CUARTO_BORDE_ISLAS"),
        Entry<SF_CuartoIslaIzquierdaTasks>("CUARTO_ISLA_IZQUIERDA"),
        Entry<SF_CuartoPajarosTasks>("CUARTO_PAJAROS"),
        Entry<SF_CuartoFachadaReyCerdoTasks>("CUARTO_FACHADA_REY_CERDO"),
        Entry<SF_CuartoSaltosTasks>("CUARTO_SALTOS"),
        Entry<SF_CuartoReyCerdoTasks>("CUARTO_REY_CERDO"),
        Entry<SF_CuartoFachadaGorilaTasks>("CUARTO_FACHADA_GORILA"),
        Entry<SF_CuartoGorilaTasks>("CUARTO_GORILA"),
        Entry<SF_CuartoTrampaGorilaTasks>("CUARTO_TRAMPA_GORILA"),
        Entry<SF_CuartoAranaTasks>("CUARTO_ARANA"),
        Entry<SF_CuartoSlendermanTasks>("CUARTO_SLENDERMAN"),
        Entry<SF_CuartoMapaTasks>("CUARTO_MAPA"),
        Entry<SF_CuartoMutanteTasks>("CUARTO_MUTANTE"),
        Entry<SF_CuartoClaroTasks>("CUARTO_CLARO"),
        Entry<SF_CuartoOsoTasks>("CUARTO_OSO"),
        Entry<SF_CuartoCazadoresTasks>("CUARTO_CAZADORES"),
        Entry<SF_CuartoHombreNegociosTasks>("CUARTO_HOMBRE_NEGOCIOS"),
        Entry<SF_CuartoVodeveTasks>("CUARTO_VODEVE"),
        Entry<SF_CuartoDesarrolladoresTasks>("CUARTO_DESARROLLADORES"),
        Entry<SF_CuartoFachadaDesarrolladoresTasks>("CUARTO_FACHADA_DESARROLLADORES"),
        Entry<SF_CuartoLagoEspaldaTasks>("CUARTO_LAGO_ESPALDA"),
        Entry<SF_CuartoLagoFrontalTasks>("CUARTO_LAGO_FRONTAL"),
        Entry<SF_CuartoJeffTasks>("CUARTO_JEFF"),
        Entry<SF_CuartoPrevioJeftTasks>("CUARTO_PREVIO_JEFT"),
        Entry<SF_CuartoPosteriorJeffTasks>("CUARTO_POSTERIOR_JEFF"),
    };
    // The table lives until the program ends, so callers may hold on to the reference and to the
    // entries in it.
    return rooms;
}

// Registers in table order, since the loop keeps the order of the list.
void RegisterRooms(engine::RoomBuilderRegistry& registry) {
    // The registry key is worked out from the scene id, not from the C++ type, so a mistyped id
    // would put the right builder under the wrong name.
    for (const RoomEntry& room : ShippedRooms()) registry.add(engine::BuilderClassName(room.SceneId), room.Make);
}

}  // namespace rooms
