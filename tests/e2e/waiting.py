"""Bounded polling: every wait in these tests ends, one way or the other."""

import time


class WaitTimeout(AssertionError):
    pass


def wait_until(probe, timeout, what, interval=0.02):
    """Calls probe until it gives something truthy, and gives that back; fails after timeout seconds.

    what names the awaited thing; a callable is asked only on failure, for the state at that time.
    """
    deadline = time.monotonic() + timeout
    while True:
        result = probe()
        if result:
            return result
        if time.monotonic() >= deadline:
            description = what() if callable(what) else what
            raise WaitTimeout(f"gave up after {timeout} s waiting for {description}")
        time.sleep(interval)
