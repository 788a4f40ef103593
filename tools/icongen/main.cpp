// Draws the program's icon group and writes it, with its manifest, into one directory.
// Usage: icongen <output-directory>

#include "icon_group.h"
#include "indexed_image.h"
#include "indexed_png.h"
#include "manifest.h"
#include "tilted_window.h"

#include <exception>
#include <filesystem>
#include <iostream>

namespace {

// Each image is drawn, mapped to its palette with no colour rounding, and written; the manifest
// comes only after every PNG, so an image that throws leaves no new manifest behind.
void write_icon_group(const std::filesystem::path& directory) {
    std::filesystem::create_directories(directory);
    const auto group = icongen::icon_group();
    for (const icongen::IconImage& image : group) {
        const QImage drawing = icongen::draw_tilted_window(image.size, image.colours);
        icongen::write_indexed_png(directory / image.file_name, icongen::index_exactly(drawing, image.palette));
    }
    icongen::write_manifest(directory / "icon-group.txt", group);
}

}  // namespace

int main(int argc, char** argv) {
    // Exit status 2 means wrong usage, 1 a thrown failure, 0 success.
    if (argc != 2) {
        std::cerr << "usage: icongen <output-directory>\n";
        return 2;
    }
    try {
        // argv[1] converts implicitly to std::filesystem::path.
        write_icon_group(argv[1]);
    } catch (const std::exception& failure) {
        std::cerr << "icongen: " << failure.what() << '\n';
        return 1;
    }
    return 0;
}
