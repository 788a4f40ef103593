#pragma once

#include <QImage>
#include <QRgb>

#include <cstdint>
#include <vector>

namespace icongen {

// A picture as indexes into its own colour table, rows top-down, one byte a pixel.
struct IndexedImage {
    int width;
    int height;
    std::vector<QRgb> palette;
    std::vector<std::uint8_t> indexes;
};

// Looks every pixel up in the palette; a colour the palette lacks is a drawing fault
// and throws std::runtime_error rather than being rounded to a neighbour.
IndexedImage index_exactly(const QImage& drawing, const std::vector<QRgb>& palette);

}  // namespace icongen
