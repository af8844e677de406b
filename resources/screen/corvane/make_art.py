#!/usr/bin/env python3
"""Draws the bench monitor's port labels as Netpbm sources.

Run it from anywhere after changing a picture below; it rewrites the .pgm
files beside itself, which are committed and packed by the build:

    python3 resources/screen/corvane/make_art.py

Each label is a 44 x 20 coverage picture the screen tints white on its
cell's colour: the port's socket on the left and its channel marks.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "common"))
from art_geometry import *  # noqa: E402,F401,F403


def frame(x, y):
    """A thin rounded outline around the label's socket half."""
    outer = in_round_rect(x, y, 0.5, 0.5, 21.5, 19.5, 4.0)
    inner = in_round_rect(x, y, 1.9, 1.9, 20.1, 18.1, 2.8)
    return outer and not inner


def bars(x, y, count):
    """Count short bars to the right of the socket: the label's channel marks."""
    for i in range(count):
        x0 = 26 + i * 6
        if x0 <= x <= x0 + 3.5 and 5 <= y <= 15:
            return True
    return False


def label_a():
    """A flat rectangular socket with its tongue: the wide port."""
    def fn(x, y):
        if frame(x, y) or bars(x, y, 1):
            return 1.0
        shell = in_round_rect(x, y, 4, 6, 18, 14, 1.0) and not in_round_rect(x, y, 5.2, 7.2, 16.8, 12.8, 0.5)
        tongue = 6.5 <= x <= 15.5 and 7.6 <= y <= 9.8
        return 1.0 if shell or tongue else 0.0
    return sample(44, 20, fn)


def label_b():
    """A small oval socket: the reversible port."""
    def fn(x, y):
        if frame(x, y) or bars(x, y, 2):
            return 1.0
        shell = in_round_rect(x, y, 4, 6.5, 18, 13.5, 3.5) and not in_round_rect(x, y, 5.3, 7.8, 16.7, 12.2, 2.2)
        tongue = 7.5 <= x <= 14.5 and 9.3 <= y <= 10.7
        return 1.0 if shell or tongue else 0.0
    return sample(44, 20, fn)


def label_c():
    """A round barrel socket with its centre pin: the supply port."""
    def fn(x, y):
        if frame(x, y) or bars(x, y, 3):
            return 1.0
        d = ((x - 11) ** 2 + (y - 10) ** 2) ** 0.5
        return 1.0 if 4.8 <= d <= 6.4 or d <= 1.6 else 0.0
    return sample(44, 20, fn)


def main():
    write_pgm(HERE, "port_label_a", label_a(), 255)
    write_pgm(HERE, "port_label_b", label_b(), 255)
    write_pgm(HERE, "port_label_c", label_c(), 255)


if __name__ == "__main__":
    main()
