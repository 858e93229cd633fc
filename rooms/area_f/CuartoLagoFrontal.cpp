/*
 * Plays a five-line conversation by the lake and then hands over to the scene seen from behind.
 * StartFriend stops at once if Begin refuses; otherwise it attaches the opening sequence, places
 * the three speakers as scenery and supplies their lines. The opening sequence starts the dialogue
 * by the name of its first line and, after it, calls a delay sequence belonging to the next scene.
 * The speaker constants link the placed figures to the lines they say, and the text keys link the
 * lines to the table.
 */
#include <string>

#include "rooms/area_f/AreaF.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

namespace {

const char* const kScene = "CUARTO_LAGO_FRONTAL";
const char* const Creator = "YOUTUBER_LAGO_FRONTAL";
// Unlike the creator's, this identifier and the next carry no scene suffix. Decor registers them
// and the dialogue uses them as Speaker, so both places have to go on sharing the constants.
const char* const Brother = "HERMANO";
const char* const Vuko = "VUKO_LAGO";

// By the lake the ducks thank their creator; then the lake seen from behind takes over.
void Intro(Sequence intro) {
    intro.Launcher("LUNCHER", "START");
    intro.ChangeScene("A_CUARTO_LAGO_FRONTAL", kScene, "", "BACK", "LUNCHER");
    intro.Dialog("LAGO_FRONTAL_1", "LAGO_FRONTAL_1", "LUNCHER");
    // The handover goes by strings alone: CUARTO_LAGO_ESPALDA is the scene name that the other
    // lake room declares as its own, so renaming that scene means changing both names here. It
    // follows the dialogue step, so the view does not move on before the talk.
    intro.Delay("DELAY_INTRO", "DELAY_CUARTO_LAGO_ESPALDA", "DELAY_CUARTO_LAGO_ESPALDA_INTRO", "LAGO_FRONTAL_1");
}

void BuildDialogs(RoomKit& room) {
    room.Dialogue(std::vector<DialogLine>{
        {.Name = "LAGO_FRONTAL_1", .Speaker = Creator, .Key = "LAGO_FRONTAL_1", .Next = "LAGO_FRONTAL_2", .DeltaX = 50},
        {.Name = "LAGO_FRONTAL_2", .Speaker = Brother, .Key = "LAGO_FRONTAL_2", .Next = "LAGO_FRONTAL_3"},
        {.Name = "LAGO_FRONTAL_3", .Speaker = Vuko, .Key = "LAGO_FRONTAL_3", .Next = "LAGO_FRONTAL_4", .DeltaX = -50},
        {.Name = "LAGO_FRONTAL_4", .Speaker = Brother, .Key = "LAGO_FRONTAL_4", .Next = "LAGO_FRONTAL_5"},
        {.Name = "LAGO_FRONTAL_5", .Speaker = Creator, .Key = "LAGO_FRONTAL_5", .EndsDialog = true, .DeltaX = 80},
    });
}

}  // namespace

// Spanish, English, Portuguese, French, German, Italian, Russian.
const TextTable& SF_CuartoLagoFrontalTasks::Texts() {
    // Position decides the language, so every key lists its seven strings in the same order. In
    // LAGO_FRONTAL_5 each sentence is split over two literals with no comma between them, which
    // the language joins: 14 literals make 7 strings. A comma added at such a break would make an
    // eighth entry and shift the languages after it.
    static const TextTable texts(kScene, {
        {"LAGO_FRONTAL_1",
         {"Sé que este lago es muy especial para ustedes, chicos... y también para mí.",
          "I know this lake is very special to you, guys... and to me too.",
          "Eu sei que este lago é muito especial para vocês, pessoal... e para mim também.",
          "Je sais que ce lac est très spécial pour vous, les gars... et pour moi aussi.",
          "Ich weiß, dass dieser See euch sehr viel bedeutet, Jungs... und mir auch.",
          "So che questo lago è molto speciale per voi, ragazzi... e anche per me.",
          "Я знаю, что это озеро очень дорого вам, ребята... и мне тоже."}},
        {"LAGO_FRONTAL_2",
         {"Muy especial: aquí jugábamos y comíamos migas cuando éramos patitos.",
          "Very special: we played here and ate crumbs when we were ducklings.",
          "Muito especial: aqui brincávamos e comíamos migalhas quando éramos patinhos.",
          "Très spécial : ici, nous jouions et mangions des miettes quand nous étions des canetons.",
          "Sehr besonders: Hier haben wir gespielt und Krümel gegessen, als wir Entenküken waren.",
          "Molto speciale: qui giocavamo e mangiavamo briciole quando eravamo anatroccoli.",
          "Очень дорого: здесь мы играли и ели крошки, когда были утятами."}},
        {"LAGO_FRONTAL_3",
         {"Queremos aprovechar este momento para darte las gracias, Mateo.",
          "We want to take this moment to thank you, Mateo.",
          "Queremos aproveitar este momento para te agradecer, Mateo.",
          "Nous voulons profiter de ce moment pour te remercier, Mateo.",
          "Wir möchten diesen Moment nutzen, um dir zu danken, Mateo.",
          "Vogliamo approfittare di questo momento per ringraziarti, Mateo.",
          "Мы хотим воспользоваться моментом и поблагодарить тебя, Матео."}},
        {"LAGO_FRONTAL_4",
         {"Sí, muchas gracias por todo tu esfuerzo.", "Yes, thank you so much for all your effort.",
          "Sim, muito obrigado por todo o seu esforço.", "Oui, merci beaucoup pour tous tes efforts.",
          "Ja, vielen Dank für all deine Mühe.", "Sì, grazie mille per tutto il tuo impegno.",
          "Да, большое спасибо за все твои старания."}},
        {"LAGO_FRONTAL_5",
         {"No tienen nada que agradecer. Disfruto mucho mi trabajo. A veces me canso, pero los suscriptores "
          "de mi canal me dan fuerzas para seguir.",
          "You have nothing to thank me for. I really enjoy my work. Sometimes I get tired, but my channel's "
          "subscribers keep me going.",
          "Vocês não têm nada a agradecer. Eu gosto muito do meu trabalho. Às vezes me canso, mas os inscritos "
          "do meu canal me dão forças para continuar.",
          "Vous n'avez rien à me remercier. J'aime beaucoup mon travail. Parfois je suis fatigué, mais les "
          "abonnés de ma chaîne me donnent la force de continuer.",
          "Ihr müsst mir nicht danken. Ich mache meine Arbeit sehr gern. Manchmal bin ich müde, aber die "
          "Abonnenten meines Kanals geben mir Kraft weiterzumachen.",
          "Non dovete ringraziarmi di nulla. Amo molto il mio lavoro. A volte mi stanco, ma gli iscritti "
          "del mio canale mi danno la forza di andare avanti.",
          "Вам не за что меня благодарить. Я очень люблю свою работу. Иногда я устаю, но подписчики моего "
          "канала дают мне силы продолжать."}},
    });
    return texts;
}

void SF_CuartoLagoFrontalTasks::StartFriend(engine::Builder& builder) {
    // Texts() is evaluated as an argument, so the table is built on the first call even when Begin
    // then returns false.
    RoomKit room(builder, kScene, Texts());
    if (!room.Begin()) return;
    room.StartGame();
    Intro(room.DelayItem());
    room.SceneItems();
    // The three only talk: none of them takes a tap.
    room.Decor("mcYoutuberLagoFrontal", Creator);
    room.Decor("mcHermano", Brother);
    room.Decor("mcVukoLago", Vuko);
    BuildDialogs(room);
}

}  // namespace rooms
