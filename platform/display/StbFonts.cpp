#include "platform/display/StbFonts.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <stdexcept>
#include <unordered_map>

#if !defined(__EMSCRIPTEN__) && defined(__unix__)
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#define ADV_MAP_FONTS 1
#endif

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

#include "platform/text/Utf8.h"

namespace platform {

namespace {

// A font's bytes. Where files can be mapped the file is mapped read-only, so only the pages its
// tables and the glyphs drawn touch are resident; elsewhere (the page) it is read whole.
struct FontFile {
    FontFile() = default;
    FontFile(const FontFile&) = delete;
    FontFile& operator=(const FontFile&) = delete;
    ~FontFile() {
#if defined(ADV_MAP_FONTS)
        if (mapped) munmap(mapped, size);
#endif
    }
    // False when the file cannot be read or is empty.
    bool open(const std::string& path) {
#if defined(ADV_MAP_FONTS)
        int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return false;
        struct stat st {};
        if (fstat(fd, &st) == 0 && st.st_size > 0) {
            void* at = mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
            if (at != MAP_FAILED) {
                mapped = at;
                size = static_cast<std::size_t>(st.st_size);
                data = static_cast<const unsigned char*>(at);
            }
        }
        ::close(fd);
        if (data) return true;
#endif
        // Read whole at its size: a byte at a time a font costs as much as parsing the library.
        std::ifstream in(path, std::ios::binary | std::ios::ate);
        if (!in) return false;
        const std::streamoff length = in.tellg();
        in.seekg(0);
        if (length <= 0) return false;
        bytes.resize(static_cast<std::size_t>(length));
        if (!in.read(bytes.data(), length)) return false;
        data = reinterpret_cast<const unsigned char*>(bytes.data());
        size = bytes.size();
        return true;
    }

    const unsigned char* data = nullptr;
    std::size_t size = 0;
    stbtt_fontinfo info{};

private:
    void* mapped = nullptr;
    std::string bytes;
};

class Face : public StbFace {
public:
    Face(const FontFile& file, int size) : file_(file) {
        scale_ = stbtt_ScaleForMappingEmToPixels(&file.info, static_cast<float>(size));
        int ascent = 0, descent = 0, gap = 0;
        stbtt_GetFontVMetrics(&file.info, &ascent, &descent, &gap);
        ascent_ = static_cast<int>(std::ceil(ascent * scale_));
        descent_ = static_cast<int>(std::floor(-descent * scale_));
        lineSkip_ = static_cast<int>(std::ceil((ascent - descent + gap) * scale_));
    }

    LineMetrics metrics() const override {
        return {static_cast<double>(ascent_), static_cast<double>(descent_), static_cast<double>(lineSkip_)};
    }

    // extent(layout(utf8)) without the glyph list, from each code point's measures kept once found
    // (a layout measures the same letters thousands of times; a face never changes).
    double width(const std::string& utf8) const override {
        int pen = 0;
        Span span;
        ForEachCodePoint(utf8, [&](char32_t code) {
            const int cp = static_cast<int>(code);
            const Measured& m = measured(cp);
            span.add(pen, m.advance, m.inkLeft, m.inkRight);
            pen += m.advance;
        });
        return span.right - span.left;
    }

    std::vector<unsigned char> coverage(const std::string& utf8, int& width, int& height) const override {
        auto glyphs = layout(utf8);
        int origin = 0;  // ink left of the pen's start moves the line right
        width = extent(glyphs, &origin);
        height = ascent_ + descent_;
        std::vector<unsigned char> out(static_cast<std::size_t>(std::max(0, width) * std::max(0, height)), 0);
        for (const auto& g : glyphs) {
            int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
            stbtt_GetGlyphBitmapBox(&file_.info, g.glyph, scale_, scale_, &x0, &y0, &x1, &y1);
            int gw = x1 - x0, gh = y1 - y0;
            if (gw <= 0 || gh <= 0) continue;
            std::vector<unsigned char> bitmap(static_cast<std::size_t>(gw * gh));
            stbtt_MakeGlyphBitmap(&file_.info, bitmap.data(), gw, gh, gw, scale_, scale_, g.glyph);
            for (int y = 0; y < gh; ++y) {
                int oy = ascent_ + y0 + y;
                if (oy < 0 || oy >= height) continue;
                for (int x = 0; x < gw; ++x) {
                    int ox = origin + g.x + x0 + x;
                    if (ox < 0 || ox >= width) continue;
                    unsigned char& dst = out[static_cast<std::size_t>(oy * width + ox)];
                    dst = static_cast<unsigned char>(std::min(255, dst + bitmap[static_cast<std::size_t>(y * gw + x)]));
                }
            }
        }
        return out;
    }

private:
    struct Placed {
        int glyph;
        int x;
        int advance;
    };

    struct Measured {
        int advance = 0;
        int inkLeft = 0;  // the glyph's bitmap box, across
        int inkRight = 0;
    };

