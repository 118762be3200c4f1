"""Roofs, halls, walls and tents, shared by buildings and scenery. `y` is always the foot of the thing drawn."""

from .geometry import circle, ellipse, polygon, rect, scallops
from .lettering import hanzi
from .ornament import dots, tassel
from .palette import *


def roof(s, x, y, width, height, colour, ridge=0.5, trim=GOLD, pen=2):
    """A tiled roof with upturned eaves; `ridge` is the share of its width that the top keeps."""
    w, r, h = width / 2, width * ridge / 2, height
    with s.at(x, y):
        eave = f"M{-w:.0f} {-h * 0.34:.0f}Q{-w * 0.86:.0f} 0 {-w * 0.6:.0f} 0L{w * 0.6:.0f} 0Q{w * 0.86:.0f} 0 {w:.0f} {-h * 0.34:.0f}"
        s.cut(f"{eave}Q{r * 1.15:.0f} {-h * 0.26:.0f} {r:.0f} {-h}L{-r:.0f} {-h}"
              f"Q{-r * 1.15:.0f} {-h * 0.26:.0f} {-w:.0f} {-h * 0.34:.0f}Z", lit(colour), pen)
        count = max(2, round(width / 26))
        s.line("".join(f"M{r * t:.0f} {2 - h}Q{r * t * 1.1:.0f} {-h * 0.35:.0f} {w * t * 0.86:.0f} -3"
                       for t in (i / (count + 0.5) for i in range(-count, count + 1))), dark(colour, 0.45),
               pen * 0.6)
        s.cord(eave, trim, pen * 1.3, pen * 0.6)
        if ridge < 0.7:
            s.cord(f"M{-r - 5:.0f} {-h - 9}Q{-r - 4:.0f} {-h} {-r + 6:.0f} {-h}L{r - 6:.0f} {-h}"
                   f"Q{r + 4:.0f} {-h} {r + 5:.0f} {-h - 9}", trim, pen * 1.8, pen * 0.6)


def storey(s, x, y, width, height, bays, window=PARCHMENT, post=LACQUER, pen=2):
    """Lattice screens between lacquered posts."""
    left, bay = x - width / 2, width / bays
    s.cut(rect(left, y - height, width, height), (dark(window, 0.45), window, window), pen)
    bars = "".join(f"M{left + bay * i / 4:.0f} {y - height}L{left + bay * i / 4:.0f} {y}"
                   for i in range(bays * 4))
    rails = "".join(f"M{left:.0f} {y - height * t:.0f}L{left + width:.0f} {y - height * t:.0f}"
                    for t in (0.45, 0.62))
    s.line(bars + rails, dark(post, 0.3), pen * 0.5, 0.8)
    s.cut(rect(left, y - height * 0.28, width, height * 0.28), dark(post, 0.25), pen * 0.6)
    thick = max(5, bay * 0.16)
    s.cut("".join(rect(left + bay * i - thick / 2, y - height, thick, height) for i in range(bays + 1)),
          lit(post), pen * 0.7)


def wall(s, x, y, width, height, colour=STONE, pen=2):
    """A battlemented wall of brick that leans in."""
    w, lean, merlons = width / 2, height * 0.1, max(3, round(width / 36))
    step = (width - 2 * lean) / (merlons * 1.5 - 0.5)
    with s.at(x, y):
        s.cut("".join(rect(lean - w + i * step * 1.5, -height - 13, step, 15) for i in range(merlons)),
              light(colour, 0.2), pen)
        s.cut(polygon((-w, 0), (lean - w, -height), (w - lean, -height), (w, 0)), lit(colour), pen)
        joints = ""
        for row, top in enumerate(range(-height + 16, 0, 16)):
            joints += f"M{lean - w:.0f} {top}L{w - lean:.0f} {top}" + "".join(
                f"M{at} {top}L{at} {top - 16}"
                for at in range(round(lean - w) + 14 + row % 2 * 18, round(w - lean), 36))
        s.line(joints, dark(colour, 0.5), pen * 0.5, 0.55)


