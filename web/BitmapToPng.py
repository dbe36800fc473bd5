# SPDX-License-Identifier: MIT
# Copyright 2026 The Kelmory developers
"""Writes the game's splash bitmap as a PNG for the page, pixel for pixel.

The window shows assets/splash.bmp itself; a browser is better served by a PNG a tenth its
size. Reads the one kind of bitmap the game keeps: uncompressed, 24 bits a pixel, stored
bottom-up. Standard library only: the web build has Python already, for Emscripten.

    python3 BitmapToPng.py IN.bmp OUT.png
"""

import struct
import sys
import zlib


def read_bitmap(data):
    """(width, height, rows of RGB bytes, top row first) of a 24-bit uncompressed bitmap."""
    if data[:2] != b"BM" or len(data) < 54:
        raise ValueError("not a bitmap")
    pixels_at = struct.unpack_from("<I", data, 10)[0]
    width, height, planes, bits, compression = struct.unpack_from("<iiHHI", data, 18)
    if planes != 1 or bits != 24 or compression != 0 or width <= 0 or height == 0:
        raise ValueError("only uncompressed 24-bit bitmaps are read")
    stride = (width * 3 + 3) // 4 * 4
    rows = []
    for row in range(abs(height)):
        start = pixels_at + row * stride
        bgr = data[start:start + width * 3]
        if len(bgr) != width * 3:
            raise ValueError("the bitmap ends early")
        rgb = bytearray(len(bgr))
        rgb[0::3], rgb[1::3], rgb[2::3] = bgr[2::3], bgr[1::3], bgr[0::3]
        rows.append(bytes(rgb))
    if height > 0:  # stored bottom-up
        rows.reverse()
    return width, abs(height), rows


def paeth(left, up, up_left):
    guess = left + up - up_left
    to_left, to_up, to_up_left = abs(guess - left), abs(guess - up), abs(guess - up_left)
    if to_left <= to_up and to_left <= to_up_left:
        return left
    return up if to_up <= to_up_left else up_left


def filtered_rows(rows, width):
    """Each row with the PNG filter that leaves the smallest differences (the usual choice)."""
    previous = bytes(width * 3)
    for row in rows:
        candidates = []
        for kind in range(5):
            out = bytearray([kind])
            for i, value in enumerate(row):
                left = row[i - 3] if i >= 3 else 0
                up = previous[i]
                up_left = previous[i - 3] if i >= 3 else 0
                predicted = (0, left, up, (left + up) // 2, paeth(left, up, up_left))[kind]
                out.append((value - predicted) & 0xFF)
            candidates.append(out)
        yield min(candidates, key=lambda c: sum(v if v < 128 else 256 - v for v in c[1:]))
        previous = row


def png(width, height, rows):
    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body +
                struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)  # 8-bit RGB
    image = b"".join(filtered_rows(rows, width))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(image, 9)) + chunk(b"IEND", b""))


def main(source, target):
    with open(source, "rb") as f:
        width, height, rows = read_bitmap(f.read())
    with open(target, "wb") as f:
        f.write(png(width, height, rows))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
