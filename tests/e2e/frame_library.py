"""Tells which of the 25 pictures a screenshot of the window shows.

The pictures are decoded by Pillow, independently of the program, and cut to the rows the
window shows. A screenshot normally matches one of them byte for byte; anything else (a grab
taken mid-repaint, an empty window before the first picture) is matched by the smallest mean
difference on a reduced copy, and counts only if it is small and clearly the nearest.

A screen of fewer bits per pixel keeps only the high bits of each colour channel; there both
the pictures and the screenshots are cut to those bits before they are compared, so a match
is still byte for byte at the precision the screen has.
"""

from dataclasses import dataclass
from pathlib import Path

from PIL import Image, ImageChops, ImageStat

FRAME_COUNT = 25
VISIBLE_WIDTH = 1000
VISIBLE_HEIGHT = 460
_REDUCTION = 4
_NEAR_EXACT = 1.0          # mean difference per channel, 0..255, on the reduced copies
_CLEARLY_NEAREST = 0.25    # the best distance must be below this share of the runner-up
CHANNEL_BITS = {24: (8, 8, 8), 16: (5, 6, 5)}   # red, green, blue bits a depth keeps


@dataclass(frozen=True)
class Match:
    index: int | None      # None when no picture matches
    best_index: int
    distance: float        # 0 for an exact match

    def __str__(self):
        shown = "no picture" if self.index is None else f"picture {self.index}"
        return f"{shown} (nearest {self.best_index}, distance {self.distance:.3f})"


class FrameLibrary:
    def __init__(self, frames_dir, depth=24):
        self._frames_dir = frames_dir
        self._precision = _precision_table(CHANNEL_BITS[depth])
        visible = [self._at_precision(_visible_part(Path(frames_dir) / f"{i}.bmp"))
                   for i in range(FRAME_COUNT)]
        self._by_bytes = {picture.tobytes(): i for i, picture in enumerate(visible)}
        self._reduced = [picture.reduce(_REDUCTION) for picture in visible]
        self._by_depth = {depth: self}

    def at_depth(self, depth):
        """The pictures as a screen of that many bits per pixel shows them."""
        if depth not in self._by_depth:
            library = FrameLibrary(self._frames_dir, depth)
            if not library.all_distinct:
                raise ValueError(f"two pictures are identical at {depth} bits per pixel: "
                                 "a screenshot could not tell them apart")
            self._by_depth[depth] = library
        return self._by_depth[depth]

    def _at_precision(self, picture):
        return picture if self._precision is None else picture.point(self._precision)

    @property
    def all_distinct(self):
        return len(self._by_bytes) == FRAME_COUNT

    def identify(self, screenshot):
        screenshot = self._at_precision(screenshot)
        exact = self._by_bytes.get(screenshot.tobytes())
        if exact is not None:
            return Match(exact, exact, 0.0)
        return self._nearest(screenshot.reduce(_REDUCTION))

    def _nearest(self, reduced):
        distances = sorted((_mean_difference(reduced, picture), i)
                           for i, picture in enumerate(self._reduced))
        (best, best_index), (runner_up, _) = distances[0], distances[1]
        matches = best < _NEAR_EXACT and best < _CLEARLY_NEAREST * runner_up
        return Match(best_index if matches else None, best_index, best)


def _visible_part(path):
    with Image.open(path) as picture:
        if picture.size != (VISIBLE_WIDTH, 500):
            raise ValueError(f"{path} is {picture.size}, not 1000x500")
        return picture.convert("RGB").crop((0, 0, VISIBLE_WIDTH, VISIBLE_HEIGHT))


def _precision_table(channel_bits):
    """A table for Image.point that keeps the given high bits of red, green and blue; None
    where it would keep all of them."""
    if channel_bits == (8, 8, 8):
        return None
    return [value & (0xFF << (8 - bits)) & 0xFF for bits in channel_bits for value in range(256)]


def _mean_difference(a, b):
    return sum(ImageStat.Stat(ImageChops.difference(a, b)).mean) / 3
