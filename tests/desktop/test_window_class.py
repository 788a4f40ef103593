"""The running window names the class that the desktop entry promises, so the task bar and
the application menu tie the window to the entry and show the entry's icon for it."""

import subprocess

import pytest

from waiting import wait_until
from window_properties import quoted_strings
from x_session import XSession, stop_process


@pytest.fixture
def x_session():
    session = XSession(with_openbox=False)
    yield session
    session.close()


@pytest.fixture
def viewer_window(x_session, installed):
    viewer = subprocess.Popen([str(installed / "bin/zazav")], env=x_session.env,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def mapped_window():
        found = x_session.run(["xdotool", "search", "--onlyvisible", "--pid", str(viewer.pid)], check=False)
        return found.split()[0] if found.split() else None

    try:
        yield x_session, wait_until(mapped_window, timeout=10, what="the viewer's window")
    finally:
        stop_process(viewer)


def test_window_class_matches_desktop_entry(viewer_window, desktop_entry):
    session, window = viewer_window
    # Instance and class: docks match the one or the other against StartupWMClass.
    wm_class = quoted_strings(session.run(["xprop", "-id", window, "WM_CLASS"]))
    assert wm_class == [desktop_entry["StartupWMClass"]] * 2


def test_window_sets_no_icon_of_its_own(viewer_window):
    session, window = viewer_window
    assert "not found" in session.run(["xprop", "-id", window, "_NET_WM_ICON"])
