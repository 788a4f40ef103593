"""Start-up and the loop's own pace, with openbox and with no window manager."""

import statistics

import pytest

from viewer_process import TICK


def shown_in_turn(samples):
    """Pictures one after the other, with the time each first appeared; None for no picture."""
    shown = []
    for when, match in samples:
        index = None if match is None else match.index
        if not shown or shown[-1][1] != index:
            shown.append((when, index))
    return shown


@pytest.mark.parametrize("desktop", ["openbox", "bare"], indirect=True)
def test_overview_still_then_the_loop_from_picture_8(viewer):
    shown = shown_in_turn(viewer.watch(3.5 + 8 * TICK))
    indexes = [index for _, index in shown]
    assert 0 in indexes, f"the overview still never showed: {indexes}"
    # Before activation the area is empty; activation shows the overview still, and again once
    # the table is full, and a tick during the loading between may show picture 1.
    start = len(indexes) - 1 - indexes[::-1].index(0)
    assert set(indexes[:start]) <= {None, 0, 1}, indexes
    loop = indexes[start + 1:]
    assert len(loop) >= 6, f"the loop hardly moved: {indexes}"
    assert loop == [(7 + i) % 24 + 1 for i in range(len(loop))], indexes
    steps = [later - earlier for (earlier, _), (later, _) in zip(shown[start:], shown[start + 1:])]
    assert statistics.median(steps) == pytest.approx(TICK, abs=0.1), steps
