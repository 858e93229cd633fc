#pragma once

#include <memory>
#include <string>

namespace platform {

struct FontSpec {
    std::string family = "sans";  // "sans", "serif" or "mono" (DejaVu)
    double size = 12;
    bool bold = false;
    bool operator==(const FontSpec&) const = default;
};

struct LineMetrics {
    double ascent = 0;
    double descent = 0;
    double height = 0;  // distance between baselines
};

// Measures text in a real font, so headless runs and the window lay text out alike.
class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    virtual double textWidth(const FontSpec& font, const std::string& utf8) = 0;
    virtual LineMetrics lineMetrics(const FontSpec& font) = 0;
    // Path of the file this font is drawn from (the renderer opens the same file).
    virtual std::string fontFile(const FontSpec& font) = 0;
};

// The process-wide metrics, made by makeSystemFontMetrics on first use. Replaceable for tests.
FontMetrics& fontMetrics();
void setFontMetrics(std::shared_ptr<FontMetrics> metrics);

// The metrics of both builds: stb_truetype on the DejaVu files (StbFonts), so that the window, the
// headless runs and the page break lines in the same places.
std::shared_ptr<FontMetrics> makeSystemFontMetrics();

// The DejaVu file of a font spec in the build's font folder.
std::string dejaVuFile(const FontSpec& font);

}  // namespace platform
