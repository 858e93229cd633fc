#include <string>
#include <vector>

#include "engine/model/Item.h"
#include "rooms/area_c/AreaC.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

namespace {

const char* const kScene = "CUARTO_BAR_HOTEL";
const char* const kRightArrow = "FLECHA_DERECHA_CUARTO_BAR_HOTEL";
const char* const kArlequin = "CUARTO_ARLEQUIN";
const char* const kLose = "DELAY_CUARTO_CORRE_HOTEL_PIERDE";

// Where the caught hero is walked, by the floor zone he stands in.
struct CatchZone {
    const char* Zone;
    const char* Guide;
    const char* Facing;
};

// How the tar monster catches the hero in one room: the exits that close, the hero's zones, the
// monster's mask, its door and its facing there ("" where the room sets none).
struct CatchRoom {
    const char* Scene;
    const char* Short;  // names the room's branch and its tasks
    std::vector<const char*> Exits;
    std::vector<CatchZone> Zones;
    const char* Fallback;  // his turn outside every zone; "" for none
    const char* Mask;
    const char* Door;
    const char* MonsterFacing;
};

const std::vector<CatchRoom>& CatchRooms() {
    static const std::vector<CatchRoom> rooms = {
        {kScene, "BAR", {kRightArrow, "FLECHA_ABAJO_CUARTO_BAR_HOTEL"},
         {{"mcTerrenoAbajoBar", "mcGuiaAtrapadoBar", "RIGHT"}, {"mcTerrenoDerechaBar", "mcGuiaAtrapadoBar2", "LEFT"}},
         "", "", "mcGuiaEntraPuertaDerechaBar", ""},
        {"CUARTO_COMEDOR_HOTEL", "COMEDOR", {"FLECHA_DERECHA_CUARTO_COMEDOR_HOTEL", "FLECHA_ARRIBA_CUARTO_COMEDOR_HOTEL"},
         {{"mcTerrenoArribaComedor", "mcGuiaTerrenoDerechaComedor", "RIGHT"},
          {"mcTerrenoDerechaComedor", "mcGuiaTerrenoDerechaComedor", "RIGHT"},
          {"mcTerrenoIzquierdaComedor", "mcGuiaTerrenoIzquierdaComedor", "RIGHT"}},
         "RIGHT", "mcMaskComedorHotel", "mcGuiaEntraPuertaDerechaComedor", "LEFT"},
        {"CUARTO_HALL_HOTEL", "HALL",
         {"FLECHA_DERECHA_CUARTO_HALL_HOTEL", "FLECHA_IZQUIERDA_CUARTO_HALL_HOTEL", "FLECHA_ABAJO_CUARTO_HALL_HOTEL"},
         {{"mcTerrenoArribaHall", "mcGuiaAtrapadoHall", "RIGHT"},
          {"mcTerrenoAbajoHall", "mcGuiaAtrapadoHall", "RIGHT"},
          {"mcTerrenoDerechaHall", "mcGuiaAtrapadoHall", "RIGHT"}},
         "RIGHT", "mcMaskHallHotel", "mcGuiaEntraPuertaDerechaHall", "LEFT"},
        {"CUARTO_PASADIZO_HOTEL", "PASADIZO", {"FLECHA_DERECHA_CUARTO_PASADIZO_HOTEL", "FLECHA_IZQUIERDA_CUARTO_PASADIZO_HOTEL"},
         {{"mcTerrenoArribaPasadizo", "mcGuiaTerrenoPasadizo", "LEFT"},
          {"mcTerrenoAbajoPasadizo", "mcGuiaTerrenoPasadizo", "LEFT"},
          {"mcTerrenoIzquierdaPasadizo", "mcGuiaTerrenoPasadizo", "LEFT"}},
         "LEFT", "mcMaskPasadizoHotel", "mcGuiaEntraPuertaIzquierdaPasadizo", "RIGHT"},
        {"CUARTO_BILLAR_HOTEL", "BILLAR", {"FLECHA_ARRIBA_CUARTO_BILLAR_HOTEL", "FLECHA_IZQUIERDA_CUARTO_BILLAR_HOTEL"},
         {{"mcTerrenoAbajoBillar", "mcGuiaTerrenoBillar", "LEFT"}, {"mcTerrenoIzquierdaBillar", "mcGuiaTerrenoBillar", "LEFT"}},
         "LEFT", "mcMaskBillarHotel", "mcGuiaEntraPuertaIzquierdaBillar", "RIGHT"},
        {"CUARTO_TRAMPA_HOTEL", "TRAMPA", {"FLECHA_ABAJO_CUARTO_TRAMPA_HOTEL"},
         {{"mcTerrenoArribaTrampa", "mcGuiaTerrenoTrampa2", "RIGHT"},
          {"mcTerrenoIzquierdaTrampa", "mcGuiaTerrenoTrampa2", "RIGHT"},
          {"mcTerrenoAbajoTrampa", "mcGuiaTerrenoTrampa", "LEFT"}},
         "LEFT", "", "mcGuiaEntraTrampa", "RIGHT"},
        {"CUARTO_MUEBLES_HOTEL", "MUEBLES", {"FLECHA_DERECHA_CUARTO_MUEBLES_HOTEL", "FLECHA_ABAJO_CUARTO_MUEBLES_HOTEL"},
         {{"mcTerrenoArribaMuebles", "mcGuiaTerrenoMuebles", "LEFT"},
          {"mcTerrenoDerechaMuebles", "mcGuiaTerrenoMuebles2", "RIGHT"},
          {"mcTerrenoAbajoMuebles", "mcGuiaTerrenoMuebles", "LEFT"}},
         "LEFT", "", "mcGuiaEntraMuebles", "RIGHT"},
        {kArlequin, "ARLEQUIN", {"FLECHA_IZQUIERDA_CUARTO_ARLEQUIN", "FLECHA_BAJAR_CUARTO_ARLEQUIN"},
         {{"mcTerrenoIzquierdaArlequin", "mcGuiaTerrenoArlequin", "LEFT"}},
         "LEFT", "mcMaskArlequin", "mcGuiaEntraBreaArlequin", "RIGHT"},
    };
    return rooms;
}

// The monster comes in at the room's door (drawn inside its mask where there is one); returns the
// step after which it is in.
std::string BringInTheMonster(Sequence& c, const std::string& scene, const std::string& suffix, const char* mask,
                              const char* door, const char* facing, const std::string& previous) {
    const std::string monster = "BREA_" + scene;
    if (*mask) c.MaskStart("MASCARA_BREA_" + suffix, "mcBrea", mask, previous, scene);
    c.Show("MUESTRA_BREA_" + suffix, monster, previous);
    c.MoveTo("MUEVE_BREA_" + suffix, monster, door, previous, scene);
    if (!*facing) return previous;
    c.Face("ORIENTA_BREA_" + suffix, facing, previous, monster);
    return "ORIENTA_BREA_" + suffix;
}

// Out of time in `room`: its exits close, the hero is walked by the zone he stands in (or turned, or,
// where the room gives no turn, left standing), then the monster is at its door and the catch goes on
// in the running room.
void DeclareOrdinaryCatch(Sequence& c, const CatchRoom& room, const std::string& branch) {
    const std::string s = room.Short;
    c.Launcher(branch);
    c.AddFlag("ADD_PIERDE_BREA_2_" + s, "PIERDE_BREA_2", branch);
    for (const char* exit : room.Exits) c.Hide("OCULTA_" + std::string(exit), exit, branch);
    std::vector<Branch> rows;
    std::vector<std::string> ends;
    std::vector<std::string> walked;  // guide and facing of each walk declared
    for (const CatchZone& zone : room.Zones) {
        const std::string to = std::string(zone.Guide) + "/" + zone.Facing;
        std::size_t n = 0;
        while (n < walked.size() && walked[n] != to) ++n;
        const std::string walk = "CAMINAR_ATRAPADO_" + s + (n ? std::to_string(n + 1) : "");
        rows.push_back({"HIT_CHAR@" + std::string(zone.Zone), walk});
        if (n < walked.size()) continue;
        c.WalkTo(walk, zone.Guide, zone.Facing, "", "", room.Scene);
        walked.push_back(to);
        ends.push_back(walk);
    }
    // Outside every zone he still comes to the join, standing where he is.
    const std::string still = *room.Fallback ? "ORIENTA_" + s : "QUIETO_" + s;
    rows.push_back({"ELSE", still});
    if (*room.Fallback)
        c.Face(still, room.Fallback, "");
    else
        c.Dummy(still, "");
    ends.push_back(still);
    c.Decide("DECIDE_TERRENO_" + s, rows, branch);
    const std::string in = "LUNCHER_ENTRA_BREA_" + s;
    TaskRef join = c.Launcher(in);
    for (const std::string& end : ends) join.OrAfter(end);
    const std::string after = BringInTheMonster(c, room.Scene, s, room.Mask, room.Door, room.MonsterFacing, in);
    c.Delay("A_PIERDE_" + s, "DELAY_CUARTO_CORRE_HOTEL", kLose, after);
}

// In the barrel the hero stays put; the monster comes in, and the lure decides who wins.
void DeclareBarrelCatch(Sequence& c) {
    const std::string branch = "LUNCHER_BARRIL";
    c.Launcher(branch);
    const std::string in = BringInTheMonster(c, kArlequin, "BARRIL", "mcMaskArlequin", "mcGuiaEntraBreaArlequin",
                                             "RIGHT", branch);
    c.Hide("OCULTA_FLECHA_IZQUIERDA_BARRIL", "FLECHA_IZQUIERDA_CUARTO_ARLEQUIN", branch);
    c.Hide("OCULTA_FLECHA_SUBIR_CUARTO_ARLEQUIN", "FLECHA_SUBIR_CUARTO_ARLEQUIN", branch);
    c.Decide("DECIDE_MUNECO", {{"HAVE@PUSO_MUNECO_TRAMPA_ARLEQUIN", "LUNCHER_GANA"}, {"ELSE", "LUNCHER_PIERDE_3"}}, in);
    c.Launcher("LUNCHER_GANA");
    c.AddFlag("ADD_DERROTO_BREA", "DERROTO_BREA", "LUNCHER_GANA");
    c.Delay("A_GANA", "DELAY_CUARTO_ARLEQUIN", "DELAY_CUARTO_ARLEQUIN_GANA", "LUNCHER_GANA");
    c.Launcher("LUNCHER_PIERDE_3");
    c.AddFlag("ADD_PIERDE_BREA_3", "PIERDE_BREA_3", "LUNCHER_PIERDE_3");
    c.Delay("A_PIERDE_BARRIL", "DELAY_CUARTO_CORRE_HOTEL", kLose, "LUNCHER_PIERDE_3");
}

// The catch when the chase's time is out, by the room the hero is in.
void DeclareCatch(Sequence c) {
    std::vector<Branch> rows;
    for (const CatchRoom& room : CatchRooms()) rows.push_back({"IN_SCENE@" + std::string(room.Scene), "LUNCHER_" + std::string(room.Scene)});
    rows.push_back({"ELSE", NoTask});
    c.Decide("DECIDE_CUARTO", rows, "START");
    for (const CatchRoom& room : CatchRooms()) {
        if (room.Scene == std::string(kArlequin)) {
            c.Launcher("LUNCHER_" + std::string(kArlequin));
            c.Decide("DECIDE_ENTRO_BARRIL",
                     {{"HAVE@ENTRO_BARRIL_ARLEQUIN", "LUNCHER_BARRIL"}, {"ELSE", "LUNCHER_ORDINARIO_ARLEQUIN"}},
                     "LUNCHER_" + std::string(kArlequin));
            DeclareOrdinaryCatch(c, room, "LUNCHER_ORDINARIO_ARLEQUIN");
            DeclareBarrelCatch(c);
        } else {
            DeclareOrdinaryCatch(c, room, "LUNCHER_" + std::string(room.Scene));
        }
    }
}

// Ten counts after the escape, in whatever room, the catch; never while the barrel or the bench is
// being set down or the hero climbs in or out of the barrel.
void DeclareClock(Sequence clock) {
    TaskRef check = clock.TimerCheck("TIMER_BREA", "BREA", 10, "DELAY_ATRAPA_BREA", false);
    check.CountsWhileBusy();
    check.WaitsOutSequences(
        "DELAY_CUARTO_ARLEQUIN_PONE_BARRIL;DELAY_CUARTO_ARLEQUIN_ENTRA_BARRIL;"
        "DELAY_CUARTO_ARLEQUIN_SALE_BARRIL;DELAY_CUARTO_TRAMPA_HOTEL_PONE_BANCA;"
        "DELAY_CUARTO_TRAMPA_HOTEL_AGARRA_BANCA");
}

}  // namespace

