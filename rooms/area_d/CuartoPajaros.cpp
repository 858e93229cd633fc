/*
 * Sets up the room of five birds whose eggs were stolen: they tell the hero their story once, take
 * the eggs back and pay him with an anvil and a scepter. StartFriend registers the items and hides
 * the nest's drop zone; the talk declared by DeclareTalk shows it when the story ends, and that
 * opens the way to the sequence in DeclareEggs. DeclareDialogues supplies the lines those
 * sequences start by name, with texts looked up by the same names. The flags HABLO_PAJAROS and
 * PUSO_HUEVOS_PAJAROS record the two steps.
 */
#include <string>
#include <utility>
#include <vector>

#include "engine/model/Item.h"
#include "engine/model/Scene.h"
#include "rooms/area_d/AreaD.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

namespace {

const char* const Scene = "CUARTO_PAJAROS";
// The characters' ids end in the scene's name. They serve both as targets of poses and faces and
// as the speakers of the dialogue lines.
const char* const Hero = "VUKO_FENNIC_CUARTO_PAJAROS";
const char* const Pink = "ANGRY_ROSADO_CUARTO_PAJAROS";
const char* const Blue = "ANGRY_AZUL_CUARTO_PAJAROS";
const char* const Green = "ANGRY_VERDE_CUARTO_PAJAROS";
const char* const Orange = "ANGRY_NARANJA_CUARTO_PAJAROS";
const char* const Rosewood = "ANGRY_PALO_ROSA_CUARTO_PAJAROS";
// The nest is two items: this one is the picture, which changes when the eggs are in, and NestZone
// is what the player taps or drops the eggs on.
const char* const Nest = "NIDO_PAJAROS";
const char* const NestZone = "AUX_PANEL_HUEVOS";
const char* const Eggs = "HUEVOS_PAJAROS_INV";
const char* const Anvil = "YUNQUE_INV";
const char* const Scepter = "CETRO_RAYO_INV";

// Every bird's face at once, each task named after its bird ("EXPRESION_" + `stem` + "_" + bird).
void Faces(Sequence& talk, const std::string& stem, const std::string& label, const std::string& previous) {
    // The tasks share one predecessor, so the faces change together. Example: the stem `ALEGRE`
    // with the blue bird gives `EXPRESION_ALEGRE_ANGRY_AZUL_CUARTO_PAJAROS`. Two calls within one
    // sequence need different stems, or their task names would clash; `stem` only names the task,
    // while `label` is the expression shown.
    for (const char* bird : {Pink, Blue, Green, Orange, Rosewood})
        talk.Expression("EXPRESION_" + stem + "_" + bird, bird, label, previous);
}

// The first entry from the islands' edge: the frightened birds calmed, then their story. Any later
// entry ends at the decision.
void DeclareTalk(RoomKit& room) {
    // This one runs on entering the room and not on a tap, so it has to decide for itself whether
    // there is anything left to tell.
    Sequence talk = room.DelaySequence("_HABLAN");
    // NoTask ends the sequence at once when the story has been told; otherwise the talk starts at
    // DUMMY.
    talk.Decide("DECIDE_HAVE_HABLO_PAJAROS", {{"HAVE@HABLO_PAJAROS", NoTask}, {"ELSE", "DUMMY"}}, "START");
    talk.Dummy("DUMMY", "");
    // The flag is added beside the walk, not after the last line, so from here on the Decide above
    // takes its NoTask branch.
    talk.AddFlag("ADD_HABLO_PAJAROS", "HABLO_PAJAROS", "DUMMY");
    talk.WalkTo("CAMINAR", "mcGuiaHablaPajaros", "RIGHT", "DUMMY");
    // The greeting waits for the walk, so he speaks from his place in front of the birds.
    talk.Say("PANEL", "HOLA_AMIGOS", "CAMINAR");
    // The names are kept because the first dialogue has no predecessor of its own: it waits for
    // both of these turns through AlsoAfter. Dropping or renaming one of the poses would leave it
    // waiting for a task that is not there.
    const std::string greenTurns = "ANGRY_VERDE_CUARTO_PAJAROS_GSTOP_VOLTEA";
    const std::string pinkTurns = "ANGRY_ROSADO_CUARTO_PAJAROS_GSTOP_VOLTEA";
    talk.Pose(greenTurns, Green, "Voltea", 0, "PANEL");
    talk.Pose(pinkTurns, Pink, "Voltea", 0, "PANEL");
    // The fright comes with the turn, right after the greeting. No task waits for the faces, so
    // they do not hold up the talk.
    Faces(talk, "ASUSTADO", "Asustado", "PANEL");
    // Calmed once both have turned to him.
    talk.Dialog("HUEVOS_1", "HUEVOS_1", "").AlsoAfter(greenTurns).AlsoAfter(pinkTurns);
    // The story is split into two dialogues so that something can happen in between: the hero's
    // reassuring line ends HUEVOS_1, the birds' faces go back to normal, and the rest runs as
    // HUEVOS_2.
    talk.Dialog("HUEVOS_2", "HUEVOS_2", "HUEVOS_1");
    Faces(talk, "NORMAL", "Normal", "HUEVOS_1");
    // The id at the end makes it the bird who turns. Only the green and the pink bird turned to
    // him above, so only they need turning again.
    talk.Face("ORIENTA_ANGRY_VERDE", "RIGHT", "HUEVOS_2", Green);
    talk.Face("ORIENTA_ANGRY_ROSADO", "RIGHT", "HUEVOS_2", Pink);
    // This undoes the HideClips call in StartFriend, which names the zone by its clip,
    // `mcAuxPanelHuevos`, and not by its id. Without this step the eggs could not be handed in.
    talk.Show("MUESTRA_AUX_PANEL_HUEVOS", NestZone, "HUEVOS_2");
}

// The eggs back in the nest: they leave the inventory before the walk, and the birds' thanks end
// with the anvil and the scepter. The hint button stays away until then.
void DeclareEggs(RoomKit& room, engine::Item& zone) {
    // A tap without the eggs is a reminder and changes nothing, so it can be repeated.
    room.OnTap(zone).Say("PANEL", "DEVOLVER_HUEVOS", "START");

    Sequence back = room.On(zone, Eggs);
    back.Dummy("DUMMY", "START");
    // The two flags and the hint button form a chain, one after the other, while the other opening
    // steps hang directly on DUMMY. The hint is thus marked as done before its button goes.
    back.AddFlag("ADD_PUSO_HUEVOS_PAJAROS", "PUSO_HUEVOS_PAJAROS", "DUMMY");
    back.AddFlag("ADD_HINT_ENTREGA_HUEVOS_CERDO", "HINT_ENTREGA_HUEVOS_CERDO", "ADD_PUSO_HUEVOS_PAJAROS");
    back.HideHintButton("OCULTA_BOTON_PISTA", "ADD_HINT_ENTREGA_HUEVOS_CERDO");
    // The zone goes at the start and is not shown again in this sequence, so neither the reminder
    // nor a second delivery can begin while the hero is on his way.
    back.Hide("OCULTA_AUX_PANEL_HUEVOS", NestZone, "DUMMY");
    back.Drop("PIERDE_HUEVOS_PAJAROS_INV", Eggs, "DUMMY");
    back.WalkTo("CAMINAR", "mcGuiaPoneHuevosPajaro", "RIGHT", "DUMMY");
    // The nest, the faces and the hero's turn all wait for this crouch, so the eggs appear when he
    // has bent down and not while he is still walking.
    back.Pose("AGACHA_PERFIL", "CURRENT_CHARACTER", "AgachaPerfil", 10, "CAMINAR");
    back.Pose("NIDO_PAJAROS_GSTOP_CON_HUEVOS", Nest, "ConHuevos", 0, "AGACHA_PERFIL");
    back.Face("ORIENTA_RIGHT", "RIGHT", "AGACHA_PERFIL");
    Faces(back, "ALEGRE", "Alegre", "AGACHA_PERFIL");
    // He goes back to the spot where he first talked to the birds. The walk waits for his turn,
    // and the thanks wait for the walk.
    back.WalkTo("CAMINAR_2", "mcGuiaHablaPajaros", "RIGHT", "ORIENTA_RIGHT");
    back.Dialog("ENTREGAN_COSAS_1", "ENTREGAN_COSAS_1", "CAMINAR_2");
    // The gifts hang on the dialogue as a whole, not on the line that offers them,
    // ENTREGAN_COSAS_6. They reach the inventory after the goodbyes.
    back.Gain("GANA_YUNQUE_INV", Anvil, "ENTREGAN_COSAS_1");
    // The anvil is registered with an empty label, so being given it has to name it as well. The
    // text key is the one its pick-up uses.
    back.Label("CAMBIA_INFO_YUNQUE_INV", Anvil, "YUNQUE", "ENTREGAN_COSAS_1");
    back.Gain("GANA_CETRO_RAYO_INV", Scepter, "ENTREGAN_COSAS_1");
    // The scepter has no pick-up of its own in this room, so its name comes from here.
    back.Label("CAMBIA_INFO_CETRO_RAYO_INV", Scepter, "CETRO_RAYO", "ENTREGAN_COSAS_1");
    // The counterpart of HideHintButton above. It hangs on the dialogue, so a change that ends
    // this sequence earlier must still reach it or the button stays hidden.
    back.ShowHintButton("MUESTRA_BOTON_PISTA", "ENTREGAN_COSAS_1");
}

// A thing lying here that a tap takes: reached for with `pose`, unnamed until the pick-up labels it
// with `textKey`.
void DeclarePickup(RoomKit& room, const std::string& clip, const std::string& id, const std::string& pose,
                   const std::string& textKey) {
    // An item that could not be added comes back null, and then no pick-up is declared for it.
    engine::Item* item = room.Add(clip, id, "W", ItemLabel::Empty());
    if (!item) return;
    // The item is shown in the inventory after the tap, so it needs that frame besides the one it
    // has in the room.
    room.NeedLabel(id, "Inventory");
    // The id is passed on its own here, next to the item; the pose is a parameter because the
    // stone and the anvil are reached for differently.
    room.CrouchPickup(*item, id, "LEFT", pose, textKey);
}

// The three talks, in the order the story plays them.
void DeclareDialogues(RoomKit& room) {
    // A dialogue of one line, spoken by the hero. It names no line to follow, so it ends there and
    // DeclareTalk can change the birds' faces before HUEVOS_2.
    room.Dialogue(std::vector<DialogLine>{{"HUEVOS_1", Hero, "HUEVOS_1", "", true, "", 0, -30}});
    // The chain numbers its lines from 2, one for each speaker listed. The fifteen speakers give
    // HUEVOS_2 to HUEVOS_16: the pink bird asks who he is in HUEVOS_2, the hero answers in
    // HUEVOS_3, and the last line, HUEVOS_16, is the rosewood bird's. Adding or removing a speaker
    // shifts who says the lines after it, and the texts have to match.
    room.Dialogue(DialogChain{"HUEVOS_", 2, {Pink, Hero, Blue, Hero, Rosewood, Orange, Hero, Rosewood, Orange, Hero,
                                             Rosewood, Hero, Pink, Hero, Rosewood}});
    // The opening line is declared by itself, with its own position, but it names ENTREGAN_COSAS_2
    // as the next. The talk therefore runs on into the chain below without a break.
    room.Dialogue(std::vector<DialogLine>{{"ENTREGAN_COSAS_1", Orange, "ENTREGAN_COSAS_1", "ENTREGAN_COSAS_2", false,
                                           "", 50, -50}});
    // Eight speakers from number 2 give ENTREGAN_COSAS_2 to ENTREGAN_COSAS_9. The hero is listed
    // twice in a row because he says both the seventh line, his thanks, and the eighth, his
    // goodbye.
    room.Dialogue(DialogChain{"ENTREGAN_COSAS_", 2, {Pink, Blue, Green, Hero, Pink, Hero, Hero, Blue}});
}

}  // namespace

