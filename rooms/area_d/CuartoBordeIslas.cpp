#include "rooms/area_d/AreaD.h"
#include "engine/model/Item.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

namespace {

const char* const FacadeScene = "CUARTO_FACHADA_REY_CERDO";
const char* const FacadeDelay = "DELAY_CUARTO_FACHADA_REY_CERDO";
const char* const FacadeExit = "FLECHA_DERECHA_CUARTO_FACHADA_REY_CERDO";

// The whistle blown from the inventory: the pig soldiers' facade and the tall faceless man's wood
// are the two places where it does something, each once.
void DeclareWhistle(RoomKit& room, engine::Item& whistle) {
    Sequence blow = room.On(whistle, "INVENTORY");
    blow.OptionMenu("MENU1", {{"SOPLAR", "DECIDE_IN_SCENE_CUARTO_FACHADA_REY_CERDO"}, {"AGARRAR", "DRAG_ACTION"}},
                    "START_INV");
    blow.Decide("DECIDE_IN_SCENE_CUARTO_FACHADA_REY_CERDO",
                {{"HAVE@DERROTO_SOLDADOS_ZARODOD;HAVE@DERROTO_SLENDERMAN", "NADA"},
                 {"IN_SCENE@CUARTO_FACHADA_REY_CERDO;HAVE@DERROTO_SOLDADOS_ZARODOD", "NADA"},
                 {"IN_SCENE@CUARTO_FACHADA_REY_CERDO", "DUMMY_5"},
                 {"IN_SCENE@CUARTO_SLENDERMAN", "DELAY_TOCA_SILBATO"},
                 {"ELSE", "PANEL"}},
                "");
    blow.Say("PANEL", "PITO_INUTIL", "");

    blow.Dummy("DUMMY_5", "");
    blow.Decide("DECIDE_HAVE_PUSO_DISFRAZ_ARBOL", {{"HAVE@PUSO_DISFRAZ_ARBOL", "DUMMY_2"}, {"ELSE", "DUMMY"}},
                "DUMMY_5");

    // Without the disguise the soldiers see who blows.
    blow.Dummy("DUMMY", "");
    blow.AddFlag("ADD_TOCO_PITO_ZARODOD", "TOCO_PITO_ZARODOD", "DUMMY");
    blow.AddFlag("ADD_PIERDE_ZARODOD_3", "PIERDE_ZARODOD_3", "DUMMY");
    blow.Hide("OCULTA_FLECHA_DERECHA", FacadeExit, "DUMMY");
    blow.WalkTo("CAMINAR", "mcGuiaTiraHolograma", "LEFT", "DUMMY", "", FacadeScene);
    blow.Face("ORIENTA_RIGHT", "RIGHT", "CAMINAR");
    const std::string blown = "CURRENT_CHARACTER_GPLAY_TocaPito";
    blow.PlaySync(blown, "CURRENT_CHARACTER", "TocaPito", "CAMINAR");
    blow.Face("ORIENTA_LEFT", "LEFT", blown);
    blow.Delay("DELAY_PIERDE", FacadeDelay, std::string(FacadeDelay) + "_PIERDE", "ORIENTA_LEFT");

    // In the disguise: it works only with the hologram on.
    blow.Dummy("DUMMY_2", "");
    blow.AddFlag("ADD_TOCO_PITO_ZARODOD_2", "TOCO_PITO_ZARODOD", "DUMMY_2");
    const std::string disguised = "CURRENT_CHARACTER_GPLAY_TocaPitoArbol";
    blow.PlaySync(disguised, "CURRENT_CHARACTER", "TocaPitoArbol", "DUMMY_2");
    blow.Decide("DECIDE_HAVE_APRETO_CONTROL_HOLOGRAMA_ZARODOD",
                {{"HAVE@APRETO_CONTROL_HOLOGRAMA_ZARODOD", "DUMMY_4"}, {"ELSE", "DUMMY_3"}}, disguised);
    blow.Dummy("DUMMY_3", "");
    blow.AddFlag("ADD_PIERDE_ZARODOD_4", "PIERDE_ZARODOD_4", "DUMMY_3");
    blow.Hide("OCULTA_FLECHA_DERECHA_2", FacadeExit, "DUMMY_3");
    blow.Delay("DELAY_PIERDE_2", FacadeDelay, std::string(FacadeDelay) + "_PIERDE", "DUMMY_3");
    blow.Dummy("DUMMY_4", "");
    blow.AddFlag("ADD_DERROTO_SOLDADOS_ZARODOD", "DERROTO_SOLDADOS_ZARODOD", "DUMMY_4");
    blow.Drop("PIERDE_CONTROL_HOLGRAMA_INV", "CONTROL_HOLGRAMA_INV", "DUMMY_4");
    blow.AddFlag("ADD_HINT_USA_SILBATO_CERDO", "HINT_USA_SILBATO_CERDO", "DUMMY_4");
    blow.Delay("DELAY_GANA", FacadeDelay, std::string(FacadeDelay) + "_GANA", "DUMMY_4");

    blow.Delay("DELAY_TOCA_SILBATO", "DELAY_CUARTO_SLENDERMAN", "DELAY_CUARTO_SLENDERMAN_TOCA_SILBATO", "");
}

}  // namespace

const TextTable& SF_CuartoBordeIslasTasks::Texts() {
    static const TextTable texts("CUARTO_BORDE_ISLAS", {
        {"PITO", {"Un silbato", "A whistle", "Um apito", "Un sifflet", "Eine Pfeife", "Un fischietto", "Свисток"}},
        {"ALA_DELTA", {"Un ala delta", "A hang glider", "Uma asa-delta", "Un deltaplane", "Ein Hängegleiter",
                       "Un deltaplano", "Дельтаплан"}},
        {"SOPLAR", {"Soplar", "Blow", "Soprar", "Souffler", "Pusten", "Soffiare", "Подуть"}},
        {"AGARRAR", {"Agarrar", "Take", "Pegar", "Prendre", "Nehmen", "Prendere", "Взять"}},
        {"PITO_INUTIL", {"Aquí no sirve de nada tocar el silbato.", "Blowing the whistle is no use here.",
                         "Aqui não adianta nada tocar o apito.", "Siffler ici ne sert à rien.",
                         "Hier bringt es nichts, die Pfeife zu blasen.", "Qui non serve a niente fischiare.",
                         "Здесь свистеть бесполезно."}},
    });
    return texts;
}

void SF_CuartoBordeIslasTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, "CUARTO_BORDE_ISLAS", Texts());
    if (!room.Open("mcVukoFennic")) return;
    if (engine::Item* whistle = room.Labelled("mcPitoInv", "PITO_INV", "W", "PITO")) {
        room.CrouchPickup(*whistle, "LEFT", "PITO");
        DeclareWhistle(room, *whistle);
    }
    // The way to the birds: every entry from this side brings their talk, which runs only once.
    if (engine::Item* arrow = room.Exit("mcFlechaDerecha", "CUARTO_PAJAROS", "mcFlechaIzquierda.mcTarget", "RIGHT", "RIGHT"))
        Sequence(room, *arrow->Friends.front())
            .Delay("DELAY_HABLAN", "DELAY_CUARTO_PAJAROS", "DELAY_CUARTO_PAJAROS_HABLAN", "A_CUARTO_PAJAROS");
    // The birds' left arrow arrives here.
    room.NeedClip("mcFlechaDerecha.mcTarget");
    // Built on the left island, which only labels it; drawn here for the inventory.
    room.HandedOver("mcAlaDeltaInv", "ALA_DELTA_INV", "ALA_DELTA");
}

}  // namespace rooms
