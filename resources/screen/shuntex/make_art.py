#!/usr/bin/env python3
"""Draws the short killer's screen pictures as Netpbm sources.

Run it from anywhere after changing a picture below; it rewrites the .pgm
files beside itself, which are committed and packed by the build:

    python3 resources/screen/shuntex/make_art.py

All are coverage pictures the screens tint: the edit marker that points at
the set value the knob changes, and the three frames of the status icon, a
spark that sends out one ring more on each frame (16, 24 and 32 wide).
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "common"))
from art_geometry import *  # noqa: E402,F401,F403

# The spark: a zig-zag bolt standing in the left 16 x 16 cell.
BOLT = [(11.5, 0.5), (2.5, 9.5), (7.2, 9.5), (4.5, 15.5), (13.5, 6.5), (8.8, 6.5), (11.5, 0.5)]


def marker():
    """A solid pointer with a rounded back, pointing right at the value."""
    def fn(x, y):
        head = in_poly(x, y, [(6.0, 2.0), (15.0, 8.0), (6.0, 14.0)])
        shaft = in_round_rect(x, y, 1.0, 5.5, 8.0, 10.5, 1.5)
        return 1.0 if head or shaft else 0.0
    return sample(16, 16, fn)


def ring(x, y, radius):
    """A right-hand arc around the bolt, as a wave leaving the spark."""
    d = math.hypot(x - 8.0, y - 8.0)
    angle = math.degrees(math.atan2(8.0 - y, x - 8.0))
    return abs(d - radius) <= 0.9 and -55.0 <= angle <= 55.0


def status_frame(rings):
    def fn(x, y):
        if in_poly(x, y, BOLT):
            return 1.0
        for k in range(rings):
            if ring(x, y, 10.5 + 7.5 * k):
                return 1.0
        return 0.0
    return sample(16 + 8 * rings, 16, fn)


def main():
    write_pgm(HERE, "edit_marker", marker(), 255)
    for rings in range(3):
        write_pgm(HERE, "status_%d" % rings, status_frame(rings), 255)


if __name__ == "__main__":
    main()
