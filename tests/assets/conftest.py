import os
from pathlib import Path

import pytest

from rle8_file import read_picture_file

FRAME_COUNT = 25
LOOP = range(1, FRAME_COUNT)


def frames_dir():
    default = Path(__file__).resolve().parents[2] / "assets" / "frames"
    return Path(os.environ.get("ZAZAV_FRAMES_DIR", default))


def frame_path(index):
    return frames_dir() / f"{index}.bmp"


def built_program(variable):
    """Programs built with the project reach the tests through the environment that CTest sets."""
    path = os.environ.get(variable)
    if not path:
        pytest.skip(f"{variable} is set when the tests run under CTest")
    return path


@pytest.fixture(scope="session")
def frame_bytes():
    return {i: frame_path(i).read_bytes() for i in range(FRAME_COUNT)}


@pytest.fixture(scope="session")
def frames(frame_bytes):
    """Every committed picture as our strict reader sees it."""
    return {i: read_picture_file(data) for i, data in frame_bytes.items()}
