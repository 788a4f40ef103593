"""A steady stream of key presses, single clicks and movements for xdotool.

Never Esc, never Ctrl (Ctrl+[ types Esc's code too), and never two clicks
closer than a second, so nothing in the stream can end the program."""

import random

COMMAND_KEYS = ["minus", "plus", "comma", "slash", "asterisk", "period", "space"]
OTHER_KEYS = ["a", "q", "z", "0", "7", "Return", "Tab", "BackSpace", "equal", "bracketleft"]
CLIENT_WIDTH = 1000
CLIENT_HEIGHT = 460


class InputStream:
    def __init__(self, window_id, seed=1):
        self.window_id = window_id
        self.random = random.Random(seed)
        self.keys_sent = 0
        self.clicks_sent = 0
        self.moves_sent = 0

    def _key(self):
        self.keys_sent += 1
        if self.random.random() < 0.8:
            return self.random.choice(COMMAND_KEYS)
        return self.random.choice(OTHER_KEYS)

    def _move(self):
        self.moves_sent += 1
        x = self.random.randrange(CLIENT_WIDTH)
        y = self.random.randrange(CLIENT_HEIGHT)
        return ["mousemove", "--window", self.window_id, str(x), str(y)]

    def batch(self, keys=20, key_delay_ms=15, rest_s=0.3):
        """One xdotool command line of about a second: a click first, then keys and movements
        interleaved, then a rest, so clicks of successive batches are over a second apart."""
        arguments = ["xdotool", "windowfocus", self.window_id]
        arguments += self._move() + ["click", "1"]
        self.clicks_sent += 1
        for _ in range(keys):
            arguments += ["key", "--delay", str(key_delay_ms), self._key()]
            arguments += self._move()
        arguments += ["sleep", str(rest_s)]
        return arguments
