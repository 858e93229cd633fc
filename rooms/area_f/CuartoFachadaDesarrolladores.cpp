/*
 * Declares the street outside the office as chains of named steps, where a step names the one it
 * waits for, so control follows the names rather than the order of the calls. StartFriend builds
 * the room, then registers the tap on the intercom, the rope pickup and three cutscenes. The story
 * alternates with the office: pressing the intercom hands over to a sequence there, and the
 * cutscenes declared here let the duck in, let the streamer in and finally shut the door. The
 * names are plain strings, so the compiler does not notice a link that is misspelt.
 */
#include <string>

#include "engine/model/Item.h"
#include "rooms/area_f/AreaF.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

namespace {

const char* const Scene = "CUARTO_FACHADA_DESARROLLADORES";
const char* const Duck = "VUKO_ROBOT_CUARTO_FACHADA_DESARROLLADORES";
const char* const Drumlin = "DRUMLIN_CUARTO_FACHADA_DESARROLLADORES";
const char* const Door = "PUERTA_FACHADA_DESARROLLADORES";
const char* const Intercom = "INTERCOMUNICADOR";
const char* const PressSpot = "AUX_APRIETA_INTERCOMUNICADOR";
const char* const Rope = "SOGA_MUTANTE2";
const char* const Arrow = "FLECHA_ARRIBA_CUARTO_FACHADA_DESARROLLADORES";
// The Delay steps below pair this item with the sequence that carries the story on: the one ending
// in _INTRO, _CONVERSA or _CONVERSA_DRUMLIN.
const char* const Office = "DELAY_CUARTO_DESARROLLADORES";

// The intercom: the developers are rung once, and the office's cutscene takes over.
void DeclareIntercom(RoomKit& room, engine::Item& spot) {
    Sequence press = room.OnTap(spot);
    press.Dummy("DUMMY", "START");
    press.AddFlag("ADD_HABLO_DESARROLLADORES", "HABLO_DESARROLLADORES", "DUMMY");
    press.AddFlag("ADD_HINT_TOCA_TIMBRE_DESARROLLADORES", "HINT_TOCA_TIMBRE_DESARROLLADORES", "DUMMY");
    // Nothing in this room brings the hint button back until DeclareClosing does, so the two steps
    // belong together.
    press.HideHintButton("HINT_BUTTON_HIDE", "ADD_HINT_TOCA_TIMBRE_DESARROLLADORES");
    // The spot goes first, so the intercom is pressed only once.
    press.Hide("OCULTA_AUX_APRIETA_INTERCOMUNICADOR", PressSpot, "DUMMY");
    press.WalkTo("CAMINAR_TOCA_INTERCOMUNICADOR", "mcGuiaTocaIntercomunicador", "LEFT", "DUMMY").Holds(10);
    press.Face("ORIENTA_RIGHT", "RIGHT", "CAMINAR_TOCA_INTERCOMUNICADOR");
    // The name joins the item and the action, giving
    // VUKO_ROBOT_CUARTO_FACHADA_DESARROLLADORES_GPLAY_APRIETA_INTERCOMUNICADOR; the pose below
    // waits for it. The std::string must come first, because + cannot join two C strings.
    const std::string pressed = std::string(Duck) + "_GPLAY_APRIETA_INTERCOMUNICADOR";
    // Waits for the walk and not for the turn, so both start once he has arrived.
    press.PlaySync(pressed, Duck, "AprietaIntercomunicador", "CAMINAR_TOCA_INTERCOMUNICADOR");
    press.Pose("CHAR_GSTOP_APRIETA_INTERCOMUNICADOR2", "CURRENT_CHARACTER", "AprietaIntercomunicador2", 10, pressed);
    press.Face("ORIENTA_LEFT", "LEFT", "CHAR_GSTOP_APRIETA_INTERCOMUNICADOR2").Holds(10);
    // Hangs on the last step of the chain, so the office does not take over while he is still at
    // the intercom.
    press.Delay("DELAY_INTRO", Office, "DELAY_CUARTO_DESARROLLADORES_INTRO", "ORIENTA_LEFT");
}

// The rope lying in the street: crouched seen from behind, and it joins the medium ropes.
void DeclareRope(RoomKit& room, engine::Item& rope) {
    Sequence take = room.CrouchPickup(rope, "SOGA_CORTA_INV", "BACK", "AgachaEspalda", "SOGA_MEDIANA");
    // The rope stays in view until the crouch, a step that CrouchPickup has to supply under this
    // name.
    take.Hide("OCULTA_SOGA_MUTANTE2", Rope, "AGACHA_SOGA_MUTANTE2");
}

// The office lets the duck in: back to the street, the door opens and he walks through it.
void DeclareEntry(RoomKit& room) {
    Sequence entry = room.Cutscene(room.DelaySequence("_ENTRA"), "LEFT");
    // LUNCHER is the step Cutscene supplies to hang the scene on. The intercom goes back to its
    // resting drawing while the door opens.
    entry.Pose("INTERCOMUNICADOR_GSTOP_NORMAL", Intercom, "Normal", 0, "LUNCHER");
    const std::string opened = std::string(Door) + "_GPLAY_ABRE";
    entry.PlaySync(opened, Door, "Abre", "LUNCHER").Holds(10);
    entry.WalkTo("CAMINAR_ENTRA_INTERCOMUNICADOR", "mcGuiaEntraIntercomunicador", "BACK", opened);
    entry.Delay("DELAY_CONVERSA", Office, "DELAY_CUARTO_DESARROLLADORES_CONVERSA", "CAMINAR_ENTRA_INTERCOMUNICADOR");
}

// The streamer finds the door open and walks in; the duck is inside by then.
void DeclareStreamerEntry(RoomKit& room) {
    Sequence entry = room.Cutscene(room.DelaySequence("_ENTRA_DRUMLIN"), "RIGHT");
    // The played character is swapped for the streamer in one go: hide, show and walk all wait for
    // LUNCHER.
    entry.Hide("OCULTA_CURRENT_CHARACTER", "CURRENT_CHARACTER", "LUNCHER");
    entry.Show("MUESTRA_DRUMLIN_CUARTO_FACHADA_DESARROLLADORES", Drumlin, "LUNCHER");
    // A walk names the character by its clip, mcDrumlin, while the steps around it use the item's
    // name.
    entry.WalkTo("CAMINAR_DRUMLIN_ENTRA_DRUMLIN2", "mcGuiaEntraDrumlin2", "RIGHT", "LUNCHER", "mcDrumlin");
    entry.Say("PANEL", "PUERTA_ABIERTA", "CAMINAR_DRUMLIN_ENTRA_DRUMLIN2", Drumlin);
    entry.Delay("DELAY_CONVERSA_DRUMLIN", Office, "DELAY_CUARTO_DESARROLLADORES_CONVERSA_DRUMLIN", "PANEL");
}

// The office's story is over: the duck shuts its door for good, and an advert may follow.
void DeclareClosing(RoomKit& room) {
    Sequence close = room.Cutscene(room.DelaySequence("_CIERRA_OFICINA"), "RIGHT");
    // With the arrow gone the way into the office is closed to the player, even before the door is
    // seen to shut.
    close.Hide("OCULTA_FLECHA_ARRIBA_CUARTO_FACHADA_DESARROLLADORES", Arrow, "LUNCHER");
    close.MoveTo("MUEVE_CURRENT_CHARACTER_CIERRA_PUERTA_DESARROLLADORES", "CURRENT_CHARACTER",
                 "mcGuiaCierraPuertaDesarrolladores", "LUNCHER");
    // The line waits for LUNCHER like the move above, so he does not have to be moved first; the
    // pose and the door then wait for the line.
    close.Say("PANEL", "CIERRA_PUERTA", "LUNCHER");
    close.Pose("ESTIRA_MANO_ESPALDA", "CURRENT_CHARACTER", "EstiraManoEspalda", 10, "PANEL");
    const std::string closed = std::string(Door) + "_GPLAY_CIERRA";
    close.PlaySync(closed, Door, "Cierra", "ESTIRA_MANO_ESPALDA");
    close.Face("ORIENTA_RIGHT", "RIGHT", closed);
    // Undoes the hiding done in DeclareIntercom, and comes last so that hints return when the
    // scene is over.
    close.ShowHintButton("HINT_BUTTON_SHOW", "ORIENTA_RIGHT");
    close.Dummy("DUMMY_ANUNCIO", "HINT_BUTTON_SHOW");
    close.OfferAdvert("DUMMY_ANUNCIO");
}

}  // namespace

