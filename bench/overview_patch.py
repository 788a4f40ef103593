"""The part of the overview still by which the launch probe recognises it on screen."""

from pathlib import Path

from PIL import Image

PATCH_WIDTH = 64
PATCH_HEIGHT = 16
VISIBLE = (1000, 460)  # the client area shows the top 460 rows of a picture


def write_overview_patch(frame_path, ppm_path):
    """Writes the busiest 64 x 16 patch of the visible overview still as a PPM.

    The picture is read by Pillow, not by the viewer's own decoder. The patch with the
    most distinct colours cannot be mistaken for a plain background, and so matches only
    once the still itself is on screen. Returns its (left, top) in the window.
    """
    picture = Image.open(frame_path).convert("RGB")
    candidates = ((x, y) for y in range(0, VISIBLE[1] - PATCH_HEIGHT + 1, PATCH_HEIGHT)
                  for x in range(0, VISIBLE[0] - PATCH_WIDTH + 1, PATCH_WIDTH))

    def distinct_colours(place):
        x, y = place
        return len(set(picture.crop((x, y, x + PATCH_WIDTH, y + PATCH_HEIGHT)).getdata()))

    left, top = max(candidates, key=distinct_colours)
    if distinct_colours((left, top)) < 2:
        raise RuntimeError(f"{frame_path} shows one colour only: nothing to recognise it by")
    picture.crop((left, top, left + PATCH_WIDTH, top + PATCH_HEIGHT)).save(ppm_path)
    return left, top


def write_plain_patch(colour, ppm_path):
    """Writes a 64 x 16 patch of one colour, for the yardstick window's background."""
    Image.new("RGB", (PATCH_WIDTH, PATCH_HEIGHT), colour).save(Path(ppm_path))
