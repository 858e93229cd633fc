/*
 * Translates the actions fired by clip frames into engine calls, and separately paints the
 * backgrounds of popups. The host keeps no playback state: each callback reads the engine's
 * RestoringGame flag or its own two public hooks and acts at once. ShowPopup needs no host; it
 * finds the popup's children by name, wipes what the previous look drew, then takes one branch per
 * look.
 */
#include "clips/ClipScriptHost.h"

#include "engine/model/ClipPath.h"
#include "engine/model/Engine.h"
#include "engine/model/Item.h"
#include "engine/ui/Settings.h"
#include "platform/display/Clip.h"
#include "platform/display/TextField.h"

namespace clips {

namespace {

// The clip must already be owned by a shared_ptr, or shared_from_this throws; a clip on the stack
// can't be passed here.
engine::ClipPtr Shared(platform::Clip& clip) {
    return std::static_pointer_cast<platform::Clip>(clip.shared_from_this());
}

}  // namespace

void ClipScriptHost::syncEnd(platform::Clip& clip) {
    if (e_.RestoringGame) return;
    e_.SyncFrameReached(Shared(clip));
}

void ClipScriptHost::playWalk(platform::Clip& clip, const std::string& direction) {
    if (e_.RestoringGame) return;
    const engine::ClipLinks* links = e_.FindLinks(Shared(clip));
    // Parent wins over ParentItem when both are set; a clip with no links, or with neither, is
    // ignored.
    engine::Item* item = links ? (links->Parent ? links->Parent : links->ParentItem) : nullptr;
    if (item) item->PlayWalk(direction);
}

void ClipScriptHost::languageFrame(platform::Clip& clip) {
    if (e_.RestoringGame) return;
    // A set hook is final even when it returns an empty name: the engine's table is not asked, and
    // the clip ends on frame 1.
    const std::string language = LanguageName ? LanguageName() : engine::CurrentLanguageName(e_);
    if (!language.empty() && clip.frameOfLabel(language) > 0) {
        clip.gotoAndStop(language);
        return;
    }
    // Clips without language labels (popups, some menu items): frame 1 holds Spanish and English.
    bool firstFrame = language.empty() || language == "Spanish" || language == "English";
    // "French" without a label goes to frame 2 of a three-frame clip, but stays on frame 1 of a
    // one-frame clip.
    if (firstFrame || clip.totalFrames() < 2)
        clip.gotoAndStop(1);
    else
        clip.gotoAndStop(2);
}

void ClipScriptHost::callScript(platform::Clip&, const std::string& name) {
    auto it = Scripts.find(name);
    // A name registered with an empty function counts as missing, since calling an empty
    // std::function would throw.
    if (it != Scripts.end() && it->second) {
        it->second();
        return;
    }
    e_.TraceOnce("frame script " + name + " has no engine function");
}

void ClipScriptHost::playSound(platform::Clip&, const std::string& name) {
    if (e_.RestoringGame) return;
    e_.AppShell().PlaySound(name, 1, nullptr, engine::Value(), false, nullptr);
}

bool ClipScriptHost::holdsClipsStill() const { return e_.RestoringGame; }

void ShowPopup(const engine::ClipPtr& popup, const std::string& background, bool rounded, bool shadow, bool skin) {
    if (!popup) return;
    engine::DisplayPtr bar = engine::ChildNamed(popup, "mcBarFondo2");
    engine::DisplayPtr roundLayer = engine::ChildNamed(popup, "mc_globe_mcx");
    engine::DisplayPtr squareLayer = engine::ChildNamed(popup, "mc_globe_mcx2");
    engine::DisplayPtr skinBack = engine::ChildNamed(popup, "mcFondoAshpine");
    engine::DisplayPtr text = engine::ChildNamed(popup, "txtPopUp");
    // Yields null for a child that is absent or no container, so popups lacking a layer just skip
    // its drawing.
    auto layer = [](const engine::DisplayPtr& d) -> platform::Graphics* {
        platform::Container* c = d ? d->asContainer() : nullptr;
        return c ? &c->graphics() : nullptr;
    };
    platform::Graphics* round = layer(roundLayer);
    platform::Graphics* square = layer(squareLayer);
    // Both layers are cleared, whichever is drawn next, because the same popup may change from
    // rounded to square between shows.
    if (round) round->clear();
    if (square) square->clear();
    auto textColor = [&text](platform::Rgb color) {
        if (platform::TextField* field = text ? text->asText() : nullptr) {
            // Only the colour changes; the field's other format settings are read first and
            // written back.
            platform::TextFormat format = field->format();
            format.color = color;
            field->setFormat(format);
        }
    };
    const double bx = bar ? bar->x() : 0, by = bar ? bar->y() : 0;
    const double bw = bar ? bar->width() : 0, bh = bar ? bar->height() : 0;
    auto roundBubble = [&](platform::Rgb fill) {
        if (!round) return;
        round->lineStyle(2, 0x000000);
        round->beginFill(fill);
        // The bubble overhangs the bar: a 100 x 40 bar at 0,0 gives a box at -2,-2.4 of 104 x
        // 41.8.
        round->drawRoundRect(bx - 2, by - 2.4, bw + 4, (bh + 4) * 0.95, 20, 20);
        round->endFill();
    };

    // The whole look is set at every show: nothing of the last caption's look (its glow, the skin
    // background) stays on the next panel.
    if (skinBack) skinBack->setVisible(false);
    if (text) text->filters().clear();

    if (shadow && !skin) {
        if (skinBack) {
            skinBack->setWidth(1);
            skinBack->setHeight(1);
        }
        textColor(0xFFFFFF);
        if (text) text->filters().push_back(platform::GlowFilter{0x000000, 1, 8, 8, 20, false});
        return;
    }
    // Shadow without skin has already returned, so this branch means both are set; the order of
    // these tests matters.
    if (shadow) {
        if (rounded) {
            roundBubble(0x000000);
        } else if (square) {
            square->noLine();
            square->beginFill(0x000000);
            // The band covers half the bar's height: with by 10 and bh 40 it runs from 13 to 33.
            square->drawRect(bx - 3, by + 3, bw, bh / 2);
            square->endFill();
        }
        textColor(0xEFE5D7);
        return;
    }
    if (skin) {
        if (skinBack) {
            skinBack->setVisible(true);
            skinBack->setWidth(bw);
            skinBack->setHeight(bh);
            skinBack->setX(bx - 3);
            skinBack->setY(by - 5);
        }
        textColor(0xEFE5D7);
        return;
    }
    textColor(0x000000);
    // Background counts only in this last look; the earlier branches return without reading it.
    const platform::Rgb fill = background == "A" ? 0xFFFFCC : 0xFFFFFF;
    if (rounded) {
        roundBubble(fill);
    } else if (square) {
        square->lineStyle(2, 0x000000);
        square->beginFill(fill);
        square->drawRect(bx - 3, by - 5, bw, bh);
        square->endFill();
    }
}

}  // namespace clips
