#pragma once

#include "indexed_image.h"

#include <filesystem>

namespace icongen {

// Writes a palette PNG whose colour table holds exactly the image's palette, at the
// smallest bit depth that fits it; see-through entries go into the transparency table.
// Throws std::runtime_error when the file cannot be written.
void write_indexed_png(const std::filesystem::path& file, const IndexedImage& image);

}  // namespace icongen
