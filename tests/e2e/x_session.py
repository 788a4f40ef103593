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


def _start_xvfb():
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0",
         f"{SCREEN_WIDTH}x{SCREEN_HEIGHT}x24", "-nolisten", "tcp"],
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


class XSession:
    """One X display for the tests; with_openbox adds a window manager."""

    def __init__(self, with_openbox):
        self.with_openbox = with_openbox
        self._processes = []
        self._config_dir = tempfile.TemporaryDirectory(prefix="zazav-e2e-")
        server, self.display = _start_xvfb()
        self._processes.append(server)
        self.env = {**os.environ, "DISPLAY": self.display}
        self.env.pop("WAYLAND_DISPLAY", None)
        self.env.pop("QT_QPA_PLATFORM", None)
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
        self._processes.append(subprocess.Popen(
            ["openbox", "--sm-disable", "--config-file", str(config)],
            env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            start_new_session=True))
        wait_until(self._window_manager_running, timeout=10, what="openbox to take the screen")

    def _window_manager_running(self):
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
