/*
 * Records the icon group's order in a text file: two comment lines, then one line per image in
 * group order with its file name, square size and palette length.
 */
#include "manifest.h"

#include <fstream>
#include <stdexcept>

namespace icongen {

void write_manifest(const std::filesystem::path& file, const std::vector<IconImage>& group) {
    std::ofstream out(file, std::ios::binary);
    out << "# The program's icon group, in order: file, width x height, colours.\n"
        << "# Written by tools/icongen; regenerate with the 'icons' build target.\n";
    for (const IconImage& image : group) {
        out << image.file_name << ' ' << image.size << 'x' << image.size << ' ' << image.palette.size() << '\n';
    }
    // Flushing surfaces buffered write errors, and a file that failed to open, before returning.
    if (!out.flush()) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

}  // namespace icongen
