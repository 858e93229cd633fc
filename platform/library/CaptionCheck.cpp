/*
 * Builds each symbol once and walks its tree, adding a line of text for each problem found.
 * Visit() steps through the frames of ordinary clips and hands a caption to CheckCaption(), which
 * shows it in each language in turn; both end in the same fit test. The walk moves the playheads
 * of the built tree, which is made for the check alone.
 */
#include "platform/library/CaptionCheck.h"

#include <cmath>

#include "platform/display/Clip.h"
#include "platform/display/TextField.h"
#include "platform/library/ClipLibrary.h"

namespace platform {

namespace {

// A text starts 2 px inside its box on every side.
constexpr double Gutter = 4;

// Rounds up, so a need of 61.3 px is reported as 62, a size that would be enough.
std::string Round(double px) { return std::to_string(static_cast<int>(std::ceil(px))); }

class CaptionChecker {
public:
    // The lists are held by reference and must outlive the checker.
    CaptionChecker(const std::vector<std::string>& languages, const std::set<std::string>& sameInEveryLanguage,
                   std::vector<std::string>& problems)
        : languages_(languages), same_(sameInEveryLanguage), problems_(problems) {}

    void Check(const std::string& symbol, const DisplayPtr& made) {
        // Set before the walk, as OwnPart() and the messages read it.
        symbol_ = symbol;
        Visit(made, true);
    }

private:
    // One language's label is enough, so that a caption lacking the others is still recognised and
    // reported.
    bool IsCaption(const Clip& clip) const {
        for (const std::string& language : languages_)
            if (clip.frameOfLabel(language) > 0) return true;
        return false;
    }

    // Parts drawn inline in the symbol carry "<symbol>/..."; anything else is another symbol's instance.
    bool OwnPart(const DisplayObject& object) const {
        const std::string& made = object.symbol();
        return made.empty() || made.rfind(symbol_ + "/", 0) == 0;
    }

    void Visit(const DisplayPtr& object, bool top) {
        // The top object carries the plain symbol name, without the "/" OwnPart() looks for, so it
        // is let through by the flag.
        if (!top && !OwnPart(*object)) return;
        auto clip = std::dynamic_pointer_cast<Clip>(object);
        // Must come before the walk through frames, which would report a caption's texts as drawn
        // in one language only.
        if (clip && IsCaption(*clip)) {
            CheckCaption(*clip);
            return;
        }
        if (const TextField* text = object->asText()) {
            if (text->text().empty()) return;
            if (!same_.count(symbol_))
                problems_.push_back(symbol_ + ": \"" + text->text() + "\" is drawn in one language only");
            // The painter cuts a text at its box: what does not fit is not seen.
            CheckFit(symbol_ + ": \"" + text->text() + "\" ", *text);
            return;
        }
        auto box = std::dynamic_pointer_cast<Container>(object);
        if (!box) return;
        // A child that lives on some frames only exists while the clip stands there.
        const int frames = clip ? clip->totalFrames() : 1;
        for (int frame = 1; frame <= frames; ++frame) {
            if (clip) clip->gotoAndStop(frame);
            // The children are counted after the move, as they can differ from frame to frame.
            for (int n = 0; n < box->numChildren(); ++n) Visit(box->getChildAt(n), false);
        }
    }

    void CheckCaption(Clip& caption) {
        for (const std::string& language : languages_) {
            if (caption.frameOfLabel(language) <= 0) {
                problems_.push_back(symbol_ + ": caption " + Name(caption) + " has no " + language + " frame");
                continue;
            }
            caption.gotoAndStop(language);
            // Collected anew for each language, as the pointers belong to children the next move
            // may replace.
            std::vector<const TextField*> texts;
            CollectTexts(caption, texts);
            if (texts.empty())
                problems_.push_back(symbol_ + ": caption " + Name(caption) + " shows no text on its " + language +
                                    " frame");
            for (const TextField* text : texts) CheckFit(caption, language, *text);
        }
    }

    void CheckFit(const Clip& caption, const std::string& language, const TextField& text) {
        CheckFit(symbol_ + ": caption " + Name(caption) + " " + language + " \"" + text.text() + "\" ", text);
    }

    void CheckFit(const std::string& where, const TextField& text) {
        // A wrapped text is broken to its width, so only its height is tested; a one-line text
        // only for width. A text 57.3 wide needs 61.3 and fails in a box of 60, while an exact fit
        // passes.
        if (text.wordWrap()) {
            if (text.textHeight() + Gutter > text.boxHeight())
                problems_.push_back(where + "needs " + Round(text.textHeight() + Gutter) + " px of height, its box has " +
                                    Round(text.boxHeight()));
        } else if (text.textWidth() + Gutter > text.boxWidth()) {
            problems_.push_back(where + "needs " + Round(text.textWidth() + Gutter) + " px of width, its box has " +
                                Round(text.boxWidth()));
        }
    }

    // Unlike Visit(), this also enters instances of other symbols, so a caption may take its text
    // from one.
    static void CollectTexts(const DisplayObject& object, std::vector<const TextField*>& out) {
        if (const TextField* text = object.asText()) {
            if (!text->text().empty()) out.push_back(text);
            return;
        }
        if (const auto* box = dynamic_cast<const Container*>(&object))
            for (int n = 0; n < box->numChildren(); ++n) CollectTexts(*box->getChildAt(n), out);
    }

    // Falls back to the instance name when the clip has no symbol.
    std::string Name(const Clip& caption) const {
        const std::string& made = caption.symbol();
        return "'" + (made.empty() ? caption.name() : made) + "'";
    }

    const std::vector<std::string>& languages_;
    const std::set<std::string>& same_;
    std::vector<std::string>& problems_;
    std::string symbol_;
};

}  // namespace

std::vector<std::string> CheckCaptions(const ClipLibrary& library, const std::vector<std::string>& symbols,
                                       const std::vector<std::string>& languages,
                                       const std::set<std::string>& sameInEveryLanguage) {
    std::vector<std::string> problems;
    CaptionChecker checker(languages, sameInEveryLanguage, problems);
    for (const std::string& symbol : symbols) {
        try {
            checker.Check(symbol, library.instantiate(symbol));
        } catch (const LibraryError& error) {
            // A symbol that cannot be built becomes a problem line and the next is still checked.
            // Other exceptions, such as a font that cannot be opened, end the whole check.
            problems.push_back(symbol + ": " + error.what());
        }
    }
    return problems;
}

}  // namespace platform
