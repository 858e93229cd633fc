// The popups of a restored game, replayed from their saved fields.
#include "engine/ui/PopupRecords.h"

#include <cmath>

#include "engine/model/Engine.h"
#include "platform/display/Clip.h"
#include "platform/display/TextField.h"

namespace engine {

namespace {

// Rebuilds popups from the engine's saved fields by replaying stored text, look and geometry
// instead of laying them out again. RestorePopups packs each visible popup's loosely typed values
// into a SavedPopup, has RestorePopup apply it to the clip, then sets the clip's visibility from
// the saved flag. The saved fields must therefore be loaded before it runs.
double NumberOr(const Value& value, double fallback) {
    if (value.IsUnset()) return fallback;
    const double n = value.ToNumber();
    // NaN would carry through the size sums and into the clip's position, so it counts as missing.
    return std::isnan(n) ? fallback : n;
}

SavedPopup SavedPopupOf(const Value& text, const Value& background, const Value& shadow, const Value& rounded,
                        bool freeFlow, const Value& width, const Value& height, const Value& x, const Value& y,
                        const Value& fontSize) {
    SavedPopup saved;
    saved.Text = text;
    saved.Background = background.ToText();
    saved.Shadow = shadow.ToBool();
    saved.Rounded = rounded.ToBool();
    saved.FreeFlow = freeFlow;
    saved.Width = NumberOr(width, 0);
    saved.Height = NumberOr(height, 0);
    saved.X = NumberOr(x, 0);
    saved.Y = NumberOr(y, 0);
    // Zero here means no saved size, and RestorePopup then keeps the size the field already has.
    saved.FontSize = NumberOr(fontSize, 0);
    return saved;
}

void ShowOrHide(const ClipPtr& popup, bool visible) {
    if (popup) popup->setVisible(visible);
}

}  // namespace

void RestorePopup(const ClipPtr& popup, const SavedPopup& saved, const PopupPainter& painter) {
    if (!popup) return;
    DisplayPtr fieldObject = ChildNamed(popup, "txtPopUp");
    platform::TextField* field = fieldObject ? fieldObject->asText() : nullptr;
    if (field) {
        // Automatic sizing is off so that the field keeps the box set below, whatever its text
        // measures.
        field->setAutoSize(platform::AutoSize::None);
        // A shadow popup is a single unwrapped line; the others wrap within their saved width.
        field->setWordWrap(!saved.Shadow);
        field->setMultiline(!saved.Shadow);
        if (saved.Shadow) field->setWidth(10);
    }
    DisplayPtr bar = ChildNamed(popup, "mcBarFondo");
    DisplayPtr bar2 = ChildNamed(popup, "mcBarFondo2");
    for (const DisplayPtr& b : {bar, bar2})
        if (b) b->setVisible(false);
    if (field) {
        field->setText(saved.Text.ToText());
        platform::TextFormat format = field->format();
        if (saved.FontSize > 0) format.font.size = saved.FontSize;
        field->setFormat(format);
        // The saved size exactly: the text was laid out in it when the game was saved.
        field->setBoxSize(saved.Width, saved.Height);
    }
    // The bars follow the field as it stands after the restore, and the saved size serves only a
    // popup without the field. A field of 300 x 40 gives bars of 320 x 60.
    const double fieldWidth = field ? field->width() : saved.Width;
    const double fieldHeight = field ? field->height() : saved.Height;
    for (const DisplayPtr& b : {bar, bar2})
        if (b) {
            b->setWidth(fieldWidth + 20);
            b->setHeight(fieldHeight + 20);
        }
    // The painter runs once the bars have their final size, because it draws the background from a
    // sized popup.
    if (painter) painter(popup, saved.Background, saved.Rounded, saved.Shadow, saved.FreeFlow);
    popup->setX(saved.X);
    popup->setY(saved.Y);
}

void RestorePopups(Engine& e, const PopupPainter& painter) {
    ClipPtr popup1 = PopupClip(e, 1);
    if (e.mcPopUp_visible) {
        RestorePopup(popup1,
                     SavedPopupOf(e.mcPopUp_texto, e.mcPopUp_fondo, e.mcPopUp_shadow, e.mcPopUp_rounded, false,
                                  e.mcPopUp_width, e.mcPopUp_height, e.mcPopUp_x, e.mcPopUp_y, e.mcPopUp_font_size),
                     painter);
    }
    // Runs for a hidden popup too, so one left showing before the load disappears.
    ShowOrHide(popup1, e.mcPopUp_visible);

    ClipPtr popup2 = PopupClip(e, 2);
    DisplayPtr timer = e.Root ? ChildNamed(e.Root, "mcTimerB") : nullptr;
    if (e.mcPopUp2_visible) {
        RestorePopup(popup2,
                     SavedPopupOf(e.mcPopUp2_texto, e.mcPopUp2_fondo, e.mcPopUp2_shadow, e.mcPopUp2_rounded, true,
                                  e.mcPopUp2_width, e.mcPopUp2_height, e.mcPopUp2_x, e.mcPopUp2_y,
                                  e.mcPopUp2_font_size),
                     painter);
        // Outside a test version the timer stays as it was while popup 2 shows; it is hidden only
        // along with the popup.
        if (e.TestVersion && timer) timer->setVisible(true);
    } else if (timer) {
        timer->setVisible(false);
    }
    ShowOrHide(popup2, e.mcPopUp2_visible);

    // Without this mode popup 3 is left untouched, neither rebuilt nor hidden.
    if (!e.Ashpine) return;
    ClipPtr popup3 = PopupClip(e, 3);
    if (e.mcPopUp3_visible) {
        RestorePopup(popup3,
                     SavedPopupOf(e.mcPopUp3_texto, e.mcPopUp3_fondo, e.mcPopUp3_shadow, e.mcPopUp3_rounded, true,
                                  e.mcPopUp3_width, e.mcPopUp3_height, e.mcPopUp3_x, e.mcPopUp3_y,
                                  e.mcPopUp3_font_size),
                     painter);
    }
    ShowOrHide(popup3, e.mcPopUp3_visible);
}

}  // namespace engine
