#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/FontMetrics.h"

namespace platform {

enum class TextAlign : std::uint8_t { Left, Center, Right };
// Auto-size: None keeps the box; Left/Center/Right grow a one-line field to its text, anchored there.
enum class AutoSize : std::uint8_t { None, Left, Center, Right };

struct TextFormat {
    FontSpec font;
    Rgb color = 0x000000;
    TextAlign align = TextAlign::Left;
};

struct TextLine {
    std::string text;
    double width = 0;
    double y = 0;  // top of the line in the field's space
    double x = 0;  // left edge of the line in the field's space (alignment applied)
};

// A text field. Lines break at "\n", "\r" and "\r\n"; a wrapped field also breaks at its width. With
// auto-size on, a one-line field grows in width to its text and a wrapped one keeps its width and
// grows in height; without it the box stays and the text scrolls. Text starts at (2, 2) in the box.
class TextField : public DisplayObject {
public:
    TextField();

    const std::string& text() const { return text_; }
    void setText(std::string utf8);
    void appendText(const std::string& utf8);
    const TextFormat& format() const { return format_; }
    void setFormat(const TextFormat& format);

    AutoSize autoSize() const { return autoSize_; }
    void setAutoSize(AutoSize a);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool v);
    bool multiline() const { return multiline_; }
    void setMultiline(bool v) {
        multiline_ = v;
        touchLookAt();
    }

    // Box size in the field's own space (before scale).
    double boxWidth() const { return settle(), boxWidth_; }
    double boxHeight() const { return settle(), boxHeight_; }
    void setBoxSize(double width, double height);

    // Setting the width of an auto-size one-line field is refused (the field keeps its width).
    void setWidth(double w) override;
    void setHeight(double h) override;

    double textWidth() const;   // widest line
    double textHeight() const;  // all lines
    int numLines() const;
    const std::vector<TextLine>& lines() const;
    LineMetrics lineMetrics() const;
    // 0-based line under a point of the field's space, or -1.
    int getLineIndexAtPoint(double x, double y) const;

    // Scrolling by lines, 1-based like frame numbers.
    int scrollV() const { return settle(), scrollV_; }
    void setScrollV(int line);  // clamped to [1, maxScrollV]
    int maxScrollV() const;
    int bottomScrollV() const;  // last fully visible line

    // Input fields take typed text while focused.
    bool isInput() const { return input_; }
    void setInput(bool v) { input_ = v; }
    int maxChars() const { return maxChars_; }
    void setMaxChars(int n) { maxChars_ = n; }
    int selectionBegin() const { return selBegin_; }
    int selectionEnd() const { return selEnd_; }
    void setSelection(int begin, int end);
    void selectAll();
    // Typed text: replaces the selection, honours maxChars.
    void typeText(const std::string& utf8);
    void typeBackspace();

    // Border and background, drawn under the text.
    bool border = false;
    Rgb borderColor = 0;
    bool background = false;
    Rgb backgroundColor = 0xFFFFFF;

    Rect localBounds() const override;
    bool hitTestLocalShape(Point local) const override;

    // Space between the box and the text on every side.
    static constexpr double Gutter = 2;

private:
    // Text and format changes mark the layout stale; it is made on the first measure or draw, as
    // most fields change again before they are drawn. Changes of the box, the auto-size and the
    // wrap first settle what is pending, so every field ends where laying out at once would put it.
    void relayout();
    void settle() const {
        if (stale_) layout();
    }
    void layout() const;
    void layOutLines() const;
    void breakParagraph(const std::string& para, double maxWidth, std::vector<std::string>& out) const;
    int visibleLines() const;

    // The small fields first, so the record has no holes.
    AutoSize autoSize_ = AutoSize::None;
    bool wordWrap_ : 1 = false;
    bool multiline_ : 1 = false;
    bool input_ : 1 = false;
    mutable bool stale_ : 1 = false;
    int maxChars_ = 0;
    int selBegin_ = 0;  // selection in code points
    int selEnd_ = 0;
    // Made by the layout, so they change in a measure too.
    mutable int scrollV_ = 1;
    std::string text_;
    TextFormat format_;
    mutable double boxWidth_ = 100;
    mutable double boxHeight_ = 20;
    mutable double boxX_ = 0;  // auto-size moves the box's left edge for Center/Right anchoring
    mutable double lineHeight_ = 0;
    // Made by the layout and let go when the text or its format changes, as most fields are never
    // drawn again until they change.
    mutable std::vector<TextLine> lines_;
};

}  // namespace platform
