/*
 * Sets up the street by the burger bar, where the hero brings the delivery man his stolen bicycle
 * and gets his uniform in return. StartFriend opens the room, adds its clips as items and hangs
 * step sequences on them through the two helpers; names and spoken lines come from Texts. Each
 * step names the step it follows: START begins a sequence, and an empty name marks a step that a
 * Decide picks. The trade sets the flag DIO_BICICLETA_TOILET and the talk reads it, which is how
 * the man's answer changes.
 */
#include <string>

#include "engine/model/Item.h"
#include "rooms/area_a/AreaA.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

namespace {

const char* const kScene = "CUARTO_CALLE_BURGUER";
const char* const kDeliveryMan = "REPARTIDOR_CUARTO_CALLE_BURGUER";
const char* const kBicycle = "BICICLETA_REPARTIDOR_INV";
const char* const kSpot = "AUX_PONE_BICICLETA";
const char* const kUniform = "UNIFORME_REPARTIDOR_INV";

// A tap on the delivery man: the story of his lost bicycle, or his thanks once it is back.
void DeclareTalk(RoomKit& room, engine::Item& man) {
    Sequence talk = room.OnTap(man);
    // The flag is read on every tap: set, the tap goes to PANEL; not set, to CAMINAR. Both targets
    // are plain strings and must match the step names below exactly.
    talk.Decide("DECIDE_HAVE_DIO_BICICLETA_TOILET", {{"HAVE@DIO_BICICLETA_TOILET", "PANEL"}, {"ELSE", "CAMINAR"}},
                "START");
    talk.Say("PANEL", "GRACIAS_OTRA_VEZ", "", kDeliveryMan);
    talk.WalkTo("CAMINAR", "mcGuiaHablaRepartidor", "RIGHT", "");
    // Only the first line is named here. The DialogChain with the same prefix in StartFriend gives
    // the speakers and leads on to HABLA_REPARTIDOR_2.
    talk.Dialog("HABLA_REPARTIDOR_1", "HABLA_REPARTIDOR_1", "CAMINAR");
}

// His bicycle set down where it stood: he lends his uniform in exchange.
void DeclareBicycle(RoomKit& room, engine::Item& spot) {
    Sequence back = room.On(spot, kBicycle);
    back.Dummy("INICIO", "START");
    // Hiding the spot and dropping the bicycle hang on INICIO, beside the walk and not after it.
    // The trade can't be begun again on the way, since the bicycle it needs has already left the
    // inventory.
    back.Hide("OCULTA_AUX_PONE_BICICLETA", kSpot, "INICIO");
    back.Drop("PIERDE_BICICLETA_REPARTIDOR_INV", kBicycle, "INICIO");
    back.WalkTo("CAMINAR", "mcGuiaPoneBicicleta", "LEFT", "INICIO");
    back.Pose("ESTIRA_MANO", "CURRENT_CHARACTER", "EstiraManoPerfil_I", 10, "CAMINAR");
    // Two items stand for one bicycle: the carried one was dropped above, and the one in the
    // street, hidden when the room is set up, appears once the hand is stretched out.
    back.Show("MUESTRA_BICICLETA_CALLE_BURGUER", "BICICLETA_CALLE_BURGUER", "ESTIRA_MANO");
    // The talk counts as done too, for a player who brought the bicycle unasked.
    back.AddFlag("ADD_DIO_BICICLETA_TOILET", "DIO_BICICLETA_TOILET;HINT_HABLA_REPARTIDOR_TOILET", "ESTIRA_MANO");
    back.Face("ORIENTA_DERECHA", "RIGHT", "ESTIRA_MANO");
    back.Dialog("DA_BICICLETA_1", "DA_BICICLETA_1", "ORIENTA_DERECHA");
    // Gain puts the uniform in the inventory and Label names it from the text UNIFORME_REPARTIDOR.
    // The hint flag follows the Gain, so it isn't set before the uniform is there.
    back.Gain("GANA_UNIFORME_REPARTIDOR_INV", kUniform, "DA_BICICLETA_1");
    back.Label("INFO_UNIFORME_REPARTIDOR_INV", kUniform, "UNIFORME_REPARTIDOR", "DA_BICICLETA_1");
    back.AddFlag("ADD_HINT_DA_BICICLETA_TOILET", "HINT_DA_BICICLETA_TOILET", "GANA_UNIFORME_REPARTIDOR_INV");
}

}  // namespace

