"""Screens of fewer bits per pixel than the usual 24.

The pictures need true colour: on a palette screen the program must refuse at once, in one
line, rather than open a window it cannot paint. A 16-bit screen shows them at its precision.
"""

import pytest

from viewer_process import run_to_its_end


def test_program_refuses_an_8_bit_screen_in_one_line(viewer_binary, bare_8bit_desktop):
    ending = run_to_its_end([str(viewer_binary)], bare_8bit_desktop.env, timeout=5)
    assert "QPainter" not in ending.stderr, ending.stderr
    assert ending.status == 1, ending.stderr
    assert len(ending.lines) == 1, ending.stderr
    assert ending.lines[0].startswith("zazav: "), ending.stderr
    assert "8 bits per pixel" in ending.lines[0], ending.stderr


@pytest.mark.parametrize("desktop", ["bare_16bit"], indirect=True)
def test_pictures_show_on_a_16_bit_screen(viewer):
    match = viewer.wait_for_picture(0)
    assert match.distance == 0, f"the overview still is not shown at 16-bit precision: {match}"
    assert viewer.next_picture() == 8, "the first tick must show picture 8"
