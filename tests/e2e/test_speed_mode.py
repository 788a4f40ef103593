"""In speed mode a movement over the window sets the timer to 1 ms and the loop races.

The probe is the viewer with a counter on its timer's callback; its tick rate is read from what
it prints. The bounds are loose on purpose: they tell 2 ticks a second from hundreds, and leave
the exact pace to the benchmarks.
"""

import pytest

from tick_log import TickLog
from x_session import SCREEN_CENTRE, SCREEN_CORNER

START_RATE = (1.0, 3.0)   # ticks per second at the 500 ms interval
RACING_RATE = 300         # ticks per second, at least, at the 1 ms interval


@pytest.mark.parametrize("pointer", [SCREEN_CORNER, SCREEN_CENTRE],
                         ids=["pointer comes in", "window opens under the pointer"])
def test_a_movement_in_speed_mode_races_the_loop(launch, tick_probe_binary, pointer):
    probe = launch(pointer=pointer, binary=tick_probe_binary, capture_stdout=True)
    ticks = TickLog(probe.process.stdout)
    probe.start_playing()
    rate = ticks.rate_over(2.0)
    assert START_RATE[0] < rate < START_RATE[1], f"{rate:.1f} ticks/s before any movement"
    probe.move_pointer(600, 300)
    rate = ticks.rate_over(1.0)
    assert rate > RACING_RATE, f"only {rate:.1f} ticks/s after a movement in speed mode"
    assert len(probe.changes_within(0.5)) > 5, "the window does not follow the racing loop"
