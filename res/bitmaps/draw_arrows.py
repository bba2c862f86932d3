#!/usr/bin/env python3
"""Draws the image buttons' arrows as 24-bit bitmaps at a scale: 1 for the pictures of the
program's resources, 2 for screens of twice the density, where the edges are drawn finer rather
than the pixels doubled. Green on white (the mask colour), the slanting edges of each head dark.

Usage: draw_arrows.py SCALE FOLDER   writes 154.bmp, 157.bmp and 159.bmp (154@2x.bmp ... for 2)
"""
import struct
import sys

WHITE = (255, 255, 255)
GREEN = (0, 160, 0)
DARK = (0, 100, 0)
MIDDLE = 9.5  # the arrows' axis, in pixels of scale 1 from the top of the 19-pixel pictures


def head(x, y, base, tip):
    """Whether (x, y) lies in a head whose upright edge is at base and whose tip reaches tip."""
    off_axis = abs(y - MIDDLE)
    across = x - base if tip > base else base - x
    return off_axis < 7.5 and 0 <= across < abs(tip - base) + 0.25 - off_axis


def shaft(x, y, start, end):
    return abs(y - MIDDLE) < 2.5 and start <= x < end


# Each picture: its width at scale 1, and its heads (upright edge, tip) and shaft (from, to).
PICTURES = {
    157: (25, [(15, 23)], (2, 15)),  # to the right
    159: (25, [(10, 2)], (10, 23)),  # to the left
    154: (32, [(23, 31), (9, 1)], (9, 23)),  # both ways
}


def colour(x, y, scale, heads, body):
    def inside(px):
        return shaft(px, y, *body) or any(head(px, y, *h) for h in heads)

    if not inside(x):
        return WHITE
    for base, tip in heads:
        outward = x + (1 if tip > base else -1) / scale
        if head(x, y, base, tip) and not inside(outward):
            return DARK
    return GREEN


def bitmap(width, height, pixels):
    row = (width * 3 + 3) // 4 * 4
    data = bytearray()
    for y in reversed(range(height)):  # bottom-up
        line = bytearray()
        for x in range(width):
            r, g, b = pixels(x, y)
            line += bytes((b, g, r))
        data += line + bytes(row - len(line))
    header = struct.pack("<2sIHHI", b"BM", 54 + len(data), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    return header + info + data


def main():
    scale, folder = int(sys.argv[1]), sys.argv[2]
    suffix = "" if scale == 1 else f"@{scale}x"
    for number, (width, heads, body) in PICTURES.items():
        def pixels(x, y):
            return colour((x + 0.5) / scale, (y + 0.5) / scale, scale, heads, body)
        with open(f"{folder}/{number}{suffix}.bmp", "wb") as out:
            out.write(bitmap(width * scale, 19 * scale, pixels))


main()
