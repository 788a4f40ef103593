"""Reads what xprop and xwininfo report about a window."""

import re

# _MOTIF_WM_HINTS: flags, functions, decorations, input mode, status.
MWM_HINTS_FUNCTIONS = 1 << 0
MWM_FUNC_ALL = 1 << 0
MWM_FUNC_RESIZE = 1 << 1
MWM_FUNC_MOVE = 1 << 2
MWM_FUNC_MINIMIZE = 1 << 3
MWM_FUNC_MAXIMIZE = 1 << 4
MWM_FUNC_CLOSE = 1 << 5
MWM_EVERY_FUNCTION = (MWM_FUNC_RESIZE | MWM_FUNC_MOVE | MWM_FUNC_MINIMIZE
                      | MWM_FUNC_MAXIMIZE | MWM_FUNC_CLOSE)


def quoted_strings(xprop_output):
    return [re.sub(r"\\(.)", r"\1", text)
            for text in re.findall(r'"((?:[^"\\]|\\.)*)"', xprop_output)]


def numbers(xprop_output):
    """The integers after '=' in a one-line xprop answer (decimal or hexadecimal)."""
    _, _, values = xprop_output.partition("=")
    return [int(value, 0) for value in re.findall(r"0x[0-9a-fA-F]+|\d+", values)]


def atoms(xprop_output):
    _, _, values = xprop_output.partition("=")
    return {name.strip() for name in values.split(",") if name.strip()}


def size_hint(xprop_output, kind):
    """(width, height) of the 'minimum' or 'maximum' size in WM_NORMAL_HINTS, or None."""
    found = re.search(rf"specified {kind} size: (\d+) by (\d+)", xprop_output)
    return (int(found[1]), int(found[2])) if found else None


def allowed_functions(motif_hints):
    """The window functions a Motif-aware manager may offer, by _MOTIF_WM_HINTS."""
    flags, functions = motif_hints[0], motif_hints[1]
    if not flags & MWM_HINTS_FUNCTIONS:
        return MWM_EVERY_FUNCTION
    if functions & MWM_FUNC_ALL:
        # With the 'all' bit set, the other bits name the functions taken away.
        return MWM_EVERY_FUNCTION & ~functions
    return functions & MWM_EVERY_FUNCTION


def geometry(xwininfo_output):
    """Client position and size: x, y (absolute), width, height."""
    def field(label):
        return int(re.search(rf"{label}:\s+(-?\d+)", xwininfo_output)[1])
    return (field("Absolute upper-left X"), field("Absolute upper-left Y"),
            field("Width"), field("Height"))
