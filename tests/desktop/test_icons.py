"""The icon group as an independent decoder (Pillow) sees it, and the tool that draws it."""

import filecmp
import os
import subprocess
from collections import deque

import pytest
from PIL import Image

# Place in the group, side, colours, and whether the title bar is cyan.
GROUP = [
    (0, 32, 2, False),
    (1, 32, 16, True),
    (2, 16, 16, True),
]
WHITE = (255, 255, 255, 255)
CYAN = (0, 255, 255, 255)


def read_manifest(directory):
    lines = (line.split() for line in (directory / "icon-group.txt").read_text().splitlines()
             if line and not line.startswith("#"))
    return [(name, size, int(colours)) for name, size, colours in lines]


@pytest.fixture(scope="module")
def icon_dir(source_dir):
    return source_dir / "assets/icon"


@pytest.fixture(scope="module")
def manifest(icon_dir):
    return read_manifest(icon_dir)


def test_manifest_lists_the_group_in_order(manifest):
    assert [(size, colours) for _, size, colours in manifest] == [
        (f"{side}x{side}", colours) for _, side, colours, _ in GROUP]


class Drawing:
    """One icon image as RGBA pixels. The body is the white area around the centre; the
    figure is the body and every pixel not of the background's colour."""

    def __init__(self, image):
        self.size = image.width
        rgba = image.convert("RGBA")
        self.pixels = {(x, y): rgba.getpixel((x, y)) for y in range(self.size) for x in range(self.size)}
        centre = (self.size // 2, self.size // 2)
        assert self.pixels[centre] == WHITE, "the centre of the icon is not the white window"
        self.body = self._white_region_around(centre)
        background = self.pixels[(0, 0)]
        self.figure = self.body | {p for p, colour in self.pixels.items() if colour != background}

    def _white_region_around(self, start):
        region, queue = {start}, deque([start])
        while queue:
            x, y = queue.popleft()
            for neighbour in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
                if neighbour not in region and self.pixels.get(neighbour) == WHITE:
                    region.add(neighbour)
                    queue.append(neighbour)
        return region

    def body_columns(self):
        columns = {}
        for x, y in self.body:
            columns.setdefault(x, []).append(y)
        return {x: (min(ys), max(ys)) for x, ys in columns.items()}


def open_icon(icon_dir, manifest, place):
    image = Image.open(icon_dir / manifest[place][0])
    image.load()
    return image


COLOUR_IMAGES = [entry for entry in GROUP if entry[3]]


@pytest.fixture(scope="module", params=GROUP, ids=["32-2colour", "32-16colour", "16-16colour"])
def icon(request, icon_dir, manifest):
    place, side, colours, _ = request.param
    return open_icon(icon_dir, manifest, place), side, colours


@pytest.fixture(scope="module", params=COLOUR_IMAGES, ids=["32-16colour", "16-16colour"])
def colour_icon(request, icon_dir, manifest):
    return open_icon(icon_dir, manifest, request.param[0])


def test_image_is_indexed_with_exact_palette(icon):
    image, side, colours = icon
    assert image.format == "PNG"
    assert image.mode == "P"
    assert image.size == (side, side)
    assert len(image.getpalette()) == 3 * colours


def test_white_window_is_closed_by_its_frame(icon):
    drawing = Drawing(icon[0])
    edge = {0, drawing.size - 1}
    assert not any(x in edge or y in edge for x, y in drawing.body), "the white body leaks to the border"
    assert len(drawing.body) >= 0.2 * drawing.size ** 2


def test_window_is_drawn_at_an_angle(icon):
    drawing = Drawing(icon[0])
    bottoms = {bottom for _, bottom in drawing.body_columns().values()}
    # An upright window ends on one row; a slanted one steps down across several.
    assert max(bottoms) - min(bottoms) >= max(1, drawing.size // 16)


def test_shadow_falls_to_the_lower_right(icon):
    drawing = Drawing(icon[0])
    body_right = max(x for x, _ in drawing.body)
    body_bottom = max(y for _, y in drawing.body)
    # A frame one pixel wide closes the body; paint beyond it is the shadow.
    right = [(x, y) for x, y in drawing.figure if x > body_right + 1]
    below = [(x, y) for x, y in drawing.figure if y > body_bottom + 1]
    assert right, "no shadow right of the window"
    assert below, "no shadow below the window"
    assert min(x for x, _ in drawing.figure) == min(x for x, _ in drawing.body) - 1, "paint left of the frame"
    assert all(drawing.pixels[p] not in (WHITE, CYAN) for p in right + below)


def test_title_bar_is_cyan(colour_icon):
    drawing = Drawing(colour_icon)
    cyan = {p for p, colour in drawing.pixels.items() if colour == CYAN}
    assert len(cyan) >= 0.05 * drawing.size ** 2
    # The bar spans the window's width above the white body, following its slant.
    columns = drawing.body_columns()
    for x, (top, _) in columns.items():
        assert any((x, y) in cyan for y in range(top)), f"no title bar above column {x}"
    assert all(y < columns[x][0] for x, y in cyan if x in columns)


def test_background_lets_the_desktop_show_through(colour_icon):
    last = colour_icon.width - 1
    rgba = colour_icon.convert("RGBA")
    assert all(rgba.getpixel(corner)[3] == 0 for corner in [(0, 0), (last, 0), (0, last), (last, last)])


def test_icongen_redraws_the_committed_group_byte_for_byte(icon_dir, tmp_path):
    committed = sorted(path.name for path in icon_dir.iterdir())
    for run in ("first", "second"):
        output = tmp_path / run
        subprocess.run([os.environ["ZAZAV_ICONGEN"], str(output)], check=True)
        assert sorted(path.name for path in output.iterdir()) == committed
        _, mismatch, errors = filecmp.cmpfiles(icon_dir, output, committed, shallow=False)
        assert (mismatch, errors) == ([], []), "assets/icon is stale: build the 'icons' target"
