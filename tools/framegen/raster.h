#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace framegen {

// A picture held as one value per pixel, rows top-down; the file writer decides how rows are stored.
template <typename Pixel>
class Raster {
public:
    Raster(int width, int height, Pixel fill)
        : width_(width), height_(height),
          pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill) {}

    int width() const { return width_; }
    int height() const { return height_; }

    Pixel& at(int x, int y) { return pixels_[offset(x, y)]; }
    const Pixel& at(int x, int y) const { return pixels_[offset(x, y)]; }

    std::span<const Pixel> row(int y) const {
        return std::span<const Pixel>(pixels_).subspan(offset(0, y), static_cast<std::size_t>(width_));
    }

private:
    std::size_t offset(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
    }

    int width_;
    int height_;
    std::vector<Pixel> pixels_;
};

}  // namespace framegen
