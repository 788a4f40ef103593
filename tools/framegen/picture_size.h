#pragma once

namespace framegen {

inline constexpr int picture_width = 1000;
inline constexpr int picture_height = 500;
// The window shows only the top rows; whatever must be seen lies above this row.
inline constexpr int visible_rows = 460;

inline constexpr int loop_picture_count = 24;

}  // namespace framegen
