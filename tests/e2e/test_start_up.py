"""The start of the program's life: displays it cannot use."""

import pytest

from viewer_process import run_to_its_end
from x_session import without_display

RUNNING_DISPLAY = object()   # stands for the display of a running Xvfb
PLATFORM_REFUSED = 'zazav: cannot start the display platform "nosuch"'

# The environment beyond a clean one, the command line, and the one line the program must say.
# An unknown platform is tried with a working display, so that only the platform is wrong.
UNUSABLE_DISPLAYS = {
    "DISPLAY not set": ({}, [], "zazav: cannot open a display: DISPLAY is not set"),
    "no server at DISPLAY": ({"DISPLAY": ":99999"}, [], 'zazav: cannot open the display ":99999"'),
    "unknown QT_QPA_PLATFORM": ({"DISPLAY": RUNNING_DISPLAY, "QT_QPA_PLATFORM": "nosuch"}, [],
                                PLATFORM_REFUSED),
    "unknown -platform": ({"DISPLAY": RUNNING_DISPLAY}, ["-platform", "nosuch"], PLATFORM_REFUSED),
}


@pytest.mark.parametrize("added, arguments, message", UNUSABLE_DISPLAYS.values(),
                         ids=UNUSABLE_DISPLAYS.keys())
def test_without_a_usable_display_the_program_says_so_in_one_line(
        viewer_binary, bare_desktop, added, arguments, message):
    env = without_display(bare_desktop.env)
    env.update({name: bare_desktop.display if value is RUNNING_DISPLAY else value
                for name, value in added.items()})
    ending = run_to_its_end([str(viewer_binary), *arguments], env, timeout=10)
    assert "Reinstalling" not in ending.stderr, (
        f"Qt's own failure path, status {ending.status}: {ending.stderr}")
    assert (ending.status, ending.lines) == (1, [message]), ending.stderr


@pytest.mark.parametrize("desktop", ["bare"], indirect=True)
def test_qt_display_option_opens_the_window_on_that_display(launch, desktop):
    viewer = launch(arguments=["-display", desktop.display], env=without_display(desktop.env))
    viewer.key("Escape")
    viewer.wait_for_clean_exit()