const TextTable& SF_CuartoBarHotelTasks::Texts() {
    static const TextTable texts(kScene, {
        {"ABRELATAS", {"Un abrelatas", "A can opener", "Um abridor de latas", "Un ouvre-boîte", "Ein Dosenöffner",
                       "Un apriscatole", "Консервный нож"}},
    });
    return texts;
}

void SF_CuartoBarHotelTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, kScene, Texts());
    if (!room.Open("mcVukoRobot")) return;
    DeclareCatch(room.DelaySequenceNamed("DELAY_ATRAPA_BREA"));
    DeclareClock(room.DelaySequenceNamed("TIMER_BREA"));

    room.Character("mcBrea", "BREA_CUARTO_BAR_HOTEL", false);
    room.Add("mcPuertaDerechaBar", "PUERTA_DERECHA_BAR", "W", ItemLabel::Empty())->RemoveMouseEvents(true);
    room.DoorOpenedByReach({.ZoneClip = "mcAuxPuertaDerechaBar", .Zone = "AUX_PUERTA_DERECHA_BAR",
                            .Guide = "mcGuiaPuertaDerechaBar", .Facing = "RIGHT", .Pose = "EstiraManoPerfil_D",
                            .Door = "PUERTA_DERECHA_BAR", .Arrow = kRightArrow, .Stem = "PUERTA_DERECHA",
                            .Turn = "ORIENTA_DERECHA", .Flag = "ABRIO_PUERTA_DERECHA_BAR_HOTEL"});
    // Taken crouching to the left, though he ends facing right, towards the bar's door.
    engine::Item* opener = room.Add("mcAbrelatasInv", "ABRELATAS_INV", "W", ItemLabel::Empty());
    room.NeedLabel("ABRELATAS_INV", "Inventory");
    room.CrouchPickup(*opener, "ABRELATAS_INV", "RIGHT", "AgachaPerfil_I", "ABRELATAS");

    // On to the harlequin, who is on his guard each time the hero comes in this way, until the
    // monster is beaten.
    engine::Item* right = room.ExitShowingWalkBlock("mcFlechaDerecha", kArlequin, "mcFlechaIzquierda.mcTarget",
                                                    "RIGHT", "RIGHT");
    Sequence on(room, *right->Friends.front());
    on.Decide("DECIDE_DERROTO_BREA", {{"HAVE@DERROTO_BREA", NoTask}, {"ELSE", "ADD_ACTIVA_CHECKZONE_ARLEQUIN"}},
              "A_CUARTO_ARLEQUIN");
    on.AddFlag("ADD_ACTIVA_CHECKZONE_ARLEQUIN", "ACTIVA_CHECKZONE_ARLEQUIN", "");
    room.Exit("mcFlechaAbajo", "CUARTO_MUEBLES_HOTEL", "mcFlechaArriba.mcTarget", "FRONT", "FRONT");

    room.Order("RULE_FLECHA_DERECHA_CUARTO_BAR_HOTEL",
               {"FLECHA_ABAJO_CUARTO_BAR_HOTEL", "ABRELATAS_INV", kRightArrow, "PUERTA_DERECHA_BAR"});
    room.HideClips({"mcFlechaDerecha", "mcBlockWalk", "mcMaskBarHotel", "mcTerrenoAbajoBar", "mcBrea",
                    "mcTerrenoDerechaBar"});
    // The door's reach, and where the chase walks the caught hero, brings the monster in and puts
    // him back.
    room.Guides({"mcGuiaPuertaDerechaBar", "mcGuiaAtrapadoBar", "mcGuiaAtrapadoBar2", "mcGuiaEntraPuertaDerechaBar",
                 "mcGuiaReinicioBar"});
}

}  // namespace rooms
