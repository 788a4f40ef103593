/*
 * Fills one screen-space triangle into a depth-tested buffer by testing each pixel centre against
 * the triangle's three edge functions. The normalised edge values double as barycentric weights
 * that interpolate 1/z, and the buffer's offer keeps the nearest surface.
 */
#include "rasterise.h"

#include <algorithm>
#include <cmath>

namespace framegen {

namespace {

double edge(const ScreenPoint& a, const ScreenPoint& b, double px, double py) {
    return (b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x);
}

struct PixelRange {
    int first = 0;
    int last = -1;
};

// Clamps a bounding interval to the buffer. For example, low -3.2, high 1.5 and size 4 give pixels
// 0 to 2. An interval wholly off screen gives last below first, so the caller's loop runs zero
// times.
PixelRange covered_range(double low, double high, int size) {
    return PixelRange{std::max(0, static_cast<int>(std::floor(low))),
                      std::min(size - 1, static_cast<int>(std::ceil(high)))};
}

}  // namespace

void rasterise(ShadedBuffer& buffer, const std::array<ScreenPoint, 3>& corners, const Fragment& fragment) {
    const auto& [a, b, c] = corners;
    // This is twice the signed area. Zero means the corners are collinear and cover no pixel, and
    // returning here also keeps the divisions below from dividing by zero.
    const double area = edge(a, b, c.x, c.y);
    if (area == 0.0) {
        return;
    }
    const PixelRange xs = covered_range(std::min({a.x, b.x, c.x}), std::max({a.x, b.x, c.x}), buffer.width());
    const PixelRange ys = covered_range(std::min({a.y, b.y, c.y}), std::max({a.y, b.y, c.y}), buffer.height());
    for (int y = ys.first; y <= ys.last; ++y) {
        const double py = y + 0.5;
        for (int x = xs.first; x <= xs.last; ++x) {
            const double px = x + 0.5;
            const double wa = edge(b, c, px, py) / area;
            const double wb = edge(c, a, px, py) / area;
            const double wc = edge(a, b, px, py) / area;
            // Dividing by the signed area makes all three weights non-negative inside the triangle
            // for either winding, so both windings draw. A centre lying exactly on an edge gets
            // weight 0 and is still drawn.
            if (wa < 0 || wb < 0 || wc < 0) {
                continue;
            }
            // 1/z varies linearly across the picture, so it interpolates exactly.
            buffer.offer(x, y, wa * a.inverse_depth + wb * b.inverse_depth + wc * c.inverse_depth, fragment);
        }
    }
}

}  // namespace framegen