// Built once and returned by reference. The keys serve three uses: names of items, replies in the
// panel, and dialogue lines, whose numbers must match the chains in DeclareDialogues. Some
// translations depend on who speaks: the birds say "Obrigada" in Portuguese and the hero
// "Obrigado", so giving a line to another speaker can mean changing its text.
const TextTable& SF_CuartoPajarosTasks::Texts() {
    static const TextTable texts(Scene, {
        {"CETRO_RAYO", {"El Cetro del Rayo", "The Scepter of Lightning", "O Cetro do Raio", "Le Sceptre de la Foudre",
                        "Das Zepter des Blitzes", "Lo Scettro del Fulmine", "Скипетр Молнии"}},
        {"YUNQUE", {"Un yunque", "An anvil", "Uma bigorna", "Une enclume", "Ein Amboss", "Un'incudine", "Наковальня"}},
        {"PIEDRA_HONDA", {"Un bloque de piedra con un hueco", "A stone block with a hole",
                          "Um bloco de pedra com um buraco", "Un bloc de pierre troué", "Ein Steinblock mit einem Loch",
                          "Un blocco di pietra con un buco", "Каменный блок с дыркой"}},
        {"HOLA_AMIGOS", {"¡Hola, amigos!", "Hello, friends!", "Olá, amigos!", "Bonjour, les amis !", "Hallo, Freunde!",
                         "Ciao, amici!", "Привет, друзья!"}},
        {"DEVOLVER_HUEVOS", {"Tengo que devolverles a los pájaros los huevos que les robaron los cerdos malvados.",
                             "I have to give the birds back the eggs the evil pigs stole from them.",
                             "Tenho que devolver aos pássaros os ovos que os porcos malvados roubaram deles.",
                             "Je dois rendre aux oiseaux les œufs que les cochons méchants leur ont volés.",
                             "Ich muss den Vögeln die Eier zurückbringen, die ihnen die bösen Schweine gestohlen haben.",
                             "Devo restituire agli uccelli le uova che i maiali cattivi hanno rubato loro.",
                             "Я должен вернуть птицам яйца, которые у них украли злые свиньи."}},
        {"HUEVOS_1", {"¡Tranquilos, no vengo a causar problemas! Además, los patos y los pájaros somos algo así como primos.",
                      "Easy, I haven't come to cause trouble! Besides, ducks and birds are cousins of a sort.",
                      "Calma, não vim causar problemas! Além disso, patos e pássaros são uma espécie de primos.",
                      "Du calme, je ne viens pas causer d'ennuis ! Et puis, les canards et les oiseaux sont un peu cousins.",
                      "Ruhig, ich mache keinen Ärger! Außerdem sind Enten und Vögel so etwas wie Cousins.",
                      "Tranquilli, non sono venuto a creare guai! E poi anatre e uccelli sono una specie di cugini.",
                      "Спокойно, я не за неприятностями! К тому же утки и птицы что-то вроде двоюродных братьев."}},
        {"HUEVOS_2", {"¿Y tú quién eres?", "And who are you?", "E quem é você?", "Et toi, qui es-tu ?", "Und wer bist du?",
                      "E tu chi sei?", "А ты кто такой?"}},
        {"HUEVOS_3", {"Me llamo Vuko. Intento ganar un juego para rescatar a un amigo.",
                      "My name is Vuko. I'm trying to win a game to rescue a friend.",
                      "Meu nome é Vuko. Estou tentando vencer um jogo para resgatar um amigo.",
                      "Je m'appelle Vuko. J'essaie de gagner un jeu pour sauver un ami.",
                      "Ich heiße Vuko. Ich versuche, ein Spiel zu gewinnen, um einen Freund zu retten.",
                      "Mi chiamo Vuko. Sto cercando di vincere un gioco per salvare un amico.",
                      "Меня зовут Вуко. Я пытаюсь выиграть игру, чтобы спасти друга."}},
        {"HUEVOS_4", {"¡Mucha suerte entonces!", "Good luck, then!", "Boa sorte, então!", "Bonne chance, alors !",
                      "Dann viel Glück!", "Buona fortuna, allora!", "Тогда удачи!"}},
        {"HUEVOS_5", {"Gracias. Pero... los veo a todos muy tristes.", "Thanks. But... you all look very sad.",
                      "Obrigado. Mas... vejo todos vocês muito tristes.", "Merci. Mais... vous avez tous l'air très tristes.",
                      "Danke. Aber... ihr seht alle sehr traurig aus.", "Grazie. Ma... vi vedo tutti molto tristi.",
                      "Спасибо. Но... вы все такие грустные."}},
        {"HUEVOS_6", {"Unos cerdos malvados invadieron nuestra isla y se llevaron todos nuestros huevos.",
                      "Some evil pigs invaded our island and took all our eggs.",
                      "Uns porcos malvados invadiram nossa ilha e levaram todos os nossos ovos.",
                      "Des cochons méchants ont envahi notre île et ont emporté tous nos œufs.",
                      "Böse Schweine sind auf unsere Insel eingefallen und haben alle unsere Eier mitgenommen.",
                      "Dei maiali cattivi hanno invaso la nostra isola e si sono presi tutte le nostre uova.",
                      "Злые свиньи захватили наш остров и унесли все наши яйца."}},
        {"HUEVOS_7", {"Y no podemos recuperarlos...", "And we can't get them back...", "E não podemos recuperá-los...",
                      "Et nous ne pouvons pas les récupérer...", "Und wir können sie nicht zurückholen...",
                      "E non possiamo riprenderle...", "И мы не можем их вернуть..."}},
        {"HUEVOS_8", {"¿Por qué no?", "Why not?", "Por que não?", "Pourquoi pas ?", "Warum nicht?", "Perché no?",
                      "Почему?"}},
        {"HUEVOS_9", {"Es demasiado peligroso. Los machos lo intentaron y salieron muy mal heridos.",
                      "It's too dangerous. The males tried and were badly hurt.",
                      "É perigoso demais. Os machos tentaram e saíram muito feridos.",
                      "C'est trop dangereux. Les mâles ont essayé et ont été gravement blessés.",
                      "Es ist zu gefährlich. Die Männchen haben es versucht und wurden schwer verletzt.",
                      "È troppo pericoloso. I maschi ci hanno provato e sono rimasti feriti gravemente.",
                      "Это слишком опасно. Самцы пытались и сильно пострадали."}},
        {"HUEVOS_10", {"Y los machos van a necesitar días para recuperarse.", "And the males will need days to recover.",
                       "E os machos vão precisar de dias para se recuperar.",
                       "Et les mâles auront besoin de plusieurs jours pour se remettre.",
                       "Und die Männchen brauchen Tage, um sich zu erholen.",
                       "E ai maschi serviranno giorni per riprendersi.",
                       "А самцам понадобятся дни, чтобы поправиться."}},
        {"HUEVOS_11", {"Entonces yo les traeré los huevos. ¡Para eso somos parientes!",
                       "Then I'll bring the eggs back for you. That's what relatives are for!",
                       "Então eu trago os ovos de volta. Para isso somos parentes!",
                       "Alors je vous rapporterai les œufs. C'est à ça que sert la famille !",
                       "Dann bringe ich euch die Eier zurück. Dafür sind Verwandte doch da!",
                       "Allora vi riporterò io le uova. A cosa servono i parenti!",
                       "Тогда я верну вам яйца. Для того и нужны родственники!"}},
        {"HUEVOS_12", {"¿De verdad harías eso por nosotros?", "Would you really do that for us?",
                       "Você faria mesmo isso por nós?", "Tu ferais vraiment ça pour nous ?",
                       "Würdest du das wirklich für uns tun?", "Lo faresti davvero per noi?",
                       "Ты правда сделаешь это для нас?"}},
        {"HUEVOS_13", {"¡Claro que sí!", "Of course!", "Claro que sim!", "Bien sûr !", "Natürlich!", "Certo!",
                       "Конечно!"}},
        {"HUEVOS_14", {"O estás loco o eres muy valiente. ¡Gracias!", "You're either mad or very brave. Thank you!",
                       "Ou você é louco ou muito corajoso. Obrigada!", "Soit tu es fou, soit tu es très courageux. Merci !",
                       "Entweder bist du verrückt oder sehr mutig. Danke!",
                       "O sei pazzo o sei molto coraggioso. Grazie!",
                       "Ты либо безумец, либо очень храбрый. Спасибо!"}},
        {"HUEVOS_15", {"Les prometo que traeré los huevos sanos y salvos.", "I promise I'll bring the eggs back safe and sound.",
                       "Prometo que trarei os ovos sãos e salvos.", "Je vous promets de rapporter les œufs sains et saufs.",
                       "Ich verspreche, die Eier heil zurückzubringen.", "Vi prometto che riporterò le uova sane e salve.",
                       "Обещаю, что верну яйца в целости и сохранности."}},
        {"HUEVOS_16", {"¡Muchas gracias!", "Thank you so much!", "Muito obrigada!", "Merci beaucoup !",
                       "Vielen Dank!", "Grazie mille!", "Большое спасибо!"}},
        {"ENTREGAN_COSAS_1", {"¡Nuestros huevos!", "Our eggs!", "Nossos ovos!", "Nos œufs !", "Unsere Eier!",
                              "Le nostre uova!", "Наши яйца!"}},
        {"ENTREGAN_COSAS_2", {"¡Gracias, Vuko! Nunca dudé de ti.", "Thank you, Vuko! I never doubted you.",
                              "Obrigada, Vuko! Nunca duvidei de você.", "Merci, Vuko ! Je n'ai jamais douté de toi.",
                              "Danke, Vuko! Ich habe nie an dir gezweifelt.", "Grazie, Vuko! Non ho mai dubitato di te.",
                              "Спасибо, Вуко! Я никогда в тебе не сомневалась."}},
        {"ENTREGAN_COSAS_3", {"Tienes un lugar en nuestros corazones.", "You have a place in our hearts.",
                              "Você tem um lugar em nossos corações.", "Tu as une place dans nos cœurs.",
                              "Du hast einen Platz in unseren Herzen.", "Hai un posto nei nostri cuori.",
                              "Ты навсегда в наших сердцах."}},
        {"ENTREGAN_COSAS_4", {"¿Cómo podemos pagarte?", "How can we repay you?", "Como podemos te retribuir?",
                              "Comment pouvons-nous te remercier ?", "Wie können wir dir das vergelten?",
                              "Come possiamo ripagarti?", "Как мы можем тебя отблагодарить?"}},
        {"ENTREGAN_COSAS_5", {"Si tienen algún objeto que me pueda servir, me vendría muy bien.",
                              "If you have any objects that might be useful, they'd come in handy.",
                              "Se tiverem algum objeto que possa me servir, seria ótimo.",
                              "Si vous avez des objets qui pourraient m'être utiles, ça m'aiderait beaucoup.",
                              "Wenn ihr Dinge habt, die mir nützen könnten, wäre das toll.",
                              "Se avete qualche oggetto che possa servirmi, mi farebbe comodo.",
                              "Если у вас есть что-нибудь полезное, мне бы очень пригодилось."}},
        {"ENTREGAN_COSAS_6", {"Toma el Cetro del Rayo y este yunque.", "Take the Scepter of Lightning and this anvil.",
                              "Pegue o Cetro do Raio e esta bigorna.", "Prends le Sceptre de la Foudre et cette enclume.",
                              "Nimm das Zepter des Blitzes und diesen Amboss.",
                              "Prendi lo Scettro del Fulmine e questa incudine.",
                              "Возьми Скипетр Молнии и эту наковальню."}},
        {"ENTREGAN_COSAS_7", {"¡Gracias! Y cuiden bien sus huevos.", "Thanks! And keep a close eye on your eggs.",
                              "Obrigado! E cuidem bem dos seus ovos.", "Merci ! Et surveillez bien vos œufs.",
                              "Danke! Und passt gut auf eure Eier auf.", "Grazie! E tenete d'occhio le vostre uova.",
                              "Спасибо! И берегите свои яйца."}},
        {"ENTREGAN_COSAS_8", {"¡Adiós, amigos!", "Goodbye, friends!", "Tchau, amigos!", "Au revoir, les amis !",
                              "Auf Wiedersehen, Freunde!", "Arrivederci, amici!", "До свидания, друзья!"}},
        {"ENTREGAN_COSAS_9", {"¡Adiós, Vuko! ¡Buena suerte!", "Goodbye, Vuko! Good luck!", "Tchau, Vuko! Boa sorte!",
                              "Au revoir, Vuko ! Bonne chance !", "Tschüss, Vuko! Viel Glück!",
                              "Ciao, Vuko! Buona fortuna!", "Пока, Вуко! Удачи!"}},
    });
    return texts;
}

