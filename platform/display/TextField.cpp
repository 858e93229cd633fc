/*
 * Breaks a field's text into measured, placed lines and answers sizes, scrolling, selection and
 * typing from them. Changes of text, format or box go through relayout(), which drops the lines
 * and marks them stale; a measure calls settle(), which lays out once before it answers. That
 * layout also sizes an auto-size box and clamps the scroll position, so those values can change
 * inside const calls. Selection indexes count code points and are turned into byte offsets before
 * the UTF-8 text is cut.
 */
#include "platform/display/TextField.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

int codePoints(const std::string& s) {
    int n = 0;
    for (unsigned char c : s)
        if (!isContinuation(c)) ++n;
    return n;
}

// Byte offset of code point `index` (clamped to the end).
std::size_t byteOffset(const std::string& s, int index) {
    std::size_t i = 0;
    for (int cp = 0; i < s.size(); ++i) {
        if (!isContinuation(static_cast<unsigned char>(s[i]))) {
            if (cp == index) return i;
            ++cp;
        }
    }
    return s.size();
}

// Starts with one empty paragraph, so an empty text still gives one line, and "a\n" gives "a" and
// an empty line after it.
std::vector<std::string> splitParagraphs(const std::string& text) {
    std::vector<std::string> out(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            out.emplace_back();
        } else {
            out.back() += c;
        }
    }
    return out;
}

std::string withoutBreaks(const std::string& s) {
    std::string out;
    for (char c : s)
        if (c != '\r' && c != '\n') out += c;
    return out;
}

}  // namespace

TextField::TextField() : DisplayObject(DisplayKind::Text) { relayout(); }

void TextField::setText(std::string utf8) {
    text_ = std::move(utf8);
    // The caret goes to the end of the new text; appendText() leaves the selection where it was.
    selBegin_ = selEnd_ = codePoints(text_);
    relayout();
}

void TextField::appendText(const std::string& utf8) {
    text_ += utf8;
    relayout();
}

void TextField::setFormat(const TextFormat& format) {
    format_ = format;
    relayout();
}

void TextField::setAutoSize(AutoSize a) {
    // A pending layout may still move and resize the box under the old mode, so it must run before
    // the mode changes.
    settle();
    autoSize_ = a;
    relayout();
}

void TextField::setWordWrap(bool v) {
    settle();
    wordWrap_ = v;
    relayout();
}

void TextField::setBoxSize(double width, double height) {
    settle();
    boxWidth_ = std::max(0.0, width);
    boxHeight_ = std::max(0.0, height);
    relayout();
}

void TextField::setWidth(double w) {
    // A one-line auto-size field takes its width from its text.
    if (autoSize_ != AutoSize::None && !wordWrap_) return;
    settle();
    // The width is given after scale, the box is kept before it: 200 at scale 2 makes a box of
    // 100. A scale of 0 counts as 1, to avoid dividing by zero.
    double sx = std::abs(scaleX()) > 0 ? std::abs(scaleX()) : 1;
    boxWidth_ = std::max(0.0, w / sx);
    relayout();
}

void TextField::setHeight(double h) {
    settle();
    double sy = std::abs(scaleY()) > 0 ? std::abs(scaleY()) : 1;
    boxHeight_ = std::max(0.0, h / sy);
    relayout();
}

