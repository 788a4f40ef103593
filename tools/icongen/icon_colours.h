#pragma once

#include <QRgb>

#include <vector>

namespace icongen {

// What each part of the drawing is painted with; every one must be an entry of the palette.
struct IconColours {
    QRgb background;
    QRgb shadow;
    QRgb body;
    QRgb title_bar;
    QRgb outline;
};

// One image of the icon group: its square size, its colour table and how the drawing uses it.
struct IconImage {
    const char* file_name;
    int size;
    std::vector<QRgb> palette;
    IconColours colours;
};

}  // namespace icongen
