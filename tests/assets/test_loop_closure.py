"""The loop closes: picture 24 leads into picture 1 like any two neighbours follow each other."""

from conftest import LOOP

# The wrap's change may differ a little from the others, as they differ among themselves.
TOLERANCE = 0.15


def changed_share(a, b):
    return sum(x != y for x, y in zip(a, b)) / len(a)


def test_the_wrap_changes_as_much_as_a_step_between_neighbours(frames):
    pixels = {i: frames[i].pixels() for i in LOOP}
    steps = {(i, i + 1): changed_share(pixels[i], pixels[i + 1]) for i in range(1, 24)}
    wrap = changed_share(pixels[24], pixels[1])
    print("\nshare of pixels changed between neighbours:")
    for (a, b), share in steps.items():
        print(f"  {a:2} -> {b:2}: {share:.3f}")
    print(f"  24 ->  1: {wrap:.3f}  (range of the others {min(steps.values()):.3f}..{max(steps.values()):.3f})")
    assert min(steps.values()) * (1 - TOLERANCE) <= wrap <= max(steps.values()) * (1 + TOLERANCE)


def test_the_wrap_is_not_a_repeat(frames):
    # A loop that showed the same view twice would pass the test above with a share of 0.
    assert frames[24].pixels() != frames[1].pixels()