// Fills lines greedily, word by word, and appends them to `out`. The space at a break is dropped,
// while leading and repeated spaces are kept as empty words. An empty paragraph still gives one
// line.
void TextField::breakParagraph(const std::string& para, double maxWidth, std::vector<std::string>& out) const {
    FontMetrics& fm = fontMetrics();
    auto fits = [&](const std::string& s) { return fm.textWidth(format_.font, s) <= maxWidth; };
    // A word wider than the box is broken between characters, at least one per line.
    auto breakWord = [&](const std::string& word, std::string& line) {
        std::size_t i = 0;
        while (i < word.size()) {
            std::size_t j = i + 1;
            while (j < word.size() && isContinuation(static_cast<unsigned char>(word[j]))) ++j;
            std::string cp = word.substr(i, j - i);
            // The test for an empty line lets one character through however narrow the box is, so
            // the loop ends even when `maxWidth` is negative.
            if (!line.empty() && !fits(line + cp)) {
                out.push_back(line);
                line.clear();
            }
            line += cp;
            i = j;
        }
    };
    std::string line;
    bool first = true;
    std::size_t pos = 0;
    // `<=` gives an empty paragraph its one pass, and turns a trailing space into a last empty
    // word, which keeps that space if it fits.
    while (pos <= para.size()) {
        std::size_t sp = para.find(' ', pos);
        if (sp == std::string::npos) sp = para.size();
        std::string word = para.substr(pos, sp - pos);
        std::string candidate = first ? word : line + " " + word;
        if (fits(candidate)) {
            line = candidate;
        } else if (!first && !line.empty()) {
            out.push_back(line);
            line.clear();
            if (fits(word)) line = word;
            else breakWord(word, line);
        } else {
            if (!first) line += " ";
            breakWord(word, line);
        }
        first = false;
        pos = sp + 1;
    }
    out.push_back(line);
}

void TextField::relayout() {
    stale_ = true;
    // The swap frees the memory, which clear() would keep.
    std::vector<TextLine>().swap(lines_);
    touchLookAt();
    // A scrolled field is clamped to its lines after every change, as its scroll position depends on
    // the order of the changes.
    if (scrollV_ != 1) layout();
}

void TextField::layout() const {
    // Cleared before the work, as layOutLines() ends in maxScrollV(), which calls settle() and
    // would otherwise start the layout again without end.
    stale_ = false;
    try {
        layOutLines();
    } catch (...) {
        stale_ = true;  // a failed measure (a missing font) is tried again by the next one
        throw;
    }
}

// All measuring comes before the box is touched, so a throw leaves the box as it was and the next
// try shifts it just once.
void TextField::layOutLines() const {
    FontMetrics& fm = fontMetrics();
    lineHeight_ = fm.lineMetrics(format_.font).height;
    std::vector<std::string> texts;
    for (const auto& para : splitParagraphs(text_)) {
        if (wordWrap_) breakParagraph(para, boxWidth_ - 2 * Gutter, texts);
        else texts.push_back(para);
    }
    lines_.clear();
    double widest = 0;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        TextLine l;
        l.text = std::move(texts[i]);
        l.width = fm.textWidth(format_.font, l.text);
        l.y = Gutter + static_cast<double>(i) * lineHeight_;
        widest = std::max(widest, l.width);
        lines_.push_back(std::move(l));
    }
    if (autoSize_ != AutoSize::None) {
        if (!wordWrap_) {
            double w = widest + 2 * Gutter;
            // Shifts the left edge by what the width changes, so the anchor holds over repeated
            // layouts. For a box of 100 and a new width of 40, Center moves it by 30 and Right by
            // 60.
            if (autoSize_ == AutoSize::Center) boxX_ += (boxWidth_ - w) / 2;
            else if (autoSize_ == AutoSize::Right) boxX_ += boxWidth_ - w;
            boxWidth_ = w;
        }
        boxHeight_ = static_cast<double>(lines_.size()) * lineHeight_ + 2 * Gutter;
    }
    // Runs after the auto-size step, as the alignment needs the final left edge and width.
    for (auto& l : lines_) {
        switch (format_.align) {
            case TextAlign::Left: l.x = boxX_ + Gutter; break;
            case TextAlign::Center: l.x = boxX_ + (boxWidth_ - l.width) / 2; break;
            case TextAlign::Right: l.x = boxX_ + boxWidth_ - Gutter - l.width; break;
        }
    }
    scrollV_ = std::clamp(scrollV_, 1, maxScrollV());
}