    const Measured& measured(int cp) const {
        auto [at, added] = measured_.try_emplace(cp);
        if (added) {
            const int glyph = stbtt_FindGlyphIndex(&file_.info, cp);
            int y0 = 0, y1 = 0;
            at->second.advance = advance(glyph);
            stbtt_GetGlyphBitmapBox(&file_.info, glyph, scale_, scale_, &at->second.inkLeft, &y0, &at->second.inkRight, &y1);
        }
        return at->second;
    }

    // The advance rounded to whole pixels, as hinting leaves it.
    int advance(int glyph) const {
        int advance = 0, bearing = 0;
        stbtt_GetGlyphHMetrics(&file_.info, glyph, &advance, &bearing);
        return static_cast<int>(std::lround(advance * scale_));
    }

    // From the leftmost ink (or the pen's start) to the farther of the pen's end and the last ink,
    // as SDL2_ttf sizes a line.
    struct Span {
        int left = 0, right = 0;
        void add(int x, int advance, int inkLeft, int inkRight) {
            if (inkRight > inkLeft) left = std::min(left, x + inkLeft);
            right = std::max({right, x + advance, x + inkRight});
        }
    };

    // The span of placed glyphs; `origin` gets where the pen starts in it.
    int extent(const std::vector<Placed>& glyphs, int* origin = nullptr) const {
        Span span;
        for (const auto& g : glyphs) {
            int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
            stbtt_GetGlyphBitmapBox(&file_.info, g.glyph, scale_, scale_, &x0, &y0, &x1, &y1);
            span.add(g.x, g.advance, x0, x1);
        }
        if (origin) *origin = -span.left;
        return span.right - span.left;
    }

    std::vector<Placed> layout(const std::string& utf8) const {
        std::vector<Placed> out;
        int pen = 0;
        ForEachCodePoint(utf8, [&](char32_t code) {
            const int cp = static_cast<int>(code);
            int glyph = stbtt_FindGlyphIndex(&file_.info, cp);
            int px = advance(glyph);
            out.push_back({glyph, pen, px});
            pen += px;
        });
        return out;
    }

    const FontFile& file_;
    float scale_ = 1;
    int ascent_ = 0;
    int descent_ = 0;
    int lineSkip_ = 0;
    mutable std::unordered_map<int, Measured> measured_;  // by code point
};

const FontFile* openFile(const std::string& path, std::string* error) {
    static std::map<std::string, std::unique_ptr<FontFile>> files;
    if (auto it = files.find(path); it != files.end()) {
        if (!it->second && error) *error = "cannot use font file " + path;
        return it->second.get();
    }
    auto file = std::make_unique<FontFile>();
    if (!file->open(path)) {
        if (error) *error = "font file missing: " + path;
        files.emplace(path, nullptr);
        return nullptr;
    }
    const unsigned char* data = file->data;
    if (!stbtt_InitFont(&file->info, data, stbtt_GetFontOffsetForIndex(data, 0))) {
        if (error) *error = "not a TrueType font: " + path;
        files.emplace(path, nullptr);
        return nullptr;
    }
    return files.emplace(path, std::move(file)).first->second.get();
}

// The metrics of both builds: the DejaVu files through stb_truetype.
class StbFontMetrics : public FontMetrics {
public:
    double textWidth(const FontSpec& font, const std::string& utf8) override {
        return utf8.empty() ? 0 : face(font).width(utf8);
    }
    LineMetrics lineMetrics(const FontSpec& font) override { return face(font).metrics(); }
    std::string fontFile(const FontSpec& font) override { return dejaVuFile(font); }

private:
    const StbFace& face(const FontSpec& spec) {
        // A layout measures word after word in one font: the last face found is asked first.
        if (last_ && spec == lastSpec_) return *last_;
        std::string error;
        const StbFace* f = stbFace(fontFile(spec), std::max(1, static_cast<int>(std::lround(spec.size))), &error);
        if (!f) throw std::runtime_error(error + " (family '" + spec.family + "')");
        last_ = f;
        lastSpec_ = spec;
        return *f;
    }

    const StbFace* last_ = nullptr;  // faces live as long as the program
    FontSpec lastSpec_;
};

}  // namespace

const StbFace* stbFace(const std::string& file, int pixelSize, std::string* error) {
    static std::map<std::pair<std::string, int>, std::unique_ptr<Face>> faces;
    auto key = std::make_pair(file, pixelSize);
    if (auto it = faces.find(key); it != faces.end()) return it->second.get();
    const FontFile* f = openFile(file, error);
    if (!f) return nullptr;
    return faces.emplace(key, std::make_unique<Face>(*f, pixelSize)).first->second.get();
}

std::shared_ptr<FontMetrics> makeSystemFontMetrics() { return std::make_shared<StbFontMetrics>(); }

}  // namespace platform
