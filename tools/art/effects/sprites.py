"""The pieces that effects are made of, at 100 pixels to a world unit. White ones are tinted where they are used."""

from functools import cache, partial

from icons import symbols
from paper.folder import Folder
from paper.geometry import brush, circle, ellipse, polar, polygon, polyline, rosette, spiral, star
from paper.lettering import letters
from paper.ornament import cloud, flame, inscribe
from paper.palette import *
from paper.svg import Across, Svg

ICE, LIME, PINK, SPARK_BLUE = "#a8e0f8", "#88d040", "#f478b0", "#78b8ff"
_TINTED_EDGE = "#8a8078"  # darkens whatever tint it is given


def _slash(s):
    s.cut(brush(34, (-66, -62), (40, -44), (62, 66), belly=0.55), (WHITE, WHITE, PALE_GOLD), 3, MAROON)
    s.fill(brush(9, (-62, -34), (8, -20), (34, 52)), VERMILION)


def _burst(s):
    reach = (60, 24, 44, 20, 64, 25, 40, 22, 58, 20, 46, 24, 62, 22, 42, 24)
    s.cut(polygon(*(polar(0, 0, radius, i * 22.5 + 8) for i, radius in enumerate(reach))), "#e8e0d8", 3,
          _TINTED_EDGE)
    s.fill(star(0, 0, 32, 14, 8), WHITE)


def _ring(s):
    s.line(circle(0, 0, 92), _TINTED_EDGE, 13, 0.6)
    s.line(circle(0, 0, 92), WHITE, 8)


def _rim(s):
    """The edge of an area, in three brush strokes."""
    for turn in (0, 120, 240):
        with s.at(turn=turn):
            s.fill(brush(16, (-180, -90), (-100, -250), (120, -250), (190, -70)), WHITE)


def _sigil(s):
    """The eight trigrams in a ring."""
    s.fill(circle(0, 0, 96), WHITE, 0.22)
    s.line(circle(0, 0, 96), WHITE, 6)
    s.line(circle(0, 0, 50), WHITE, 3)
    for trigram in range(8):
        with s.at(turn=trigram * 45):
            for row, y in enumerate((62, 72, 82)):
                s.line(f"M-17 {y}L-5 {y}M5 {y}L17 {y}" if trigram >> row & 1 else f"M-17 {y}L17 {y}", WHITE,
                       5)


def _beam(s):
    for half in (60, 42, 20):
        s.fill(f"M{-half} 0L{-half} -280L{half} -280L{half} 0Q0 {half // 3} {-half} 0Z",
               (fade(WHITE, 0), fade(WHITE, 0.2), fade(WHITE, 0.45)))


def _swirl(s):
    for turn in (0, 180):
        with s.at(turn=turn):
            s.cut(brush(30, (-120, -50), (-60, -170), (150, -140), (128, 30), belly=0.75),
                  Across((PALE_GOLD, WHITE)), 2.5, BRONZE)


def _puff(s):
    s.cut(rosette(0, 0, 48, 30, 6), (WHITE, "#e0dcd8"), 2.5, _TINTED_EDGE)
    s.line(spiral(0, 0, 20, 1.3), _TINTED_EDGE, 2.5)


def _lightning(s):
    path = polyline((20, -460), (-26, -350), (18, -322), (-34, -200), (22, -178), (-16, -80), (12, -66),
                    (0, 0))
    forks = polyline((18, -322), (60, -262), (48, -220)) + polyline((-34, -200), (-68, -140), (-54, -104))
    for colour, width, opacity in ((SPARK_BLUE, 34, 0.3), ("#3048a8", 17, 1), (SPARK_BLUE, 13, 1),
                                   (WHITE, 7, 1)):
        s.line(forks, colour, width / 2, opacity)
        s.line(path, colour, width, opacity)


def _icicles(s):
    for x, height, turn in ((-24, 56, -24), (24, 64, 20), (0, 92, -2)):
        with s.at(x, 0, turn=turn):
            s.cut(polygon((-11, 0), (-15, -height * 0.6), (0, -height), (15, -height * 0.6), (11, 0)),
                  (WHITE, ICE), 2.5, AZURE)
            s.line(f"M0 {-height}L2 0", AZURE, 1.4)


def _snowflake(s):
    s.cut(star(0, 0, 36, 13, 6), (WHITE, ICE), 3, AZURE)
    s.fill(star(0, 0, 16, 8, 6, -60), WHITE)


def _arrow(s, feather=VERMILION, head=BLADE):
    s.cord("M-84 0L0 0", TAN, 4.5)
    s.cut("M-10 -10L20 0L-10 10L-5 0Z", head)
    s.cut("M-92 -10L-72 -10L-60 0L-72 10L-92 10L-83 0Z", feather)


def _bolt(s):
    s.cord("M-110 0L0 0", TIMBER, 8)
    s.cut("M-16 -14L30 0L-16 14L-8 0Z", BLADE)
    s.cut("M-120 -14L-98 -12L-84 0L-98 12L-120 14L-112 0Z", GILT)


def _stone(s):
    s.cut("M-62 -12L-40 -52L8 -64L50 -42L64 4L44 48L-4 64L-48 42Z", lit(STONE), 4)
    s.fill("M-40 -52L8 -64L50 -42L14 -16L-22 -20Z", light(STONE, 0.45))
    s.line("M-40 -50L-22 -20L14 -16L48 -40M14 -16L24 22L44 46M-22 -20L-34 18L-46 40", dark(STONE, 0.5), 2.5)


