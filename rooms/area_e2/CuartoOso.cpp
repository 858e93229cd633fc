#include <optional>
#include <string>

#include "engine/model/Friend.h"
#include "engine/model/Item.h"
#include "rooms/area_e2/AreaE2.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

namespace {

const char* const kScene = "CUARTO_OSO";
const char* const kDelay = "DELAY_CUARTO_OSO";
const char* const kDuck = "VUKO_FENNIC_CUARTO_OSO";
const char* const kBear = "OSO_CUARTO_OSO";
const char* const kTable = "MESA_OSO";
const char* const kArrow = "FLECHA_IZQUIERDA_CUARTO_OSO";
const char* const kCat = "GATO_GANADOR_ESCENA";

// The shaking, started by the clearing when the duck comes in: the way out shows, and after two
// holds of the tipping table the bear's attack is queued, unless she fled first.
void DeclareShaking(Sequence& shake) {
    shake.Dummy("DUMMY", "START");
    shake.Show("MUESTRA_FLECHA_IZQUIERDA_CUARTO_OSO", kArrow, "DUMMY");
    shake.Sound("START_PSICOSIS_NORMAL", "psicosis_normal", "DUMMY").KeepsOtherSounds();
    shake.Pose("MESA_OSO_GSTOP_VOLTEA", kTable, "Voltea", 20, "DUMMY");
    shake.Pose("MESA_OSO_GSTOP_VOLTEA2", kTable, "Voltea2", 20, "MESA_OSO_GSTOP_VOLTEA");
    shake.Delay("DELAY_ATRAPA_ENTRA_OSO", kDelay, "DELAY_ATRAPA_ENTRA_OSO", "MESA_OSO_GSTOP_VOLTEA2");
}

// The attack: the furious bear comes out from behind its table and strikes the duck.
void DeclareAttack(Sequence& attack) {
    attack.Dummy("DUMMY", "START");
    attack.Hide("OCULTA_FLECHA_IZQUIERDA_CUARTO_OSO", kArrow, "DUMMY");
    attack.Show("MUESTRA_OSO_CUARTO_OSO", kBear, "DUMMY");
    attack.Pose("MESA_OSO_GSTOP_SIN_OSO", kTable, "SinOso", 0, "DUMMY");
    // Named as a character, so that the face is the bear's and not the current character's.
    attack.Step("EXPRESION_OSO_CUARTO_OSO_FELIZ", "EXPRESION", "", "Furioso", "DUMMY").OfCharacter(kBear);
    attack.WalkTo("CAMINAR_OSO_CAMINA_OSO_GOLPEA", "mcGuiaCaminaOsoGolpea", "LEFT", "DUMMY", "mcOso");
    const std::string walked = "CAMINAR_OSO_CAMINA_OSO_GOLPEA";
    attack.Hide("OCULTA_OSO_CUARTO_OSO", kBear, walked);
    attack.PlaySync("VUKO_FENNIC_CUARTO_OSO_GPLAY_GOLPEA_OSO", kDuck, "GolpeaOso", walked).Holds(20);
    const std::string struck = "VUKO_FENNIC_CUARTO_OSO_GPLAY_GOLPEA_OSO";
    attack.AddFlag("ADD_OSO_ATRAPO_OSO", "OSO_ATRAPO_OSO", struck);
    attack.Delay("DELAY_PIERDE_OSO", kDelay, "DELAY_PIERDE_OSO", struck);
}

// The lost screen of the chase, whichever room it was lost in, and behind it the three rooms put
// back as they were before the chase, the duck standing in the clearing.
void DeclareLoss(Sequence& lose) {
    lose.Dummy("DUMMY", "START");
    lose.Dummy("REINICIA_JUEGO", "DUMMY");
    const std::string reset = "REINICIA_JUEGO";
    lose.Decide("DECIDE_HAVE_OSO_ATRAPO_ENCLARO",
                {{"HAVE@PERDIO_OSO_CAZADORES", "SCREEN_PERDISTE_4"},
                 {"HAVE@PERDIO_CAZADORES", "SCREEN_PERDISTE_3"},
                 {"HAVE@OSO_ATRAPO_ENCLARO", "SCREEN_PERDISTE_2"},
                 {"HAVE@OSO_ATRAPO_OSO", "SCREEN_PERDISTE"},
                 {"ELSE", NoTask}},
                reset);
    lose.ChangeScene("A_CUARTO_CLARO", "CUARTO_CLARO", "", "RIGHT", reset);
    lose.Pose("MESA_OSO_GSTOP_NORMAL", kTable, "Normal", 0, reset);
    lose.MoveTo("MUEVE_OSO_CUARTO_OSO_OSO_START", kBear, "mcGuiaOsoStart", reset);
    lose.Show("MUESTRA_FLECHA_IZQUIERDA_CUARTO_OSO_2", kArrow, reset);
    lose.Show("MUESTRA_FLECHA_DERECHA_CUARTO_CAZADORES", "FLECHA_DERECHA_CUARTO_CAZADORES", reset);
    lose.Show("MUESTRA_FLECHA_IZQUIERDA_CUARTO_OSO", kArrow, reset);
    lose.Show("MUESTRA_VUKO_FENNIC_CUARTO_CLARO", "VUKO_FENNIC_CUARTO_CLARO", reset);
    lose.Show("MUESTRA_OSO_CUARTO_CLARO", "OSO_CUARTO_CLARO", reset);
    lose.MoveTo("MUEVE_OSO_CUARTO_CLARO_EXTERIOR_CLARO_OSO", "OSO_CUARTO_CLARO", "mcGuiaExteriorClaroOso", reset,
                "CUARTO_CLARO");
    lose.Hide("OCULTA_FLECHA_IZQUIERDA_CUARTO_OSO", kArrow, reset);
    lose.Show("MUESTRA_OSO_CUARTO_CAZADORES", "OSO_CUARTO_CAZADORES", reset);
    lose.MoveTo("MUEVE_OSO_CUARTO_CAZADORES_OSO_AFUERA", "OSO_CUARTO_CAZADORES", "mcGuiaOsoAfuera", reset,
                "CUARTO_CAZADORES");
    lose.MoveTo("MUEVE_VUKO_FENNIC_CUARTO_CLARO_REINICIA_GOVEROSO", "VUKO_FENNIC_CUARTO_CLARO",
                "mcGuiaReiniciaGoveroso", reset, "CUARTO_CLARO");
    lose.Show("MUESTRA_FLECHA_DERECHA_CUARTO_CLARO", "FLECHA_DERECHA_CUARTO_CLARO", reset);
    lose.DropFlag("DROP_OSO_ATRAPO_OSO", "OSO_ATRAPO_OSO", reset);
    lose.DropFlag("DROP_OSO_ATRAPO_ENCLARO", "OSO_ATRAPO_ENCLARO", reset);
    lose.DropFlag("DROP_PERDIO_CAZADORES", "PERDIO_CAZADORES", reset);
    lose.DropFlag("DROP_PERDIO_OSO_CAZADORES", "PERDIO_OSO_CAZADORES", reset);
    lose.Pose("ARBOL_CAZADORES_GSTOP_NORMAL", "ARBOL_CAZADORES", "Normal", 0, reset);
    lose.UnlockExpression("UNLOCK_EXPRESION_CURRENT_CHARACTER", "CURRENT_CHARACTER", reset);
    lose.AddFlag("ADD_ACTIVA_CHECKZONE_DISPARANVUKO", "ACTIVA_CHECKZONE_DISPARANVUKO", reset);
    lose.FreeInput("MOUSE_ENABLED", reset);
    lose.Decide("DECIDE_HAVE_LANZO_PANAL_TIMER", {{"HAVE@LANZO_PANAL_TIMER", "DUMMY_2"}, {"ELSE", NoTask}}, reset);

    // The honeycomb thrown during the chase comes back, and its spot with it.
    lose.Dummy("DUMMY_2", "");
    lose.Gain("GANA_PANAL_INV", "PANAL_INV", "DUMMY_2");
    lose.Hide("OCULTA_PANAL_MIEL_PISO", "PANAL_MIEL_PISO", "DUMMY_2");
    lose.Show("MUESTRA_AUX_LANZA_PANAL", "AUX_LANZA_PANAL", "DUMMY_2");
    lose.DropFlag("DROP_LANZO_PANAL_TIMER", "LANZO_PANAL_TIMER", "DUMMY_2");

    lose.LoseScreens({{"SCREEN_PERDISTE_4", "OsoCazadores"},
                      {"SCREEN_PERDISTE_3", "Cazadores"},
                      {"SCREEN_PERDISTE_2", "GolpeaOsoEnclaro"},
                      {"SCREEN_PERDISTE", "GolpeaOso"}},
                     "REACTIVA_SONIDO");
}

// One of the five things on the den's floor: a walk, a crouch, and into the inventory. The two that
// the ruin's start hands over are labelled from the start, so that they are named there too.
std::optional<Sequence> DeclarePickup(RoomKit& room, const std::string& clip, const std::string& id,
                                      const std::string& gained, const std::string& facing, const std::string& pose,
                                      const std::string& textKey, bool handedOver = false) {
    engine::Item* item =
        handedOver ? room.Labelled(clip, id, "W", textKey) : room.Add(clip, id, "W", ItemLabel::Empty());
    if (!item) return std::nullopt;
    if (gained == id) room.NeedLabel(id, "Inventory");
    return room.CrouchPickup(*item, gained, facing, pose, textKey);
}

// One seen from the side, the duck turned to the left.
void DeclareSidePickup(RoomKit& room, const std::string& clip, const std::string& id, const std::string& textKey,
                       bool handedOver = false) {
    DeclarePickup(room, clip, id, id, "LEFT", "AgachaPerfil", textKey, handedOver);
}

// The way out: a plain exit, or (while the table shakes) the escape into the chase across the clearing.
void DeclareArrow(RoomKit& room) {
    engine::Item* arrow = room.Add("mcFlechaIzquierda", kArrow, "W", ItemLabel::Empty());
    if (!arrow) return;
    Sequence tap = room.OnTap(*arrow);
    tap.Decide("DECIDE_TIMER_RUNNING", {{"FREE_FLOW_RUNNING", "DUMMY"}, {"ELSE", "CAMINAR"}}, "START");

    tap.WalkToTarget("CAMINAR", "LEFT", "");
    tap.ChangeScene("A_CUARTO_CLARO", "CUARTO_CLARO", "mcFlechaDerecha.mcTarget", "LEFT", "CAMINAR");

    tap.Dummy("DUMMY", "");
    tap.FreeFlowEnd("FREE_FLOW_END_ENTRO_OSO_GOLPEA", kDelay, "DELAY_ENTRO_OSO_GOLPEA", "DUMMY");
    tap.FreeInput("MOUSE_ENABLED", "DUMMY");
    tap.WalkToTarget("CAMINAR_2", "LEFT", "DUMMY");
    // The arrow's walk has placed the duck already, so the change waits for nothing more.
    tap.ChangeScene("A_CUARTO_CLARO_2", "CUARTO_CLARO", "mcFlechaDerecha.mcTarget", "LEFT", "DUMMY");
    const std::string escaped = "A_CUARTO_CLARO_2";
    InputRestriction chase;
    chase.MenuSceneBlocked = true;
    chase.EnabledMenuItems = "FLECHA_IZQUIERDA_CUARTO_CLARO;AUX_LANZA_PANAL;AUX_ARBUSTOS_CAZADORES";
    chase.EnabledInventoryItems = "PANAL_INV";  // kept with the others, though the inventory stays free
    chase.SceneDragBlocked = true;
    chase.EnabledSceneDragItems = "AUX_LANZA_PANAL";
    tap.RestrictInput("MOUSE_DISABLED", chase, escaped);
    tap.AddFlag("ADD_ACTIVA_TIMER_OSO_ENCLARO", "ACTIVA_TIMER_OSO_ENCLARO", escaped);
    tap.AddFlag("ADD_HINT_SALE_LUGAR_OSO", "HINT_SALE_LUGAR_OSO", escaped);
}

}  // namespace

