/*
 * Measures text and lines with SDL2_ttf for the layout. Each request goes through open(), which
 * starts the engine on first use and keeps every opened font until the object is destroyed.
 */
#include "platform/display/FontMetrics.h"

#include <SDL_ttf.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <utility>

namespace platform {

namespace {

// DejaVu through SDL2_ttf. Fonts stay open, one per file and pixel size.
class TtfFontMetrics : public FontMetrics {
public:
    ~TtfFontMetrics() override {
        // Fonts are closed before the engine that made them shuts down, and the engine is left
        // alone if it was never started here.
        for (auto& [key, font] : fonts_) TTF_CloseFont(font);
        if (initialised_) TTF_Quit();
    }

    double textWidth(const FontSpec& font, const std::string& utf8) override {
        // Returns before open(), so an empty text needs no font file.
        if (utf8.empty()) return 0;
        int w = 0, h = 0;
        if (TTF_SizeUTF8(open(font), utf8.c_str(), &w, &h) != 0)
            throw std::runtime_error("measuring text in " + fontFile(font) + " failed: " + TTF_GetError());
        return w;
    }

    LineMetrics lineMetrics(const FontSpec& font) override {
        TTF_Font* f = open(font);
        // SDL2_ttf gives the descent as a negative number below the baseline; it is turned
        // positive here, -4 into 4.
        return {static_cast<double>(TTF_FontAscent(f)), static_cast<double>(-TTF_FontDescent(f)),
                static_cast<double>(TTF_FontLineSkip(f))};
    }

    std::string fontFile(const FontSpec& font) override { return dejaVuFile(font); }

private:
    TTF_Font* open(const FontSpec& spec) {
        // Sizes are rounded before the lookup, so 11.6 and 12.3 share the font opened at 12.
        int size = std::max(1, static_cast<int>(std::lround(spec.size)));
        std::string file = fontFile(spec);
        auto key = std::make_pair(file, size);
        if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
        if (!initialised_) {
            if (TTF_Init() != 0) throw std::runtime_error(std::string("font engine start failed: ") + TTF_GetError());
            initialised_ = true;
        }
        if (!std::filesystem::exists(file))
            throw std::runtime_error("font file missing: " + file + " (family '" + spec.family + "', set ADV_FONT_DIR)");
        TTF_Font* f = TTF_OpenFont(file.c_str(), size);
        if (!f) throw std::runtime_error("cannot open font " + file + " at size " + std::to_string(size) + ": " + TTF_GetError());
        // Only an opened font is stored, so a failed one is tried again at the next call.
        fonts_.emplace(key, f);
        return f;
    }

    bool initialised_ = false;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
};

}  // namespace

std::shared_ptr<FontMetrics> makeSystemFontMetrics() { return std::make_shared<TtfFontMetrics>(); }

}  // namespace platform