// Builds the whole room in one pass. The sequences name characters, dialogues and the drop zone by
// string, which is why the talk can be declared before the birds and the dialogues at the very
// end.
void SF_CuartoPajarosTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, Scene, Texts());
    // The scene is kept, and not just tested, because a value is set on it directly below. When
    // there is none, nothing else is declared.
    engine::Scene* scene = room.Begin();
    if (!scene) return;
    scene->ProximityAmount = 60;
    room.StartGame();
    room.DelayItem().Dummy("DUMMY", "START");
    DeclareTalk(room);
    room.SceneItems();
    // A bird's clip and its id are different names, so they are paired here. The ids are the same
    // five that Faces goes through: a bird added here needs adding there too, or its face will not
    // change with the others.
    const std::pair<const char*, const char*> birds[] = {{"mcAngryRosado", Pink}, {"mcAngryAzul", Blue},
                                                         {"mcAngryVerde", Green}, {"mcAngryNaranja", Orange},
                                                         {"mcAngryPaloRosa", Rosewood}};
    for (const auto& [clip, id] : birds) room.Character(clip, id, false);
    room.Character("mcVukoFennic", Hero);

    // Plain scenery with no sequence of its own; taps and eggs go to the zone registered next.
    room.Decor("mcNidoPajaros", Nest);
    // The empty label leaves the zone unnamed. If it could not be added, neither the reminder nor
    // the delivery is declared.
    if (engine::Item* zone = room.Add("mcAuxPanelHuevos", NestZone, "W", ItemLabel::Empty())) DeclareEggs(room, *zone);
    // The pose here stretches out a hand, while the anvil below is reached for with a crouch.
    DeclarePickup(room, "mcPiedraHondaInv", "PIEDRA_HONDA_INV", "EstiraManoPerfil", "PIEDRA_HONDA");
    // The birds hand the scepter over and name it; a tap on it in the room does nothing.
    room.HandedOver("mcCetroRayoInv", Scepter);
    // The anvil can also come as a gift in DeclareEggs; both ways label it with YUNQUE, so it has
    // the same name in the inventory.
    DeclarePickup(room, "mcYunqueInv", Anvil, "AgachaPerfil", "YUNQUE");
    // He arrives at the target inside the right-hand arrow of the islands' edge, facing left as he
    // left this room.
    room.Exit("mcFlechaIzquierda", "CUARTO_BORDE_ISLAS", "mcFlechaDerecha.mcTarget", "LEFT", "LEFT");
    // The only way to the left island.
    room.Exit("mcFlechaDerecha", "CUARTO_ISLA_IZQUIERDA", "mcFlechaIzquierda.mcTarget", "RIGHT", "RIGHT");
    // The nest takes the eggs only once the story is told.
    room.HideClips({"mcAuxPanelHuevos"});

    // The first guide serves both the story and the thanks; the second is where he puts the eggs
    // down.
    room.Guides({"mcGuiaHablaPajaros", "mcGuiaPoneHuevosPajaro"});
    // DeclareEggs poses the nest with this frame, so the two names have to stay the same.
    room.NeedLabel(Nest, "ConHuevos");
    // The zone takes an item dropped on it, the eggs, as the bamboo's zone in the left island
    // takes the axe; that room asks for the same inner clip.
    room.NeedClip("mcAuxPanelHuevos.mcDrag");
    room.Order("RULE_FLECHA_IZQUIERDA_CUARTO_PAJAROS",
               {"FLECHA_DERECHA_CUARTO_PAJAROS", "FLECHA_IZQUIERDA_CUARTO_PAJAROS", Nest, "PIEDRA_HONDA_INV"});
    // The ids declared here are the ones the Dialog tasks start: HUEVOS_1, HUEVOS_2 and
    // ENTREGAN_COSAS_1.
    DeclareDialogues(room);
}

}  // namespace rooms
