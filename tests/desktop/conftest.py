"""Shared fixtures: the build under test and one install of it into a private prefix."""

import os
import sys
from pathlib import Path

import pytest

from installed_layout import DESKTOP_FILE, install_tree, read_desktop_entry

# The private X server and the xprop readers live beside the end-to-end tests.
sys.path.append(str(Path(__file__).resolve().parent.parent / "e2e"))


def _directory_from_environment(name):
    value = os.environ.get(name)
    if not value:
        pytest.fail(f"{name} is not set; run these tests through ctest")
    return Path(value)


@pytest.fixture(scope="session")
def build_dir():
    return _directory_from_environment("ZAZAV_BUILD_DIR")


@pytest.fixture(scope="session")
def source_dir():
    return _directory_from_environment("ZAZAV_SOURCE_DIR")


@pytest.fixture(scope="session")
def installed(build_dir, tmp_path_factory):
    prefix = tmp_path_factory.mktemp("prefix")
    install_tree(build_dir, prefix)
    return prefix


@pytest.fixture(scope="session")
def desktop_entry(installed):
    return read_desktop_entry(installed / DESKTOP_FILE)
