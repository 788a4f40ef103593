#pragma once

#include "icon_colours.h"

#include <filesystem>
#include <vector>

namespace icongen {

// Lists the icon group's images in their order, one line each: file, size, colour count.
// The PNG files cannot carry their place in the group, so this file keeps it.
void write_manifest(const std::filesystem::path& file, const std::vector<IconImage>& group);

}  // namespace icongen
