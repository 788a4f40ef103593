#pragma once

#include "shading_ramps.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace framegen {

// What lies nearest at one pixel: the surface's hue and how brightly it is lit, from 0 to 1.
struct Fragment {
    RampColour hue = RampColour::grey;
    double intensity = 0;
};

// Colour-free render target with a z-buffer; pixels not covered by any surface stay empty.
class ShadedBuffer {
public:
    ShadedBuffer(int width, int height)
        : width_(width), height_(height), inverse_depth_(cells(), 0.0), fragments_(cells()) {}

    int width() const { return width_; }
    int height() const { return height_; }

    // Keeps the fragment if it lies nearer than what the pixel holds. Larger 1/z is nearer; 0 is empty.
    void offer(int x, int y, double inverse_depth, const Fragment& fragment) {
        const std::size_t i = index(x, y);
        if (inverse_depth > inverse_depth_[i]) {
            inverse_depth_[i] = inverse_depth;
            fragments_[i] = fragment;
        }
    }

    std::optional<Fragment> at(int x, int y) const {
        const std::size_t i = index(x, y);
        if (inverse_depth_[i] == 0.0) {
            return std::nullopt;
        }
        return fragments_[i];
    }

private:
    std::size_t cells() const { return static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_); }
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
    }

    int width_;
    int height_;
    std::vector<double> inverse_depth_;
    std::vector<Fragment> fragments_;
};

}  // namespace framegen
