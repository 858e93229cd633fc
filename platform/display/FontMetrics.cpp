/*
 * Keeps one process-wide font measurer, built on the first request unless one was installed
 * before, and turns a font spec into a DejaVu file path.
 */
#include "platform/display/FontMetrics.h"

#include <utility>

#ifndef ADV_FONT_DIR
#define ADV_FONT_DIR "/usr/share/fonts/truetype/dejavu"
#endif

namespace platform {

namespace {

std::shared_ptr<FontMetrics>& installed() {
    static std::shared_ptr<FontMetrics> metrics;
    return metrics;
}

}  // namespace

std::string dejaVuFile(const FontSpec& font) {
    std::string base = font.family == "serif" ? "DejaVuSerif" : font.family == "mono" ? "DejaVuSansMono" : "DejaVuSans";
    return std::string(ADV_FONT_DIR) + "/" + base + (font.bold ? "-Bold" : "") + ".ttf";
}

FontMetrics& fontMetrics() {
    auto& m = installed();
    if (!m) m = makeSystemFontMetrics();
    return *m;
}

// Installing null makes the next fontMetrics() call build the system metrics again.
void setFontMetrics(std::shared_ptr<FontMetrics> metrics) { installed() = std::move(metrics); }

}  // namespace platform
