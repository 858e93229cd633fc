#include <initializer_list>
#include <string>

#include "engine/model/Item.h"
#include "engine/model/Scene.h"
#include "rooms/area_b/AreaB.h"
#include "rooms/area_c/AreaC.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

namespace {

const char* const kScene = "CUARTO_FACHADA_HOTEL";
const char* const kArrow = "FLECHA_ARRIBA_CUARTO_FACHADA_HOTEL";

// What a player brings to the hotel, in the order a game started here hands it over; the stool the
// lure room takes is the bathroom's, not the one lying in this street.
const std::initializer_list<const char*> kStartItems = {"MUNECO_VUKO_INV", "GANCHO_ARLEQUIN_INV", "BARRIL_ARLEQUIN_INV",
                                                        "SOGA_CORTA_INV", "BANCA_INV"};

void DeclareStart(RoomKit& room) {
    Sequence start = room.StartGame();
    // The hotel's first hint comes next: every puzzle before it counts as solved.
    start.MarkHintsBefore("ADD_PREVIOUS_HINT_ACTIONS", "HINT_PONE_BANCA_BREA", "DUMMY");
    start.Gains(kStartItems, "DUMMY");
    // Named as where they were picked up: the ruin's doll and the robot room's hook.
    start.NamesHandedOver({{"MUNECO_VUKO_INV", SF_CuartoFachadaRuinTasks::Texts().At("MUNECO")}, {"GANCHO_ARLEQUIN_INV", SF_CuartoRobotTasks::Texts().At("GANCHO")}}, "DUMMY");
}

void DeclareDoor(RoomKit& room) {
    room.Add("mcPuertaFachadaHotel", "PUERTA_FACHADA_HOTEL", "W", ItemLabel::Empty())->RemoveMouseEvents(true);
    const std::string zone = "AUX_ABRE_PUERTA_FACHADA_HOTEL";
    Sequence open = room.DoorZone("mcAuxAbrePuertaFachadaHotel", zone, "mcGuiaAbrePuertaFachadaHotel", "BACK",
                                  "EstiraManoEspalda");
    // The door's drawing ends the sequence once it has swung open.
    open.PlaySync("ABRE_PUERTA", "PUERTA_FACHADA_HOTEL", "Abre", "ESTIRA_MANO_" + zone);
    open.Show("MUESTRA_FLECHA_ARRIBA", kArrow, "ESTIRA_MANO_" + zone);
    open.Face("ORIENTA_ESPALDA", "BACK", "ESTIRA_MANO_" + zone);
}

void DeclareBicycle(RoomKit& room) {
    engine::Item* bike = room.Add("mcBicicletaRepartidorInv", "BICICLETA_REPARTIDOR_INV", "W", ItemLabel::Empty());
    room.NeedLabel(bike->Name, "Inventory");
    room.CrouchPickup(*bike, bike->Name, "LEFT", "EstiraManoPerfil_I", "BICICLETA");
}

}  // namespace

const TextTable& SF_CuartoFachadaHotelTasks::Texts() {
    static const TextTable texts(kScene, {
        {"BANCA", {"Un banco de madera", "A wooden stool", "Um banco de madeira", "Un tabouret en bois",
                   "Ein Holzhocker", "Uno sgabello di legno", "Деревянный табурет"}},
        {"BICICLETA", {"Una bicicleta", "A bicycle", "Uma bicicleta", "Un vélo", "Ein Fahrrad", "Una bicicletta",
                       "Велосипед"}},
    });
    return texts;
}

void SF_CuartoFachadaHotelTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, kScene, Texts());
    engine::Scene* scene = room.Begin();
    if (!scene) return;
    // Walking from the street's front to the hotel's door halves the hero.
    scene->ProximityAmount = 50;
    DeclareStart(room);
    room.DelayItem();
    room.SceneItems();
    room.Character("mcVukoRobot", "VUKO_ROBOT_CUARTO_FACHADA_HOTEL");

    room.Add("mcPosteHotel1", "POSTE_HOTEL1", "W", ItemLabel::Empty())->RemoveMouseEvents(true);
    room.Add("mcPosteHotel2", "POSTE_HOTEL2", "W", ItemLabel::Empty())->RemoveMouseEvents(true);
    DeclareDoor(room);
    room.CrouchPickup(*room.Add("mcBancaAInv", "BANCA_AINV", "W", ItemLabel::Empty()), "LEFT", "BANCA");
    DeclareBicycle(room);
    room.ExitShowingWalkBlock("mcFlechaArriba", "CUARTO_HALL_HOTEL", "mcFlechaAbajo.mcTarget", "BACK", "BACK");

    // The way in exists only once the door is open.
    room.HideClips({"mcFlechaArriba"});

    room.Order("RULE_POSTE_HOTEL1", {"BICICLETA_REPARTIDOR_INV", "POSTE_HOTEL1", "POSTE_HOTEL2", kArrow,
                                     "PUERTA_FACHADA_HOTEL"});
}

}  // namespace rooms
