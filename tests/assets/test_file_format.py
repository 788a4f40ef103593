"""Every committed picture has exactly the agreed file form."""

import pytest

from conftest import FRAME_COUNT
from expected_palettes import palette_of, loop_palette, overview_palette
from rle8_file import HEADER, PIXEL_DATA_OFFSET, PALETTE_OFFSET, MalformedFile, read_picture_file

ALL = range(FRAME_COUNT)


@pytest.mark.parametrize("index", ALL)
def test_header_fields(index, frame_bytes, frames):
    header = frames[index].header
    image_size = len(frame_bytes[index]) - PIXEL_DATA_OFFSET
    assert header == {
        "type": b"BM", "file_size": PIXEL_DATA_OFFSET + image_size, "reserved1": 0, "reserved2": 0,
        "pixel_offset": PIXEL_DATA_OFFSET, "info_size": 40, "width": 1000, "height": 500, "planes": 1,
        "bits_per_pixel": 8, "compression": 1, "image_size": image_size, "x_resolution": 0,
        "y_resolution": 0, "colours_used": 256, "colours_important": 0,
    }


@pytest.mark.parametrize("index", ALL)
def test_stream_codes_every_row_in_full(index, frames):
    # Reading already rejected delta codes, rows of the wrong length, misplaced end codes and
    # bytes after the end; what is left to check is the shape of the absolute runs.
    picture = frames[index]
    assert len(picture.rows) == 500
    assert all(len(row) == 1000 for row in picture.rows)
    assert all(3 <= length <= 255 for length in picture.absolute_run_lengths)


@pytest.mark.parametrize("index", ALL)
def test_palette_entry_by_entry(index, frames):
    picture = frames[index]
    expected = palette_of(index)
    for entry, (actual, wanted) in enumerate(zip(picture.palette, expected)):
        assert actual == wanted, f"palette entry {entry}"
    assert picture.reserved_palette_bytes == [0] * 256


def test_palettes_keep_white_in_the_last_entry():
    assert loop_palette()[255] == overview_palette()[255] == (255, 255, 255)


def test_loop_pictures_share_one_palette(frame_bytes):
    palettes = {frame_bytes[i][PALETTE_OFFSET:PIXEL_DATA_OFFSET] for i in range(1, FRAME_COUNT)}
    assert len(palettes) == 1


def tiny_file(codes):
    """A file around a hand-made stream for a 4 x 2 picture."""
    header = HEADER.pack(b"BM", 0, 0, 0, PIXEL_DATA_OFFSET, 40, 4, 2, 1, 8, 1, 0, 0, 0, 256, 0)
    return header + bytes(256 * 4) + bytes(codes)


@pytest.mark.parametrize("codes, complaint", [
    ([4, 1, 0, 0, 4, 2, 0, 1, 9], "follow end-of-bitmap"),
    ([4, 1, 0, 1, 4, 2, 0, 1], "end-of-bitmap after stored row 0"),
    ([4, 1, 0, 0, 4, 2, 0, 0], "not end-of-bitmap"),
    ([3, 1, 0, 0, 4, 2, 0, 1], "holds 3 pixels"),
    ([0, 2, 1, 0, 4, 2, 0, 1], "delta code"),
    ([0, 4, 1, 2, 3, 4, 0, 0, 0, 3, 1, 2, 3], "absolute run runs past"),
    ([4, 1, 0, 0, 4, 2], "without end-of-bitmap"),
])
def test_our_reader_rejects_what_the_files_must_not_hold(codes, complaint):
    # The checks above are only as good as this reader's strictness.
    with pytest.raises(MalformedFile, match=complaint):
        read_picture_file(tiny_file(codes))
