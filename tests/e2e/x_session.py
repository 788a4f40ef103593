"""A private X server (Xvfb), optionally with openbox managing its windows."""

import os
import subprocess
import tempfile
from pathlib import Path

from screen_grab import ScreenGrabber
from waiting import wait_until

SCREEN_WIDTH = 1280
SCREEN_HEIGHT = 1024
SCREEN_CENTRE = (SCREEN_WIDTH // 2, SCREEN_HEIGHT // 2)
SCREEN_CORNER = (3, 3)   # outside any window the viewer opens

# Smart placement without centring puts a window that asks for no position at the top-left
# of the free area, so a centred window is the program's own doing, not the manager's.
OPENBOX_CONFIG = """<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <placement><policy>Smart</policy><center>no</center></placement>
  <focus><focusNew>yes</focusNew><followMouse>no</followMouse></focus>
  <desktops><number>1</number></desktops>
</openbox_config>
"""


DIRECT_COLOUR = 5   # the X protocol's number for the visual class


def _start_xvfb(depth, visual_class):
    read_end, write_end = os.pipe()
    chosen_class = [] if visual_class is None else ["-cc", str(visual_class)]
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0",
         f"{SCREEN_WIDTH}x{SCREEN_HEIGHT}x{depth}", *chosen_class, "-nolisten", "tcp"],
        pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
        start_new_session=True)
    os.close(write_end)
    try:
        # Xvfb writes its display number once it accepts connections.
        with os.fdopen(read_end, "rb") as announcement:
            number = announcement.readline().strip()
        if not number:
            raise RuntimeError("Xvfb did not announce a display")
    except BaseException:
        stop_process(server)
        raise
    return server, f":{int(number)}"


def stop_process(process, grace=3.0):
    """Ends a process this harness started, politely first."""
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(timeout=grace)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait(timeout=grace)


def without_display(env):
    """The environment with no display named in it and no platform chosen."""
    left_out = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"}
    return {name: value for name, value in env.items() if name not in left_out}


class XSession:
    """One X display for the tests, of the given depth in bits per pixel and, where given, the
    default visual class (Xvfb's -cc); with_openbox adds a window manager."""

    def __init__(self, with_openbox, depth=24, visual_class=None):
        self.with_openbox = with_openbox
        self.depth = depth
        self._processes = []
        self._config_dir = tempfile.TemporaryDirectory(prefix="zazav-e2e-")
        # A desktop session has a private runtime directory; without one Qt warns on stderr,
        # where the tests read the program's own messages.
        runtime_dir = Path(self._config_dir.name) / "runtime"
        runtime_dir.mkdir(mode=0o700)
        server, self.display = _start_xvfb(depth, visual_class)
        self._processes.append(server)
        self.env = {**without_display(os.environ), "DISPLAY": self.display,
                    "XDG_RUNTIME_DIR": str(runtime_dir)}
        self.grabber = None
        try:
            if with_openbox:
                self._start_openbox()
            self.grabber = ScreenGrabber(self.display)
        except BaseException:
            self.close()
            raise

    def _start_openbox(self):
        config = Path(self._config_dir.name) / "rc.xml"
        config.write_text(OPENBOX_CONFIG)
        said = Path(self._config_dir.name) / "openbox.log"
        with said.open("w") as log:
            openbox = subprocess.Popen(
                ["openbox", "--sm-disable", "--config-file", str(config)],
                env=self.env, stdout=log, stderr=subprocess.STDOUT, start_new_session=True)
        self._processes.append(openbox)
        # What openbox said, and whether it still runs, is all there is to go by when it
        # does not take the screen.
        wait_until(lambda: self._window_manager_running(openbox, said), timeout=10,
                   what=lambda: f"openbox to take the screen (it says: {said.read_text()!r})")

    def _window_manager_running(self, openbox, said):
        if openbox.poll() is not None:
            raise RuntimeError(f"openbox ended with status {openbox.returncode}: {said.read_text()!r}")
        return "window id #" in self.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], check=False)

    def run(self, argv, check=True, timeout=10):
        """Runs an X client on this display and gives back what it printed."""
        done = subprocess.run(argv, env=self.env, capture_output=True, text=True,
                              timeout=timeout, check=False)
        if check and done.returncode != 0:
            raise RuntimeError(f"{' '.join(argv)} failed ({done.returncode}): {done.stderr.strip()}")
        return done.stdout

    def close(self):
        if self.grabber:
            self.grabber.close()
        for process in reversed(self._processes):
            stop_process(process)
        self._config_dir.cleanup()
