/*
 * Sets up the front of the grandmother's house, where the door stays shut to a stranger and opens
 * to the hero in the delivery man's uniform. StartFriend declares two sequences on the same door,
 * one for a bare tap and one for the uniform used on it. ABRIO_PUERTA_FACHADA_ABUELA links them:
 * the uniform sequence sets it near its end, and both check it first and then do nothing more. The
 * arrow into the house is hidden at setup and shown by the uniform sequence alone. A sheet with a
 * code can also be picked up and read here.
 */
#include "engine/model/Item.h"
#include "rooms/area_a/AreaA.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

namespace {

const char* const kScene = "CUARTO_FACHADA_ABUELA";
const char* const kDoor = "PUERTA_FACHADA_ABUELA";
const char* const kGrandmother = "ABUELA_CUARTO_FACHADA_ABUELA";
// This has to equal the name of the item behind the mcFlechaArriba exit, which is FLECHA_ARRIBA_
// followed by the scene name. The exit call itself doesn't mention the constant, so a new scene
// name must be carried over by hand.
const char* const kArrow = "FLECHA_ARRIBA_CUARTO_FACHADA_ABUELA";
const char* const kUniform = "UNIFORME_REPARTIDOR_INV";

// The sheet with the king pig's door code, read from the inventory whenever the game is not busy.
void DeclareCodeSheet(RoomKit& room, engine::Item& sheet) {
    Sequence read = room.On(sheet, "INVENTORY");
    // Four separate conditions lead to the same refusal: a running timer, a blocked mouse, a
    // frozen hero or a disabled menu scene. Just one of them is enough, and the code screen opens
    // only when none holds. The sequence begins at START_INV, not START, because the sheet is used
    // from the inventory.
    read.Decide("DECIDE_HOJA_CERDO", {{"TIMER_RUNNING", "PANEL"},
                                      {"MOUSE_IS_BLOCKED", "PANEL"},
                                      {"IS_FROZEN@CURRENT_CHARACTER", "PANEL"},
                                      {"MENUSCENE_STATE@DISABLED", "PANEL"},
                                      {"ELSE", "MUESTRA_CLAVE_CERDO"}},
                "START_INV");
    read.Say("PANEL", "AHORA_NO", "");
    read.Screen("MUESTRA_CLAVE_CERDO", "mcScreen", "ClaveCerdo", "");
}

// A knock: the grandmother opens a crack, sends the stranger away and shuts the door again.
void DeclareKnock(RoomKit& room, engine::Item& door) {
    Sequence knock = room.OnTap(door);
    // NoTask ends the sequence without a step: once the door has been opened, knocking does
    // nothing, and the grandmother doesn't come out to send the hero away again.
    knock.Decide("DECIDE_HAVE_ABRIO_PUERTA_FACHADA_ABUELA",
                 {{"HAVE@ABRIO_PUERTA_FACHADA_ABUELA", NoTask}, {"ELSE", "CAMINAR"}}, "START");
    knock.WalkTo("CAMINAR", "mcGuiaPuertaFachadaAbuela", "BACK", "");
    knock.Pose("ESTIRA_MANO_ESPALDA", "CURRENT_CHARACTER", "EstiraManoEspalda", 10, "CAMINAR");
    knock.Face("ORIENTA_ESPALDA", "BACK", "ESTIRA_MANO_ESPALDA");
    knock.AddFlag("ADD_HINT_TOCA_PUERTA_TOILET", "HINT_TOCA_PUERTA_TOILET", "ESTIRA_MANO_ESPALDA");
    knock.Pose("PUERTA_FACHADA_ABUELA_GSTOP_ABRE", kDoor, "Abre", 0, "ESTIRA_MANO_ESPALDA");
    knock.Show("MUESTRA_ABUELA", kGrandmother, "ESTIRA_MANO_ESPALDA");
    // The closing steps follow this line, not the opening of the door, so she stays in the doorway
    // until she has spoken. Then she is hidden and the door goes back to Normal, ready for the
    // next knock.
    knock.Say("PANEL", "NO_ABRE", "MUESTRA_ABUELA", kGrandmother);
    knock.Hide("OCULTA_ABUELA", kGrandmother, "PANEL");
    knock.Pose("PUERTA_FACHADA_ABUELA_GSTOP_NORMAL", kDoor, "Normal", 0, "PANEL");
}

// The delivery man's uniform worn at the door: the grandmother takes him for her pizza and lets him in.
void DeclareUniform(RoomKit& room, engine::Item& door) {
    Sequence wear = room.On(door, kUniform);
    wear.Decide("DECIDE_HAVE_ABRIO_PUERTA_FACHADA_ABUELA",
                {{"HAVE@ABRIO_PUERTA_FACHADA_ABUELA", NoTask}, {"ELSE", "CAMINAR"}}, "START");
    wear.WalkTo("CAMINAR", "mcGuiaPuertaFachadaAbuela", "BACK", "");
    // The uniform leaves the inventory on arrival at the door, and PUSO_UNIFORME_REPARTIDOR takes
    // over from it: that flag makes the cap appear on the hero here and in the street by the
    // burger bar.
    wear.Drop("PIERDE_UNIFORME_REPARTIDOR_INV", kUniform, "CAMINAR");
    // The knock counts as done too, for a player who never knocked without the uniform.
    wear.AddFlag("ADD_PUSO_UNIFORME_REPARTIDOR", "PUSO_UNIFORME_REPARTIDOR;HINT_TOCA_PUERTA_TOILET", "CAMINAR");
    wear.Pose("ESTIRA_MANO_ESPALDA", "CURRENT_CHARACTER", "EstiraManoEspalda", 10, "CAMINAR");
    wear.Face("ORIENTA_ESPALDA", "BACK", "ESTIRA_MANO_ESPALDA");
    // Unlike the knock, this sequence has no step back to Normal, so the door is left open behind
    // the arrow that appears.
    wear.Pose("PUERTA_FACHADA_ABUELA_GSTOP_ABRE", kDoor, "Abre", 0, "ESTIRA_MANO_ESPALDA");
    wear.Show("MUESTRA_ABUELA", kGrandmother, "ESTIRA_MANO_ESPALDA");
    wear.Dialog("SALUDA_ABUELA_1", "SALUDA_ABUELA_1", "MUESTRA_ABUELA");
    wear.Hide("OCULTA_ABUELA", kGrandmother, "SALUDA_ABUELA_1");
    wear.Show("MUESTRA_FLECHA_ARRIBA", kArrow, "SALUDA_ABUELA_1");
    // The door counts as open only after the greeting. The hint flag follows this one and so can't
    // be set ahead of it.
    wear.AddFlag("ADD_ABRIO_PUERTA_FACHADA_ABUELA", "ABRIO_PUERTA_FACHADA_ABUELA", "SALUDA_ABUELA_1");
    wear.AddFlag("ADD_HINT_USA_UNIFORME_TOILET", "HINT_USA_UNIFORME_TOILET", "ADD_ABRIO_PUERTA_FACHADA_ABUELA");
}

}  // namespace

