#!/usr/bin/env python3
"""Writes the font target's seeds: two tiny TrueType files made here, field by field, so the fuzzer starts
from fonts that read (every table the font reader needs, simple and composite glyphs, kerning, both glyph
index formats and both character map formats) without a font file in the repository.

Run from the repository root: fuzz/make-font-seeds.py (it rewrites fuzz/corpus/FontFuzz/)."""
import os
import struct


def simple_glyph(contours):
    """A simple glyph from contours of (x, y, on_curve) points, in font units."""
    points = [p for contour in contours for p in contour]
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    data = struct.pack(">hhhhh", len(contours), min(xs), min(ys), max(xs), max(ys))
    end = -1
    for contour in contours:
        end += len(contour)
        data += struct.pack(">H", end)
    data += struct.pack(">H", 0)  # no instructions
    data += bytes(1 if on else 0 for _, _, on in points)  # flags: on curve or not, coordinates as words
    last = 0
    for x in xs:
        data += struct.pack(">h", x - last)
        last = x
    last = 0
    for y in ys:
        data += struct.pack(">h", y - last)
        last = y
    return data


def composite_glyph(box, parts):
    """A glyph made of other glyphs, each (glyph index, dx, dy)."""
    data = struct.pack(">hhhhh", -1, *box)
    for i, (glyph, dx, dy) in enumerate(parts):
        flags = 0x0001 | 0x0002  # word arguments, read as x and y offsets
        if i + 1 < len(parts):
            flags |= 0x0020  # more components follow
        data += struct.pack(">HHhh", flags, glyph, dx, dy)
    return data


def pad4(data):
    return data + b"\0" * (-len(data) % 4)


def binary_search_fields(count, unit):
    power = 1
    selector = 0
    while power * 2 <= count:
        power *= 2
        selector += 1
    return power * unit, selector, count * unit - power * unit


def cmap_format4(mapping):
    codes = sorted(mapping) + [0xFFFF]
    seg = len(codes)
    search, selector, shift = binary_search_fields(seg, 2)
    ends = b"".join(struct.pack(">H", c) for c in codes)
    starts = b"".join(struct.pack(">H", c) for c in codes)
    deltas = b"".join(struct.pack(">H", (mapping.get(c, 0) - c + 0x10000) % 0x10000 if c != 0xFFFF else 1)
                      for c in codes)
    offsets = b"\0\0" * seg
    body = struct.pack(">HHH", seg * 2, search, selector) + struct.pack(">H", shift) + ends + b"\0\0" + starts
    body += deltas + offsets
    sub = struct.pack(">HHH", 4, 6 + len(body), 0) + body
    return struct.pack(">HHHHI", 0, 1, 3, 1, 12) + sub


def cmap_format12(groups):
    body = b"".join(struct.pack(">III", *g) for g in groups)
    sub = struct.pack(">HHIII", 12, 0, 16 + len(body), 0, len(groups)) + body
    return struct.pack(">HHHHI", 0, 1, 3, 10, 12) + sub


def kern_table(pairs):
    search, selector, shift = binary_search_fields(len(pairs), 6)
    body = struct.pack(">HHHH", len(pairs), search, selector, shift)
    body += b"".join(struct.pack(">HHh", *p) for p in sorted(pairs))
    sub = struct.pack(">HHH", 0, 6 + len(body), 0x0001) + body
    return struct.pack(">HH", 0, 1) + sub


def font(glyphs, advances, cmap, units_per_em, long_loca, kern=None):
    glyf = b""
    offsets = [0]
    for g in glyphs:
        glyf += pad4(g)
        offsets.append(len(glyf))
    if long_loca:
        loca = b"".join(struct.pack(">I", o) for o in offsets)
    else:
        loca = b"".join(struct.pack(">H", o // 2) for o in offsets)
    head = struct.pack(">IIIIHHqqhhhhHHhhh", 0x00010000, 0x00010000, 0, 0x5F0F3CF5, 0x000B, units_per_em, 0, 0,
                       0, -200, 1000, 900, 0, 8, 2, 1 if long_loca else 0, 0)
    hhea = struct.pack(">IhhhHhhhhhh", 0x00010000, 800, -200, 90, max(advances), 0, 0, 900, 1, 0, 0)
    hhea += struct.pack(">hhhhhH", 0, 0, 0, 0, 0, len(advances))
    hmtx = b"".join(struct.pack(">Hh", a, 0) for a in advances)
    maxp = struct.pack(">IH", 0x00005000, len(glyphs))
    tables = {b"cmap": cmap, b"glyf": glyf, b"head": head, b"hhea": hhea, b"hmtx": hmtx, b"loca": loca,
              b"maxp": maxp}
    if kern is not None:
        tables[b"kern"] = kern
    search, selector, shift = binary_search_fields(len(tables), 16)
    out = struct.pack(">IHHHH", 0x00010000, len(tables), search, selector, shift)
    offset = 12 + 16 * len(tables)
    data = b""
    for tag in sorted(tables):
        body = tables[tag]
        out += struct.pack(">4sIII", tag, 0, offset + len(data), len(body))
        data += pad4(body)
    return out + data


BOX = simple_glyph([[(50, 0, True), (50, 700, True), (450, 700, True), (450, 0, True)],
                    [(100, 50, True), (400, 50, True), (400, 650, True), (100, 650, True)]])
A = simple_glyph([[(0, 0, True), (300, 700, True), (600, 0, True), (450, 0, True), (300, 380, False),
                   (150, 0, True)]])
V = simple_glyph([[(0, 700, True), (150, 700, True), (300, 200, False), (450, 700, True), (600, 700, True),
                   (300, 0, True)]])
SPACE = b""
G = composite_glyph((0, -200, 650, 700), [(1, 0, 0), (2, 50, -200)])


def main():
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus", "FontFuzz")
    os.makedirs(folder, exist_ok=True)
    latin = font([BOX, A, V, SPACE, G], [500, 600, 600, 250, 650],
                 cmap_format4({0x20: 3, 0x41: 1, 0x56: 2, 0x67: 4}), 1000, True, kern_table([(1, 2, -80),
                                                                                            (2, 1, -60)]))
    wide = font([BOX, A, V, SPACE, G], [1000, 1200, 1200, 500, 1300],
                cmap_format12([(0x20, 0x20, 3), (0x41, 0x41, 1), (0x416, 0x416, 4), (0x44F, 0x44F, 2),
                               (0x1F600, 0x1F600, 1)]), 2048, False)
    for name, data in (("latin-kerned.ttf", latin), ("wide-cmap.ttf", wide)):
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
