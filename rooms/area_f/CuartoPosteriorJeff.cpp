/*
 * Declares the spot behind the villain's bridge, where one tap on the trophy runs the whole scene.
 * StartFriend adds the player's character, the trophy and an exit back to the bridge; TakeTrophy
 * chains the walk, the grab, the fade and the jump to the finale.
 */
#include <string>

#include "engine/model/Item.h"
#include "rooms/area_f/AreaF.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

namespace {

const char* const kScene = "CUARTO_POSTERIOR_JEFF";
const char* const Trophy = "TROFEO_DORADO_INV";

// The duck reaches for the trophy from behind, takes it and is beamed off to the villain's finale.
void TakeTrophy(RoomKit& room, engine::Item& trophy) {
    Sequence tap = room.OnTap(trophy);
    tap.Dummy("DUMMY_2", "START");
    tap.AddFlag("ADD_HINT_AGARRA_TROFEO", "HINT_AGARRA_TROFEO", "DUMMY_2");
    tap.HideHintButton("HINT_BUTTON_HIDE", "DUMMY_2");
    tap.WalkToTarget("CAMINAR", "BACK", "DUMMY_2");
    tap.Pose("ESTIRA_MANO_ESPALDA", "CURRENT_CHARACTER", "EstiraManoEspalda", 10, "CAMINAR");
    tap.Gain("GANA_TROFEO_DORADO_INV", Trophy, "ESTIRA_MANO_ESPALDA");
    // The trophy is added with an empty label, so it gets its name only here, once it has been
    // gained.
    tap.Label("CAMBIA_INFO", Trophy, "TROFEO_DORADO", "ESTIRA_MANO_ESPALDA");
    tap.Face("CHAR_LEFT", "BACK", "ESTIRA_MANO_ESPALDA");
    tap.Fade("APAGA_CURRENT_CHARACTER", "CURRENT_CHARACTER", 100, 0, 10, "CHAR_LEFT");
    tap.SoundOver("START_LASER_TRANSFORMA_TRANSFORMS", "laser_transforma_transforms", "CHAR_LEFT");
    // Fade, sound and this pause all start from CHAR_LEFT. The pause of 30 outlasts the fade of
    // 10, so the finale starts after the character has gone.
    tap.Dummy("DUMMY", "CHAR_LEFT", 30);
    tap.Delay("DELAY_FINAL_2", "DELAY_CUARTO_VODEVE", "DELAY_CUARTO_VODEVE_FINAL", "DUMMY");
}

}  // namespace

const TextTable& SF_CuartoPosteriorJeffTasks::Texts() {
    static const TextTable texts(kScene, {
        {"TROFEO_DORADO", {"Trofeo dorado", "Golden trophy", "Troféu dourado", "Trophée doré", "Goldene Trophäe",
                           "Trofeo dorato", "Золотой трофей"}},
    });
    return texts;
}

void SF_CuartoPosteriorJeffTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, kScene, Texts());
    if (!room.Begin()) return;
    room.StartGame();
    // There is no intro to play, so the delay item gets a single empty step.
    room.DelayItem().Dummy("DUMMY", "START");
    room.SceneItems();
    room.Character("mcVukoFennic", "VUKO_FENNIC_" + std::string(kScene));
    // If the trophy cannot be added, its label and tap are skipped, yet the exit below is still
    // declared.
    if (engine::Item* trophy = room.Add("mcTrofeoDoradoInv", Trophy, "W", ItemLabel::Empty())) {
        room.NeedLabel(Trophy, "Inventory");  // its clip goes on showing it in the inventory
        TakeTrophy(room, *trophy);
    }
    room.Exit("mcFlechaIzquierda", "CUARTO_JEFF", "mcFlechaDerecha.mcTarget", "LEFT", "LEFT");
}

}  // namespace rooms
