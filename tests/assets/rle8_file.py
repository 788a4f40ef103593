"""A strict reader of our picture files, written from the file format alone.

It checks the layout as it goes and raises MalformedFile at the first departure, so a test
failure names what is wrong and where.
"""

import struct
from dataclasses import dataclass, field

HEADER = struct.Struct("<2sIHHIIiiHHIIiiII")
PALETTE_OFFSET = HEADER.size  # 54
PIXEL_DATA_OFFSET = PALETTE_OFFSET + 256 * 4  # 1078


class MalformedFile(Exception):
    pass


@dataclass
class PictureFile:
    header: dict
    palette: list  # 256 (red, green, blue) tuples
    reserved_palette_bytes: list
    rows: list = field(default_factory=list)  # top row first, each a bytes object
    absolute_run_lengths: list = field(default_factory=list)

    def pixels(self):
        return b"".join(self.rows)


def read_header(data):
    names = ("type", "file_size", "reserved1", "reserved2", "pixel_offset", "info_size", "width", "height",
             "planes", "bits_per_pixel", "compression", "image_size", "x_resolution", "y_resolution",
             "colours_used", "colours_important")
    return dict(zip(names, HEADER.unpack_from(data, 0)))


def read_palette(data):
    entries = [data[PALETTE_OFFSET + 4 * i: PALETTE_OFFSET + 4 * i + 4] for i in range(256)]
    return [(e[2], e[1], e[0]) for e in entries], [e[3] for e in entries]


def read_stream(data, width, height):
    """Decodes the RLE8 stream; returns the rows bottom row first and the absolute run lengths."""
    rows, absolute_lengths, row, at = [], [], bytearray(), 0
    while True:
        if at + 2 > len(data):
            raise MalformedFile(f"stream ends without end-of-bitmap after {len(rows)} rows")
        count, value = data[at], data[at + 1]
        at += 2
        if count > 0:
            row += bytes([value]) * count
        elif value == 0 or value == 1:
            if len(row) != width:
                raise MalformedFile(f"stored row {len(rows)} holds {len(row)} pixels, not {width}")
            rows.append(bytes(row))
            row = bytearray()
            last_row = len(rows) == height
            if value == 1 and not last_row:
                raise MalformedFile(f"end-of-bitmap after stored row {len(rows) - 1} of {height}")
            if value == 0 and last_row:
                raise MalformedFile("the last row ends with end-of-line, not end-of-bitmap")
            if value == 1:
                if at != len(data):
                    raise MalformedFile(f"{len(data) - at} bytes follow end-of-bitmap")
                return rows, absolute_lengths
        elif value == 2:
            raise MalformedFile(f"delta code in stored row {len(rows)}")
        else:
            padded = value + value % 2
            if at + padded > len(data):
                raise MalformedFile("absolute run runs past the end of the stream")
            row += data[at: at + value]
            absolute_lengths.append(value)
            at += padded
        if len(row) > width:
            raise MalformedFile(f"stored row {len(rows)} runs past {width} pixels")


def read_picture_file(data):
    header = read_header(data)
    palette, reserved = read_palette(data)
    picture = PictureFile(header, palette, reserved)
    stream = data[header["pixel_offset"]:]
    bottom_up, picture.absolute_run_lengths = read_stream(stream, header["width"], header["height"])
    picture.rows = list(reversed(bottom_up))
    return picture
