#include "rooms/area_b/AreaB.h"
#include "engine/model/ClipPath.h"
#include "engine/model/Item.h"
#include "engine/model/Scene.h"
#include "platform/display/Clip.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

const TextTable& SF_CuartoConejoTasks::Texts() {
    static const TextTable texts("CUARTO_CONEJO", {});
    return texts;
}

void SF_CuartoConejoTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, "CUARTO_CONEJO", Texts());
    engine::Scene* scene = room.Begin();
    if (!scene) return;
    room.StartGame();
    room.DelayItem();
    room.SceneItems();
    room.Character("mcVukoFennic", "VUKO_FENNIC_CUARTO_CONEJO");
    // The lobby's right exit switches the computer on once the ruin is won.
    if (engine::Item* computer = room.Prop("mcComputadoraConejo", "COMPUTADORA_CONEJO", {"Prendida2"}))
        computer->RemoveMouseEvents(false);
    // A goto on the item moves its drawing, so the drawing needs the label as well.
    NamedClips().push_back({room.SceneId(), "mcComputadoraConejo.mcGraph", "COMPUTADORA_CONEJO", "Prendida2"});
    room.Exit("mcFlechaIzquierda", "CUARTO_LOBBY_RUIN", "mcFlechaDerecha.mcTarget", "LEFT", "LEFT");
    // The lobby shows this walk block as it changes into this room.
    NamedClips().push_back({room.SceneId(), "mcBlockWalk", "CUARTO_CONEJO"});
    if (engine::ClipPtr block = engine::ChildClip(scene->Clip, "mcBlockWalk")) block->setVisible(false);
}

}  // namespace rooms
