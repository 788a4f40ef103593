"""Catches the moment a program's window maps, and gives XTEST input right then.

Polling with xdotool takes tens of milliseconds a round, long enough for the program to settle
before the first input arrives. Listening on the root window instead, from before the program
starts, sees the map as the program does: without a window manager a top-level window is a
child of the root, so the root's SubstructureNotify reports its map.

Seeing the map early is not enough on a fast machine. Qt asks for the focus within a
millisecond of the map, and the server queues XTEST input as device input, behind the
requests it already has; the program would always be active before the input reaches it, and
the order a user meets on a busy machine, input first and activation after, could not be
shown. So the server is held (XGrabServer) from the map until the input is given: the
program's requests, its focus among them, wait as they would on a busy machine, and the input
reaches it first.
"""

import ctypes
import select
import time
from contextlib import contextmanager

from x_library import MAP_NOTIFY, SUBSTRUCTURE_NOTIFY_MASK, Connection, XEvent, xlib, xtest

_CURRENT_SCREEN = -1
_NO_DELAY = 0


class MapWatch:
    """Open it before starting the program, so that no map can happen unseen."""

    def __init__(self, display_name):
        self._x = Connection(display_name)
        xlib.XSelectInput(self._x.display, self._x.root, SUBSTRUCTURE_NOTIFY_MASK)
        xlib.XSync(self._x.display, 0)

    def close(self):
        self._x.close()

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.close()

    def act_at_map(self, process, act, timeout):
        """Calls act(window) the moment the process maps a top-level window, and gives the
        window; fails if the process ends or timeout passes first.

        While act runs every other client waits, the program and xdotool alike: act may only
        use this watch, and must be brief.
        """
        deadline = time.monotonic() + timeout
        event = XEvent()
        while True:
            while xlib.XPending(self._x.display):
                xlib.XNextEvent(self._x.display, ctypes.byref(event))
                if event.type != MAP_NOTIFY:
                    continue
                with self._server_held():
                    # Asked under the hold, so that the program cannot get ahead meanwhile.
                    if self._x.window_pid(event.xmap.window) == process.pid:
                        act(event.xmap.window)
                        return event.xmap.window
            if process.poll() is not None:
                raise AssertionError(f"the program ended with status {process.returncode} "
                                     "before mapping a window")
            remaining = deadline - time.monotonic()
            if remaining <= 0:
                raise AssertionError(f"no window of the program mapped within {timeout} s")
            # Wakes as soon as the server writes; the cap keeps an eye on the process.
            select.select([xlib.XConnectionNumber(self._x.display)], [], [], min(remaining, 0.1))

    @contextmanager
    def _server_held(self):
        xlib.XGrabServer(self._x.display)
        xlib.XFlush(self._x.display)
        try:
            yield
        finally:
            xlib.XUngrabServer(self._x.display)
            xlib.XSync(self._x.display, 0)

    def to_screen(self, window, x, y):
        return self._x.to_screen(window, x, y)

    def move_pointer(self, x, y):
        xtest.XTestFakeMotionEvent(self._x.display, _CURRENT_SCREEN, x, y, _NO_DELAY)
        xlib.XFlush(self._x.display)

    def button(self, number, pressed):
        xtest.XTestFakeButtonEvent(self._x.display, number, int(pressed), _NO_DELAY)
        xlib.XFlush(self._x.display)
