/*
 * Sets up a lakeside scene that plays itself: if Begin allows it, StartFriend attaches the opening
 * sequence, places three figures as scenery and supplies four spoken lines. Sequence and dialogue
 * are tied together only by the name LAGO_ESPALDA_1, which is the step, the first line and its
 * text key at once. Control then passes from line to line, and the winning step follows the
 * conversation. No item here is given a tap sequence.
 */
#include <string>

#include "rooms/area_f/AreaF.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

namespace {

const char* const kScene = "CUARTO_LAGO_ESPALDA";
const char* const Vuko = "VUKO_ROBOT_LAGO_ESPALDA";
const char* const Brother = "VUKO_FENNIC_LAGO_ESPALDA";
const char* const Creator = "YOUTUBER_LAGO_ESPALDA";

// The lake from behind the three, close up; when their last line is read the game is won.
void Intro(Sequence intro) {
    intro.Launcher("LUNCHER", "START");
    intro.ChangeScene("A_CUARTO_LAGO_ESPALDA", kScene, "", "BACK", "LUNCHER");
    // Scene change, zoom and dialogue all name LUNCHER as the step they follow, so none of them is
    // chained behind another.
    intro.Zoom("ZOOM_DIRECT", "mcZoomLago", "LUNCHER");
    intro.Dialog("LAGO_ESPALDA_1", "LAGO_ESPALDA_1", "LUNCHER");
    // This follows the dialogue step, not a particular line, so the conversation can grow without
    // a change here as long as its chain still ends.
    intro.Step("FIN_JUEGO", "FINISH_GAME", "", "Ganaste", "LAGO_ESPALDA_1");
}

void BuildDialogs(RoomKit& room) {
    // Each Next has to match the Name of a line in this list. To add a fifth line, give
    // LAGO_ESPALDA_4 a Next and move EndsDialog to the newcomer.
    room.Dialogue(std::vector<DialogLine>{
        {.Name = "LAGO_ESPALDA_1", .Speaker = Brother, .Key = "LAGO_ESPALDA_1", .Next = "LAGO_ESPALDA_2"},
        {.Name = "LAGO_ESPALDA_2", .Speaker = Vuko, .Key = "LAGO_ESPALDA_2", .Next = "LAGO_ESPALDA_3", .DeltaX = 50},
        {.Name = "LAGO_ESPALDA_3", .Speaker = Creator, .Key = "LAGO_ESPALDA_3", .Next = "LAGO_ESPALDA_4", .DeltaX = -50},
        {.Name = "LAGO_ESPALDA_4", .Speaker = Vuko, .Key = "LAGO_ESPALDA_4", .EndsDialog = true, .DeltaX = 50},
    });
}

}  // namespace

// Spanish, English, Portuguese, French, German, Italian, Russian.
const TextTable& SF_CuartoLagoEspaldaTasks::Texts() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const TextTable texts(kScene, {
        {"LAGO_ESPALDA_1",
         {"Podría quedarme mirando este lago durante horas.", "I could watch this lake for hours.",
          "Eu poderia ficar olhando este lago por horas.", "Je pourrais regarder ce lac pendant des heures.",
          "Ich könnte stundenlang auf diesen See schauen.", "Potrei guardare questo lago per ore.",
          "Я мог бы смотреть на это озеро часами."}},
        {"LAGO_ESPALDA_2",
         {"Es como soñar despierto.", "It is like daydreaming.", "É como sonhar acordado.",
          "C'est comme rêver les yeux ouverts.", "Es ist wie ein Tagtraum.", "È come sognare a occhi aperti.",
          "Это как мечтать наяву."}},
        {"LAGO_ESPALDA_3",
         {"Hablando de sueños... todavía tenemos muchos sueños por cumplir.",
          "Speaking of dreams... we still have many dreams to fulfil.",
          "Falando em sonhos... ainda temos muitos sonhos para realizar.",
          "En parlant de rêves... nous avons encore beaucoup de rêves à réaliser.",
          "Apropos Träume... wir haben noch viele Träume zu erfüllen.",
          "A proposito di sogni... abbiamo ancora tanti sogni da realizzare.",
          "Кстати о мечтах... у нас ещё много мечтаний, которые нужно исполнить."}},
        {"LAGO_ESPALDA_4",
         {"Y para cumplirlos nos tienes a nosotros y a tus suscriptores. Nunca lo olvides.",
          "And to fulfil them you have us and your subscribers. Never forget it.",
          "E para realizá-los você tem a nós e aos seus inscritos. Nunca se esqueça disso.",
          "Et pour les réaliser, tu nous as, nous et tes abonnés. Ne l'oublie jamais.",
          "Und um sie zu erfüllen, hast du uns und deine Abonnenten. Vergiss das nie.",
          "E per realizzarli hai noi e i tuoi iscritti. Non dimenticarlo mai.",
          "И чтобы их исполнить, у тебя есть мы и твои подписчики. Никогда не забывай об этом."}},
    });
    return texts;
}

void SF_CuartoLagoEspaldaTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, kScene, Texts());
    if (!room.Begin()) return;
    room.StartGame();
    Intro(room.DelayItem());
    room.SceneItems();
    // The three only talk: none of them takes a tap.
    room.Decor("mcVukoRobotLagoEspalda", Vuko);
    room.Decor("mcVukoFennicLagoEspalda", Brother);
    room.Decor("mcYoutuberLagoEspalda", Creator);
    // Intro zooms by this clip's name, so renaming the clip means changing both places.
    room.HideClips({"mcZoomLago"});
    BuildDialogs(room);
}

}  // namespace rooms