const TextTable& SF_CuartoOsoTasks::Texts() {
    static const TextTable texts(kScene, {
        {"REGADERA", {"Una regadera con agua", "A watering can with water", "Um regador com água",
                      "Un arrosoir plein d'eau", "Eine Gießkanne mit Wasser", "Un annaffiatoio pieno d'acqua",
                      "Лейка с водой"}},
        {"PLATANO", {"Una cáscara de plátano", "A banana peel", "Uma casca de banana", "Une peau de banane",
                     "Eine Bananenschale", "Una buccia di banana", "Банановая кожура"}},
        {"LIMON", {"Un limón", "A lemon", "Um limão", "Un citron", "Eine Zitrone", "Un limone", "Лимон"}},
        {"CABLE_CONEJO", {"Un cable eléctrico con conectores", "An electrical cable with connectors",
                          "Um cabo elétrico com conectores", "Un câble électrique avec connecteurs",
                          "Ein Stromkabel mit Steckern", "Un cavo elettrico con connettori",
                          "Электрический кабель с разъёмами"}},
        {"GATO", {"Un gato", "A cat", "Um gato", "Un chat", "Eine Katze", "Un gatto", "Кошка"}},
    });
    return texts;
}

void SF_CuartoOsoTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, kScene, Texts());
    if (!room.Begin()) return;
    room.StartGame();
    // No intro: the family declares none for the den.
    room.DelayItem().Dummy("DUMMY", "START");
    Sequence lose = room.DelaySequenceNamed("DELAY_PIERDE_OSO");
    DeclareLoss(lose);
    Sequence attack = room.DelaySequenceNamed("DELAY_ATRAPA_ENTRA_OSO");
    DeclareAttack(attack);
    Sequence shake = room.DelaySequenceNamed("DELAY_ENTRO_OSO_GOLPEA");
    DeclareShaking(shake);
    room.SceneItems();
    room.Character("mcOso", kBear, false);
    room.Character("mcVukoFennic", kDuck);
    if (room.Decor("mcMesaOso", kTable))
        for (const char* frame : {"Normal", "Mueve", "Voltea", "Voltea2", "SinOso"}) room.NeedLabel(kTable, frame);
    DeclareSidePickup(room, "mcRegaderaInv", "REGADERA_INV", "REGADERA");
    DeclareSidePickup(room, "mcPlatanoInv", "PLATANO_INV", "PLATANO", true);
    DeclareSidePickup(room, "mcLimonInv", "LIMON_INV", "LIMON", true);
    DeclareSidePickup(room, "mcCableConejoInv", "CABLE_CONEJO_INV", "CABLE_CONEJO", true);
    // The cat goes into the inventory as the one the other rooms know; the one sitting here goes.
    if (std::optional<Sequence> cat =
            DeclarePickup(room, "mcGatoGanadorEscena", kCat, "GATO_INV", "BACK", "AgachaEspalda", "GATO"))
        cat->Hide("OCULTA_GATO_GANADOR_ESCENA", kCat, std::string("AGACHA_") + kCat);
    room.HandedOver("mcGatoInv", "GATO_INV", "GATO");
    DeclareArrow(room);

    room.HideClips({"mcOso", "mcFlechaIzquierda"});
    room.Order("RULE_FLECHA_IZQUIERDA_CUARTO_OSO",
               {"LIMON_INV", "PLATANO_INV", kArrow, kTable, "REGADERA_INV", "CABLE_CONEJO_INV"});
    room.Order("RULE_LIMON_INV", {});
    room.Guides({"mcGuiaOsoStart"});
}

}  // namespace rooms
