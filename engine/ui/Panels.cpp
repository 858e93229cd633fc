#include "engine/ui/Panels.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/model/Engine.h"
#include "engine/model/Friend.h"
#include "engine/model/Item.h"
#include "engine/model/Scene.h"
#include "engine/model/Services.h"
#include "engine/model/Task.h"
#include "engine/ui/DialogManager.h"
#include "engine/ui/DialogNode.h"
#include "engine/ui/UiService.h"
#include "platform/display/Clip.h"
#include "platform/display/Container.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/text/Utf8.h"

namespace engine {

namespace {

using platform::DisplayObject;
using platform::Rect;

Rect BoundsOnRoot(const Engine& e, const DisplayObject& clip) {
    return clip.getBounds(e.Root ? e.Root.get() : nullptr);
}

DisplayPtr Sibling(const DisplayPtr& clip, const std::string& name) {
    if (!clip || !clip->parent()) return nullptr;
    return clip->parent()->getChildByName(name);
}

DisplayPtr ParentOf(const DisplayPtr& clip) {
    if (!clip || !clip->parent()) return nullptr;
    return clip->parent()->shared_from_this();
}

Item* ItemOwningClip(const Engine& e, const DisplayPtr& clip) {
    ClipPtr asClip = std::dynamic_pointer_cast<platform::Clip>(clip);
    const ClipLinks* links = e.FindLinks(asClip);
    if (!links) return nullptr;
    return links->Parent ? links->Parent : links->ParentItem;
}

std::string& Channel(Engine& e, int popup) { return popup == 2 ? e.LastPopUpSourceFreeFlow : e.LastPopUpSource; }

double NumberOr(const Value& value, double fallback) {
    if (value.IsUnset()) return fallback;
    double n = value.ToNumber();
    return std::isnan(n) ? fallback : n;
}

struct SavedPopupFields {
    bool* visible;
    Value *x, *y, *width, *height, *fondo, *rounded, *shadow, *texto, *fontSize;
};

SavedPopupFields SavedFieldsOf(Engine& e, int popup) {
    if (popup == 2)
        return {&e.mcPopUp2_visible, &e.mcPopUp2_x, &e.mcPopUp2_y, &e.mcPopUp2_width, &e.mcPopUp2_height,
                &e.mcPopUp2_fondo, &e.mcPopUp2_rounded, &e.mcPopUp2_shadow, &e.mcPopUp2_texto, &e.mcPopUp2_font_size};
    if (popup == 3)
        return {&e.mcPopUp3_visible, &e.mcPopUp3_x, &e.mcPopUp3_y, &e.mcPopUp3_width, &e.mcPopUp3_height,
                &e.mcPopUp3_fondo, &e.mcPopUp3_rounded, &e.mcPopUp3_shadow, &e.mcPopUp3_texto, &e.mcPopUp3_font_size};
    return {&e.mcPopUp_visible, &e.mcPopUp_x, &e.mcPopUp_y, &e.mcPopUp_width, &e.mcPopUp_height,
            &e.mcPopUp_fondo, &e.mcPopUp_rounded, &e.mcPopUp_shadow, &e.mcPopUp_texto, &e.mcPopUp_font_size};
}

// The anchor inside a speaker's clip: its mcPanel, else its mcGraph, else (when allowed) the clip.
DisplayPtr SpeakerAnchor(const ClipPtr& clip, bool clipItself) {
    if (!clip) return nullptr;
    if (DisplayPtr panel = ChildNamed(clip, "mcPanel")) return panel;
    if (DisplayPtr graph = ChildNamed(clip, "mcGraph")) return graph;
    return clipItself ? DisplayPtr(clip) : nullptr;
}

// The look the game installed, for callers that do not bring their own.
PopupPainter InstalledPainter(Engine& e, const PopupPainter& given) {
    if (given) return given;
    if (auto* ui = dynamic_cast<UiService*>(&e.Ui())) return ui->DrawPopup;
    return {};
}

}  // namespace

// A wider wrapped field never takes more lines, so the ratio only grows with the width: the first
// width that reaches it is found by doubling the step, then halving the last one (most captions
// reach it in a few pixels, some only after hundreds).
void WidenToRatio(platform::TextField& field, double ratio) {
    constexpr int MaxSteps = 2000;
    const auto reached = [&] { return !(field.height() > 0 && field.width() / field.height() < ratio); };
    const double start = field.width();
    const double boxWidth = field.boxWidth(), boxHeight = field.boxHeight();
    // The search needs each asked width to be the width measured; otherwise step as before.
    bool exact = start == std::floor(start);
    const auto reachedAt = [&](int steps) {
        field.setWidth(start + steps);
        if (field.width() != start + steps) exact = false;
        return exact && reached();
    };
    if (reached()) return;
    int low = 1, high = 0;  // not reached below low; reached at high (or high is the last step)
    if (exact) {
        for (int step = 1;; step *= 2) {
            high = std::min(low - 1 + step, MaxSteps);
            if (reachedAt(high) || !exact || high == MaxSteps) break;
            low = high + 1;
        }
        while (exact && low < high) {
            const int mid = low + (high - low) / 2;
            if (reachedAt(mid)) high = mid;
            else if (exact) low = mid + 1;
        }
    }
    if (exact) {
        field.setWidth(start + high);
        return;
    }
    field.setBoxSize(boxWidth, boxHeight);
    for (int guard = 0; guard < MaxSteps && !reached(); ++guard) {
        const double before = field.width();
        field.setWidth(before + 1);
        if (field.width() == before) break;
    }
}

std::optional<int> ReadingDuration(Engine& e, const Value& text, Task* context) {
    if (text.IsUnset() || text.ToText().empty()) {
        if (e.IsTestBuild()) e.HaltEngine("reading time asked for an empty text");
        return std::nullopt;
    }
    std::string resolved = e.Storage().ResolveValue(text, context, false).ToText();
    // A damaged settings file can hold any number; it reads as normal, so the panel still ends.
    double k = e.ReadingTime == 0 ? 0.9 : e.ReadingTime == 2 ? 2.2 : 1.4;
    return 50 + static_cast<int>(std::floor(static_cast<int>(platform::TextLength(resolved)) * k + 0.5));
}

std::optional<int> DeclaredPanelTime(const Task& task) {
    const Value& declared = task.Panel().PanelDuration;
    if (declared.IsUnset()) return 0;
    if (declared.IsNumber()) return static_cast<int>(declared.Number());
    std::string text = declared.ToText();
    if (text.find_first_not_of(" \t") == std::string::npos) return 0;
    double n = declared.ToNumber();
    if (std::isnan(n)) return std::nullopt;
    return static_cast<int>(n);
}

void HidePopup(Engine& e, bool freeFlow) {
    int number = freeFlow ? 2 : 1;
    if (ClipPtr popup = PopupClip(e, number)) popup->setVisible(false);
    if (freeFlow)
        if (DisplayPtr timer = ChildNamed(e.Root, "mcTimerB")) timer->setVisible(false);
    *SavedFieldsOf(e, number).visible = false;
    Channel(e, number).clear();
}

int ClaimPopup(Engine& e, const std::string& source, bool freeFlow) {
    int number = freeFlow ? 2 : 1;
    if (source != "PANEL" && Channel(e, number) == "PANEL") return 0;
    if (source == "PANEL") {
        if (freeFlow)
            e.curDelayTextoFreeFlow = e.curDelayFreeFlow + 1;
        else
            e.curDelayTexto = e.curDelay + 1;
    }
    HidePopup(e, freeFlow);
    return 1;
}

void ClampPopupToStage(DisplayObject& popup) {
    double width = popup.width();
    double height = popup.height();
    if (popup.x() + width > StageWidth) popup.setX(StageWidth - width - 10);
    if (popup.x() < 10) popup.setX(10);
    if (popup.y() < 10) popup.setY(10);
    if (popup.y() + height > StageHeight) popup.setY(StageHeight - height - 10);
}

CaptionSettings CaptionSettingsFor(Engine& e, const std::string& source, const Task* owner, const Block* node,
                                   const Item* speaker) {
    const bool dialog = source == "DIALOG";
    const bool panel = source == "PANEL";
    const Task* dialogTask = e.DialogTask;
    CaptionSettings s;

    // An item's switch is only ever turned on; off gives none, and the lookup goes on.
    if (dialog) {
        if (node && node->AdjustPanelPosition)
            s.AdjustPosition = *node->AdjustPanelPosition;
        else if (dialogTask && dialogTask->Panel().AdjustPanelPosition.IsSet())
            s.AdjustPosition = dialogTask->Panel().AdjustPanelPosition.ToBool();
        else if (speaker && speaker->AdjustPanelPosition)
            s.AdjustPosition = true;
        else if (e.DialogAdmin)
            s.AdjustPosition = e.DialogAdmin->AdjustPanelPosition();
    } else if (panel) {
        if (owner && owner->Panel().AdjustPanelPosition.IsSet())
            s.AdjustPosition = owner->Panel().AdjustPanelPosition.ToBool();
        else if (speaker && speaker->AdjustPanelPosition)
            s.AdjustPosition = true;
    }

    if (speaker && speaker->AdjustPanelWidth)
        s.AdjustWidth = dialog  ? (node ? node->AdjustPanelWidth : true)
                        : panel ? (owner ? owner->AdjustPanelWidth : true)
                                : false;
    else if (speaker)
        s.AdjustWidth = true;
    else
        s.AdjustWidth = panel ? (owner ? owner->AdjustPanelWidth : true) : true;

    const Task* style = source == "INV" ? nullptr : owner ? owner : dialogTask;
    const double defaultSize = e.Ashpine ? 17 : 15;
    s.FontSize = defaultSize;
    if (owner) {
        s.DeltaX = owner->DeltaX;
        s.DeltaY = owner->DeltaY;
    }
    if (!style) return s;
    s.Shadow = style->Panel().ShadowPanel.IsSet() && style->Panel().ShadowPanel.ToBool();
    if (dialogTask) {
        // While a dialogue runs its node places and sizes the text; the task gives what it lacks.
        if (node) {
            s.DeltaX = node->DeltaX;
            s.DeltaY = node->DeltaY;
        }
        s.FontSize = node && node->PanelFontSize ? *node->PanelFontSize
                                                 : NumberOr(dialogTask->Panel().PanelFontSize, defaultSize);
        s.ExtraWidth = node && node->PanelExtraWidth ? *node->PanelExtraWidth
                                                     : NumberOr(dialogTask->Panel().PanelExtraWidth, 0);
    } else if (owner) {
        s.FontSize = NumberOr(owner->Panel().PanelFontSize, defaultSize);
        s.ExtraWidth = NumberOr(owner->Panel().PanelExtraWidth, 0);
    }
    return s;
}

namespace {

// One caption on its way to the screen: the steps of ShowCaption, in their order, each leaving
// here what the later ones read.
class CaptionShow {
public:
    CaptionShow(Engine& engine, const CaptionRequest& request, PopupPainter installed)
        : e(engine), r(request), painter(std::move(installed)), source(request.Source), inv(source == "INV"),
          panel(source == "PANEL"), dialog(source == "DIALOG") {}

