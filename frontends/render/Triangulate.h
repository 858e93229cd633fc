#pragma once

#include <array>
#include <vector>

#include "platform/display/Geometry.h"

namespace frontends {

// Splits a simple polygon (either winding, concave allowed) into triangles by ear clipping.
// Returns index triples into the polygon. Degenerate input (fewer than 3 distinct points, zero
// area) gives no triangles; a self-intersecting outline falls back to a fan for what is left.
std::vector<std::array<int, 3>> triangulate(const std::vector<platform::Point>& polygon);

}  // namespace frontends
