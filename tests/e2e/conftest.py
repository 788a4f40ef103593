"""Fixtures: private X displays (with openbox and without a window manager, and screens of
fewer bits per pixel or of direct colour), the decoded pictures, and viewers started as a user starts them, always
ended when a test is done."""

import os
from pathlib import Path

import pytest

from frame_library import FrameLibrary
from viewer_process import RunningViewer
from x_session import DIRECT_COLOUR, SCREEN_CORNER, XSession

SOURCE_ROOT = Path(__file__).resolve().parents[2]


def _path_from_env(variable, default):
    path = Path(os.environ.get(variable, default))
    if not path.exists():
        pytest.fail(f"{path} does not exist (set {variable})")
    return path


@pytest.fixture(scope="session")
def viewer_binary():
    return _path_from_env("ZAZAV_BIN", SOURCE_ROOT / "build" / "app" / "zazav")


@pytest.fixture(scope="session")
def tick_probe_binary():
    return _path_from_env("ZAZAV_TICK_PROBE",
                          SOURCE_ROOT / "build" / "tests" / "e2e" / "zazav_tick_probe")


@pytest.fixture(scope="session")
def unloadable_platforms():
    """A folder with a platform plugin that Qt finds but cannot load."""
    return _path_from_env("ZAZAV_UNLOADABLE_PLATFORMS", SOURCE_ROOT / "build" / "tests" / "e2e"
                          / "unloadable_platform" / "platforms")


@pytest.fixture(scope="session")
def frame_library():
    library = FrameLibrary(_path_from_env("ZAZAV_FRAMES", SOURCE_ROOT / "assets" / "frames"))
    assert library.all_distinct, "two pictures are identical: a screenshot could not tell them apart"
    return library


def _x_session(with_openbox, depth=24, visual_class=None):
    session = XSession(with_openbox, depth, visual_class)
    yield session
    session.close()


@pytest.fixture(scope="session")
def openbox_desktop():
    yield from _x_session(with_openbox=True)


@pytest.fixture(scope="session")
def bare_desktop():
    yield from _x_session(with_openbox=False)


@pytest.fixture(scope="session")
def bare_16bit_desktop():
    yield from _x_session(with_openbox=False, depth=16)


@pytest.fixture(scope="session")
def bare_8bit_desktop():
    yield from _x_session(with_openbox=False, depth=8)


@pytest.fixture(scope="session")
def bare_direct_colour_desktop():
    yield from _x_session(with_openbox=False, visual_class=DIRECT_COLOUR)


@pytest.fixture
def desktop(request):
    """openbox unless a test asks for another, such as "bare" (no window manager), through
    indirect parametrisation."""
    return request.getfixturevalue(f"{getattr(request, 'param', 'openbox')}_desktop")


@pytest.fixture
def launch(desktop, viewer_binary, frame_library):
    """Starts a viewer with the pointer parked first; every viewer started is ended afterwards.

    arguments and env (in place of the desktop's environment) go to the viewer's process;
    find_window=False gives the viewer back before its window is there; stderr_closed=True
    starts it with no standard error at all.
    """
    started = []

    def start(pointer=SCREEN_CORNER, binary=viewer_binary, capture_stdout=False, arguments=(),
              env=None, find_window=True, stderr_closed=False):
        desktop.run(["xdotool", "mousemove", str(pointer[0]), str(pointer[1])])
        command = [str(binary), *arguments]
        if stderr_closed:
            # As some launchers start a program; exec keeps the process the harness watches.
            command = ["/bin/sh", "-c", 'exec "$0" "$@" 2>&-', *command]
        viewer = RunningViewer(desktop, command, desktop.grabber,
                               frame_library.at_depth(desktop.depth), capture_stdout, env)
        started.append(viewer)
        if find_window:
            viewer.wait_for_window()
        return viewer

    yield start
    for viewer in started:
        viewer.close()


@pytest.fixture
def viewer(launch):
    return launch()
