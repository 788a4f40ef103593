#pragma once

#include "platform/form.h"
#include "platform/image_array.h"
#include "platform/picture_box.h"

#include <cstdint>

// The stored description of the window Zidade_Dudiz: the settings of the
// window and its controls, and the pictures its image controls hold.
struct WindowDescription {
    platform::FormSettings window;
    platform::PictureBoxSettings picture_area;
    std::int32_t timer_interval_ms = 0;
    platform::ImageArraySettings images;
};

// The description the program is built from.
WindowDescription standard_description();
