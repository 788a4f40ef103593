"""Rendering again reproduces the committed pictures byte for byte."""

import subprocess

from conftest import FRAME_COUNT, built_program, frame_path


def test_framegen_reproduces_the_committed_files(tmp_path):
    subprocess.run([built_program("ZAZAV_FRAMEGEN"), "--out", str(tmp_path)], check=True)
    for index in range(FRAME_COUNT):
        regenerated = (tmp_path / f"{index}.bmp").read_bytes()
        assert regenerated == frame_path(index).read_bytes(), f"{index}.bmp differs"
