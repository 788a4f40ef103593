"""The one window as the window system sees it, with openbox and with no window manager."""

import pytest

import window_properties as props
from viewer_process import CAPTION
from waiting import wait_until
from x_session import SCREEN_CENTRE

CLIENT_SIZE = (1000, 460)
CENTRE_TOLERANCE = 2   # pixels: rounding an odd free space in half, and nothing more

both_desktops = pytest.mark.parametrize("desktop", ["openbox", "bare"], indirect=True)


@both_desktops
@pytest.mark.parametrize("name", ["WM_NAME", "_NET_WM_NAME"])
def test_caption_is_exact(viewer, name):
    assert props.quoted_strings(viewer.property_text(name)) == [CAPTION]


def test_window_class_names_the_program(viewer):
    instance, window_class = props.quoted_strings(viewer.property_text("WM_CLASS"))
    assert (instance, window_class.lower()) == ("zazav", "zazav")


@both_desktops
def test_client_area_is_1000_by_460(viewer):
    *_, width, height = props.geometry(viewer.session.run(["xwininfo", "-id", str(viewer.window_id)]))
    assert (width, height) == CLIENT_SIZE


@both_desktops
def test_size_is_fixed(viewer):
    hints = viewer.property_text("WM_NORMAL_HINTS")
    assert props.size_hint(hints, "minimum") == CLIENT_SIZE, hints
    assert props.size_hint(hints, "maximum") == CLIENT_SIZE, hints


@both_desktops
def test_no_close_minimise_or_maximise_function(viewer):
    hints = props.numbers(viewer.session.run(
        ["xprop", "-id", str(viewer.window_id), "-f", "_MOTIF_WM_HINTS", "32c", "_MOTIF_WM_HINTS"]))
    assert len(hints) >= 2, "the window carries no Motif hints"
    offered = props.allowed_functions(hints)
    for function in (props.MWM_FUNC_CLOSE, props.MWM_FUNC_MINIMIZE, props.MWM_FUNC_MAXIMIZE):
        assert not offered & function, f"function bit {function:#x} offered: hints {hints}"


def test_openbox_offers_no_resize_or_maximise(viewer):
    # openbox keeps close and minimise whatever the Motif hints say; a fixed size takes these away.
    offered = props.atoms(viewer.property_text("_NET_WM_ALLOWED_ACTIONS"))
    assert not offered & {"_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ",
                          "_NET_WM_ACTION_MAXIMIZE_VERT"}, offered


def test_frame_is_centred_under_openbox(viewer):
    viewer.wait_for_picture(0)   # the window is placed for good once it is active
    extents = wait_until(lambda: props.numbers(viewer.property_text("_NET_FRAME_EXTENTS")),
                         timeout=5, what="openbox to frame the window")
    left, right, top, bottom = extents
    x, y = viewer.client_origin()
    frame_centre = (x - left + (left + CLIENT_SIZE[0] + right) / 2,
                    y - top + (top + CLIENT_SIZE[1] + bottom) / 2)
    assert frame_centre == pytest.approx(SCREEN_CENTRE, abs=CENTRE_TOLERANCE), (
        f"frame extents {extents}, client at {(x, y)}")


@pytest.mark.parametrize("desktop", ["bare"], indirect=True)
def test_client_is_centred_without_window_manager(viewer):
    viewer.wait_for_picture(0)
    x, y = viewer.client_origin()
    client_centre = (x + CLIENT_SIZE[0] / 2, y + CLIENT_SIZE[1] / 2)
    assert client_centre == pytest.approx(SCREEN_CENTRE, abs=CENTRE_TOLERANCE)


@both_desktops
def test_picture_fills_the_client_area_from_its_top_left_pixel(viewer):
    match = viewer.wait_for_picture(0)
    assert match.distance == 0, f"the overview still is not shown pixel for pixel: {match}"


def test_two_viewers_on_one_display_are_each_driven_through_their_own_window(launch):
    # The harness finds a window by its process; a window of the other viewer would take
    # that viewer's input and screenshots instead.
    viewers = [launch(), launch()]
    for viewer in viewers:
        owner = int(viewer.session.run(["xdotool", "getwindowpid", str(viewer.window_id)]))
        assert owner == viewer.process.pid, (
            f"viewer {viewer.process.pid} found window {viewer.window_id}")
