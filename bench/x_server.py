"""A private Xvfb for the measurements that need a real X server."""

import os
import subprocess

SCREEN = "1280x1024x24"


class XServer:
    """Starts Xvfb on a free display and stops it again; use with `with`."""

    def __enter__(self):
        read_end, write_end = os.pipe()
        self._process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", SCREEN, "-nolisten", "tcp", "-br"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            start_new_session=True)
        os.close(write_end)
        # Xvfb writes its display number once it accepts connections.
        with os.fdopen(read_end, "rb") as announcement:
            number = announcement.readline().strip()
        if not number:
            self._stop()
            raise RuntimeError("Xvfb did not announce a display")
        self.display = f":{int(number)}"
        return self

    def __exit__(self, *exception):
        self._stop()

    def _stop(self):
        self._process.terminate()
        try:
            self._process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            self._process.kill()
            self._process.wait()

    def environment(self):
        """The environment a Qt program needs to open its window on this server."""
        env = {**os.environ, "DISPLAY": self.display, "QT_QPA_PLATFORM": "xcb"}
        env.pop("WAYLAND_DISPLAY", None)
        return env
