#include "tilted_window.h"

#include <QBrush>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace icongen {

namespace {

// Proportions of the icon's side, so both sizes show the same drawing.
constexpr double window_width = 0.72;
constexpr double window_height = 0.56;
constexpr double title_bar_height = 0.16;
constexpr double shadow_offset = 0.1;
// Rise of the top and bottom edges per unit of width: the window leans back to the right.
constexpr double slant = -0.2;

// The window's frame of reference: centred on the icon and sheared, one unit per pixel.
// A shear keeps the side edges upright, which stays crisp at 16 pixels where a rotation frays.
QTransform tilted_frame(int size) {
    const double centre = size / 2.0 - 0.5;
    return QTransform().translate(centre, centre).shear(0.0, slant);
}

QRectF centred_rect(int size, double width, double height) {
    return QRectF(-width * size / 2.0, -height * size / 2.0, width * size, height * size);
}

QPolygonF window_outline(int size) {
    return tilted_frame(size).map(QPolygonF(centred_rect(size, window_width, window_height)));
}

QPolygonF title_bar_outline(int size) {
    QRectF bar = centred_rect(size, window_width, window_height);
    bar.setHeight(title_bar_height * size);
    return tilted_frame(size).map(QPolygonF(bar));
}

// At least one pixel, so the small image keeps its shadow.
QPointF shadow_shift(int size) {
    const double pixels = std::max(1.0, std::round(shadow_offset * size));
    return {pixels, pixels};
}

void fill(QPainter& painter, const QPolygonF& shape, const QBrush& brush) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(brush);
    painter.drawPolygon(shape);
}

void outline(QPainter& painter, const QPolygonF& shape, QRgb colour) {
    QPen pen(QColor::fromRgba(colour));
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(shape);
}

// Where shadow and outline share a colour, a solid shadow would only thicken the outline;
// a half-tone shadow still reads as a shade.
QBrush shadow_brush(const IconColours& colours) {
    const Qt::BrushStyle style = colours.shadow == colours.outline ? Qt::Dense4Pattern : Qt::SolidPattern;
    return QBrush(QColor::fromRgba(colours.shadow), style);
}

}  // namespace

QImage draw_tilted_window(int size, const IconColours& colours) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(colours.background);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    fill(painter, window_outline(size).translated(shadow_shift(size)), shadow_brush(colours));
    fill(painter, window_outline(size), QColor::fromRgba(colours.body));
    fill(painter, title_bar_outline(size), QColor::fromRgba(colours.title_bar));
    outline(painter, window_outline(size), colours.outline);
    return image;
}

}  // namespace icongen
