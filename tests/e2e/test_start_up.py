"""The start of the program's life: input that arrives while its window appears, and displays
it cannot use."""

import time

import pytest

from frame_library import VISIBLE_HEIGHT, VISIBLE_WIDTH
from map_watch import MapWatch
from viewer_process import run_to_its_end
from x_session import without_display

STARTS = 20             # each start is one throw of the race between the input and activation
INPUT_GAP = 0.003       # seconds between two of the early inputs
LEFT_BUTTON = 1


def move(dx, dy):
    return lambda watch, x, y: watch.move_pointer(x + dx, y + dy)


def button(pressed):
    return lambda watch, x, y: watch.button(LEFT_BUTTON, pressed)


# A hand on the mouse while the window appears under it: movements over the window and a
# click, in pixels from the middle of the client area.
EARLY_INPUT = [move(0, 0), move(12, 6), button(pressed=True), button(pressed=False),
               move(30, 14), move(55, 25)]


def give_early_input(watch, window):
    x, y = watch.to_screen(window, VISIBLE_WIDTH // 2, VISIBLE_HEIGHT // 2)
    for act in EARLY_INPUT:
        act(watch, x, y)
        time.sleep(INPUT_GAP)


@pytest.mark.parametrize("desktop", ["bare"], indirect=True)
def test_input_while_the_window_maps_is_ignored_until_the_program_is_active(launch, desktop):
    # Without a window manager nothing stands between the map and the first input.
    for start in range(1, STARTS + 1):
        with MapWatch(desktop.display) as watch:
            viewer = launch(find_window=False)
            watch.act_at_map(viewer.process, lambda window: give_early_input(watch, window),
                             timeout=20)
        try:
            viewer.wait_for_window()
            viewer.wait_until_taking_input()
            viewer.key("Escape")
            viewer.wait_for_clean_exit()
        except AssertionError as failure:
            raise AssertionError(f"start {start} of {STARTS}: {failure}") from None


RUNNING_DISPLAY = object()   # stands for the display of a running Xvfb
UNLOADABLE_PLATFORMS = object()   # stands for the folder of a plugin Qt finds but cannot load
NO_FRAMEBUFFER = "linuxfb:fb=/nonexistent/fb0"   # fails alike on a machine that has a framebuffer

# The environment beyond a clean one, the command line, and the one line the program must say.
# Where the display is not the cause, a working display is named, so that only the platform
# is wrong, and the line gives Qt's reason.
UNUSABLE_DISPLAYS = {
    "DISPLAY not set": ({}, [], "zazav: cannot open a display: DISPLAY is not set"),
    "no server at DISPLAY": ({"DISPLAY": ":99999"}, [], 'zazav: cannot open the display ":99999"'),
    "X in a platform list": ({"DISPLAY": ":99999", "QT_QPA_PLATFORM": "wayland;xcb"}, [],
                             'zazav: cannot open the display ":99999"'),
    "control characters in DISPLAY": ({"DISPLAY": ":9\n\x1b[2J"}, [],
                                      'zazav: cannot open the display ":9\\n\\x1b[2J"'),
    "unknown QT_QPA_PLATFORM": ({"DISPLAY": RUNNING_DISPLAY, "QT_QPA_PLATFORM": "nosuch"}, [],
                                'zazav: cannot start the display platform "nosuch": '
                                'Could not find the Qt platform plugin "nosuch" in ""'),
    "unknown -platform": ({"DISPLAY": RUNNING_DISPLAY}, ["-platform", "nosuch"],
                          'zazav: cannot start the display platform "nosuch": '
                          'Could not find the Qt platform plugin "nosuch" in ""'),
    "empty -platform": ({"DISPLAY": RUNNING_DISPLAY}, ["-platform", ""],
                        'zazav: cannot start the display platform "": This application failed '
                        'to start because no Qt platform plugin could be initialized.'),
    "plugin found but not loadable": (
        {"DISPLAY": RUNNING_DISPLAY, "QT_QPA_PLATFORM_PLUGIN_PATH": UNLOADABLE_PLATFORMS},
        ["-platform", "zazavunloadable"],
        'zazav: cannot start the display platform "zazavunloadable": Could not load the Qt '
        'platform plugin "zazavunloadable" in "{plugins}" even though it was found.'),
    "no screen for the window": ({"DISPLAY": RUNNING_DISPLAY, "QT_QPA_PLATFORM": NO_FRAMEBUFFER}, [],
                                 f'zazav: cannot start the display platform "{NO_FRAMEBUFFER}": '
                                 'Cannot create window: no screens available'),
}


@pytest.mark.parametrize("added, arguments, message", UNUSABLE_DISPLAYS.values(),
                         ids=UNUSABLE_DISPLAYS.keys())
def test_without_a_usable_display_the_program_says_so_in_one_line(
        viewer_binary, bare_desktop, unloadable_platforms, added, arguments, message):
    stand_ins = {RUNNING_DISPLAY: bare_desktop.display, UNLOADABLE_PLATFORMS: str(unloadable_platforms)}
    env = without_display(bare_desktop.env)
    env.update({name: stand_ins.get(value, value) for name, value in added.items()})
    ending = run_to_its_end([str(viewer_binary), *arguments], env, timeout=10)
    assert "Reinstalling" not in ending.stderr, (
        f"Qt's own failure path, status {ending.status}: {ending.stderr}")
    expected = message.replace("{plugins}", str(unloadable_platforms))
    assert (ending.status, ending.lines) == (1, [expected]), ending.stderr


@pytest.mark.parametrize("desktop", ["bare"], indirect=True)
def test_qt_display_option_opens_the_window_on_that_display(launch, desktop):
    viewer = launch(arguments=["-display", desktop.display], env=without_display(desktop.env))
    viewer.wait_until_taking_input()
    viewer.key("Escape")
    viewer.wait_for_clean_exit()


UNKNOWN_STYLE_WARNING = "QApplication: invalid style override 'nosuch' passed, ignoring it."


@pytest.mark.parametrize("desktop", ["bare"], indirect=True)
def test_a_start_up_warning_reaches_stderr_in_a_normal_run(launch):
    viewer = launch(arguments=["-style", "nosuch"])
    viewer.wait_until_taking_input()
    viewer.key("Escape")
    viewer.wait_for_clean_exit()
    assert UNKNOWN_STYLE_WARNING in viewer.stderr_text()


def test_a_warning_qt_makes_fatal_is_printed_before_the_end(viewer_binary, bare_desktop):
    ending = run_to_its_end([str(viewer_binary), "-style", "nosuch"],
                            {**bare_desktop.env, "QT_FATAL_WARNINGS": "1"}, timeout=10)
    assert ending.status != 0, ending.stderr
    assert ending.lines[0] == UNKNOWN_STYLE_WARNING, ending.stderr


@pytest.mark.parametrize("desktop", ["bare"], indirect=True)
def test_with_stderr_closed_the_window_appears_and_esc_ends_it(launch, desktop):
    # Qt warns of the missing runtime directory; where stderr is closed that warning must not
    # land in whatever the program opened next, such as its connection to the display.
    env = {name: value for name, value in desktop.env.items() if name != "XDG_RUNTIME_DIR"}
    viewer = launch(env=env, stderr_closed=True)
    viewer.wait_until_taking_input()
    viewer.key("Escape")
    viewer.wait_for_clean_exit()