def gate(s, x, y, width, height, colour=LACQUER, pen=2):
    def arch(w, h):
        return f"M{-w:.0f} 0L{-w:.0f} {w - h:.0f}C{-w:.0f} {-h - w / 3:.0f} {w:.0f} {-h - w / 3:.0f} {w:.0f} {w - h:.0f}L{w:.0f} 0Z"
    with s.at(x, y):
        s.cut(arch(width / 2 + 7, height + 7), light(STONE, 0.4), pen * 0.8)
        s.cut(arch(width / 2, height), (dark(colour, 0.5), colour), pen)
        s.line(f"M0 0L0 {-height}", INK, pen * 0.8)
        s.fill(dots(((width * i / 7, -height * j / 6) for i in (-2.4, -1, 1, 2.4) for j in range(1, 5)),
                    width / 30), GOLD)


def tent(s, x, y, scale, colour, canvas=PARCHMENT):
    """A commander's round tent, 240 wide."""
    with s.at(x, y, scale):
        s.cut("M-104 -88L104 -88L114 0Q0 10 -114 0Z", lit(canvas))
        s.line("M-70 -84L-76 2M70 -84L76 2M-110 -14Q0 -4 110 -14", dark(canvas, 0.35), 1.6)
        s.cut("M-44 4L-38 -86L38 -86L44 4Z", (INK, "#6a3418"))
        for _ in s.mirrored():
            s.cut("M0 -86Q-8 -46 -36 -34L-34 4L-50 4L-44 -86Z", lit(colour), 1.6)
        s.cut("M-122 -88Q-44 -112 0 -182Q44 -112 122 -88Z", lit(canvas))
        s.fill("M0 -180Q-30 -114 -82 -88L-48 -88Q-16 -120 0 -180Q16 -120 48 -88L82 -88Q30 -114 0 -180Z",
               colour)
        s.cut(scallops(-122, -76, 244, 10, 18) + "L122 -91L-122 -91Z", lit(colour), 1.8)
        s.line("M-120 -85L120 -85", GOLD, 2)
        s.cut("M0 -206L6 -188L0 -182L-6 -188Z" + circle(0, -180, 7), GILT, 1.6)


def lantern(s, x, y, scale=1, alight=False):
    """Hangs from its point."""
    with s.at(x, y, scale):
        if alight:
            s.glow(0, 20, 58, "#ffb040", 0.8)
        s.line("M0 0L0 8", INK, 1.5)
        tassel(s, 0, 31, 16, GOLD)
        s.cut(ellipse(0, 20, 14, 12), (AMBER, PALE_GOLD, VERMILION) if alight else lit(VERMILION), 1.5)
        s.line(ellipse(0, 20, 7, 12), MAROON, 0.9)
        s.cut(rect(-6, 6, 12, 4) + rect(-6, 30, 12, 4), GOLD, 1)


def pennant(s, colour, glyph=""):
    """A flame-edged flag that flies to the right of the origin, 90 long."""
    s.cut("M0 0Q30 -8 56 4Q74 12 94 8L82 20L88 28L72 32L74 43L58 43L57 55L42 52L38 64L25 58L18 69L8 62L0 70Z",
          GILT, 1.8)
    s.cut("M0 6Q30 -2 54 10Q66 15 78 15Q48 48 0 59Z", lit(colour), 1.2)
    s.fill(hanzi(glyph, 25, 27, 36) if glyph else circle(25, 26, 12), CREAM)
    if not glyph:
        s.fill(circle(25, 26, 6), colour)


def flagpole(s, x, y, height):
    s.cord(f"M{x} {y}L{x} {y - height}", MAROON, 4)
    s.cut(polygon((x, y - height - 20), (x + 5, y - height - 5), (x, y - height + 2),
                  (x - 5, y - height - 5)), GILT, 1.5)


def standard(s, x, y, scale, colour, glyph="", height=210):
    with s.at(x, y, scale):
        with s.at(2, 6 - height):
            pennant(s, colour, glyph)
        flagpole(s, 0, 0, height)


def stakes(s, x, y, count, height, colour=TIMBER):
    """A palisade that runs to the right."""
    for i in range(count):
        left, top = x + i * 15, y - height + i * 7 % 3 * 4
        s.cut(polygon((left, y), (left, top + 14), (left + 7, top), (left + 14, top + 14), (left + 14, y)),
              lit(colour), 1.6)
    s.cord(f"M{x - 2} {y - height * 0.35:.0f}L{x + count * 15 + 1} {y - height * 0.35:.0f}",
           dark(colour, 0.25), 5, 1.3)