double TextField::textWidth() const {
    settle();
    double w = 0;
    for (const auto& l : lines_) w = std::max(w, l.width);
    return w;
}

double TextField::textHeight() const { return settle(), static_cast<double>(lines_.size()) * lineHeight_; }

int TextField::numLines() const { return settle(), static_cast<int>(lines_.size()); }

// The reference is to the field's own list, which relayout() empties, so it must not be kept
// across a change of the field.
const std::vector<TextLine>& TextField::lines() const { return settle(), lines_; }

LineMetrics TextField::lineMetrics() const { return fontMetrics().lineMetrics(format_.font); }

int TextField::visibleLines() const {
    settle();
    if (lineHeight_ <= 0) return 1;
    // The small term keeps a box of exactly n lines from losing one to rounding. At least one line
    // counts as visible, however low the box.
    int n = static_cast<int>(std::floor((boxHeight_ - 2 * Gutter) / lineHeight_ + 1e-9));
    return std::max(1, n);
}

int TextField::getLineIndexAtPoint(double x, double y) const {
    settle();
    if (x < boxX_ || x > boxX_ + boxWidth_ || y < 0 || y > boxHeight_ || lineHeight_ <= 0) return -1;
    // A point in the top gutter gives a negative row and counts as the first visible line. With
    // lines of 20 and scrollV 3, y = 45 is row 2, so index 4.
    int row = std::max(0, static_cast<int>(std::floor((y - Gutter) / lineHeight_)));
    int index = scrollV_ - 1 + row;
    return index < numLines() ? index : -1;
}

void TextField::setScrollV(int line) {
    settle();
    scrollV_ = std::clamp(line, 1, maxScrollV());
    touchLookAt();
}

int TextField::maxScrollV() const { return std::max(1, numLines() - visibleLines() + 1); }

int TextField::bottomScrollV() const {
    settle();
    return std::min(numLines(), scrollV_ + visibleLines() - 1);
}

// Takes the ends in either order and clamps them: (7, 2) in a text of 5 becomes 2 to 5.
void TextField::setSelection(int begin, int end) {
    int n = codePoints(text_);
    selBegin_ = std::clamp(std::min(begin, end), 0, n);
    selEnd_ = std::clamp(std::max(begin, end), 0, n);
    touchLookAt();
}

void TextField::selectAll() { setSelection(0, codePoints(text_)); }

void TextField::typeText(const std::string& utf8) {
    std::string typed = multiline_ ? utf8 : withoutBreaks(utf8);
    // Only the text outside the selection counts against the limit. With maxChars 5 and two of
    // "hello" selected, 3 are kept, so "abc" is cut to "ab". A limit of 0 or less means none.
    int kept = codePoints(text_) - (selEnd_ - selBegin_);
    if (maxChars_ > 0) {
        int room = std::max(0, maxChars_ - kept);
        typed.resize(byteOffset(typed, room));
    }
    std::size_t b = byteOffset(text_, selBegin_), e = byteOffset(text_, selEnd_);
    text_.replace(b, e - b, typed);
    // The selection collapses to a caret just after the typed text.
    selBegin_ = selEnd_ = selBegin_ + codePoints(typed);
    relayout();
}

void TextField::typeBackspace() {
    if (selBegin_ == selEnd_) {
        if (selBegin_ == 0) return;
        // Without a selection, the code point before the caret becomes the selection, so a
        // character of several bytes goes whole.
        --selBegin_;
    }
    std::size_t b = byteOffset(text_, selBegin_), e = byteOffset(text_, selEnd_);
    text_.erase(b, e - b);
    selEnd_ = selBegin_;
    relayout();
}

Rect TextField::localBounds() const { return settle(), Rect{boxX_, 0, boxWidth_, boxHeight_, false}; }

bool TextField::hitTestLocalShape(Point local) const { return localBounds().contains(local); }

}  // namespace platform
