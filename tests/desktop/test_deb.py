"""The Debian package that CPack builds: its name, version, dependencies and files."""

import re
import subprocess

import pytest

from installed_layout import VERSION, install_tree

QT_RUNTIME = ["libqt6core6", "libqt6gui6", "libqt6widgets6", "qt6-qpa-plugins"]


@pytest.fixture(scope="module")
def package(build_dir, tmp_path_factory):
    output = tmp_path_factory.mktemp("cpack")
    subprocess.run(["cpack", "-G", "DEB", "--config", str(build_dir / "CPackConfig.cmake"), "-B", str(output)],
                   cwd=build_dir, check=True, capture_output=True, text=True)
    debs = list(output.glob("*.deb"))
    assert len(debs) == 1, f"cpack made {debs}"
    return debs[0]


def field(package, name):
    return subprocess.run(["dpkg-deb", "-f", str(package), name],
                          check=True, capture_output=True, text=True).stdout.strip()


def test_package_is_named_and_versioned(package):
    architecture = subprocess.run(["dpkg", "--print-architecture"],
                                  check=True, capture_output=True, text=True).stdout.strip()
    assert (field(package, "Package"), field(package, "Version")) == ("zazav", VERSION)
    assert field(package, "Architecture") == architecture
    assert package.name == f"zazav_{VERSION}_{architecture}.deb"


def test_package_depends_on_the_qt_runtime(package):
    # "libc6 (>= 2.34), libqt6core6 (>= 6.2.0) | other" names libc6, libqt6core6 and other.
    named = {choice.split()[0] for choice in re.split(r"[,|]", field(package, "Depends"))}
    assert set(QT_RUNTIME) <= named


def test_package_holds_what_cmake_installs(package, build_dir, tmp_path):
    listing = subprocess.run(["dpkg-deb", "-c", str(package)], check=True, capture_output=True, text=True).stdout
    packed = sorted(line.split()[-1].removeprefix("./usr/") for line in listing.splitlines()
                    if not line.startswith("d"))
    assert packed == install_tree(build_dir, tmp_path)
