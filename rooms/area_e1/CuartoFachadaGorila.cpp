#include <initializer_list>
#include <string>

#include "engine/model/Item.h"
#include "rooms/area_e1/AreaE1.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

namespace {

const char* const Scene = "CUARTO_FACHADA_GORILA";
const char* const House = "CASA_GORILA";
const char* const UpArrow = "FLECHA_ARRIBA_CUARTO_FACHADA_GORILA";
const char* const LeftArrow = "FLECHA_IZQUIERDA_CUARTO_FACHADA_GORILA";
const char* const RightArrow = "FLECHA_DERECHA_CUARTO_FACHADA_GORILA";
const char* const DoorZone = "AUX_AGARRA_IDOLO_FACHADA";
const char* const LoneBranch = "RAMA_IZQUIERDA_SOLA";
const char* const TrapArrow = "FLECHA_DERECHA_CUARTO_TRAMPA_GORILA";
const char* const GorillaDelay = "DELAY_CUARTO_GORILA";
const char* const Trap = "CUARTO_TRAMPA_GORILA";

// What a game started here carries, in the order it is handed over.
const std::initializer_list<const char*> StartItems = {"HACHA_CONCHA_INV", "GANCHO_RETRACTIL_INV", "PALA_INV",
                                                       "FRUTA_GRANDE_INV", "SERRUCHO_INV"};

}  // namespace

const TextTable& SF_CuartoFachadaGorilaTasks::Texts() {
    static const TextTable texts(
        Scene, {
                   {"SOGA_MEDIANA",
                    {"Una soga mediana", "A medium-size rope", "Uma corda média", "Une corde moyenne",
                     "Ein mittellanges Seil", "Una corda media", "Верёвка средней длины"}},
                   {"SERRUCHO_NO",
                    {"Con un serrucho no voy a poder. Necesito un hacha.", "A saw won't do it. I need an axe.",
                     "Com um serrote não vou conseguir. Preciso de um machado.",
                     "Une scie ne suffira pas. Il me faut une hache.",
                     "Mit einer Säge schaffe ich das nicht. Ich brauche eine Axt.",
                     "Con una sega non ce la faccio. Mi serve un'ascia.",
                     "Пилой тут не справиться. Нужен топор."}},
               });
    return texts;
}

