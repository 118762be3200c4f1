"""Motifs that recur on frames, costumes and scenery."""

from .geometry import circle, polar, rect, rosette, spiral, star
from .lettering import hanzi
from .palette import CREAM, GILT, GOLD, INK, LACQUER, PALE_GOLD, VERMILION, WHITE, AMBER, dark, lit

_CLOUD = ("M-30 10C-44 10 -44 -8 -30 -8C-32 -22 -12 -26 -6 -16C2 -28 24 -22 20 -8C30 -12 38 -4 34 2"
          "Q48 6 64 0Q52 14 28 12Q16 20 2 13Q-14 20 -30 10Z")
_FLAME = ("M0 30C-26 30 -30 6 -18 -10Q-16 -2 -10 0C-16 -18 -4 -28 4 -40C4 -24 16 -20 15 -6Q20 -9 21 -16"
          "C32 4 26 30 0 30Z")


def cloud(s, x, y, scale=1, paint=CREAM, edge=GOLD, flip=False):
    """An auspicious cloud, about 100 wide, trailing to the right."""
    with s.at(x, y, scale, flip=flip):
        s.cut(_CLOUD, paint, 2, edge)
        s.line(spiral(-17, -3, 12, 1.3, -40) + spiral(10, -2, 11, 1.3, -20) + "M28 6Q38 9 48 6", edge, 1.6)


def flame(s, x, y, scale=1, colours=(VERMILION, AMBER, PALE_GOLD)):
    with s.at(x, y, scale):
        s.cut(_FLAME, colours[0])
        for size, colour in zip((0.68, 0.36), colours[1:]):
            with s.at(0, 27 - 30 * size, size):
                s.fill(_FLAME, colour)


def fret(s, x, y, size, paint=GOLD, width=2, flip=False, upside_down=False):
    """A key-pattern corner; it reaches `size` to the right of and below its point."""
    with s.at(x, y, size / 24, flip=flip, stretch=-1 if upside_down else 1):
        s.line("M0 24L0 12L12 12L12 0L24 0M0 0L7 0L7 18L0 18M0 0L0 7L18 7L18 0", paint, width * 24 / size)


def fret_corners(s, width, height, inset, size, paint=GOLD, weight=2):
    for right in (False, True):
        for low in (False, True):
            fret(s, width - inset if right else inset, height - inset if low else inset, size, paint, weight,
                 right, low)


def blossom(s, x, y, radius, paint, heart=GOLD):
    s.fill(rosette(x, y, radius * 1.45, radius * 0.45, 5, -54), paint)
    s.fill(circle(x, y, radius * 0.28), heart)


def jewel(s, x, y, radius, colour=LACQUER):
    s.cut(circle(x, y, radius), lit(colour), min(1.5, radius * 0.35))
    s.fill(circle(x - radius * 0.3, y - radius * 0.35, radius * 0.28), WHITE, 0.8)


def sparkle(s, x, y, radius, colour=WHITE):
    s.fill(star(x, y, radius, radius * 0.22, 4), colour)


def dots(points, radius):
    return "".join(circle(x, y, radius) for x, y in points)


def ring_of(x, y, radius, count, turn=0):
    return [polar(x, y, radius, turn + 360 * i / count) for i in range(count)]


def medallion(s, x, y, radius, colour):
    """A lacquer disc in a gilt rim."""
    s.cut(circle(x, y, radius), GILT, max(1.2, radius * 0.06))
    s.cut(circle(x, y, radius * 0.85), lit(colour), max(1, radius * 0.04), dark(colour, 0.6))


def inscribe(s, path, paint=CREAM, edge=INK, width=3):
    """Lettering or a symbol that stands out from any ground."""
    s.line(path, edge, width)
    s.fill(path, paint)


def seal(s, x, y, size, text, colour=LACQUER):
    s.fill(rect(x - size / 2, y - size / 2, size, size, size * 0.14), colour)
    s.line(rect(x - size * 0.42, y - size * 0.42, size * 0.84, size * 0.84, size * 0.08), CREAM, size * 0.03)
    s.fill(hanzi(text, x, y, size * 0.72), CREAM)


def tassel(s, x, y, length, colour=VERMILION):
    with s.at(x, y, length / 30):
        s.cut("M-3 6Q-7 18 -6 30L6 30Q7 18 3 6Z", lit(colour), 1.4)
        s.line("M-2 14L-2 29M2 14L2 29", dark(colour), 1)
        s.cut(circle(0, 4, 4), GILT, 1.4)