    // The text resolved; an unset or empty one shows nothing.
    bool ResolveText() {
        Value resolved = e.Storage().ResolveValue(r.Text, r.PanelTask, false);
        if (resolved.IsUnset()) return false;
        text = resolved.ToText();
        return !text.empty();
    }

    // The popup of the source (the inventory's own in the skin mode, the free flows' second) and
    // the task that owns the caption.
    bool ChoosePopup() {
        if (inv) {
            number = e.Ashpine ? 3 : 1;
        } else if (r.FreeFlow) {
            number = 2;
            owner = e.PanelTaskFreeFlow;
        } else {
            owner = r.PanelTask;
        }
        popup = PopupClip(e, number);
        if (!popup) e.TraceLog("caption \"" + text + "\" not shown: the root has no popup " + std::to_string(number));
        return popup != nullptr;
    }

    // The popup of play and the free flows' swap places when the other one, shown, lies above.
    void RaiseAboveTheOtherPopup() {
        if (inv) return;
        ClipPtr other = PopupClip(e, number == 1 ? 2 : 1);
        platform::Container* parent = popup->parent();
        if (other && other->visible() && parent && other->parent() == parent &&
            parent->getChildIndex(other.get()) > parent->getChildIndex(popup.get()))
            parent->swapChildren(popup.get(), other.get());
    }