const TextTable& SF_CuartoFachadaDesarrolladoresTasks::Texts() {
    // Built on the first call and then shared. An entry holds seven texts in a fixed order:
    // Spanish, English, Portuguese, French, German, Italian, Russian. The keys are the ones passed
    // to Say and CrouchPickup.
    static const TextTable texts(Scene, {
        {"SOGA_MEDIANA", {"Una soga mediana", "A medium-size rope", "Uma corda média", "Une corde moyenne",
                          "Ein mittellanges Seil", "Una corda media", "Верёвка средней длины"}},
        {"PUERTA_ABIERTA",
         {"Qué raro, la puerta de la oficina está abierta... Voy a entrar.",
          "That's odd, the office door is open... I'm going in.",
          "Que estranho, a porta do escritório está aberta... Vou entrar.",
          "Bizarre, la porte du bureau est ouverte... Je vais entrer.",
          "Seltsam, die Bürotür steht offen... Ich gehe hinein.",
          "Strano, la porta dell'ufficio è aperta... Entro.",
          "Странно, дверь офиса открыта... Зайду-ка я."}},
        {"CIERRA_PUERTA",
         {"Mejor cierro la puerta de la oficina; hoy en día nunca se sabe lo que puede pasar.",
          "I'd better close the office door; these days you never know what might happen.",
          "É melhor eu fechar a porta do escritório; hoje em dia nunca se sabe o que pode acontecer.",
          "Je ferais mieux de fermer la porte du bureau ; de nos jours, on ne sait jamais ce qui peut arriver.",
          "Ich schließe besser die Bürotür; heutzutage weiß man nie, was passieren kann.",
          "Meglio chiudere la porta dell'ufficio: di questi tempi non si sa mai cosa può succedere.",
          "Лучше закрою дверь офиса: в наше время никогда не знаешь, что может случиться."}},
    });
    return texts;
}

void SF_CuartoFachadaDesarrolladoresTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, Scene, Texts());
    // When Begin refuses, the room is left without any of the steps and items below.
    if (!room.Begin()) return;
    room.StartGame().Gain("GANA_PISTOLA_IDEAS_INV", "PISTOLA_IDEAS_INV", "DUMMY");
    // The family declares no intro for the street, so nothing starts it.
    room.DelayItem().Dummy("DUMMY", "START");
    room.SceneItems();
    room.Character("mcDrumlin", Drumlin, false);
    room.Character("mcVukoRobot", Duck);

    // Door and intercom take no mouse events; the tap belongs to the separate spot added next,
    // which can be hidden while the intercom stays in view.
    room.Add("mcPuertaFachadaDesarrolladores", Door, "W", ItemLabel::Empty())->RemoveMouseEvents(true);
    room.Add("mcIntercomunicador", Intercom, "W", ItemLabel::Empty())->RemoveMouseEvents(true);
    DeclareIntercom(room, *room.Add("mcAuxAprietaIntercomunicador", PressSpot, "W", ItemLabel::Empty()));
    DeclareRope(room, *room.Add("mcSogaMutante2", Rope, "W", ItemLabel::Empty()));
    room.Exit("mcFlechaArriba", "CUARTO_DESARROLLADORES", "mcFlechaAbajo.mcTarget", "BACK", "BACK");

    DeclareEntry(room);
    DeclareStreamerEntry(room);
    DeclareClosing(room);

    // The arrow waits for the office to show it; the streamer's mask is no business of the street.
    room.HideClips({"mcFlechaArriba", "mcMaskDrumlin"});
    room.Order("RULE_SOGA_MUTANTE2", {Rope, Arrow, Door, Intercom});
}

}  // namespace rooms