namespace {

// The gorilla comes out: only the left arrow is left, and the escape timer starts.
void DeclareEscape(RoomKit& room) {
    Sequence escape = room.DelaySequence("_ESCAPA");
    escape.Dummy("DUMMY", "START");
    // No arrival point: the hero stays at the left window, where the look inside began.
    escape.ChangeScene("A_CUARTO_FACHADA_GORILA", Scene, "", "RIGHT", "DUMMY");
    escape.Hide("OCULTA_FLECHA_ARRIBA_CUARTO_FACHADA_GORILA", UpArrow, "DUMMY");
    escape.Hide("OCULTA_FLECHA_DERECHA_CUARTO_FACHADA_GORILA", RightArrow, "DUMMY");
    escape.Hide("OCULTA_AUX_AGARRA_IDOLO_FACHADA", DoorZone, "DUMMY");
    escape.Decide("DECIDE_DONTHAVE_CORTO_RAMA_DERECHA_GORILA",
                  {{"HAVE@CORTO_RAMA_DERECHA_GORILA", "CASA_GORILA_GSTOP_ConPiernasGorila"},
                   {"ELSE", "CASA_GORILA_GSTOP_ConPiernasGorilaRama"}},
                  "DUMMY");
    escape.Pose("CASA_GORILA_GSTOP_ConPiernasGorila", House, "ConPiernasGorila", 0, "");
    escape.Pose("CASA_GORILA_GSTOP_ConPiernasGorilaRama", House, "ConPiernasGorilaRama", 0, "");
    escape.FreeInput("HABILITA_MOUSE", "DUMMY");
    escape.RestrictInput("DESHABILITA_MOUSE", InputRestriction::ArrowsOnly(LeftArrow), "HABILITA_MOUSE");
    escape.AddFlag("ADD_ACTIVA_TIMER_ESCAPA", "ACTIVA_TIMER_ESCAPA", "DESHABILITA_MOUSE");
    escape.AddFlag("ADD_ACTIVO_TIEMPO_1_GORILA", "ACTIVO_TIEMPO_1_GORILA", "DESHABILITA_MOUSE");
}

// Too slow: the gorilla grabs the hero from the doorway (loss 3).
void DeclareCatch(RoomKit& room) {
    Sequence caught = room.DelaySequenceNamed("DELAY_ATRAPA_ESCAPA");
    caught.Launcher("LUNCHER", "START");
    caught.AddFlag("ADD_PIERDE_GORILA_3", "PIERDE_GORILA_3", "LUNCHER");
    caught.RestrictInput("DESHABILITA_MOUSE", InputRestriction::AllLocked(), "LUNCHER");
    caught.Hide("OCULTA_FLECHA_IZQUIERDA_CUARTO_FACHADA_GORILA", LeftArrow, "LUNCHER");
    caught.Decide("DECIDE_HAVE_CORTO_RAMA_DERECHA_GORILA",
                  {{"HAVE@CORTO_RAMA_DERECHA_GORILA", "DUMMY"}, {"ELSE", "DUMMY_2"}}, "LUNCHER");

    caught.Dummy("DUMMY", "");
    caught.Expression("EXPRESION_ASUSTADO", "CURRENT_CHARACTER", "Asustado", "DUMMY");
    caught.SoundOver("SONIDO_SORPRESA", "cartoon_sorprende_sorpresa_surprise", "DUMMY");
    caught.PlaySync("CASA_GORILA_GPLAY_AtrapaVuko", House, "AtrapaVuko", "DUMMY");
    caught.Hide("OCULTA_CURRENT_CHARACTER", "CURRENT_CHARACTER", "CASA_GORILA_GPLAY_AtrapaVuko");
    caught.PlaySync("CASA_GORILA_GPLAY_AtrapaVuko2", House, "AtrapaVuko2", "CASA_GORILA_GPLAY_AtrapaVuko");

    caught.Dummy("DUMMY_2", "");
    caught.Expression("EXPRESION_ASUSTADO_2", "CURRENT_CHARACTER", "Asustado", "DUMMY_2");
    caught.PlaySync("CASA_GORILA_GPLAY_AtrapaVukoRama", House, "AtrapaVukoRama", "DUMMY_2");
    caught.Hide("OCULTA_CURRENT_CHARACTER_2", "CURRENT_CHARACTER", "CASA_GORILA_GPLAY_AtrapaVukoRama");
    caught.PlaySync("CASA_GORILA_GPLAY_AtrapaVukoRama2", House, "AtrapaVukoRama2", "CASA_GORILA_GPLAY_AtrapaVukoRama");

    caught.Delay("DELAY_PIERDE", GorillaDelay, "DELAY_CUARTO_GORILA_PIERDE", "")
        .OrAfter("CASA_GORILA_GPLAY_AtrapaVuko2")
        .OrAfter("CASA_GORILA_GPLAY_AtrapaVukoRama2");
}

// The saw is refused on either branch.
void DeclareSawRefusal(RoomKit& room, engine::Item& zone) {
    room.On(zone, "SERRUCHO_INV").Say("PANEL", "SERRUCHO_NO", "START");
}

// The house plays a cut with the hero hidden in it, rests at the cut's end and puts the hero back on
// `guide`; its tasks' names end with `suffix` ("_2" for a sequence's second cut).
void Chop(Sequence& cut, const std::string& suffix, const std::string& after, const std::string& plays,
          const std::string& restsAt, const std::string& guide) {
    const std::string play = std::string("CASA_GORILA_GPLAY_") + plays;
    cut.Hide("OCULTA_CURRENT_CHARACTER" + suffix, "CURRENT_CHARACTER", after);
    cut.PlaySync(play, House, plays, after);
    cut.Pose(std::string("CASA_GORILA_GSTOP_") + restsAt, House, restsAt, 0, play);
    cut.Show("MUESTRA_CURRENT_CHARACTER" + suffix, "CURRENT_CHARACTER", play);
    cut.MoveTo("MUEVE_CURRENT_CHARACTER" + suffix, "CURRENT_CHARACTER", guide, play);
}

// The axe on the left branch; with the right one already gone it is the lone branch that falls.
void DeclareLeftCut(RoomKit& room, engine::Item& zone) {
    Sequence cut = room.On(zone, "HACHA_CONCHA_INV");
    cut.Dummy("DUMMY", "START");
    // Counted cut before the walk: a walk cut short still leaves the branch cut, its window to come.
    cut.AddFlag("ADD_CORTO_RAMA_IZQUIERDA_GORILA", "CORTO_RAMA_IZQUIERDA_GORILA", "DUMMY");
    cut.AddFlag("ADD_HINT_SACA_RAMAS_GORILA", "HINT_SACA_RAMAS_GORILA", "DUMMY");
    cut.Hide("OCULTA_AUX_RAMA_IZQUIERDA_GORILA", zone.Name, "DUMMY");
    cut.WalkTo("CAMINAR", "mcGuiaCortaRamasGorila", "RIGHT", "DUMMY");
    cut.Decide("DECIDE_HAVE_MOSTRO_RAMA_IZQUIERDA_GORILA",
               {{"HAVE@CORTO_RAMA_DERECHA_GORILA", "DUMMY_2"}, {"ELSE", "DUMMY_3"}}, "CAMINAR");

    cut.Dummy("DUMMY_2", "");
    cut.Hide("OCULTA_RAMA_IZQUIERDA_SOLA", LoneBranch, "DUMMY_2");
    Chop(cut, "", "DUMMY_2", "CortaRamaIzquierda2", "SinRamaIzquierda2", "mcGuiaCortaRamasGorila3");

    cut.Dummy("DUMMY_3", "");
    Chop(cut, "_2", "DUMMY_3", "CortaRamaIzquierda", "SinRamaIzquierda", "mcGuiaCortaRamasGorila3");

    cut.Dummy("DUMMY_4", "").OrAfter("MUEVE_CURRENT_CHARACTER").OrAfter("MUEVE_CURRENT_CHARACTER_2");
    cut.Show("MUESTRA_AUX_VENTANA_IZQUIERDA_FACHADA_GORILA", "AUX_VENTANA_IZQUIERDA_FACHADA_GORILA", "DUMMY_4");
    // Seen from inside, the branch over this window is the one on the right.
    cut.Hide("OCULTA_RAMAS_DERECHA", "RAMAS_DERECHA", "DUMMY_4");
}

// The axe on the right branch; the standing left branch is then drawn on its own.
void DeclareRightCut(RoomKit& room, engine::Item& zone) {
    Sequence cut = room.On(zone, "HACHA_CONCHA_INV");
    cut.Dummy("DUMMY", "START");
    cut.AddFlag("ADD_CORTO_RAMA_DERECHA_GORILA", "CORTO_RAMA_DERECHA_GORILA", "DUMMY");
    cut.Hide("OCULTA_AUX_RAMA_DERECHA_GORILA", zone.Name, "DUMMY");
    cut.WalkTo("CAMINAR", "mcGuiaCortaRamasGorila4", "LEFT", "DUMMY");
    cut.Decide("DECIDE_DONTHAVE_CORTO_RAMA_IZQUIERDA_GORILA",
               {{"DONTHAVE@CORTO_RAMA_IZQUIERDA_GORILA", "LUNCHER"}, {"ELSE", "LUNCHER_2"}}, "CAMINAR");
    cut.Launcher("LUNCHER");
    cut.AddFlag("ADD_MOSTRO_RAMA_IZQUIERDA_GORILA", "MOSTRO_RAMA_IZQUIERDA_GORILA", "LUNCHER");
    cut.Show("MUESTRA_RAMA_IZQUIERDA_SOLA", LoneBranch, "LUNCHER");
    cut.Launcher("LUNCHER_2");

    cut.Dummy("DUMMY_2", "").OrAfter("MUESTRA_RAMA_IZQUIERDA_SOLA").OrAfter("LUNCHER_2");
    Chop(cut, "", "DUMMY_2", "CortaRamaDerecha", "SinRamaDerecha", "mcGuiaCortaRamasGorilaFinal");
    cut.Show("MUESTRA_AUX_VENTANA_DERECHA_FACHADA_GORILA", "AUX_VENTANA_DERECHA_FACHADA_GORILA",
             "MUEVE_CURRENT_CHARACTER");
    cut.Hide("OCULTA_RAMAS_IZQUIERDA", "RAMAS_IZQUIERDA", "MUEVE_CURRENT_CHARACTER");
}

// The hook at the door: the gorilla inside snatches the idol (loss 2, played by the gorilla's room).
void DeclareHookAtTheDoor(RoomKit& room, engine::Item& zone) {
    Sequence hook = room.On(zone, "GANCHO_RETRACTIL_INV");
    hook.Dummy("DUMMY", "START");
    hook.AddFlag("ADD_PIERDE_GORILA_2", "PIERDE_GORILA_2", "DUMMY");
    hook.Hide("OCULTA_AUX_AGARRA_IDOLO_FACHADA", DoorZone, "DUMMY");
    hook.Hide("OCULTA_FLECHA_ARRIBA_CUARTO_FACHADA_GORILA", UpArrow, "DUMMY");
    hook.WalkTo("CAMINAR", "mcGuiaAgarraIdoloPuerta", "BACK", "DUMMY");
    hook.Delay("DELAY_GANCHO_IDOLO", GorillaDelay, "DELAY_CUARTO_GORILA_GANCHO_IDOLO", "CAMINAR");
}

// A look through an uncovered window: the view moves into the gorilla's room.
struct WindowLook {
    const char* Clip;
    const char* Id;
    const char* Flag;
    const char* Hint;  // nullptr: none
    const char* Guide;
    const char* Facing;
};

void DeclareWindow(RoomKit& room, const WindowLook& look) {
    Sequence tap = room.OnTap(*room.Add(look.Clip, look.Id, "W", ItemLabel::Empty()));
    tap.Dummy("DUMMY", "START");
    tap.AddFlag(std::string("ADD_") + look.Flag, look.Flag, "DUMMY");
    if (look.Hint) tap.AddFlag(std::string("ADD_") + look.Hint, look.Hint, "DUMMY");
    tap.WalkTo("CAMINAR", look.Guide, look.Facing, "DUMMY");
    tap.Delay("DELAY_VENTANA", GorillaDelay, "DELAY_CUARTO_GORILA_VENTANA", "CAMINAR");
}

// The big fruit thrown from here towards the trap; the throw itself is the trap room's.
void DeclareFruitThrow(RoomKit& room, engine::Item& zone) {
    Sequence pitch = room.On(zone, "FRUTA_GRANDE_INV");
    pitch.Dummy("DUMMY", "START");
    pitch.Hide("OCULTA_AUX_TIRA_FRUTA_FACHADA", zone.Name, "DUMMY");
    pitch.Hide("OCULTA_FLECHA_IZQUIERDA_CUARTO_FACHADA_GORILA", LeftArrow, "DUMMY");
    pitch.Hide("OCULTA_FLECHA_DERECHA_CUARTO_TRAMPA_GORILA", TrapArrow, "DUMMY");
    pitch.WalkTo("CAMINAR", "mcGuiaTiraFrutaFachada", "LEFT", "DUMMY");
    pitch.ChangeScene("A_CUARTO_TRAMPA_GORILA", Trap, "mcFlechaDerecha.mcTarget", "LEFT", "CAMINAR");
    pitch.Delay("DELAY_TIRA_FRUTA", "DELAY_CUARTO_TRAMPA_GORILA", "DELAY_CUARTO_TRAMPA_GORILA_TIRA_FRUTA",
                "A_CUARTO_TRAMPA_GORILA");
}

// The rope on the ground: picked up crouching, it is the medium rope other areas use.
void DeclareRope(RoomKit& room) {
    engine::Item* rope = room.Labelled("mcSogaArlequinInv", "SOGA_ARLEQUIN_INV", "W", "SOGA_MEDIANA");
    // The hotel hall's start may hand this very item over, so it has an inventory look.
    room.NeedLabel("SOGA_ARLEQUIN_INV", "Inventory");
    Sequence pick = room.CrouchPickup(*rope, "SOGA_CORTA_INV", "RIGHT", "AgachaPerfil", "SOGA_MEDIANA");
    pick.Hide("OCULTA_SOGA_ARLEQUIN_INV", "SOGA_ARLEQUIN_INV", "AGACHA_SOGA_ARLEQUIN_INV");
}

void DeclareUpArrow(RoomKit& room) {
    Sequence tap = room.OnTap(*room.Add("mcFlechaArriba", UpArrow, "W", ItemLabel::Empty()));
    tap.WalkToTarget("CAMINAR", "BACK", "START");
    tap.ChangeScene("A_CUARTO_GORILA", "CUARTO_GORILA", "mcFlechaArriba.mcTarget", "FRONT", "CAMINAR");
    // By now the gorilla's room is the current scene, so this is its walk block.
    tap.ShowWalkBlock("MUESTRA_BLOCK_WALK", "A_CUARTO_GORILA");
}

// The left arrow: the flight into the trap while the gorilla is out, else the way to the trap room.
void DeclareLeftArrow(RoomKit& room) {
    Sequence tap = room.OnTap(*room.Add("mcFlechaIzquierda", LeftArrow, "W", ItemLabel::Empty()));
    tap.Decide("DECIDE_HAVE_ACTIVO_TIEMPO_1_GORILA",
               {{"HAVE@ACTIVO_TIEMPO_1_GORILA;DONTHAVE@DERROTO_GORILA", "DUMMY"}, {"ELSE", "CAMINAR_2"}}, "START");

    tap.Dummy("DUMMY", "");
    // Disarmed before the hero moves, so a timer running out during the walk never fires.
    tap.AddFlag("ADD_DESACTIVA_TIMER_ESCAPA", "DESACTIVA_TIMER_ESCAPA", "DUMMY");
    tap.WalkToTarget("CAMINAR", "LEFT", "DUMMY");
    tap.ChangeScene("A_CUARTO_TRAMPA_GORILA", Trap, "", "LEFT", "CAMINAR");
    tap.Face("ORIENTA_DERECHA", "RIGHT", "CAMINAR");
    tap.Decide("DECIDE_HAVE_CAVO_TRAMPA_GORILA",
               {{"HAVE@TIRO_FRUTA_GRANDE_GORILA;HAVE@CAVO_TRAMPA_GORILA", "MUEVE_CURRENT_CHARACTER"},
                {"HAVE@TIRO_FRUTA_GRANDE_GORILA", "MUEVE_CURRENT_CHARACTER_2"},
                {"HAVE@CAVO_TRAMPA_GORILA", "MUEVE_CURRENT_CHARACTER"},
                {"ELSE", "MUEVE_CURRENT_CHARACTER_3"}},
               "CAMINAR");
    tap.MoveTo("MUEVE_CURRENT_CHARACTER", "CURRENT_CHARACTER", "mcGuiaCavaHueco2", "", Trap);
    tap.MoveTo("MUEVE_CURRENT_CHARACTER_2", "CURRENT_CHARACTER", "mcGuiaAtrapadoCavoHueco", "", Trap);
    tap.MoveTo("MUEVE_CURRENT_CHARACTER_3", "CURRENT_CHARACTER", "mcGuiaAtrapadoGorilaTrampa", "", Trap);
    tap.RestrictInput("DESHABILITA_MOUSE", InputRestriction::ArrowsOnly("FLECHA_BAJAR_CUARTO_TRAMPA_GORILA"),
                      "CAMINAR");
    tap.Hide("OCULTA_FLECHA_DERECHA_CUARTO_TRAMPA_GORILA", TrapArrow, "CAMINAR");
    tap.AddFlag("ADD_ACTIVA_TIMER_TRAMPA_GORILA", "ACTIVA_TIMER_TRAMPA_GORILA",
                "OCULTA_FLECHA_DERECHA_CUARTO_TRAMPA_GORILA");
    tap.AddFlag("ADD_ACTIVO_TIEMPO_2_GORILA", "ACTIVO_TIEMPO_2_GORILA", "OCULTA_FLECHA_DERECHA_CUARTO_TRAMPA_GORILA");
    tap.AddFlag("ADD_HINT_SALE_LUGAR_GORILA", "HINT_SALE_LUGAR_GORILA", "ADD_ACTIVO_TIEMPO_2_GORILA");

    tap.WalkToTarget("CAMINAR_2", "LEFT", "");
    tap.Decide("DECIDE_HAVE_TIRO_FRUTA_GRANDE_GORILA",
               {{"HAVE@TIRO_FRUTA_GRANDE_GORILA", "LUNCHER"}, {"ELSE", "A_CUARTO_TRAMPA_GORILA_2"}}, "CAMINAR_2");
    tap.ChangeScene("A_CUARTO_TRAMPA_GORILA_2", Trap, "mcFlechaDerecha.mcTarget", "LEFT", "");
    // The fruit lies by the trap room's arrival point, so the hero comes in beside it.
    tap.Launcher("LUNCHER");
    tap.ChangeScene("A_CUARTO_TRAMPA_GORILA_3", Trap, "", "LEFT", "LUNCHER");
    tap.MoveTo("MUEVE_CURRENT_CHARACTER_4", "CURRENT_CHARACTER", "mcGuiaEntraTrampaGorila", "LUNCHER", Trap);
}

}  // namespace

void SF_CuartoFachadaGorilaTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, Scene, Texts());
    if (!room.Begin()) return;
    room.StartGame().Gains(StartItems, "DUMMY");
    room.DelayItem().Dummy("DUMMY", "START");
    DeclareEscape(room);
    DeclareCatch(room);
    room.DelaySequenceNamed("TIMER_ESCAPA").TimerCheck("TIMER_ESCAPA", "ESCAPA", 2, "DELAY_ATRAPA_ESCAPA");
    room.SceneItems();
    room.Character("mcVukoFennic", "VUKO_FENNIC_CUARTO_FACHADA_GORILA");

    // The costume on the house goes once the gorilla is beaten.
    if (engine::Item* house = room.Decor("mcCasaGorila", House))
        house->AddConditionalPart("mcGraph.mcDisfrazGorilaCasa", "DONTHAVE@DERROTO_GORILA");
    room.NeedClip("mcCasaGorila.mcGraph.mcDisfrazGorilaCasa");
    // Set by the trap room after the victory.
    room.NeedLabel(House, "ConPiernasGorilaRamas");
    engine::Item* leftBranch = room.Decor("mcAuxRamaIzquierdaGorila", "AUX_RAMA_IZQUIERDA_GORILA");
    DeclareLeftCut(room, *leftBranch);
    DeclareSawRefusal(room, *leftBranch);
    engine::Item* rightBranch = room.Decor("mcAuxRamaDerechaGorila", "AUX_RAMA_DERECHA_GORILA");
    DeclareRightCut(room, *rightBranch);
    DeclareSawRefusal(room, *rightBranch);
    room.Decor("mcRamaIzquierdaSola", LoneBranch);
    DeclareHookAtTheDoor(room, *room.Decor("mcAuxAgarraIdoloFachada", DoorZone));
    DeclareWindow(room, {"mcAuxVentanaIzquierdaFachadaGorila", "AUX_VENTANA_IZQUIERDA_FACHADA_GORILA",
                         "MIRO_VENTANA_IZQUIERDA_GORILA", "HINT_MIRA_VENTANA_GORILA", "mcGuiaAgarraIdoloVentana", "RIGHT"});
    DeclareWindow(room, {"mcAuxVentanaDerechaFachadaGorila", "AUX_VENTANA_DERECHA_FACHADA_GORILA",
                         "MIRO_VENTANA_DERECHA_GORILA", nullptr, "mcGuiaCortaRamasGorilaFinal", "LEFT"});
    room.Decor("mcFrutaEnPisoFachada", "FRUTA_EN_PISO_FACHADA");
    DeclareFruitThrow(room, *room.Decor("mcAuxTiraFrutaFachada", "AUX_TIRA_FRUTA_FACHADA"));
    DeclareRope(room);
    DeclareUpArrow(room);
    DeclareLeftArrow(room);
    room.Exit("mcFlechaDerecha", "CUARTO_HOMBRE_NEGOCIOS", "mcFlechaIzquierda.mcTarget", "RIGHT", "RIGHT");

    // Drops must hit each zone's drag area.
    room.Guides({"mcAuxRamaIzquierdaGorila.mcDrag", "mcAuxRamaDerechaGorila.mcDrag", "mcAuxAgarraIdoloFachada.mcDrag",
                 "mcAuxTiraFrutaFachada.mcDrag"});
    room.HideClips({"mcRamaIzquierdaSola", "mcAuxVentanaIzquierdaFachadaGorila", "mcAuxVentanaDerechaFachadaGorila",
                    "mcFrutaEnPisoFachada"});
    // The rope over the arrows, the arrows over the lone branch, the branch over the house.
    room.Order("RULE_RAMA_IZQUIERDA_SOLA",
               {"SOGA_ARLEQUIN_INV", RightArrow, UpArrow, LeftArrow, LoneBranch, House});
}

}  // namespace rooms
