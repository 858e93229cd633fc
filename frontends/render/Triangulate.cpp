#include "frontends/render/Triangulate.h"

#include <algorithm>
#include <cmath>

namespace frontends {

using platform::Point;

namespace {

double cross(Point o, Point a, Point b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

double signedArea(const std::vector<Point>& p) {
    double s = 0;
    for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) s += p[j].x * p[i].y - p[i].x * p[j].y;
    return s / 2;
}

// Inside or on the edge of triangle abc, which winds positively.
bool inTriangle(Point p, Point a, Point b, Point c) {
    return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

}  // namespace

std::vector<std::array<int, 3>> triangulate(const std::vector<Point>& polygon) {
    std::vector<std::array<int, 3>> out;
    if (polygon.size() < 3) return out;
    double area = signedArea(polygon);
    if (std::abs(area) < 1e-12) return out;

    // Work on a positively wound index ring so one convexity test serves both windings.
    std::vector<int> ring;
    ring.reserve(polygon.size());
    for (int i = 0; i < static_cast<int>(polygon.size()); ++i) ring.push_back(i);
    if (area < 0) std::reverse(ring.begin(), ring.end());

    auto pt = [&](int ringIndex) { return polygon[ring[ringIndex]]; };
    int guard = 0;
    std::size_t i = 0;
    while (ring.size() > 3) {
        int n = static_cast<int>(ring.size());
        int prev = static_cast<int>((i + n - 1) % n), cur = static_cast<int>(i % n), next = static_cast<int>((i + 1) % n);
        Point a = pt(prev), b = pt(cur), c = pt(next);
        double turn = cross(a, b, c);
        bool ear = false;
        if (turn > 0) {
            ear = true;
            for (int k = 0; k < n && ear; ++k) {
                if (k == prev || k == cur || k == next) continue;
                Point q = pt(k);
                if (q == a || q == b || q == c) continue;
                if (inTriangle(q, a, b, c)) ear = false;
            }
        } else if (turn == 0) {
            // A collinear or repeated point adds no area: drop it.
            ring.erase(ring.begin() + cur);
            guard = 0;
            continue;
        }
        if (ear) {
            out.push_back({ring[prev], ring[cur], ring[next]});
            ring.erase(ring.begin() + cur);
            guard = 0;
            continue;
        }
        i = (i + 1) % ring.size();
        if (++guard > static_cast<int>(ring.size())) {
            // No ear left: the outline crosses itself. Fan the rest so something is drawn.
            for (std::size_t k = 1; k + 1 < ring.size(); ++k) out.push_back({ring[0], ring[k], ring[k + 1]});
            return out;
        }
    }
    if (cross(pt(0), pt(1), pt(2)) != 0) out.push_back({ring[0], ring[1], ring[2]});
    return out;
}

}  // namespace frontends