// Strings in a row run Spanish, English, Portuguese, French, German, Italian, Russian; a new row
// must keep that order.
const TextTable& SF_CuartoFachadaAbuelaTasks::Texts() {
    static const TextTable texts(kScene, {
        {"SKATE", {"Un skateboard", "A skateboard", "Um skate", "Un skateboard", "Ein Skateboard", "Uno skateboard",
                   "Скейтборд"}},
        {"HOJA_CERDO", {"Una hoja con un código", "A sheet with a code", "Uma folha com um código",
                        "Une feuille avec un code", "Ein Blatt mit einem Code", "Un foglio con un codice",
                        "Листок с кодом"}},
        {"NO_ABRE",
         {"¿Quién es? ¡No le abro a desconocidos! Solo espero al repartidor de pizzas.",
          "Who's there? I don't open the door to strangers! I'm only expecting the pizza delivery man.",
          "Quem é? Não abro a porta para estranhos! Só estou esperando o entregador de pizza.",
          "Qui est là ? Je n'ouvre pas aux inconnus ! J'attends seulement le livreur de pizzas.",
          "Wer ist da? Fremden mache ich nicht auf! Ich warte nur auf den Pizzaboten.",
          "Chi è? Non apro agli sconosciuti! Aspetto solo il fattorino della pizza.",
          "Кто там? Незнакомцам я не открываю! Я жду только разносчика пиццы."}},
        // The greeting once the uniform is worn.
        {"SALUDA_ABUELA_1",
         {"¡Por fin, mi pizza! Pasa, pasa, déjala en la cocina. Yo me voy a echar una siestita.",
          "At last, my pizza! Come in, come in, leave it in the kitchen. I'm off for a little nap.",
          "Finalmente, minha pizza! Entre, entre, deixe-a na cozinha. Vou tirar uma sonequinha.",
          "Enfin, ma pizza ! Entre, entre, pose-la dans la cuisine. Moi, je vais faire une petite sieste.",
          "Endlich, meine Pizza! Komm rein, komm rein, stell sie in die Küche. Ich mache ein Nickerchen.",
          "Finalmente, la mia pizza! Entra, entra, lasciala in cucina. Io vado a fare un pisolino.",
          "Наконец-то моя пицца! Заходи, заходи, оставь её на кухне. А я пойду вздремну."}},
        {"SALUDA_ABUELA_2",
         {"Eh… ¡claro, señora!", "Er… of course, ma'am!", "Hã… claro, senhora!", "Euh… bien sûr, madame !",
          "Äh… natürlich, meine Dame!", "Ehm… certo, signora!", "Э-э… конечно, мадам!"}},
    });
    return texts;
}

void SF_CuartoFachadaAbuelaTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, kScene, Texts());
    if (!room.Open("mcVukoRobot")) return;
    // From the grandmother's door on, he wears the delivery man's cap around her house.
    room.HeroWears("mcCabeza.mcGorraRepartidor", "HAVE@PUSO_UNIFORME_REPARTIDOR");
    // The grandmother shows in her doorway only while she talks.
    room.Character("mcAbuela", kGrandmother, false);
    // The labels asked for are the two poses between which the sequences switch the door, and
    // mcDrag is the inner clip that takes the uniform. Without the door item none of this is
    // declared, and the arrow into the house has nothing to show it.
    if (engine::Item* door = room.Add("mcPuertaFachadaAbuela", kDoor, "W", ItemLabel::Empty())) {
        room.NeedLabel(kDoor, "Normal");
        room.NeedLabel(kDoor, "Abre");
        room.NeedClip("mcPuertaFachadaAbuela.mcDrag");
        DeclareKnock(room, *door);
        DeclareUniform(room, *door);
    }
    room.Pickup("mcSkateInv", "SKATE_INV", "SKATE");
    // The sheet with the king pig's door code, lying before the house: nothing else tells the code.
    if (engine::Item* sheet = room.Pickup("mcHojaCerdo", "HOJA_CERDO", "HOJA_CERDO")) DeclareCodeSheet(room, *sheet);
    room.Exit("mcFlechaIzquierda", "CUARTO_CALLE_BURGUER", "mcFlechaDerecha.mcTarget", "LEFT", "LEFT");
    room.Exit("mcFlechaDerecha", "CUARTO_POZO_AGUA", "mcFlechaIzquierda.mcTarget", "RIGHT", "RIGHT");
    room.Exit("mcFlechaArriba", "CUARTO_SALA_ABUELA", "mcFlechaAbajo.mcTarget", "BACK", "BACK");
    room.Guides({"mcGuiaPuertaFachadaAbuela"});
    // The way in exists only once the grandmother has opened.
    room.HideClips({"mcAbuela", "mcFlechaArriba"});

    room.Order("RULE_PUERTA_FACHADA_ABUELA", {kArrow, kDoor});
    // The grandmother speaks SALUDA_ABUELA_1 and the hero answers with SALUDA_ABUELA_2. Her
    // refusal NO_ABRE is a single line and needs no chain.
    room.Dialogue(DialogChain{"SALUDA_ABUELA_", 1, {kGrandmother, "MAIN"}});
}

}  // namespace rooms