    bool TakeAnchor() {
        anchor = r.Anchor;
        return anchor != nullptr;
    }

    // The speaker's drawing beside the anchor, its bounds and the item whose clip holds it.
    void FindSpeaker() {
        DisplayPtr graph = anchor->name() == "mcGraph" ? anchor : Sibling(anchor, "mcGraph");
        if (graph) speakerBounds = BoundsOnRoot(e, *graph);
        speaker = graph ? ItemOwningClip(e, ParentOf(graph)) : nullptr;
    }

    // The panel settings of the owner task, the dialogue's node and task, the speaker.
    void ReadSettings() {
        dialogTask = e.DialogTask;
        node = e.DialogAdmin ? e.DialogAdmin->curBlock : nullptr;
        settings = CaptionSettingsFor(e, source, owner, node, speaker);
    }

    // Characters' own captions go at their roll-over or head clip.
    void AnchorCharacterCaptionAtItsRollOrHead() {
        if (dialog || panel || !speaker || !speaker->IsCharacter) return;
        if (DisplayPtr roll = Sibling(anchor, "mcRoll"))
            anchor = roll;
        else if (DisplayPtr head = Sibling(anchor, "mcCabeza"))
            anchor = head;
    }

    // A panel owns the popup against every other source; a drag shows none while every input is
    // blocked.
    bool PopupIsFree() const {
        if (Channel(e, number) == "PANEL" && !panel) return false;
        return !(source == "DRAG" && e.MouseDisabled && e.MenuSceneBlocked && e.WalkBlocked);
    }

