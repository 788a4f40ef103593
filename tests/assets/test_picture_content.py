"""What the loop pictures must look like, measured on the pixels."""

import pytest

from conftest import LOOP

WHITE = 255
WIDTH, HEIGHT = 1000, 500


@pytest.mark.parametrize("index", LOOP)
def test_corners_are_white_background(index, frames):
    rows = frames[index].rows
    corners = [rows[0][0], rows[0][WIDTH - 1], rows[HEIGHT - 1][0], rows[HEIGHT - 1][WIDTH - 1]]
    assert corners == [WHITE] * 4


@pytest.mark.parametrize("index", LOOP)
def test_white_background_covers_half_to_two_thirds(index, frames):
    share = frames[index].pixels().count(WHITE) / (WIDTH * HEIGHT)
    assert 1 / 2 <= share <= 2 / 3
