"""Reads what the screen shows over a window's client area, straight from the X server.

Grabbing from the root window gives what a user sees there, whatever draws it; going through
Xlib in-process keeps a grab to a few milliseconds, well below the 500 ms between two pictures.
"""

import ctypes

from PIL import Image

from x_library import ALL_PLANES, LSB_FIRST, Z_PIXMAP, Connection, xlib

# How Pillow unpacks the pixel formats of the screens the tests run on: 24-bit TrueColor
# and 16-bit (5/6/5) TrueColor, both least significant byte first.
_RAW_MODES = {
    (32, LSB_FIRST, 0xFF0000, 0x00FF00, 0x0000FF): "BGRX",
    (16, LSB_FIRST, 0xF800, 0x07E0, 0x001F): "BGR;16",
}


class ScreenGrabber:
    def __init__(self, display_name):
        self._x = Connection(display_name)

    def close(self):
        self._x.close()

    def client_origin(self, window_id):
        """The screen position of the window's client area top-left pixel, or None if it is gone."""
        return self._x.to_screen(window_id)

    def grab(self, window_id, width, height):
        """What the screen shows over the window's client area, as RGB, or None if unreadable."""
        origin = self.client_origin(window_id)
        if origin is None:
            return None
        image = self._x.checked(lambda: xlib.XGetImage(
            self._x.display, self._x.root, origin[0], origin[1], width, height,
            ALL_PLANES, Z_PIXMAP))
        if image is None:
            return None
        try:
            return _to_pillow(image.contents)
        finally:
            xlib.XDestroyImage(image)


def _to_pillow(image):
    layout = (image.bits_per_pixel, image.byte_order, image.red_mask, image.green_mask,
              image.blue_mask)
    if layout not in _RAW_MODES:
        raise RuntimeError(f"the harness reads 24- and 16-bit TrueColor screens only, not {layout}")
    data = ctypes.string_at(image.data, image.bytes_per_line * image.height)
    return Image.frombuffer("RGB", (image.width, image.height), data, "raw", _RAW_MODES[layout],
                            image.bytes_per_line, 1)
