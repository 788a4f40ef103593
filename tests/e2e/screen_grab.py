"""Reads what the screen shows over a window's client area, straight from the X server.

Grabbing from the root window gives what a user sees there, whatever draws it; going through
Xlib in-process keeps a grab to a few milliseconds, well below the 500 ms between two pictures.
"""

import ctypes
import ctypes.util

from PIL import Image

_ALL_PLANES = ctypes.c_ulong(0xFFFFFFFF)
_Z_PIXMAP = 2
_LSB_FIRST = 0

# How Pillow unpacks the pixel formats of the screens the tests run on: 24-bit TrueColor
# and 16-bit (5/6/5) TrueColor, both least significant byte first.
_RAW_MODES = {
    (32, _LSB_FIRST, 0xFF0000, 0x00FF00, 0x0000FF): "BGRX",
    (16, _LSB_FIRST, 0xF800, 0x07E0, 0x001F): "BGR;16",
}


class _XImage(ctypes.Structure):
    _fields_ = [
        ("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
        ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
        ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int),
        ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
        ("bits_per_pixel", ctypes.c_int), ("red_mask", ctypes.c_ulong),
        ("green_mask", ctypes.c_ulong), ("blue_mask", ctypes.c_ulong),
    ]


def _load_xlib():
    xlib = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11"))
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
    xlib.XDefaultRootWindow.restype = ctypes.c_ulong
    xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    xlib.XTranslateCoordinates.argtypes = [
        ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
        ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong)]
    xlib.XGetImage.restype = ctypes.POINTER(_XImage)
    xlib.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                               ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
    xlib.XDestroyImage.argtypes = [ctypes.POINTER(_XImage)]
    xlib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    return xlib


_xlib = _load_xlib()
_x_errors = []


@ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
def _remember_x_error(_display, _event):
    # Xlib's default handler would end the whole test run on a stray BadWindow.
    _x_errors.append("X protocol error")
    return 0


_xlib.XSetErrorHandler(_remember_x_error)


class ScreenGrabber:
    def __init__(self, display_name):
        self._display = _xlib.XOpenDisplay(display_name.encode())
        if not self._display:
            raise RuntimeError(f"cannot open X display {display_name}")
        self._root = _xlib.XDefaultRootWindow(self._display)

    def close(self):
        if self._display:
            _xlib.XCloseDisplay(self._display)
            self._display = None

    def client_origin(self, window_id):
        """The screen position of the window's client area top-left pixel, or None if it is gone."""
        x, y, child = ctypes.c_int(), ctypes.c_int(), ctypes.c_ulong()
        _x_errors.clear()
        ok = _xlib.XTranslateCoordinates(self._display, window_id, self._root, 0, 0,
                                         ctypes.byref(x), ctypes.byref(y), ctypes.byref(child))
        _xlib.XSync(self._display, 0)
        return (x.value, y.value) if ok and not _x_errors else None

    def grab(self, window_id, width, height):
        """What the screen shows over the window's client area, as RGB, or None if unreadable."""
        origin = self.client_origin(window_id)
        if origin is None:
            return None
        _x_errors.clear()
        image = _xlib.XGetImage(self._display, self._root, origin[0], origin[1], width, height,
                                _ALL_PLANES, _Z_PIXMAP)
        _xlib.XSync(self._display, 0)
        if not image or _x_errors:
            return None
        try:
            return _to_pillow(image.contents)
        finally:
            _xlib.XDestroyImage(image)


def _to_pillow(image):
    layout = (image.bits_per_pixel, image.byte_order, image.red_mask, image.green_mask,
              image.blue_mask)
    if layout not in _RAW_MODES:
        raise RuntimeError(f"the harness reads 24- and 16-bit TrueColor screens only, not {layout}")
    data = ctypes.string_at(image.data, image.bytes_per_line * image.height)
    return Image.frombuffer("RGB", (image.width, image.height), data, "raw", _RAW_MODES[layout],
                            image.bytes_per_line, 1)
