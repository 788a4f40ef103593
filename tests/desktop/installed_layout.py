"""Where an install puts the viewer's files, and how to make and read one."""

import configparser
import subprocess

VERSION = "1.0.0.0"
APPSTREAM_ID = "io.github.zazav.viewer"
DESKTOP_FILE = "share/applications/zazav.desktop"
METAINFO_FILE = f"share/metainfo/{APPSTREAM_ID}.metainfo.xml"
THEME_ICONS = {16: "share/icons/hicolor/16x16/apps/zazav.png",
               32: "share/icons/hicolor/32x32/apps/zazav.png"}
INSTALLED_FILES = ["bin/zazav", DESKTOP_FILE, METAINFO_FILE, *THEME_ICONS.values()]


def install_tree(build, prefix):
    """Installs the build into prefix, as a user would, and lists the files it put there."""
    subprocess.run(["cmake", "--install", str(build), "--prefix", str(prefix)],
                   check=True, capture_output=True, text=True)
    return sorted(str(path.relative_to(prefix)) for path in prefix.rglob("*") if not path.is_dir())


def read_desktop_entry(path):
    parser = configparser.ConfigParser(interpolation=None)
    parser.optionxform = str  # desktop entry keys are case-sensitive
    parser.read(path, encoding="utf-8")
    return parser["Desktop Entry"]
