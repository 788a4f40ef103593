"""Typed characters, each checked by the pictures the following ticks show.

Every scenario starts in the start run, just after the first tick has shown picture 8.
"""

import pytest

from scenario import play, type_keys

SCENARIOS = {
    # Run commands move two pictures on the tick that takes them, then one per tick.
    "plus runs forward": [type_keys("plus", shows=[10, 11, 12])],
    "comma runs forward": [type_keys("comma", shows=[10, 11, 12])],
    "minus runs backward": [type_keys("minus", shows=[6, 5, 4])],
    "run forward again": [type_keys("plus", shows=[10, 11]), type_keys("plus", shows=[13, 14])],
    "reverse to forward": [type_keys("minus", shows=[6, 5]), type_keys("plus", shows=[7, 8])],
    "reverse to backward": [type_keys("plus", shows=[10, 11]), type_keys("minus", shows=[9, 8])],
    # A step moves the start run one picture and stops it.
    "period steps the start run": [type_keys("period", shows=[9], holds=True)],
    "asterisk steps the start run": [type_keys("asterisk", shows=[9], holds=True)],
    "slash steps the start run back": [type_keys("slash", shows=[7], holds=True)],
    # A step stops a forward or backward run where it stands.
    "period stops forward run": [type_keys("plus", shows=[10]), type_keys("period", holds=True)],
    "slash stops forward run": [type_keys("plus", shows=[10]), type_keys("slash", holds=True)],
    "period stops backward run": [type_keys("minus", shows=[6]), type_keys("period", holds=True)],
    "slash stops backward run": [type_keys("minus", shows=[6]), type_keys("slash", holds=True)],
    "steps while stopped": [type_keys("period", shows=[9]), type_keys("period", shows=[10]),
                            type_keys("slash", shows=[9]), type_keys("slash", shows=[8], holds=True)],
    "later of two keys counts": [type_keys("minus", "period", shows=[9], holds=True)],
    "later of two keys counts, reversed": [type_keys("period", "minus", shows=[6, 5])],
    "loop wraps both ways": [type_keys("minus", shows=[6, 5, 4, 3, 2, 1, 24, 23, 22]),
                             type_keys("plus", shows=[24, 1, 2])],
    "run forward from the last picture": [type_keys("minus", shows=[6, 5, 4, 3, 2, 1, 24]),
                                          type_keys("plus", shows=[2, 3])],
    # Space toggles the overview still; the loop comes back from position 6.
    "space in start run": [type_keys("space", shows=[0]), type_keys("space", shows=[8, 9])],
    "space in backward run": [type_keys("minus", shows=[6]), type_keys("space", shows=[0]),
                              type_keys("space", shows=[6, 5])],
    "space while stopped": [type_keys("period", shows=[9]), type_keys("space", shows=[0]),
                            type_keys("space", shows=[7], holds=True)],
    "two spaces cancel": [type_keys("space", "space", shows=[9, 10])],
    "a letter ends the still": [type_keys("space", shows=[0]), type_keys("a", shows=[8, 9])],
    "a step ends the still": [type_keys("space", shows=[0]), type_keys("period", shows=[8], holds=True)],
    "step taken under the still": [type_keys("space", shows=[0]), type_keys("period", "space"),
                                   type_keys("space", shows=[7], holds=True)],
}


@pytest.mark.parametrize("steps", SCENARIOS.values(), ids=SCENARIOS.keys())
def test_keys(viewer, steps):
    play(viewer, steps)
