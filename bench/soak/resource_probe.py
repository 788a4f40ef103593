"""What one process holds: its resident memory, its open files, and its resources in the X server."""

import os
import re
import subprocess

# The per-client counts xrestop prints; "pixmap bytes" is kept apart as a size.
RESOURCE_KINDS = ("windows", "GCs", "fonts", "pixmaps", "pictures", "glyphsets", "colormaps",
                  "passive grabs", "cursors", "unknowns")


def resident_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    raise RuntimeError(f"process {pid} reports no VmRSS")


def open_files(pid):
    """How many file descriptors the process holds (the tick timer is one of them)."""
    return len(os.listdir(f"/proc/{pid}/fd"))


def cpu_seconds(pid):
    """User plus system time the process has used so far."""
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    ticks_per_second = 100
    return (int(fields[11]) + int(fields[12])) / ticks_per_second


def _client_blocks(xrestop_output):
    """One dict per client: its header line and its "name : value" lines."""
    blocks = []
    for line in xrestop_output.splitlines():
        if not line.startswith("\t"):
            blocks.append({"header": line})
        elif blocks and ":" in line:
            key, value = line.strip().split(":", 1)
            blocks[-1][key.strip()] = value.strip()
    return blocks


def x_resources(env, pid, window_name):
    """The X server's counts for the client of this pid (or, where the server cannot
    tell the pid, the client named after its window); None if it has no client."""
    output = subprocess.run(["xrestop", "-b", "-m", "1"], env=env, capture_output=True, text=True,
                            timeout=10, check=True).stdout
    for block in _client_blocks(output):
        header = block["header"]
        if re.search(rf"PID:\s*{pid}\b", header) or window_name in header:
            counts = {kind: int(block.get(kind, "0")) for kind in RESOURCE_KINDS}
            counts["pixmap bytes"] = int(re.sub(r"\D", "", block.get("pixmap bytes", "0")) or 0)
            return counts
    return None
