"""An install into a private prefix: every file in its place, and the desktop tools accept them."""

import os
import subprocess
import xml.etree.ElementTree as ElementTree

import pytest

from installed_layout import APPSTREAM_ID, DESKTOP_FILE, INSTALLED_FILES, METAINFO_FILE, THEME_ICONS, VERSION


@pytest.mark.parametrize("relative", INSTALLED_FILES)
def test_install_puts_file_in_place(installed, relative):
    assert (installed / relative).is_file(), f"{relative} missing from the install"


def test_installed_program_is_executable(installed):
    assert os.access(installed / "bin/zazav", os.X_OK)


@pytest.mark.parametrize("size", sorted(THEME_ICONS))
def test_theme_icon_is_the_sixteen_colour_image(installed, source_dir, size):
    committed = source_dir / "assets/icon" / f"zazav-{size}.png"
    assert (installed / THEME_ICONS[size]).read_bytes() == committed.read_bytes()


@pytest.mark.parametrize("validator", [
    ["desktop-file-validate", DESKTOP_FILE],
    ["appstreamcli", "validate", "--no-net", "--pedantic", METAINFO_FILE],
], ids=["desktop-entry", "appstream"])
def test_desktop_tools_accept_metadata(installed, validator):
    *command, relative = validator
    done = subprocess.run([*command, str(installed / relative)], capture_output=True, text=True)
    assert done.returncode == 0, done.stdout + done.stderr


def test_desktop_entry_starts_the_installed_program(installed, desktop_entry):
    assert desktop_entry["Type"] == "Application"
    assert (installed / "bin" / desktop_entry["Exec"]).is_file()
    assert desktop_entry["Terminal"] == "false"
    assert desktop_entry["Categories"].split(";")[:2] == ["Graphics", "Viewer"]


def test_desktop_entry_icon_names_the_theme_icons(desktop_entry):
    assert all(path.endswith(f"/apps/{desktop_entry['Icon']}.png") for path in THEME_ICONS.values())


@pytest.fixture(scope="module")
def component(installed):
    return ElementTree.parse(installed / METAINFO_FILE).getroot()


def test_metainfo_file_is_named_after_its_component(component):
    assert component.get("type") == "desktop-application"
    assert component.findtext("id") == APPSTREAM_ID


def test_metainfo_launches_the_desktop_entry(component):
    launchable = component.find("launchable")
    assert launchable.get("type") == "desktop-id"
    assert launchable.text == DESKTOP_FILE.rsplit("/", 1)[1]
    assert component.findtext("provides/binary") == "zazav"


def test_metainfo_carries_the_version_record(component):
    assert [release.get("version") for release in component.iterfind("releases/release")] == [VERSION]
    assert [lang.text for lang in component.iterfind("languages/lang")] == ["en_US"]
    assert component.find("content_rating").get("type") == "oars-1.1"
