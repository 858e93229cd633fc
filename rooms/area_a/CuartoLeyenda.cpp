#include "rooms/area_a/AreaA.h"
#include "rooms/toolkit/RoomKit.h"

namespace rooms {

const TextTable& SF_CuartoLeyendaTasks::Texts() {
    static const TextTable texts("CUARTO_LEYENDA",
                                 {
                                     {"20minutos",
                                      {"20 minutos después...", "20 minutes later...", "20 minutos depois...",
                                       "20 minutes plus tard...", "20 Minuten später...", "20 minuti dopo...",
                                       "20 минут спустя..."}},
                                     {"BuenRato",
                                      {"Un buen rato después...", "A good while later...", "Um bom tempo depois...",
                                       "Un bon moment plus tard...", "Eine ganze Weile später...",
                                       "Un bel po' dopo...", "Немало времени спустя..."}},
                                 });
    return texts;
}

// No one walks here: the room only shows its caption, so it has no character and no terrain.
void SF_CuartoLeyendaTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, "CUARTO_LEYENDA", Texts());
    if (!room.Begin()) return;
    room.DelayItem();
    room.SceneItems(false);
    room.Prop("mcLeyendaTexto", "LEYENDA_TEXTO", {"20minutos", "BuenRato"});
    // The words come from the table above, not the clip, so the wording lives beside the builder.
    room.FillCaptions("mcLeyendaTexto.mcGraph", "txtLeyenda");
}

}  // namespace rooms
