"""Screens other than the usual 24 bits of true colour.

The pictures need true colour: on a palette screen the program must refuse at once, in one
line, rather than open a window it cannot paint. A 16-bit screen shows them at its precision,
and a screen whose default visual is direct colour shows them in the true colour it also offers.
"""

import pytest

from viewer_process import run_to_its_end


def test_program_refuses_an_8_bit_screen_in_one_line(viewer_binary, bare_8bit_desktop):
    ending = run_to_its_end([str(viewer_binary)], bare_8bit_desktop.env, timeout=5)
    assert (ending.status, ending.lines) == (1, [
        "zazav: the display gives the window 8 bits per pixel of pseudo colour; the viewer needs "
        "true colour of at least 15 bits per pixel"]), ending.stderr


# What counts is the visual the window is made with, not the root window's: a screen whose
# default visual is direct colour still offers true colour, which Qt takes for the window.
@pytest.mark.parametrize("desktop", ["bare_16bit", "bare_direct_colour"], indirect=True)
def test_pictures_show_on_a_screen_of_another_kind(viewer):
    match = viewer.wait_for_picture(0)
    assert match.distance == 0, f"the overview still is not shown at the screen's precision: {match}"
    viewer.wait_until_taking_input()
    assert viewer.shown == 8, "the first tick after activation must show picture 8"