    // A panel ends whatever the popup of play showed.
    void ClaimForPanel() {
        if (panel) ClaimPopup(e, "SHOWPOPUP", false);
    }

    // A shadowed caption is one line that grows with its text; another wraps at its popup's width.
    void PrepareTextField() {
        DisplayPtr fieldObject = ChildNamed(popup, "txtPopUp");
        field = fieldObject ? fieldObject->asText() : nullptr;
        if (!field) return;
        if (settings.Shadow) {
            field->setWordWrap(false);
            field->setMultiline(false);
            field->setAutoSize(platform::AutoSize::None);
            field->setWidth(10);
            field->setAutoSize(platform::AutoSize::Left);
        } else {
            double wrap = r.FreeFlow ? e.PopUpTextWidth2 : (inv && e.Ashpine) ? e.PopUpTextWidth3 : e.PopUpTextWidth;
            field->setAutoSize(platform::AutoSize::Left);
            field->setWordWrap(true);
            field->setMultiline(true);
            field->setWidth(wrap);
        }
    }

    void HideBarsAndTakeChannel() {
        bar = ChildNamed(popup, "mcBarFondo");
        bar2 = ChildNamed(popup, "mcBarFondo2");
        if (bar) bar->setVisible(false);
        if (bar2) bar2->setVisible(false);
        Channel(e, number) = source;
    }

    // Whether the caption is anchored (placed inside its anchor), and the anchor it is placed at.
    void ChooseFinalAnchor() {
        if (owner && owner->PanelAnchorMode) {
            if (DisplayPtr panelClip = Sibling(anchor, "mcPanel")) anchor = panelClip;
            if (DisplayPtr inner = ChildNamed(anchor, "mcPanel")) anchor = inner;
        }
        // A dialogue line sits inside its speaker's panel clip unless its node asks for the drawing.
        if (dialog && node && node->UsePanelClip)
            if (DisplayPtr panelClip = Sibling(anchor, "mcPanel")) {
                anchor = panelClip;
                anchored = true;
            }
        if (owner && !owner->PanelAnchorMode && anchor->name() == "mcPanel") {
            if (DisplayPtr parent = ParentOf(anchor)) anchor = parent;
            anchored = false;
        }
        if (owner && owner->PanelAnchorMode && anchor->name() == "mcPanel") anchored = true;
        if (owner && owner->AnchoredPanel) anchored = true;
        if (!r.Position.empty()) anchored = true;
    }

    // The anchor's bounds, then the text in its size.
    void FillText() {
        bounds = BoundsOnRoot(e, *anchor);
        if (!field) return;
        platform::TextFormat format = field->format();
        format.font.size = settings.FontSize;
        field->setFormat(format);
        field->setText(text);
    }

    // Widened towards the ratio; a field that refuses to widen stops the search.
    void WidenTowardsRatio() {
        if (field && settings.AdjustWidth)
            WidenToRatio(*field, e.ExtendedPanelLayout.IsSet() && e.ExtendedPanelLayout.ToBool() ? 2.5 : 2);
    }

    // The extra width, then the bars around the text.
    void SizeBars() {
        if (field && settings.ExtraWidth != 0) field->setWidth(field->width() + settings.ExtraWidth);
        fieldWidth = field ? field->width() : 0;
        fieldHeight = field ? field->height() : 0;
        for (const DisplayPtr& b : {bar, bar2})
            if (b) {
                b->setWidth(fieldWidth + 20);
                b->setHeight(fieldHeight + 20);
            }
    }

    // Rounded as asked, else as the owner task says, else for a character's own and a speaker's line.
    void PaintBackground() {
        if (r.Rounded)
            rounded = *r.Rounded;
        else if (owner && owner->Panel().RoundedPanel.IsSet())
            rounded = owner->Panel().RoundedPanel.ToBool();
        else if (owner && owner->ItemCharacter)
            rounded = true;
        else
            rounded = (dialog || anchor->name() == "mcGraph") && source != "DRAG" && source != "MOUSE";
        if (painter) painter(popup, r.Background, rounded, settings.Shadow, r.FreeFlow);
    }

