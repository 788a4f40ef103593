"""A click switches to scrub mode, where each movement of the mouse is one step.

A pointer never clicks on the window without having moved over it (Qt reports a movement with
the press when it has not seen the pointer there yet), so these tests run where every user is:
at the 1 ms interval that a movement in speed mode sets. Each input is therefore carried out
within a millisecond, and the loop rests after each step until the next input.
"""

from scenario import enter_scrub_mode
from x_session import SCREEN_CENTRE

LOOP_LENGTH = 24


def loop_shift(picture, steps):
    return (picture - 1 + steps) % LOOP_LENGTH + 1


def move(dx, dy):
    return lambda viewer: viewer.move_pointer_by(dx, dy)


def press(keysym):
    return lambda viewer: viewer.key(keysym)


# In scrub mode x + y decides: it grows to the right and downward. The scale makes a pixel
# downward weigh about 1.3 times a pixel to the right, so a move left and further down grows it.
SCRUB_INPUTS = [
    ("right", move(40, 0), +1),
    ("down", move(0, 40), +1),
    ("left", move(-40, 0), -1),
    ("up", move(0, -40), -1),
    ("left and further down", move(-10, 30), +1),
    ("right and further up", move(10, -30), -1),
    ("period typed in scrub mode", press("period"), +1),
    ("slash typed in scrub mode", press("slash"), -1),
]


def test_scrub_mode_steps_once_per_input_and_a_click_resumes(launch):
    viewer = launch(pointer=SCREEN_CENTRE)
    picture = enter_scrub_mode(viewer)
    for name, act, steps in SCRUB_INPUTS:
        act(viewer)
        expected, picture = loop_shift(picture, steps), viewer.settled_picture()
        assert picture == expected, name
    viewer.click()
    assert len(viewer.changes_within(1.0)) >= 2, "the saved run did not resume"
