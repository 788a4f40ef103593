"""libX11 and libXtst through ctypes, for what the harness must do in-process and at once:
grab the screen between two ticks, and give input the moment a window appears.
"""

import ctypes
import ctypes.util

ALL_PLANES = ctypes.c_ulong(0xFFFFFFFF)
Z_PIXMAP = 2
LSB_FIRST = 0
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
MAP_NOTIFY = 19
_XA_CARDINAL = 6
_SUCCESS = 0


class XImage(ctypes.Structure):
    _fields_ = [
        ("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
        ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
        ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int),
        ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
        ("bits_per_pixel", ctypes.c_int), ("red_mask", ctypes.c_ulong),
        ("green_mask", ctypes.c_ulong), ("blue_mask", ctypes.c_ulong),
    ]


class _XMapEvent(ctypes.Structure):
    _fields_ = [
        ("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
        ("display", ctypes.c_void_p), ("event", ctypes.c_ulong), ("window", ctypes.c_ulong),
        ("override_redirect", ctypes.c_int),
    ]


class XEvent(ctypes.Union):
    # Xlib's XEvent is a union padded to 24 longs; only the map event is read here.
    _fields_ = [("type", ctypes.c_int), ("xmap", _XMapEvent), ("pad", ctypes.c_long * 24)]


def _load(name):
    return ctypes.cdll.LoadLibrary(ctypes.util.find_library(name))


def _declare(library, name, argtypes, restype=ctypes.c_int):
    function = getattr(library, name)
    function.argtypes, function.restype = argtypes, restype


_DISPLAY, _WINDOW, _INT, _ULONG = ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_ulong
_INT_P, _ULONG_P = ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong)

xlib = _load("X11")
for _name, _argtypes, _restype in [
        ("XOpenDisplay", [ctypes.c_char_p], _DISPLAY),
        ("XCloseDisplay", [_DISPLAY], _INT),
        ("XDefaultRootWindow", [_DISPLAY], _WINDOW),
        ("XConnectionNumber", [_DISPLAY], _INT),
        ("XTranslateCoordinates", [_DISPLAY, _WINDOW, _WINDOW, _INT, _INT, _INT_P, _INT_P,
                                   ctypes.POINTER(_WINDOW)], _INT),
        ("XGetImage", [_DISPLAY, _WINDOW, _INT, _INT, ctypes.c_uint, ctypes.c_uint, _ULONG, _INT],
         ctypes.POINTER(XImage)),
        ("XDestroyImage", [ctypes.POINTER(XImage)], _INT),
        ("XSelectInput", [_DISPLAY, _WINDOW, ctypes.c_long], _INT),
        ("XPending", [_DISPLAY], _INT),
        ("XNextEvent", [_DISPLAY, ctypes.POINTER(XEvent)], _INT),
        ("XInternAtom", [_DISPLAY, ctypes.c_char_p, _INT], _ULONG),
        ("XGetWindowProperty", [_DISPLAY, _WINDOW, _ULONG, ctypes.c_long, ctypes.c_long, _INT,
                                _ULONG, _ULONG_P, _INT_P, _ULONG_P, _ULONG_P,
                                ctypes.POINTER(ctypes.c_void_p)], _INT),
        ("XFree", [ctypes.c_void_p], _INT),
        ("XFlush", [_DISPLAY], _INT),
        ("XGrabServer", [_DISPLAY], _INT),
        ("XUngrabServer", [_DISPLAY], _INT),
        ("XSync", [_DISPLAY, _INT], _INT)]:
    _declare(xlib, _name, _argtypes, _restype)

xtest = _load("Xtst")
_declare(xtest, "XTestFakeMotionEvent", [_DISPLAY, _INT, _INT, _INT, _ULONG])
_declare(xtest, "XTestFakeButtonEvent", [_DISPLAY, ctypes.c_uint, _INT, _ULONG])

_x_errors = []


@ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
def _remember_x_error(_display, _event):
    # Xlib's default handler would end the whole test run on a stray BadWindow.
    _x_errors.append("X protocol error")
    return 0


xlib.XSetErrorHandler(_remember_x_error)


class Connection:
    """One connection to an X display, answering None where a window has gone."""

    def __init__(self, display_name):
        self.display = xlib.XOpenDisplay(display_name.encode())
        if not self.display:
            raise RuntimeError(f"cannot open X display {display_name}")
        self.root = xlib.XDefaultRootWindow(self.display)

    def close(self):
        if self.display:
            xlib.XCloseDisplay(self.display)
            self.display = None

    def checked(self, call):
        """call(), or None if it failed or the server reported an error for it."""
        _x_errors.clear()
        result = call()
        xlib.XSync(self.display, 0)
        return None if not result or _x_errors else result

    def to_screen(self, window, x=0, y=0):
        """Screen position of the window's pixel (x, y), or None if the window is gone."""
        screen_x, screen_y, child = ctypes.c_int(), ctypes.c_int(), ctypes.c_ulong()
        found = self.checked(lambda: xlib.XTranslateCoordinates(
            self.display, window, self.root, x, y, ctypes.byref(screen_x), ctypes.byref(screen_y),
            ctypes.byref(child)))
        return (screen_x.value, screen_y.value) if found else None

    def window_pid(self, window):
        """The process id a window states in _NET_WM_PID, or None."""
        atom = xlib.XInternAtom(self.display, b"_NET_WM_PID", 0)
        actual_type, actual_format = ctypes.c_ulong(), ctypes.c_int()
        count, remaining, data = ctypes.c_ulong(), ctypes.c_ulong(), ctypes.c_void_p()
        status = self.checked(lambda: xlib.XGetWindowProperty(
            self.display, window, atom, 0, 1, 0, _XA_CARDINAL, ctypes.byref(actual_type),
            ctypes.byref(actual_format), ctypes.byref(count), ctypes.byref(remaining),
            ctypes.byref(data)) == _SUCCESS)
        try:
            if not status or count.value != 1 or actual_format.value != 32:
                return None
            return ctypes.cast(data, ctypes.POINTER(ctypes.c_ulong))[0]
        finally:
            if data:
                xlib.XFree(data)
