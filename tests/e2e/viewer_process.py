"""The viewer as a user runs it: its own process, its window on the display, real input.

Input goes through XTEST (xdotool without --window), so the program receives exactly what a
keyboard and a mouse would send to the focused window. Pictures are read from the screen.
"""

import math
import subprocess
import tempfile
import time
from dataclasses import dataclass

from frame_library import VISIBLE_HEIGHT, VISIBLE_WIDTH
from waiting import WaitTimeout, wait_until
from x_session import stop_process

CAPTION = (" " * 22 + "Vorkel Opposed Piston Portable Zazav" + " " * 47
           + "Use: ESC , . /  Mouse SpaceBar")
TICK = 0.5              # the timer's interval until the mouse sets another
PICTURE_TIMEOUT = 1.5   # three ticks: time enough for one tick to show its picture


@dataclass(frozen=True)
class Ending:
    status: int
    stderr: str

    @property
    def lines(self):
        """The lines of stderr that say something."""
        return [line for line in self.stderr.splitlines() if line.strip()]


def run_to_its_end(command, env, timeout):
    """Runs the viewer where it must not get as far as a window, and gives how it ended;
    fails if it still runs timeout seconds later."""
    with tempfile.TemporaryDirectory(prefix="zazav-run-") as cwd:
        try:
            done = subprocess.run(command, env=env, cwd=cwd, stdin=subprocess.DEVNULL,
                                  stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                                  timeout=timeout, check=False)
        except subprocess.TimeoutExpired as running:
            said = (running.stderr or b"").decode(errors="replace")[:500]
            raise AssertionError(f"the viewer still runs {timeout} s later; "
                                 f"stderr: {said}") from None
    return Ending(done.returncode, done.stderr.decode(errors="replace"))


