/*
 * Turns a drawn QImage into palette indexes without any colour matching. Every pixel, read in
 * ARGB32 form, must equal a palette entry exactly, alpha included. Otherwise conversion stops with
 * an exception that names the colour in eight hex digits.
 */
#include "indexed_image.h"

#include <QString>

#include <algorithm>
#include <stdexcept>

namespace icongen {

namespace {

std::uint8_t palette_index(const std::vector<QRgb>& palette, QRgb colour) {
    const auto found = std::find(palette.begin(), palette.end(), colour);
    if (found == palette.end()) {
        const QString hex = QString::number(colour, 16).rightJustified(8, u'0');
        throw std::runtime_error("colour #" + hex.toStdString() + " is not in the palette");
    }
    // The index is the position of the first matching entry, so with duplicate entries the earlier
    // one is used.
    return static_cast<std::uint8_t>(found - palette.begin());
}

}  // namespace

IndexedImage index_exactly(const QImage& drawing, const std::vector<QRgb>& palette) {
    // Converting to ARGB32 first makes pixel() return full ARGB values, so a transparent palette
    // entry matches only pixels with the same alpha.
    const QImage pixels = drawing.convertToFormat(QImage::Format_ARGB32);
    IndexedImage indexed{pixels.width(), pixels.height(), palette, {}};
    indexed.indexes.reserve(static_cast<std::size_t>(pixels.width() * pixels.height()));
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            indexed.indexes.push_back(palette_index(palette, pixels.pixel(x, y)));
        }
    }
    return indexed;
}

}  // namespace icongen
