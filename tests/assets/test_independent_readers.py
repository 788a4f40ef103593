"""Pillow, which shares no code with us, must read the same pictures as our readers."""

import struct
import subprocess

import pytest
from PIL import Image

from conftest import FRAME_COUNT, built_program, frame_path

ALL = range(FRAME_COUNT)


def pillow_read(index):
    with Image.open(frame_path(index)) as image:
        image.load()
        assert image.mode == "P"
        assert image.size == (1000, 500)
        flat = image.getpalette()
        palette = [tuple(flat[3 * i: 3 * i + 3]) for i in range(256)]
        return palette, image.tobytes()


def run_time_read(index):
    """What the program's own decoder makes of the file (palette as 0xFFRRGGBB, pixels top row first)."""
    out = subprocess.run([built_program("ZAZAV_DECODE_FRAME"), str(frame_path(index))],
                         check=True, capture_output=True).stdout
    width, height = struct.unpack_from("<ii", out, 0)
    entries = struct.unpack_from("<256I", out, 8)
    palette = [((e >> 16) & 0xFF, (e >> 8) & 0xFF, e & 0xFF) for e in entries]
    assert all(e >> 24 == 0xFF for e in entries)
    return (width, height), palette, out[8 + 1024:]


@pytest.mark.parametrize("index", ALL)
def test_pillow_and_the_run_time_decoder_agree(index):
    pillow_palette, pillow_pixels = pillow_read(index)
    size, palette, pixels = run_time_read(index)
    assert size == (1000, 500)
    assert palette == pillow_palette
    assert pixels == pillow_pixels


@pytest.mark.parametrize("index", ALL)
def test_pillow_and_our_strict_reader_agree(index, frames):
    pillow_palette, pillow_pixels = pillow_read(index)
    assert frames[index].palette == pillow_palette
    assert frames[index].pixels() == pillow_pixels