// Each row has a key and seven strings in the order Spanish, English, Portuguese, French, German,
// Italian, Russian. Only the position tells the languages apart, and steps refer to a row by its
// key as a plain string.
const TextTable& SF_CuartoCalleBurguerTasks::Texts() {
    static const TextTable texts(kScene, {
        {"MASA_PIZZA", {"Una masa de pizza pegajosa", "A sticky pizza dough", "Uma massa de pizza grudenta",
                        "Une pâte à pizza collante", "Ein klebriger Pizzateig", "Un impasto per pizza appiccicoso",
                        "Липкое тесто для пиццы"}},
        {"UNIFORME_REPARTIDOR",
         {"Un uniforme de repartidor", "A delivery man's uniform", "Um uniforme de entregador",
          "Un uniforme de livreur", "Eine Lieferantenuniform", "Un'uniforme da fattorino", "Форма разносчика"}},
        {"CERRADA",
         {"La hamburguesería está cerrada.", "The burger bar is closed.", "A hamburgueria está fechada.",
          "Le bar à burgers est fermé.", "Der Burgerladen ist geschlossen.", "La paninoteca è chiusa.",
          "Бургерная закрыта."}},
        {"GRACIAS_OTRA_VEZ",
         {"¡Gracias otra vez por mi bicicleta!", "Thanks again for my bicycle!", "Obrigado de novo pela minha bicicleta!",
          "Merci encore pour mon vélo !", "Nochmals danke für mein Fahrrad!", "Grazie ancora per la mia bicicletta!",
          "Ещё раз спасибо за мой велосипед!"}},
        // The first talk.
        {"HABLA_REPARTIDOR_1",
         {"¡Qué desastre! Me robaron la bicicleta y sin ella no puedo repartir las pizzas.",
          "What a disaster! Someone took my bicycle, and without it I can't deliver the pizzas.",
          "Que desastre! Roubaram minha bicicleta e sem ela não posso entregar as pizzas.",
          "Quelle catastrophe ! On m'a volé mon vélo, et sans lui je ne peux pas livrer les pizzas.",
          "Was für ein Unglück! Jemand hat mein Fahrrad genommen, und ohne es kann ich keine Pizzas ausliefern.",
          "Che disastro! Mi hanno rubato la bicicletta e senza non posso consegnare le pizze.",
          "Какая беда! У меня угнали велосипед, а без него я не могу развозить пиццу."}},
        {"HABLA_REPARTIDOR_2",
         {"Veré si la encuentro.", "I'll see if I can find it.", "Vou ver se consigo encontrá-la.",
          "Je vais voir si je le trouve.", "Ich schaue, ob ich es finde.", "Vedrò se riesco a trovarla.",
          "Посмотрю, смогу ли я его найти."}},
        // The bicycle brought back.
        {"DA_BICICLETA_1",
         {"¡Mi bicicleta! ¡Muchas gracias! ¿Cómo te lo puedo pagar?",
          "My bicycle! Thank you so much! How can I repay you?",
          "Minha bicicleta! Muito obrigado! Como posso te pagar?",
          "Mon vélo ! Merci beaucoup ! Comment puis-je te remercier ?",
          "Mein Fahrrad! Vielen Dank! Wie kann ich das wiedergutmachen?",
          "La mia bicicletta! Grazie mille! Come posso ripagarti?",
          "Мой велосипед! Огромное спасибо! Как мне тебя отблагодарить?"}},
        {"DA_BICICLETA_2",
         {"¿Me prestarías tu uniforme?", "Would you lend me your uniform?", "Você me emprestaria seu uniforme?",
          "Tu me prêterais ton uniforme ?", "Würdest du mir deine Uniform leihen?", "Mi presteresti la tua uniforme?",
          "Не одолжишь мне свою форму?"}},
        {"DA_BICICLETA_3",
         {"¡Claro! Por hoy ya terminé de repartir.", "Sure! I'm done delivering for today.",
          "Claro! Por hoje já terminei as entregas.", "Bien sûr ! J'ai fini mes livraisons pour aujourd'hui.",
          "Klar! Für heute bin ich mit dem Ausliefern fertig.", "Certo! Per oggi ho finito le consegne.",
          "Конечно! На сегодня я уже всё развёз."}},
    });
    return texts;
}

void SF_CuartoCalleBurguerTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, kScene, Texts());
    if (!room.Open("mcVukoRobot")) return;
    // From the grandmother's door on, he wears the delivery man's cap around her house.
    room.HeroWears("mcCabeza.mcGorraRepartidor", "HAVE@PUSO_UNIFORME_REPARTIDOR");
    // Add can return null; then only this item's sequences are left out and the rest of the room
    // is still declared.
    if (engine::Item* man = room.Add("mcRepartidor", kDeliveryMan, "W", ItemLabel::Empty())) DeclareTalk(room, *man);
    room.Decor("mcPoste", "POSTE");
    if (engine::Item* door = room.Add("mcPuertaBurger", "PUERTA_BURGER", "W", ItemLabel::Empty()))
        room.OnTap(*door).Say("PANEL", "CERRADA", "START");
    room.Pickup("mcMasaPizzaInv", "MASA_PIZZA_INV", "MASA_PIZZA");
    // The delivery man's place, where his lost bicycle stood; only the bicycle is taken there.
    if (engine::Item* spot = room.Add("mcAuxPoneBicicleta", kSpot, "W", ItemLabel::Empty())) {
        room.NeedClip("mcAuxPoneBicicleta.mcDrag");
        DeclareBicycle(room, *spot);
    }
    room.Decor("mcBicicletaCalleBurguer", "BICICLETA_CALLE_BURGUER");
    // Lent in exchange for the bicycle; only the inventory shows it.
    room.HandedOver("mcUniformeRepartidorInv", kUniform, "UNIFORME_REPARTIDOR");
    // The hero arrives at the target inside the next room's left arrow. That room's left exit
    // points back to mcFlechaDerecha here, so renaming either clip touches both rooms.
    room.Exit("mcFlechaDerecha", "CUARTO_FACHADA_ABUELA", "mcFlechaIzquierda.mcTarget", "RIGHT", "RIGHT");
    room.Guides({"mcGuiaHablaRepartidor", "mcGuiaPoneBicicleta"});
    room.HideClips({"mcBicicletaCalleBurguer", "mcUniformeRepartidorInv"});

    room.Order("RULE_POSTE", {"FLECHA_DERECHA_CUARTO_CALLE_BURGUER", "POSTE"});
    // Lines are numbered from 1, with one speaker for each: HABLA_REPARTIDOR_1 is the delivery
    // man's, HABLA_REPARTIDOR_2 the hero's.
    room.Dialogue(DialogChain{"HABLA_REPARTIDOR_", 1, {kDeliveryMan, "MAIN"}, 0, "", "HINT_HABLA_REPARTIDOR_TOILET"});
    room.Dialogue(DialogChain{"DA_BICICLETA_", 1, {kDeliveryMan, "MAIN", kDeliveryMan}});
}

}  // namespace rooms
