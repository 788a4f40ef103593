/*
 * Renders frames into one PNG. Each indexed frame becomes a QImage with its palette, is converted
 * to RGB, and is scaled to a 200 by 100 thumbnail. The thumbnails are drawn into a grid five
 * columns wide, with 4-pixel gaps on a dark grey ground.
 */
#include "contact_sheet.h"

#include <QImage>
#include <QPainter>

#include <cstring>

namespace framegen {

namespace {

constexpr int columns = 5;
constexpr int thumbnail_width = 200;
constexpr int thumbnail_height = 100;
constexpr int gap = 4;

QImage to_qimage(const Frame& frame) {
    QImage image(frame.image.width(), frame.image.height(), QImage::Format_Indexed8);
    QList<QRgb> colours;
    for (const Rgb& entry : frame.palette) {
        colours.push_back(qRgb(entry.red, entry.green, entry.blue));
    }
    image.setColorTable(colours);
    for (int y = 0; y < frame.image.height(); ++y) {
        const auto row = frame.image.row(y);
        // Rows are copied one at a time because a QImage scan line may be padded past the frame
        // width.
        std::memcpy(image.scanLine(y), row.data(), row.size());
    }
    return image;
}

}  // namespace

bool write_contact_sheet(const std::vector<Frame>& frames, const std::filesystem::path& file) {
    // Rounds up, so 23 frames give (23 + 4) / 5 = 5 rows. The sheet is then 5 * 204 + 4 = 1024 by
    // 5 * 104 + 4 = 524 pixels.
    const int rows = (static_cast<int>(frames.size()) + columns - 1) / columns;
    QImage sheet(columns * (thumbnail_width + gap) + gap, rows * (thumbnail_height + gap) + gap, QImage::Format_RGB32);
    sheet.fill(QColor(64, 64, 64));
    QPainter painter(&sheet);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const int column = static_cast<int>(i) % columns;
        const int row = static_cast<int>(i) / columns;
        const QImage thumbnail = to_qimage(frames[i]).convertToFormat(QImage::Format_RGB32).scaled(
            thumbnail_width, thumbnail_height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        painter.drawImage(gap + column * (thumbnail_width + gap), gap + row * (thumbnail_height + gap), thumbnail);
    }
    // The painter is ended before saving so that all drawing has reached the image.
    painter.end();
    constexpr int smallest_file = 0;  // PNG "quality" picks the compression effort only; PNG stays lossless
    return sheet.save(QString::fromStdString(file.string()), "PNG", smallest_file);
}

}  // namespace framegen