    // Inside the anchor at its placement ("vertical;horizontal", centred without the extended
    // layout), else centred above it; a placement that is no pair shows nothing.
    bool PlaceFirst() {
        width = popup->width();
        height = popup->height();
        if (anchored && e.ExtendedPanelLayout.IsUnset() && !r.Position.empty()) {
            popup->setX(bounds.x + (bounds.width - width) / 2);
            popup->setY(bounds.y + (bounds.height - height) / 2);
        } else if (anchored) {
            std::vector<std::string> parts = SplitText(r.Position.empty() ? "BOTTOM;CENTER" : r.Position, ";");
            if (parts.size() != 2) {
                std::string reason = "caption placement \"" + r.Position + "\" is not \"vertical;horizontal\"";
                if (owner) reason += " (task " + owner->ID + ")";
                if (e.IsTestBuild()) e.HaltEngine(reason);
                else e.TraceLog(reason);
                return false;
            }
            if (parts[0] == "BOTTOM") popup->setY(bounds.bottom() - height + 1.1);
            else if (parts[0] == "TOP") popup->setY(bounds.top() + 1.1);
            else if (parts[0] == "MID") popup->setY(bounds.y + (bounds.height - height) / 2);
            if (parts[1] == "CENTER") popup->setX(bounds.x + (bounds.width - width) / 2);
            else if (parts[1] == "LEFT") popup->setX(bounds.left());
            else if (parts[1] == "RIGHT") popup->setX(bounds.right() - width);
        } else {
            popup->setX(bounds.x + (bounds.width - width) / 2);
            bool covers = source == "DRAG" || inv;
            popup->setY(bounds.top() - height + (covers ? 10 : -10));
        }
        ClampPopupToStage(*popup);
        return true;
    }

    // A free dialogue line moves to its node's side, else by the hero's facing.
    void ShiftToDialogueSide() {
        if (dialog && !anchored && settings.AdjustPosition && dialogTask) {
            const std::string placement = node ? node->PanelShift : "NONE";
            if (placement == "RIGHT" || placement == "LEFT") {
                popup->setX(popup->x() + (placement == "RIGHT" ? 1 : -1) * width / 1.5);
                popup->setY(popup->y() + 40);
            } else {
                ShiftByHeroFacing();
            }
        }
        ClampPopupToStage(*popup);
    }

    // A free panel moves to its speaker's side, or beside its anchor when it would cover it.
    void ShiftToPanelSide() {
        if (panel && !anchored && settings.AdjustPosition && owner) {
            const std::string& placement = owner->Panel().PanelSpeakerSide;
            if (placement == "RIGHT") {
                popup->setX(bounds.right() + 20);
                popup->setY(popup->y() + 40);
            } else if (placement == "LEFT") {
                popup->setX(bounds.left() - width - 20);
                popup->setY(popup->y() + 40);
            } else if (popup->y() + height > bounds.top()) {
                double half = StageWidth / 2;
                if (e.Root && e.Root->stage()) half = e.Root->stage()->width() / 2;
                bool right = bounds.left() < half;
                if (r.Background == "A" && owner->MovieName.empty())
                    right = bounds.x + bounds.width / 2 < half;
                popup->setX(right ? bounds.right() : bounds.left() - width);
            }
        }
        ClampPopupToStage(*popup);
    }

    // An inventory box's caption sits at its row's height.
    void ShiftForInventoryRow() {
        const std::string* rowMark = std::get_if<std::string>(&anchor->props().get("Row"));
        std::string row = rowMark ? *rowMark : "";
        if (row == "UP") popup->setY(bounds.top() - 35);
        else if (row == "DOWN") popup->setY(bounds.top() - 25);
        ClampPopupToStage(*popup);
    }

    // An adjusted anchored panel keeps off its speaker's drawing: above it when that is the
    // shorter way, else beside it.
    void KeepOffSpeakerDrawing() {
        if (!settings.AdjustPosition || !anchored || !r.Position.empty() || !speakerBounds) return;
        const Rect& gr = *speakerBounds;
        Rect guard = Rect::fromEdges(gr.left() - 25, gr.top() - 10, gr.right() + 25, gr.bottom());
        Rect p{popup->x(), popup->y(), width, height, false};
        if (!p.intersects(guard)) return;
        double v = p.bottom() - gr.top();
        double h;
        if (p.left() > guard.left() && p.left() < guard.right()) h = gr.right() - p.left();
        else if (p.right() > guard.left() && p.right() < guard.right()) h = p.right() - gr.left();
        else if (p.left() <= guard.left() && p.right() >= guard.right()) h = gr.width;
        else h = width;
        bool still = true;
        if (v <= h) {
            popup->setY(std::max(10.0, gr.top() - height - 10));
            still = Rect{popup->x(), popup->y(), width, height, false}.intersects(guard);
        }
        if (v > h || still) {
            if (bounds.right() > gr.right())
                popup->setX(std::max(popup->x(), gr.right() + 25));
            else if (popup->x() + width > gr.left() - 25)
                popup->setX(gr.left() - width - 25);
        }
    }

