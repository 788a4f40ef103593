"""Scripted use of the viewer: an input, then the pictures the following ticks show.

An input given just after a tick has shown its picture is carried out by the next tick, half a
second later, which leaves no doubt about which tick sees it. After an input that changes
nothing on the screen the scenario waits for the middle of a tick interval instead.
"""

from dataclasses import dataclass
from typing import Callable

from viewer_process import TICK

HOLD = 2.5 * TICK   # long enough for two ticks that must not change the picture


@dataclass(frozen=True)
class Step:
    name: str
    act: Callable
    shows: tuple = ()      # the pictures the next ticks show, in order
    holds: bool = False    # after them the picture stays

    def __str__(self):
        return self.name


def type_keys(*keysyms, shows=(), holds=False):
    return Step(" ".join(keysyms), lambda viewer: viewer.key(*keysyms), tuple(shows), holds)


def play(viewer, steps):
    """Runs the steps from the start run, just after the first tick; fails at the first surprise."""
    viewer.start_playing()
    just_after_tick = True
    for number, step in enumerate(steps, 1):
        if not just_after_tick:
            viewer.wait_until_between_ticks()
        before = viewer.shown
        step.act(viewer)
        shown = viewer.next_pictures(len(step.shows))
        assert shown == list(step.shows), f"step {number} ({step}) from picture {before}"
        if step.holds or not step.shows:
            assert viewer.changes_within(HOLD) == [], f"step {number} ({step}): the picture moved on"
        just_after_tick = bool(step.shows) and not step.holds


def enter_scrub_mode(viewer):
    """From the start run: a movement races the loop, a click switches to scrub mode, and the
    first movement there stops the loop; gives the picture it rests at."""
    viewer.start_playing()
    viewer.move_pointer_by(10, 10)
    viewer.click()
    viewer.move_pointer_by(40, 0)
    return viewer.settled_picture()
