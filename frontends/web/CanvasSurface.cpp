/*
 * Paints on the page's 2D canvas context in two layers: the EM_JS functions make the canvas calls,
 * and the class methods snap corners to whole pixels, split colours and clamp alpha before
 * crossing over with plain numbers and heap pointers. Text is rasterised once into an off-screen
 * canvas kept in Module.advTexts, and later draws name it by id. Module.advClipped records whether
 * a clip is in force; WebGame.cpp resets it on a resize, which drops the context's saved states.
 */
#include "frontends/web/CanvasSurface.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>

#include "platform/display/StbFonts.h"

namespace frontends {

using platform::Point;
using platform::Rgb;

namespace {

// A clip in force limits this fill too, so the whole canvas is cleared only after the clip is
// lifted.
EM_JS(void, adv_canvas_clear, (int r, int g, int b), {
    var ctx = Module.advContext();
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    ctx.fillStyle = "rgb(" + r + "," + g + "," + b + ")";
    ctx.fillRect(0, 0, ctx.canvas.width, ctx.canvas.height);
});

// The rectangle passes through the current transform, so it relies on the other functions leaving
// the identity behind.
EM_JS(void, adv_canvas_clip, (int on, int x, int y, int w, int h), {
    var ctx = Module.advContext();
    // One saved state holds the clip, so a new clip replaces the old one instead of cutting it.
    if (Module.advClipped) ctx.restore();
    Module.advClipped = false;
    if (!on) return;
    ctx.save();
    ctx.beginPath();
    ctx.rect(x, y, w, h);
    ctx.clip();
    Module.advClipped = true;
});

// Each polygon of `counts` points is filled on its own, or as one path when `together`.
EM_JS(void, adv_canvas_fill, (const double* xy, const int* counts, int polygons, int r, int g, int b, double alpha), {
    var ctx = Module.advContext();
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    ctx.fillStyle = "rgba(" + r + "," + g + "," + b + "," + alpha + ")";
    var at = xy >> 3;
    for (var p = 0; p < polygons; p++) {
        // Heap views are indexed by element, not byte: an int address is shifted by 2, a double
        // address by 3, so byte 64 is HEAPF64[8].
        var n = HEAP32[(counts >> 2) + p];
        // A fresh path for each polygon means overlapping translucent ones blend twice where they
        // meet.
        ctx.beginPath();
        ctx.moveTo(HEAPF64[at], HEAPF64[at + 1]);
        for (var i = 1; i < n; i++) ctx.lineTo(HEAPF64[at + 2 * i], HEAPF64[at + 2 * i + 1]);
        ctx.closePath();
        ctx.fill("nonzero");
        at += 2 * n;
    }
});

// The coverage is copied during the call, so the caller may free it afterwards. Ids start at 1 and
// are not reused.
EM_JS(int, adv_canvas_text_make, (const unsigned char* coverage, int w, int h, int r, int g, int b), {
    var canvas = document.createElement("canvas");
    canvas.width = w;
    canvas.height = h;
    var c = canvas.getContext("2d");
    var image = c.createImageData(w, h);
    var px = image.data;
    for (var i = 0; i < w * h; i++) {
        px[4 * i] = r;
        px[4 * i + 1] = g;
        px[4 * i + 2] = b;
        // The glyph's coverage becomes the alpha of a uniformly coloured pixel, which keeps its
        // edges smooth.
        px[4 * i + 3] = HEAPU8[coverage + i];
    }
    c.putImageData(image, 0, 0);
    var texts = Module.advTexts || (Module.advTexts = {next: 1, images: {}});
    var id = texts.next++;
    texts.images[id] = canvas;
    return id;
});

EM_JS(void, adv_canvas_text_drop, (int id), { delete Module.advTexts.images[id]; });

// Maps the image's top left, top right and bottom left to corners 0, 1 and 3; the fourth follows
// as a parallelogram. An image 40 wide drawn from x 10 to 90 gets a horizontal scale of 2.
EM_JS(void, adv_canvas_text_draw, (int id, int w, int h, double x0, double y0, double x1, double y1, double x3,
                                   double y3, double alpha), {
    var ctx = Module.advContext();
    var canvas = Module.advTexts.images[id];
    if (!canvas) return;
    ctx.globalAlpha = alpha;
    ctx.setTransform((x1 - x0) / w, (y1 - y0) / w, (x3 - x0) / h, (y3 - y0) / h, x0, y0);
    ctx.drawImage(canvas, 0, 0);
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
});

// Owns its canvas in Module.advTexts: the entry goes when the last shared pointer does.
class CanvasTextImage : public TextImage {
public:
    explicit CanvasTextImage(int id) : id(id) {}
    ~CanvasTextImage() override { adv_canvas_text_drop(id); }
    int id;
};

// With shift 8, 0x3366CC gives 0x66, the green.
int channel(Rgb color, int shift) { return static_cast<int>((color >> shift) & 0xFF); }

// The canvas ignores a globalAlpha outside 0 to 1 and would keep the previous one.
double clampAlpha(double alpha) { return std::clamp(alpha, 0.0, 1.0); }

// The window's renderer fills the pixels whose centres lie inside a shape; the canvas blends the
// pixels an edge crosses. A corner moved to the pixel edge below its centre rule (halves down)
// makes the canvas fill whole pixels where the window does: a one-pixel line stays one crisp pixel.
double snap(double v) { return std::ceil(v - 0.5); }
// Edges at 2.3 and 3.3 become 2 and 3, one full pixel; edges at 2.6 and 3.4 both become 3 and
// paint nothing, as no centre lies between them.
Point snap(Point p) { return {snap(p.x), snap(p.y)}; }

}  // namespace

void CanvasSurface::clear(Rgb color) { adv_canvas_clear(channel(color, 16), channel(color, 8), channel(color, 0)); }

void CanvasSurface::setClip(const PixelRect* rect) {
    if (rect) adv_canvas_clip(1, rect->x, rect->y, rect->w, rect->h);
    else adv_canvas_clip(0, 0, 0, 0, 0);
}

void CanvasSurface::fillPolygon(const std::vector<Point>& pts, Rgb color, double alpha) {
    std::vector<double> xy;
    xy.reserve(pts.size() * 2);
    for (const Point& p : pts) {
        Point s = snap(p);
        xy.insert(xy.end(), {s.x, s.y});
    }
    int count = static_cast<int>(pts.size());
    adv_canvas_fill(xy.data(), &count, 1, channel(color, 16), channel(color, 8), channel(color, 0), clampAlpha(alpha));
}

// All the quads cross into JavaScript in one call, four points each.
void CanvasSurface::fillQuads(const std::vector<Quad>& quads, Rgb color, double alpha) {
    std::vector<double> xy;
    std::vector<int> counts(quads.size(), 4);
    for (const Quad& q : quads)
        for (const Point& p : q) {
            Point s = snap(p);
            xy.insert(xy.end(), {s.x, s.y});
        }
    adv_canvas_fill(xy.data(), counts.data(), static_cast<int>(quads.size()), channel(color, 16), channel(color, 8),
                    channel(color, 0), clampAlpha(alpha));
}

std::shared_ptr<TextImage> CanvasSurface::makeText(const std::string& utf8, const std::string& fontFile,
                                                   int pixelSize, Rgb color) {
    std::string error;
    const platform::StbFace* face = platform::stbFace(fontFile, pixelSize, &error);
    if (!face) {
        // The first font failure is kept; later ones do not replace it.
        if (textError_.empty()) textError_ = error;
        return nullptr;
    }
    int w = 0, h = 0;
    std::vector<unsigned char> coverage = face->coverage(utf8, w, h);
    // Text without pixels also gives null, but sets no error. It also keeps zero sizes out of the
    // divisions when drawing.
    if (w <= 0 || h <= 0) return nullptr;
    auto image = std::make_shared<CanvasTextImage>(
        adv_canvas_text_make(coverage.data(), w, h, channel(color, 16), channel(color, 8), channel(color, 0)));
    image->width = w;
    image->height = h;
    return image;
}

void CanvasSurface::drawText(const TextImage& image, const Quad& q, double alpha) {
    const Point a = snap(q[0]), b = snap(q[1]), d = snap(q[3]);
    // The cast is unchecked: the image must come from this class's makeText.
    adv_canvas_text_draw(static_cast<const CanvasTextImage&>(image).id, image.width, image.height, a.x, a.y, b.x, b.y,
                         d.x, d.y, clampAlpha(alpha));
}

}  // namespace frontends
