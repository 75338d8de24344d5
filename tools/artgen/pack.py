"""Sheet packer: lays the pieces of one sprite sheet out in a grid of shelves and
writes the atlas as one SVG, so a whole sheet costs a single rasterisation.

The .sheet lines keep the pieces' documented order whatever their place in the
atlas: the game reads "all sprites of a sheet in order" from the file order.

Once rasterised, a sheet is trimmed and packed again by brawnelle-trim (tools/trim),
which keeps the same PAD around each trimmed cell and names each piece's frame.
"""
import math

from svg import Doc

PAD = 2  # transparent pixels around every cell, so filtering never bleeds


class Piece:
    def __init__(self, name, doc, about=""):
        self.name, self.doc, self.about = name, doc, about
        self.w, self.h = doc.w, doc.h


def layout(pieces, max_width=2048):
    """Shelf packing, tallest first, into a roughly square atlas (phones cap
    textures at 2048 or 4096). Returns ({index: (x, y)}, width, height)."""
    widest = max(p.w for p in pieces) + 2 * PAD
    area = sum((p.w + 2 * PAD) * (p.h + 2 * PAD) for p in pieces)
    width = max(widest, min(max_width, int(math.sqrt(area) * 1.15)))
    order = sorted(range(len(pieces)), key=lambda i: (-pieces[i].h, i))
    place, x, y, shelf = {}, 0, 0, 0
    for i in order:
        p = pieces[i]
        cw, ch = p.w + 2 * PAD, p.h + 2 * PAD
        if x + cw > width:
            x, y, shelf = 0, y + shelf, 0
        place[i] = (x + PAD, y + PAD)
        x += cw
        shelf = max(shelf, ch)
    used_w = max(place[i][0] + pieces[i].w + PAD for i in place)
    return place, used_w, y + shelf


def atlas(pieces, max_width=2048):
    place, w, h = layout(pieces, max_width)
    doc = Doc(w, h)
    for i, p in enumerate(pieces):
        x, y = place[i]
        doc.add(f'<svg x="{x}" y="{y}" width="{p.w}" height="{p.h}" '
                f'viewBox="0 0 {p.w} {p.h}" overflow="hidden">{p.doc.inner()}</svg>')
    lines = [f"{place[i][0]} {place[i][1]} {p.w} {p.h} {p.name}" for i, p in enumerate(pieces)]
    return doc, lines