    // The owner task's (or the dialogue node's) offsets move the popup last.
    void ApplyOffsets() {
        popup->setX(popup->x() + settings.DeltaX);
        popup->setY(popup->y() + settings.DeltaY);
        ClampPopupToStage(*popup);
    }

    // A panel task centred on the stage (above the inventory bar when it shows); whether it is,
    // is decided once per task.
    void CentreOnStageOncePerTask() {
        if (!r.PanelTask) return;
        if (r.PanelTask->EditPanel().CenterPanel.IsUnset()) r.PanelTask->EditPanel().CenterPanel = e.Ashpine;
        if (!r.PanelTask->Panel().CenterPanel.ToBool()) return;
        Rect own = BoundsOnRoot(e, *popup);
        double offsetX = popup->x() - own.x;
        double offsetY = popup->y() - own.y;
        DisplayPtr inventoryBar = ChildNamed(e.Root, "mcFondoInventario");
        double bandHeight = StageHeight - (inventoryBar && inventoryBar->visible() ? (e.Ashpine ? 70 : 140) : 0);
        popup->setX((StageWidth - own.width) / 2 + offsetX);
        popup->setY((bandHeight - own.height) / 2 + offsetY);
    }

    // Shown, and remembered in the engine's saved popup fields.
    void ShowAndRemember() {
        popup->setVisible(true);
        popup->props().set("Source", source);
        SavedPopupFields saved = SavedFieldsOf(e, number);
        *saved.visible = true;
        *saved.x = popup->x();
        *saved.y = popup->y();
        *saved.width = fieldWidth;
        *saved.height = fieldHeight;
        *saved.fondo = r.Background;
        *saved.rounded = rounded;
        *saved.shadow = settings.Shadow;
        *saved.texto = text;
        *saved.fontSize = settings.FontSize;
    }

    // The test version counts a shown free-flow popup down on mcTimerB.
    void ShowFreeFlowTimer() {
        if (e.TestVersion)
            if (ClipPtr second = PopupClip(e, 2); second && second->visible())
                if (DisplayPtr timer = ChildNamed(e.Root, "mcTimerB")) timer->setVisible(true);
    }

private:
    // Without a node's side: the character's own line moves against its facing, another speaker's
    // with it; facing the player or away, the dialogue task's side puts it beside the anchor.
    void ShiftByHeroFacing() {
        ClipPtr hero = e.curScene ? e.curScene->Personaje : nullptr;
        const std::string* mark = hero ? std::get_if<std::string>(&hero->props().get("LastOrientation")) : nullptr;
        std::string facing = mark ? *mark : "";
        bool own = r.Background == "A";
        if (facing == "RIGHT" || facing == "LEFT") {
            Rect shown{popup->x(), popup->y(), width, height, false};
            double shift = shown.intersects(bounds) ? width / 2 + bounds.width / 2 : width / 2.5;
            double sign = (facing == "RIGHT") == own ? -1 : 1;
            popup->setX(popup->x() + sign * shift);
            ClampPopupToStage(*popup);
        } else if (facing == "FRONT" || facing == "BACK") {
            const std::string& side = dialogTask->Panel().PanelSide;
            bool left = (side == "CHAR_LEFT" && own) || (side == "OTHER_LEFT" && !own);
            bool right = (side == "CHAR_RIGHT" && own) || (side == "OTHER_RIGHT" && !own);
            if (left) popup->setX(bounds.left() - width - 20);
            if (right) popup->setX(bounds.right() + 20);
            if (left || right) popup->setY(bounds.y + (bounds.height - height) / 2);
        }
    }

