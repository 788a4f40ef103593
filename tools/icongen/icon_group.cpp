#include "icon_group.h"

namespace icongen {

namespace {

constexpr QRgb black = qRgb(0, 0, 0);
constexpr QRgb grey = qRgb(128, 128, 128);
constexpr QRgb cyan = qRgb(0, 255, 255);
constexpr QRgb white = qRgb(255, 255, 255);

// The magenta entry is never shown: it stands in for the icon mask, so the 16-colour
// images let the desktop show through around the drawing.
constexpr QRgb see_through = qRgba(255, 0, 255, 0);

std::vector<QRgb> two_colour_palette() {
    return {black, white};
}

// The sixteen colours of the classic 4-bit display, in their usual order.
std::vector<QRgb> sixteen_colour_palette() {
    return {
        black,             qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
        qRgb(0, 0, 128),   qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
        grey,              qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
        qRgb(0, 0, 255),   see_through,       cyan,              white,
    };
}

// Two colours leave no entry for a mask, so the monochrome image sits on white paper
// and its title bar is solid black.
constexpr IconColours monochrome{
    .background = white, .shadow = black, .body = white, .title_bar = black, .outline = black};

constexpr IconColours coloured{
    .background = see_through, .shadow = grey, .body = white, .title_bar = cyan, .outline = black};

}  // namespace

std::vector<IconImage> icon_group() {
    return {
        {"zazav-32-2color.png", 32, two_colour_palette(), monochrome},
        {"zazav-32.png", 32, sixteen_colour_palette(), coloured},
        {"zazav-16.png", 16, sixteen_colour_palette(), coloured},
    };
}

}  // namespace icongen
