"""Heads in profile, facing right, with the origin at the neck. The brow is at y = -50, the crown at -68."""

from paper.geometry import brush, circle, diamond, ellipse
from paper.palette import *

from . import headgear

_MAN = ("M-20 -52C-10 -68 21 -68 27 -50Q29 -43 27.5 -38L35 -24Q36 -20 29.5 -19L31 -15L28 -12.5L30 -10"
        "Q27.5 -8 28 -5Q28 3 18 3Q0 2 -10 -10L-22 -24Z")
_WOMAN = ("M-20 -52C-10 -68 20 -68 26 -50Q28 -42 26.5 -35Q28 -28 32 -23Q32.5 -20 28 -19L28.5 -15L26.5 -12.5"
          "L27.5 -10Q25 -8 25 -6Q24 1 16 0Q0 -2 -10 -12L-22 -24Z")
_HAIR = ("M26 -54Q10 -58 1 -52Q-4 -44 0 -36L-1 -18Q-6 -24 -6 -33Q-17 -34 -11 -12Q-31 -10 -31 -38"
         "Q-30 -68 0 -69Q20 -69 26 -54Z")
_TRESSES = ("M28 -48Q20 -58 12 -54Q6 -44 -1 -42Q-4 -24 3 -4Q-8 -14 -7 -32Q-15 -32 -12 -14Q-12 6 -24 24"
            "Q-24 14 -38 18Q-30 -6 -33 -38Q-30 -70 0 -70Q26 -70 28 -48Z")


def head(s, who):
    lady = who.face == "lady"
    s.cut("M-9 -16L11 -6L10 10L-10 10Z", mix(who.skin, LACQUER, 0.2))
    s.cut(_WOMAN if lady else _MAN, (light(who.skin, 0.1), who.skin, mix(who.skin, VERMILION, 0.1)))
    s.glow(11, -20, 11, "#f0584c", 0.6 if lady else 0.28)
    if who.face == "painted":
        _war_paint(s)
    s.cut(_TRESSES if lady else _HAIR, (mix(who.hair, IRON, 0.3), who.hair))
    s.line("M-8 -58Q-24 -52 -24 -30M-10 -50Q-19 -46 -19 -36", mix(who.hair, STONE, 0.5), 1)
    s.cut("M-5 -32C-14 -38 -16 -20 -6 -18Z", who.skin, 1.4)
    (_lady_features if lady else _man_features)(s, who)
    if who.beard:
        _BEARDS[who.beard](s, who.hair)
    headgear.KINDS[who.headgear](s, who)


def _war_paint(s):
    s.fill("M27 -36Q26 -54 -1 -54L-1 -36Q4 -20 20 -24Z", CREAM)
    s.fill("M26 -33Q16 -44 0 -43Q2 -28 12 -22Q10 -16 5 -14Q22 -14 26 -33Z", HAIR)
    s.fill(brush(5, (29, -24), (22, -24), (18, -16)), VERMILION)


def _eye(s, lid, low):
    s.cut(f"M23.5 -31Q17 {lid} 4 -36Q11 {low} 23.5 -31Z", WHITE, 1)
    s.fill(ellipse(16.5, -33, 3.3, min(3.9, (low - lid) / 4)), INK)
    s.fill(circle(17.6, -34.2, 1), WHITE)
    s.fill(brush(2.8, (25, -30), (17, lid - 1), (8, -36), (-1, -39)), INK)


def _man_features(s, who):
    if who.face == "patch":
        s.line("M27 -46L14 -33L-6 -28", INK, 2.4)
        s.cut(ellipse(15, -33, 8.5, 7), BLACK, 1.2, GOLD)
    else:
        _eye(s, *{"sly": (-38, -28), "painted": (-43, -24)}.get(who.face, (-41, -26)))
    if who.face == "calm":
        s.fill(brush(3.6, (26, -42), (16, -48), (2, -45)), who.hair)
    else:
        s.cut(brush(5.5, (27, -37), (18, -44), (10, -44), (0, -50), belly=0.6), who.hair, 0.6)
    if who.face == "sly":
        s.line("M7 -29L1 -28M9 -26L4 -23M18 -26Q14 -24 11 -26", dark(who.skin, 0.5), 0.9)
    s.line("M29 -20Q25 -19 25.5 -23", dark(who.skin, 0.5), 1.1)
    s.fill("M30 -15L20 -12L29 -9.5L27.5 -12.5Z", "#b8402f")
    s.line("M28 -12.5Q23 -11.5 19 " + ("-13.5" if who.face in ("calm", "sly") else "-10"), INK, 1.2)


def _lady_features(s, who):
    s.glow(11, -37, 10, "#e8487c", 0.45, 0.6)
    _eye(s, -42, -25)
    s.fill(brush(1.9, (25, -42), (16, -50), (3, -44)), who.hair)
    s.fill("M29 -16Q24 -16 20.5 -13Q23 -8.5 28 -9L26.5 -12.5Z", "#d8243a")
    s.fill(diamond(23, -48, 1.4, 2.6), VERMILION)
    s.line("M-8 -18L-8 -10", GOLD, 1.2)
    s.cut(ellipse(-8, -7, 2.2, 3.4), who.accent, 1)


def _moustache(s, hair):
    s.cut(brush(4.5, (30, -18), (20, -20), (16, -10), (11, -3), belly=0.3), hair, 0.8)


def _goatee(s, hair):
    s.cut("M18 0Q24 -2 28 -6Q33 8 24 24Q24 10 18 0Z", hair, 1.2)
    _moustache(s, hair)


def _short(s, hair):
    s.cut("M-2 -22Q4 -8 16 -7Q24 -5 29 -8Q35 2 30 12L24 8L20 12L14 7L8 8Q-6 -2 -2 -22Z", hair, 1.4)
    _moustache(s, hair)


def _long(s, hair):
    s.cut("M-2 -22Q4 -8 16 -8Q24 -6 30 -9C40 8 34 32 18 54Q20 42 16 36L11 44C14 20 -8 8 -2 -22Z", hair, 1.5)
    s.line("M27 -1Q31 16 23 36M19 0Q24 16 19 30M10 -2Q16 10 15 24", mix(hair, STONE, 0.5), 1)
    _moustache(s, hair)


def _bushy(s, hair):
    s.cut("M-2 -26Q4 -10 16 -8Q24 -6 30 -9L41 -4L35 1L42 11L32 11L33 23L23 17L17 28L11 17L1 22L1 11L-11 10"
          "L-6 1L-16 -5L-7 -10Z", hair, 1.5)
    s.line("M26 0L31 8M17 2L19 14M7 -1L5 10M0 -8L-4 -2", mix(hair, STONE, 0.5), 1)
    s.cut(brush(7, (32, -17), (22, -21), (14, -10), (4, -18), belly=0.35), hair, 0.8)


_BEARDS = {"goatee": _goatee, "short": _short, "long": _long, "bushy": _bushy}