    Engine& e;
    const CaptionRequest& r;
    const PopupPainter painter;
    const std::string& source;
    const bool inv, panel, dialog;
    std::string text;
    int number = 1;
    Task* owner = nullptr;
    ClipPtr popup;
    DisplayPtr anchor;
    std::optional<Rect> speakerBounds;
    Item* speaker = nullptr;
    Task* dialogTask = nullptr;
    const Block* node = nullptr;
    CaptionSettings settings;
    platform::TextField* field = nullptr;
    DisplayPtr bar, bar2;
    bool anchored = false;
    Rect bounds;
    double fieldWidth = 0, fieldHeight = 0;
    bool rounded = false;
    double width = 0, height = 0;
};

}  // namespace

void ShowCaption(Engine& e, const CaptionRequest& r, const PopupPainter& givenPainter) {
    CaptionShow caption(e, r, InstalledPainter(e, givenPainter));
    if (!caption.ResolveText() || !caption.ChoosePopup()) return;
    caption.RaiseAboveTheOtherPopup();
    if (!caption.TakeAnchor()) return;
    caption.FindSpeaker();
    caption.ReadSettings();
    caption.AnchorCharacterCaptionAtItsRollOrHead();
    if (!caption.PopupIsFree()) return;
    caption.ClaimForPanel();
    caption.PrepareTextField();
    caption.HideBarsAndTakeChannel();
    caption.ChooseFinalAnchor();
    caption.FillText();
    caption.WidenTowardsRatio();
    caption.SizeBars();
    caption.PaintBackground();
    // Each step that moves the popup keeps it on the stage, but for the speaker's drawing and the
    // centring, which come after the moves they correct.
    if (!caption.PlaceFirst()) return;
    caption.ShiftToDialogueSide();
    caption.ShiftToPanelSide();
    caption.ShiftForInventoryRow();
    caption.KeepOffSpeakerDrawing();
    caption.ApplyOffsets();
    caption.CentreOnStageOncePerTask();
    caption.ShowAndRemember();
    caption.ShowFreeFlowTimer();
}

void ShowDialoguePanel(Engine& e, Task& task, std::optional<bool> rounded, const PopupPainter& painter) {
    bool freeFlow = task.OwnerFriend && task.OwnerFriend->FreeFlow;
    Task*& slot = freeFlow ? e.PanelTaskFreeFlow : e.PanelTask;
    if (slot && slot != &task) {
        Task* previous = slot;
        slot = nullptr;
        previous->Complete();
    }
    const Value& text = task.Panel().PanelText;
    slot = &task;

    int duration = 0;
    if (text.IsSet() && !text.ToText().empty()) {
        std::optional<int> declared = DeclaredPanelTime(task);
        if (!declared)
            duration = NoCountdown;
        else if (*declared == 0)
            duration = ReadingDuration(e, text, &task).value_or(0);
        else
            duration = *declared;
    }
    (freeFlow ? e.curDelayFreeFlow : e.curDelay) = duration;

    DisplayPtr anchor;
    std::string background;
    Item* speaker = nullptr;
    Scene* scene = e.curScene;
    std::string itemName = task.ItemName.ToText();
    if (!task.MovieName.empty()) {
        std::string name = e.Storage().ResolveValue(Value(task.MovieName.str()), &task, false).ToText();
        if (scene && scene->Clip) anchor = eval(scene->Clip, name, e.Root);
        if (!anchor && e.Root) anchor = eval(e.Root, name, e.Root);
    } else if (task.ItemCharacter) {
        speaker = task.ItemCharacter;
        anchor = SpeakerAnchor(speaker->mc, true);
        background = scene && scene->CurCharacterItem && scene->CurCharacterItem->Name == speaker->Name ? "A" : "";
    } else if (itemName.empty()) {
        speaker = scene ? scene->CurCharacterItem : nullptr;
        anchor = SpeakerAnchor(scene ? scene->Personaje : nullptr, true);
        background = "A";
    } else {
        speaker = e.FindItem(itemName, false, &task);
        anchor = SpeakerAnchor(speaker ? speaker->mc : nullptr, false);
        background = itemName == "CURRENT_CHARACTER" ? "A" : "";
    }
    if (!anchor && scene) anchor = scene->Clip;
    if (task.Panel().PanelBackground.IsSet()) background = task.Panel().PanelBackground.ToText();
    if (background == "A" && !rounded) rounded = true;
    (freeFlow ? e.curDelayTextoFreeFlow : e.curDelayTexto) = 0;
    std::string position = task.Panel().PanelPosition.IsSet() ? task.Panel().PanelPosition.ToText() : "";

    CaptionRequest request;
    request.Text = text;
    request.Anchor = anchor;
    if (task.PanelAsCaption) {
        request.Source = "INV";
        request.Background = "A";
    } else {
        request.Source = "PANEL";
        request.Background = background;
        request.PanelTask = &task;
        request.Rounded = rounded;
        request.FreeFlow = freeFlow;
        request.Position = position;
    }
    ShowCaption(e, request, painter);
}

void RunPanelCountdown(Engine& e, const std::function<void()>& refreshHover) {
    if (ShownPopup(e, 1) || e.PanelTask) {
        if (e.curDelay != NoCountdown && e.curDelayTexto < e.curDelay) return;
        if (e.curDelayTexto == e.curDelay) {
            ClaimPopup(e, "PANEL", false);
            if (Task* waiting = e.PanelTask) {
                e.PanelTask = nullptr;
                waiting->Complete();
            } else if (refreshHover) {
                refreshHover();
            }
            ++e.curDelayTexto;
        }
    }
    if (ShownPopup(e, 2) || e.PanelTaskFreeFlow) {
        if (e.curDelayFreeFlow != NoCountdown && e.curDelayTextoFreeFlow < e.curDelayFreeFlow) {
            if (e.TestVersion)
                if (DisplayPtr timer = ChildNamed(e.Root, "mcTimerB"))
                    if (DisplayPtr label = ChildNamed(timer, "txtTimer"); label && label->asText())
                        label->asText()->setText(std::to_string(e.curDelayFreeFlow - e.curDelayTextoFreeFlow - 1));
        } else if (e.curDelayTextoFreeFlow == e.curDelayFreeFlow) {
            ClaimPopup(e, "PANEL", true);
            if (Task* waiting = e.PanelTaskFreeFlow) {
                e.PanelTaskFreeFlow = nullptr;
                waiting->Complete();
            }
            ++e.curDelayTextoFreeFlow;
        }
    }
}

void RefreshHoverCaption(Engine& e, bool skip, bool force) {
    if (skip) return;
    if (e.curFlowFriend || (e.MouseDisabled && e.MenuSceneBlocked && e.WalkBlocked)) return;
    double px = e.MouseX, py = e.MouseY;
    if (e.Root && e.Root->stage()) {
        px = e.Root->stage()->mouseX();
        py = e.Root->stage()->mouseY();
    }
    // The inventory's own: a box under the pointer names its item and ends the refresh.
    auto* ui = dynamic_cast<UiService*>(&e.Ui());
    Inventory* inventory = ui ? &ui->Inv() : nullptr;
    if (inventory && inventory->HoverBoxCaption(px, py, force)) return;
    const bool dragging = inventory && inventory->Dragging;
    Scene* scene = e.curScene;
    bool rolled = false;
    int highest = -1;
    if (scene && scene->Clip && scene->Clip->hitTestPoint(px, py, true)) {
        for (int n = 1; n <= scene->Items.Size(); ++n) {
            Item* item = scene->Items.Get(n);
            if (!item || !item->RefreshPanel || !item->HasMouseEvents || !item->mc || !item->mc->visible() ||
                item->IsCharacter)
                continue;
            if (dragging) {
                if (item->Tipo == "T" || !inventory->DragOverlaps(*item)) continue;
            } else {
                DisplayPtr graph = ChildNamed(item->mc, "mcGraph");
                if (!graph || !graph->hitTestPoint(px, py, true)) continue;
            }
            platform::Container* parent = item->mc->parent();
            int place = parent ? parent->getChildIndex(item->mc.get()) : 0;
            if (place <= highest) continue;
            highest = place;
            rolled = true;
            e.ItemRolled = item;
            if (inventory) inventory->RollOverItem(scene->LinkedItem, item, item->MenuFriend);
        }
    }
    if (!rolled) e.ItemRolled = nullptr;
}

void UpdatePopupOverlaps(Engine& e) {
    // Asked every frame: the hint is looked up only beside a popup.
    static NamedChild setupName("mcSetupGame"), hintName("mcHintButton");
    DisplayPtr setup = setupName.Find(e.Root);
    DisplayPtr shown = ShownPopup(e, 1);
    if (!shown) shown = ShownPopup(e, 2);
    if (!shown) {
        if (setup) setup->setVisible(true);
        return;
    }
    // The bounds of a tree are costly and asked every frame: a hidden button and a hint already
    // behind the popup need no overlap test.
    std::optional<Rect> shownBounds;
    const auto overlaps = [&](const platform::DisplayObject& other) {
        if (!shownBounds) shownBounds = shown->getBounds(nullptr);
        return shownBounds->intersects(other.getBounds(nullptr));
    };
    if (setup && setup->visible() && overlaps(*setup)) setup->setVisible(false);
    DisplayPtr hint = hintName.Find(e.Root);
    platform::Container* parent = shown->parent();
    if (!hint || !parent || hint->parent() != parent) return;
    // The hint is above the popup when it comes first from the top of their common parent.
    const auto& siblings = parent->children();
    auto top = std::find_if(siblings.rbegin(), siblings.rend(),
                            [&](const DisplayPtr& child) { return child == shown || child == hint; });
    if (*top == hint && overlaps(*hint)) parent->swapChildren(shown.get(), hint.get());
}

}  // namespace engine
