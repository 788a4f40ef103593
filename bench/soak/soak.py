#!/usr/bin/python3
"""Soak run of the real viewer under Xvfb: a 1 ms tick (set by a mouse movement in speed
mode) and a steady stream of keys, single clicks and movements for the given span, while
resident memory and the X server's count of the program's resources are sampled once a
second. Prints first and last values and the slope; exits non-zero if the program dies
or grows past the limits.

    /usr/bin/python3 bench/soak/soak.py [--minutes 10] [--binary build/app/zazav]
"""

import argparse
import signal
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

from input_stream import InputStream
from resource_probe import RESOURCE_KINDS, cpu_seconds, open_files, resident_kib, x_resources
from trend import summary

REPO = Path(__file__).resolve().parents[2]
# The real-window tests' X session: Xvfb with openbox, so the viewer gets the focus as on a desktop.
sys.path.insert(0, str(REPO / "tests" / "e2e"))
from x_session import XSession, stop_process  # noqa: E402

WINDOW_TITLE_WORD = "Vorkel"


def arguments():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--minutes", type=float, default=10.0, help="length of the run (default 10)")
    parser.add_argument("--binary", type=Path, default=REPO / "build" / "app" / "zazav")
    parser.add_argument("--warmup", type=float, default=60.0, help="seconds left out of the growth figure")
    parser.add_argument("--rss-limit-kib", type=int, default=1024, help="largest growth after the warm-up")
    parser.add_argument("--seed", type=int, default=1)
    return parser.parse_args()


def find_window(env, pid, timeout_s=20.0):
    deadline = time.monotonic() + timeout_s
    while time.monotonic() < deadline:
        found = subprocess.run(["xdotool", "search", "--all", "--onlyvisible", "--pid", str(pid), "--name", WINDOW_TITLE_WORD],
                               env=env, capture_output=True, text=True)
        if found.returncode == 0 and found.stdout.split():
            return found.stdout.split()[0]
        time.sleep(0.2)
    raise RuntimeError("the viewer's window did not appear")


class Sampler(threading.Thread):
    """Once a second: resident memory, open files, X resources and CPU time of the viewer."""

    def __init__(self, env, pid):
        super().__init__(daemon=True)
        self.env, self.pid = env, pid
        self.start_time = time.monotonic()
        self.rss = []
        self.files = []
        self.x_counts = []
        self.cpu = []
        self.finished = threading.Event()

    def run(self):
        while not self.finished.is_set():
            now = time.monotonic() - self.start_time
            try:
                self.rss.append((now, resident_kib(self.pid)))
                self.files.append((now, open_files(self.pid)))
                self.cpu.append((now, cpu_seconds(self.pid)))
                counts = x_resources(self.env, self.pid, WINDOW_TITLE_WORD)
                if counts is not None:
                    self.x_counts.append((now, counts))
            except (OSError, RuntimeError, subprocess.SubprocessError):
                return  # the process is gone; the main loop reports it
            self.finished.wait(max(0.0, 1.0 - (time.monotonic() - self.start_time - now)))


def cpu_share(pid, seconds=3.0):
    before = cpu_seconds(pid)
    time.sleep(seconds)
    return (cpu_seconds(pid) - before) / seconds


def drive(display, viewer, window_id, seconds, seed):
    stream = InputStream(window_id, seed)
    at_start = cpu_share(viewer.pid)
    # A movement in speed mode (the mode at start) sets the tick to 1 ms.
    subprocess.run(["xdotool", "mousemove", "--window", window_id, "500", "200"], env=display.env, check=True)
    print(f"viewer CPU share: {100 * at_start:.0f}% at the 500 ms tick, "
          f"{100 * cpu_share(viewer.pid):.0f}% once a movement has set 1 ms", flush=True)
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline and viewer.poll() is None:
        subprocess.run(stream.batch(), env=display.env, check=True, timeout=30)
    return stream


def growth_after(samples, warmup_s):
    """How much the last sample exceeds the first one taken after the warm-up."""
    settled = [v for t, v in samples if t >= warmup_s] or [v for _, v in samples]
    return samples[-1][1] - settled[0]


def report(sampler, stream, warmup_s, rss_limit_kib, elapsed_s):
    print(f"ran {elapsed_s / 60:.1f} min: {stream.keys_sent} keys, {stream.clicks_sent} clicks, "
          f"{stream.moves_sent} movements; {len(sampler.rss)} samples")
    cpu = sampler.cpu
    if len(cpu) >= 2:
        share = (cpu[-1][1] - cpu[0][1]) / (cpu[-1][0] - cpu[0][0])
        print(f"viewer CPU share under the input stream: {100 * share:.0f}% of one core")
    failures = []
    print(summary("resident memory", "KiB", sampler.rss, warmup_s))
    if growth_after(sampler.rss, warmup_s) >= rss_limit_kib:
        failures.append(f"resident memory grew by {rss_limit_kib} KiB or more after the warm-up")
    print(summary("open files", "", sampler.files, warmup_s))
    if growth_after(sampler.files, warmup_s) > 0:
        failures.append("the viewer holds more open files than after the warm-up")
    if sampler.x_counts:
        totals = [(t, sum(c[k] for k in RESOURCE_KINDS)) for t, c in sampler.x_counts]
        print(summary("X resources (count)", "", totals, warmup_s))
        print(summary("X pixmap bytes", "B", [(t, c["pixmap bytes"]) for t, c in sampler.x_counts], warmup_s))
        for kind in RESOURCE_KINDS:
            print(f"    {kind:<14} first {sampler.x_counts[0][1][kind]:>6} last {sampler.x_counts[-1][1][kind]:>6}")
        if growth_after(totals, warmup_s) > 0:
            failures.append("the viewer's X resources grew after the warm-up")
    else:
        failures.append("the X server listed no client for the viewer")
    for failure in failures:
        print("FAIL: " + failure)
    return not failures


def soak(display, args):
    """Runs the viewer under the stream for the span; True if it lived and held steady."""
    with tempfile.TemporaryFile("w+") as log:
        viewer = subprocess.Popen([str(args.binary)], env=display.env, stdout=subprocess.DEVNULL, stderr=log)
        try:
            window_id = find_window(display.env, viewer.pid)
            sampler = Sampler(display.env, viewer.pid)
            sampler.start()
            started = time.monotonic()
            stream = drive(display, viewer, window_id, args.minutes * 60, args.seed)
            elapsed = time.monotonic() - started
            sampler.finished.set()
            sampler.join()
            alive = viewer.poll() is None
        finally:
            stop_process(viewer)
        steady = bool(sampler.rss) and report(sampler, stream, args.warmup, args.rss_limit_kib, elapsed)
        if not alive:
            log.seek(0)
            print(f"FAIL: the viewer ended during the run with status {viewer.returncode}; its stderr: {log.read()!r}")
        return alive and steady


def main():
    # A plain kill still closes the viewer and the X server this run started.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("soak run stopped"))
    args = arguments()
    if not args.binary.is_file():
        sys.exit(f"no viewer at {args.binary}; build it or pass --binary")
    display = XSession(with_openbox=True)
    try:
        ok = soak(display, args)
    finally:
        display.close()
    print("PASS" if ok else "FAIL")
    sys.exit(0 if ok else 1)


if __name__ == "__main__":
    main()