class RunningViewer:
    def __init__(self, session, command, grabber, library, capture_stdout=False, env=None):
        self.session = session
        self._grabber = grabber
        self._library = library
        # A neutral working directory: the program must not need anything beside itself.
        self._cwd = tempfile.TemporaryDirectory(prefix="zazav-run-")
        self._stderr = tempfile.TemporaryFile(mode="w+")
        self.process = subprocess.Popen(
            command, env=session.env if env is None else env, cwd=self._cwd.name,
            stdin=subprocess.DEVNULL,
            stdout=subprocess.PIPE if capture_stdout else subprocess.DEVNULL,
            stderr=self._stderr, text=capture_stdout, start_new_session=True)
        self.shown = None               # the last picture seen on the screen
        self.shown_since = None         # when that picture was first seen
        self.window_id = None

    def wait_for_window(self):
        self.window_id = wait_until(self._find_window, timeout=20, what="the viewer's window")

    def _assert_running(self, before_what):
        if self.process.poll() is not None:
            raise AssertionError(f"the viewer ended before {before_what}, status "
                                 f"{self.process.returncode}: {self.stderr_text()}")

    def _find_window(self):
        self._assert_running("showing a window")
        # Without --all xdotool takes a window that meets either condition: another
        # viewer's window by its name, or a nameless one of this process.
        found = self.session.run(["xdotool", "search", "--all", "--onlyvisible", "--pid",
                                  str(self.process.pid), "--name", "Vorkel Opposed Piston"],
                                 check=False).split()
        return int(found[0]) if found else None

    def close(self):
        stop_process(self.process)
        if self.process.stdout:
            self.process.stdout.close()
        self._stderr.close()
        self._cwd.cleanup()

    def stderr_text(self):
        self._stderr.seek(0)
        return self._stderr.read().strip()

    # --- what the window shows ---

    def screenshot(self):
        return self._grabber.grab(self.window_id, VISIBLE_WIDTH, VISIBLE_HEIGHT)

    def picture(self):
        """Which picture the window shows now (a frame_library.Match), or None if unreadable."""
        shot = self.screenshot()
        return None if shot is None else self._library.identify(shot)

    def _take_sample(self):
        match = self.picture()
        now = time.monotonic()
        if match is not None and match.index is not None and match.index != self.shown:
            self.shown, self.shown_since = match.index, now
        return now, match

    def _sample_shows(self, index):
        _, match = self._take_sample()
        return match if match is not None and match.index == index else None

    def watch(self, seconds):
        """Samples the window for a while; gives (time, Match) pairs."""
        samples = []
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            samples.append(self._take_sample())
            time.sleep(0.01)
        return samples

    def wait_for_picture(self, index, timeout=5.0):
        """Waits until the window shows the picture; gives its Match."""
        return wait_until(lambda: self._sample_shows(index), timeout,
                          lambda: f"picture {index} (the window shows {self.picture()})",
                          interval=0.01)

    def next_picture(self, timeout=PICTURE_TIMEOUT):
        """Waits for the shown picture to change, and gives the new one."""
        before = self.shown
        wait_until(lambda: self._take_sample() and self.shown != before, timeout,
                   lambda: f"a change from picture {before} (the window shows {self.picture()})",
                   interval=0.01)
        return self.shown

    def next_pictures(self, count):
        """Up to count pictures shown one after the other; fewer if the loop stops earlier."""
        shown = []
        try:
            while len(shown) < count:
                shown.append(self.next_picture())
        except WaitTimeout:
            pass
        return shown

    def changes_within(self, seconds):
        """The pictures shown one after the other during the next few seconds."""
        changes, last = [], self.shown
        for _, match in self.watch(seconds):
            if match is not None and match.index not in (None, last):
                changes.append(match.index)
                last = match.index
        return changes

    def wait_until_between_ticks(self):
        """Sleeps to the middle of a tick interval, counting ticks from the last change seen.

        Used after an input that changed nothing visible, so that the next input lands
        well clear of a tick.
        """
        elapsed = time.monotonic() - self.shown_since
        middle = (math.floor(elapsed / TICK - 0.5) + 1.5) * TICK
        time.sleep(middle - elapsed)

    def settled_picture(self, quiet=0.7, timeout=3.0):
        """The picture once the loop has rested for quiet seconds, counted from now at the
        earliest: longer than one 500 ms tick, so a slow loop is not taken for a stopped one."""
        since = time.monotonic()

        def settled():
            self._take_sample()
            resting = time.monotonic() - max(since, self.shown_since)
            return (self.shown,) if resting >= quiet else None
        return wait_until(settled, timeout, lambda: f"the loop to rest (it shows {self.picture()})",
                          interval=0.01)[0]

    def wait_until_taking_input(self, timeout=5.0):
        """Waits until the program takes input, whatever input it was given before.

        Until activation has filled the frame table every key and mouse input is dropped. A
        tick during the filling finds the state empty and shows picture 1; every other loop
        picture comes from a tick after activation, when input is on.
        """
        def taking_input():
            self._assert_running("taking input")
            self._take_sample()
            return self.shown is not None and self.shown >= 2
        wait_until(taking_input, timeout,
                   lambda: f"a loop picture after activation (the window shows {self.picture()})",
                   interval=0.01)

    def start_playing(self):
        """Waits for the overview still and the first tick's picture after activation: the loop
        is in its start run."""
        self.wait_for_picture(0)
        self.wait_until_taking_input()
        assert self.shown == 8, "the first tick after activation must show picture 8"

    # --- input, as a user gives it ---

    def focus(self):
        self.session.run(["xdotool", "windowfocus", "--sync", str(self.window_id)])

    def key(self, *keysyms):
        self.focus()
        self.session.run(["xdotool", "key", *keysyms])

    def move_pointer(self, x, y):
        """Moves the pointer to (x, y) of the client area."""
        left, top = self.client_origin()
        self.session.run(["xdotool", "mousemove", str(left + x), str(top + y)])

    def move_pointer_by(self, dx, dy):
        self.session.run(["xdotool", "mousemove_relative", "--", str(dx), str(dy)])

    def click(self, times=1):
        self.session.run(["xdotool", "click", "--repeat", str(times), "--delay", "80", "1"])

    # --- the window and the process ---

    def client_origin(self):
        return self._grabber.client_origin(self.window_id)

    def window_exists(self):
        return self.session.run(["xwininfo", "-id", str(self.window_id)], check=False) != ""

    def wait_for_clean_exit(self, timeout=5.0):
        try:
            status = self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise AssertionError(f"the viewer still runs {timeout} s later") from None
        assert status == 0, f"the viewer ended with status {status}: {self.stderr_text()}"

    def property_text(self, name):
        return self.session.run(["xprop", "-id", str(self.window_id), name])
