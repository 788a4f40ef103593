"""Reads the tick count that zazav_tick_probe prints while it runs."""

import re
import threading
import time

from waiting import wait_until

_REPORT = re.compile(r"ticks (\d+) at (\d+) ms")


class TickLog:
    def __init__(self, stream):
        self._latest = None
        self._lock = threading.Lock()
        threading.Thread(target=self._read, args=(stream,), daemon=True).start()

    def _read(self, stream):
        for line in stream:
            report = _REPORT.fullmatch(line.strip())
            if report:
                with self._lock:
                    self._latest = (int(report[1]), int(report[2]))

    def latest(self):
        """(ticks so far, probe's milliseconds) of the last report, or None before the first."""
        with self._lock:
            return self._latest

    def rate_over(self, seconds):
        """Ticks per second by the probe's own clock, between two reports about seconds apart."""
        first = wait_until(self.latest, timeout=2, what="the probe's first tick report")
        time.sleep(seconds)
        last = self.latest()
        assert last[1] > first[1], "the probe reported no tick for a whole measurement"
        return (last[0] - first[0]) * 1000 / (last[1] - first[1])