def _firepot(s):
    flame(s, 0, -44, 0.7)
    s.cut("M-13 -24C-46 -10 -34 30 0 30C34 30 46 -10 13 -24L17 -32L-17 -32Z", lit("#8c4a2c"), 3)
    s.line("M-29 0Q0 12 29 0", GOLD, 4)


def _orb(s, colour):
    s.cut("M0 -22C30 -22 30 22 0 22Q-26 22 -52 12Q-32 10 -28 5Q-50 6 -76 -2Q-40 -4 -30 -10Q-40 -12 -46 -18Z",
          Across((dark(colour, 0.1), colour, light(colour, 0.4))), 2.5, dark(colour, 0.6))
    s.fill(circle(3, 0, 14), light(colour, 0.85))
    s.line(spiral(3, 0, 11, 1.3), colour, 2.5)


def _wave(s):
    s.fill("M-10 -110C80 -70 80 70 -10 110L-110 70L-50 46L-140 24L-64 0L-140 -24L-50 -46L-110 -70Z",
           Across((fade(SPARK_BLUE, 0), fade(SPARK_BLUE, 0.7))))
    s.cut("M-24 -118C92 -76 92 76 -24 118C44 60 44 -60 -24 -118Z", Across((ICE, WHITE)), 3, AZURE)


def _chevron(s):
    s.cut("M0 -22L24 2L24 20L0 -2L-24 20L-24 2Z", WHITE, 3, _TINTED_EDGE)


def _bubble(s):
    s.cut(circle(0, 0, 18), (light(LIME, 0.5), LIME), 4, dark(VIOLET))
    s.fill(circle(-6, -6, 5), WHITE, 0.8)


def _coil(s):
    s.cord(spiral(0, 0, 32, 2.2), PINK, 6, 2)


def _anger(s):
    for turn in range(0, 360, 90):
        with s.at(turn=turn):
            s.cord("M8 -28Q8 -8 28 -8", VERMILION, 8, 2)


def _chain(s):
    for x in (-30, 30):
        s.cord(ellipse(x, 0, 21, 13), STEEL, 6, 2)
    s.cord("M-18 0L18 0", IRON, 7, 2)


def _broken_blade(s):
    for shift, turn, half in ((-8, -24, "M-4 -9L-40 -9L-40 -18L-48 -18L-48 -4L-68 -4L-68 4L-48 4L-48 18L-40 18"
                                        "L-40 9L0 9L-8 0Z"), (8, 24, "M0 -9L48 -9L66 0L48 9L4 9L-4 0Z")):
        with s.at(shift, 0, turn=turn):
            s.cut(half, BLADE, 3)


_PAINTERS = {
    "slash": _slash, "burst": _burst, "ring": _ring, "rim": _rim, "sigil": _sigil, "beam": _beam,
    "swirl": _swirl,
    "puff": _puff, "lightning": _lightning, "icicles": _icicles, "chevron": _chevron, "bubble": _bubble,
    "coil": _coil, "anger": _anger, "chain": _chain, "broken_blade": _broken_blade, "arrow": _arrow,
    "poison_arrow": partial(_arrow, feather=VIOLET, head=LIME), "bolt": _bolt, "stone": _stone,
    "firepot": _firepot, "wave": _wave, "shield": symbols.shield, "sword": symbols.sword,
    "mask": symbols.mask,
    "lotus": symbols.lotus, "snowflake": _snowflake, "banner": partial(symbols.banner, colour=VIOLET),
    "heart": partial(symbols.heart, colour=PINK),
    "flame": lambda s: flame(s, 0, -30),
    "cloud": lambda s: cloud(s, 0, 0, 1, CREAM, BRONZE),
    "glow": lambda s: s.glow(0, 0, 50, WHITE),
    "glint": lambda s: s.cut(star(0, 0, 24, 7, 4), WHITE, 2, _TINTED_EDGE),
    "streak": lambda s: s.cut("M-30 0L14 -5L30 0L14 5Z", WHITE, 1.5, _TINTED_EDGE),
    "petal": lambda s: s.cut("M-18 0Q0 -20 18 -5L12 0L18 5Q0 20 -18 0Z", WHITE, 2, _TINTED_EDGE),
    "chip": lambda s: s.cut("M-14 -6L2 -13L15 -2L7 12L-10 9Z", WHITE, 2.5, _TINTED_EDGE),
    "star": lambda s: s.cut(star(0, 0, 22, 10), (PALE_GOLD, YELLOW), 2.5),
    "drop": lambda s: s.cut("M0 -20C22 8 12 18 0 18C-12 18 -22 8 0 -20Z", (WHITE, SPARK_BLUE), 2.5),
    "snore": lambda s: inscribe(s, letters("Z", 0, 20, 60), ICE, NIGHT, 7),
    "alarm": lambda s: inscribe(s, letters("!", 0, 30, 90), "#c8a0f0", INK, 7),
}
ORBS = {"fire": "#f0702c", "frost": "#68c0ec", "thunder": YELLOW, "dark": VIOLET, "petal": PINK,
        "jade": "#48b884"}
_PAINTERS |= {f"orb_{name}": partial(_orb, colour=colour) for name, colour in ORBS.items()}


@cache
def drawing(name):
    s = Svg()
    _PAINTERS[name](s)
    return s


def folder():
    sprites = Folder("effects")
    for name in _PAINTERS:
        sprites.add(f"fx_{name}", drawing(name))
    return sprites
