#include "engine/model/Engine.h"
#include "engine/model/Scene.h"
#include "platform/display/Clip.h"
#include "platform/display/TextField.h"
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

namespace {

// The text field each caption frame carries, filled from the table rather than the clip file so the
// wording lives beside the builder. Timeline children keep their text while their frame is off.
void FillCaptions(engine::Builder& builder, const TextTable& texts) {
    engine::Scene* scene = builder.CurrentScene();
    engine::ClipPtr drawing = scene ? scene->FindClip("mcLeyendaTexto.mcGraph") : nullptr;
    if (!drawing) return;  // the lint reports a missing caption clip
    // The engine counts languages from 1, in the table's order (as item labels do); unknown: English.
    const int language = builder.Target().LanguageIndex - 1;
    const std::size_t column = language >= 0 && language < static_cast<int>(LanguageCount) ? language : 1;
    const int shown = drawing->currentFrame();
    for (const auto& [label, text] : texts.Entries()) {
        if (!drawing->gotoAndStop(label)) continue;
        if (platform::DisplayPtr field = drawing->getChildByName("txtLeyenda"))
            if (platform::TextField* caption = field->asText()) caption->setText(text[column]);
    }
    drawing->gotoAndStop(shown);
}

}  // namespace

// No one walks here: the room only shows its caption, so it has no character and no terrain.
void SF_CuartoLeyendaTasks::StartFriend(engine::Builder& builder) {
    RoomKit room(builder, "CUARTO_LEYENDA", Texts());
    if (!room.Begin()) return;
    room.DelayItem();
    room.SceneItems(false);
    room.Prop("mcLeyendaTexto", "LEYENDA_TEXTO", {"20minutos", "BuenRato"});
    FillCaptions(builder, Texts());
}

}  // namespace rooms
