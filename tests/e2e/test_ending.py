"""Esc and a double-click end the program at once, whatever it is doing."""

import pytest

from scenario import enter_scrub_mode, play, type_keys
from waiting import wait_until
from x_session import SCREEN_CENTRE

# Reaching each state: the loop running, stopped, under the overview still, in scrub mode.
STATES = {
    "running": lambda viewer: play(viewer, []),
    "stopped": lambda viewer: play(viewer, [type_keys("period", shows=[9], holds=True)]),
    "overview still": lambda viewer: play(viewer, [type_keys("space", shows=[0])]),
    "scrub mode": enter_scrub_mode,
}


def assert_ended_cleanly(viewer):
    viewer.wait_for_clean_exit()
    wait_until(lambda: not viewer.window_exists(), timeout=2, what="the window to go")


@pytest.mark.parametrize("before", STATES.values(), ids=STATES.keys())
def test_escape_ends_the_program(launch, before):
    viewer = launch(pointer=SCREEN_CENTRE)
    before(viewer)
    viewer.key("Escape")
    assert_ended_cleanly(viewer)


@pytest.mark.parametrize("before", [STATES["running"], STATES["scrub mode"]],
                         ids=["speed mode", "scrub mode"])
def test_double_click_ends_the_program(launch, before):
    viewer = launch(pointer=SCREEN_CENTRE)
    before(viewer)
    viewer.click(times=2)
    assert_ended_cleanly(viewer)


def test_other_keys_do_not_end_the_program(viewer):
    play(viewer, [type_keys("q", "x", "Return", "BackSpace", "Tab", shows=[9, 10])])
    assert viewer.process.poll() is None
