"""The window destroyed by another program, with openbox and with no window manager.

A program that has lost its only window has nothing left to show or to take input from; it
must end as if the user had quit, not linger unseen.
"""

import pytest


@pytest.mark.parametrize("desktop", ["openbox", "bare"], indirect=True)
def test_program_ends_when_its_window_is_destroyed(viewer):
    viewer.wait_for_picture(0)
    # xdotool windowclose destroys the window (XDestroyWindow) and returns once it is gone.
    viewer.session.run(["xdotool", "windowclose", str(viewer.window_id)])
    viewer.wait_for_clean_exit(timeout=1.0)
