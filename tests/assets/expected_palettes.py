"""The two palettes, built from their description."""

RAMP_LEVELS = [0x1A, 0x4D, 0x80, 0xB3, 0xE6, 0xF3]
CUBE_LEVELS = [0x00, 0x33, 0x66, 0x99, 0xCC, 0xFF]


def loop_palette():
    ramps = [  # which channels each ramp lights, and how many levels it has
        ((1, 0, 0), 6), ((0, 1, 0), 6), ((0, 0, 1), 6),
        ((1, 1, 0), 5), ((0, 1, 1), 5), ((1, 0, 1), 5),
        ((1, 1, 1), 6),
    ]
    palette = [(0, 0, 0)]
    for channels, levels in ramps:
        palette += [tuple(level * on for on in channels) for level in RAMP_LEVELS[:levels]]
    assert len(palette) == 40
    palette += [(CUBE_LEVELS[r], CUBE_LEVELS[g], CUBE_LEVELS[b])
                for r in range(6) for g in range(6) for b in range(6)]
    return palette


def overview_palette():
    red_green = [0x00, 0x24, 0x49, 0x6D, 0x92, 0xB6, 0xDB, 0xFF]
    blue = [0x00, 0x55, 0xAA, 0xFF]
    return [(red_green[r], red_green[g], blue[b]) for r in range(8) for g in range(8) for b in range(4)]


def palette_of(index):
    return overview_palette() if index == 0 else loop_palette()
