"""Letters as outlines, read from the game's TrueType faces, since the rasteriser draws no text."""

import struct
from contextlib import contextmanager
from functools import cache
from pathlib import Path

from .geometry import num

BRUSH_FACE = "/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Bold.ttf"
SERIF_FACE = "/usr/share/fonts/truetype/vollkorn/Vollkorn-Black.ttf"

# The characters are written in simplified forms, as Chinese is. Each other language draws its own forms:
# Korean hanja, and the decoration that English and Spanish see, take the traditional ones.
_TRADITIONAL = str.maketrans("胜败战吴晋讫", "勝敗戰吳晉訖")
FORMS = {"chs": {}, "cht": _TRADITIONAL, "jp": str.maketrans("胜败战吴讫", "勝敗戦呉訖"), "kr": _TRADITIONAL,
         "en": _TRADITIONAL, "sp": _TRADITIONAL}
_script = ["chs"]

_ON_CURVE, _REPEATS = 1, 8
_X_FLAGS, _Y_FLAGS = (2, 16), (4, 32)  # (is one byte, is positive or unchanged)


class _Face:
    """The simple glyphs of one font file."""

    def __init__(self, file):
        self._data = Path(file).read_bytes()
        entries = (self._read("4sIII", 12 + 16 * i) for i in range(self._one("H", 4)))
        self._tables = {tag.decode(): offset for tag, _, offset, _ in entries}
        self.em = self._one("H", self._tables["head"] + 18)

    def advance(self, letter):
        last = self._one("H", self._tables["hhea"] + 34) - 1
        return self._one("H", self._tables["hmtx"] + 4 * min(self._index(letter), last))

    def contours(self, letter):
        """Each closed contour, as a list of (x, y, is on the curve)."""
        at = self._glyph_offset(self._index(letter))
        count = self._one("h", at)
        if count < 1:
            raise ValueError(f"{letter} is not a simple glyph")
        ends = self._read(f"{count}H", at + 10)
        at += 10 + 2 * count
        at += 2 + self._one("H", at)
        flags = []
        while len(flags) <= ends[-1]:
            flag = self._data[at]
            flags += [flag] * (1 + self._data[at + 1] if flag & _REPEATS else 1)
            at += 2 if flag & _REPEATS else 1
        xs, at = self._coordinates(flags, at, *_X_FLAGS)
        ys, at = self._coordinates(flags, at, *_Y_FLAGS)
        points = [(x, y, flag & _ON_CURVE) for x, y, flag in zip(xs, ys, flags)]
        return [points[start + 1:end + 1] for start, end in zip((-1,) + ends, ends)]

    def _coordinates(self, flags, at, short, same):
        values, value = [], 0
        for flag in flags:
            if flag & short:
                value += self._data[at] if flag & same else -self._data[at]
                at += 1
            elif not flag & same:
                value += self._one("h", at)
                at += 2
            values.append(value)
        return values, at

    def _glyph_offset(self, index):
        long_offsets, loca = self._one("h", self._tables["head"] + 50), self._tables["loca"]
        offset = self._one("I", loca + 4 * index) if long_offsets else 2 * self._one("H", loca + 2 * index)
        return self._tables["glyf"] + offset

    def _index(self, letter):
        cmap, code = self._tables["cmap"], ord(letter)
        maps = (cmap + self._one("I", cmap + 8 + 8 * i) for i in range(self._one("H", cmap + 2)))
        table = next(at for at in maps if self._one("H", at) == 4)
        size = self._one("H", table + 6)
        at = next(at for at in range(table + 14, table + 14 + size, 2) if self._one("H", at) >= code) + 2
        start, delta, offset = (self._one("H", at + size * column) for column in (1, 2, 3))
        index = self._one("H", at + 3 * size + offset + 2 * (code - start)) if offset else code
        return (index + delta) & 0xFFFF

    def _read(self, layout, at):
        return struct.unpack_from(">" + layout, self._data, at)

    def _one(self, layout, at):
        return self._read(layout, at)[0]


_face = cache(_Face)


def _outline(points):
    full = []
    for a, b in zip(points, points[1:] + points[:1]):
        full += [a] if a[2] or b[2] else [a, ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2, True)]
    first = next(i for i, point in enumerate(full) if point[2])
    full = full[first:] + full[:first + 1]
    text = f"M{num(full[0][0])} {num(full[0][1])}"
    for before, (x, y, on_curve) in zip(full, full[1:]):
        text += ("Q" if not on_curve else "L" if before[2] else " ") + f"{num(x)} {num(y)}"
    return text + "Z"


def letters(text, x, baseline, size, file=SERIF_FACE, spacing=0):
    """The outline of `text`, centred on `x`."""
    face = _face(file)
    scale = size / face.em
    advances = [face.advance(letter) * scale + spacing for letter in text]
    pen, path = x - (sum(advances) - spacing) / 2, ""
    for letter, advance in zip(text, advances):
        for contour in face.contours(letter) if letter != " " else ():
            path += _outline([(pen + px * scale, baseline - py * scale, on) for px, py, on in contour])
        pen += advance
    return path


@contextmanager
def written_for(language):
    """Characters drawn inside are in the forms of `language`, one of FORMS."""
    _script.append(language)
    yield
    _script.pop()


def hanzi(text, x, y, size, spacing=0):
    """The outline of brush-written characters, centred on a point."""
    return letters(text.translate(FORMS[_script[-1]]), x, y + size * 0.36, size, BRUSH_FACE, spacing)
