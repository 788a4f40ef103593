#pragma once

#include "frame_set.h"

#include <filesystem>

namespace framegen {

// Writes all pictures as small thumbnails in a 5 x 5 grid, as a PNG file.
// Returns false if the file could not be written.
bool write_contact_sheet(const std::vector<Frame>& frames, const std::filesystem::path& file);

}  // namespace framegen
