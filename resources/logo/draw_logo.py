#!/usr/bin/env python3
"""Draws the Quindra mark: a ring "Q" whose tail trails off in fading echo dots, on a dark
rounded tile. Standard library only; writes QuindraLogo.png (80 x 80, RGBA) next to itself.

    python3 resources/logo/draw_logo.py
"""

import math
import os
import struct
import zlib

SIZE = 80
SAMPLES = 4  # per axis, for anti-aliased edges

CENTRE = (37.0, 36.0)
RING_OUTER = 23.0
RING_INNER = 15.0
TILE_RADIUS = 18.0

# The tail crosses the ring the way a typeset Q's does, from inside the bowl outwards,
# then repeats as dots, each smaller and quieter: (distance from centre, radius, opacity).
TAIL_ANGLE = math.radians(42.0)  # down and to the right
TAIL_FROM, TAIL_TO, TAIL_HALF_WIDTH = 12.0, 31.0, 3.4
TAIL_CLEARANCE = 1.8  # dark gap where the tail crosses the ring
ECHOES = [(38.5, 2.9, 0.7), (44.5, 2.1, 0.42)]


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def over(dst, colour, alpha):
    """Source-over for straight (non-premultiplied) RGBA floats 0..1."""
    r, g, b, a = dst
    out_a = alpha + a * (1.0 - alpha)
    if out_a <= 0.0:
        return (0.0, 0.0, 0.0, 0.0)
    blend = lambda s, d: (s * alpha + d * a * (1.0 - alpha)) / out_a
    return (blend(colour[0], r), blend(colour[1], g), blend(colour[2], b), out_a)


def hex_colour(value):
    return tuple(((value >> shift) & 0xFF) / 255.0 for shift in (16, 8, 0))


TILE_TOP = hex_colour(0x241838)
TILE_BOTTOM = hex_colour(0x0B0C14)
TILE_EDGE = hex_colour(0x4A3675)
RING_LIGHT = hex_colour(0xD4B8FF)
RING_DEEP = hex_colour(0x8E53FF)
ECHO = hex_colour(0xB48BFF)


def inside_rounded_square(x, y, inset):
    lo, hi = inset, SIZE - inset
    r = TILE_RADIUS - inset
    cx = min(max(x, lo + r), hi - r)
    cy = min(max(y, lo + r), hi - r)
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r and lo <= x <= hi and lo <= y <= hi


def sample(x, y):
    pixel = (0.0, 0.0, 0.0, 0.0)

    # Tile with a one-pixel lighter rim.
    if inside_rounded_square(x, y, 0.0):
        pixel = over(pixel, TILE_EDGE, 1.0)
        if inside_rounded_square(x, y, 1.0):
            t = min(max((x + y) / (2.0 * SIZE), 0.0), 1.0)
            pixel = over(pixel, mix(TILE_TOP, TILE_BOTTOM, t), 1.0)

    dx, dy = x - CENTRE[0], y - CENTRE[1]
    distance = math.hypot(dx, dy)

    # Distance from the tail's centre line segment.
    ux, uy = math.cos(TAIL_ANGLE), math.sin(TAIL_ANGLE)
    along = min(max(dx * ux + dy * uy, TAIL_FROM), TAIL_TO)
    tail_distance = math.hypot(dx - along * ux, dy - along * uy)

    # The ring, lighter towards the top left, like light falling on it; cut clear of the tail.
    if RING_INNER <= distance <= RING_OUTER and tail_distance > TAIL_HALF_WIDTH + TAIL_CLEARANCE:
        t = min(max((dx + dy) / (2.0 * RING_OUTER) * 0.5 + 0.5, 0.0), 1.0)
        pixel = over(pixel, mix(RING_LIGHT, RING_DEEP, t), 1.0)

    if tail_distance <= TAIL_HALF_WIDTH:
        pixel = over(pixel, RING_DEEP, 1.0)

    for reach, radius, opacity in ECHOES:
        ex = CENTRE[0] + reach * ux
        ey = CENTRE[1] + reach * uy
        if (x - ex) ** 2 + (y - ey) ** 2 <= radius * radius:
            pixel = over(pixel, ECHO, opacity)

    return pixel


def render():
    rows = []
    step = 1.0 / SAMPLES
    for py in range(SIZE):
        row = bytearray([0])  # filter type: none
        for px in range(SIZE):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    r, g, b, a = sample(px + (sx + 0.5) * step, py + (sy + 0.5) * step)
                    acc[0] += r * a
                    acc[1] += g * a
                    acc[2] += b * a
                    acc[3] += a
            n = SAMPLES * SAMPLES
            alpha = acc[3] / n
            if alpha > 0.0:
                colour = [acc[i] / acc[3] for i in range(3)]
            else:
                colour = [0.0, 0.0, 0.0]
            row += bytes(int(round(c * 255.0)) for c in colour)
            row.append(int(round(alpha * 255.0)))
        rows.append(bytes(row))
    return b"".join(rows)


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def write_png(path, raw):
    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)  # 8-bit RGBA
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


if __name__ == "__main__":
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "QuindraLogo.png")
    write_png(out, render())
    print(out, os.path.getsize(out), "bytes")
