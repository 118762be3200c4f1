"""The pieces of a figure. Each has its origin at the joint it swings from; limbs hang straight down."""

from paper.geometry import brush, circle, ellipse, rect, rosette, scallops, spiral
from paper.ornament import blossom, cloud, dots, jewel, ring_of, tassel
from paper.palette import *

UPPER_ARM, FOREARM, THIGH, SHIN = 28, 27, 32, 40
LEATHER = "#6a4028"
BOOT = "#2e2630"

_TRUNK = "M-19 4Q-22 -26 -26 -46Q-22 -61 0 -62Q21 -61 26 -44Q27 -24 19 4Z"


def is_robed(who):
    return who.dress in ("robe", "gown")


def _rivet(s):
    s.cut(circle(0, 0, 2.6), PALE_GOLD, 1.1)


def _widened(s, who):
    girth = who.girth * (0.86 if who.dress == "gown" else 1)
    return s.at(scale=girth, stretch=1 / girth)


def torso(s, who):
    with _widened(s, who):
        s.cut(_TRUNK, lit(who.cloth))
        {"armour": _cuirass, "tunic": _jerkin}.get(who.dress, _lapels)(s, who)


def _cuirass(s, who):
    s.cut("M-19 -4L-22 -42Q0 -52 24 -42Q25 -24 20 -4Z", lit(who.metal), 1.5)
    s.line("".join(scallops(-20 + row % 2 * 3, -38 + row * 7, 42 - row % 2 * 6, 7 - row % 2, 8)
                   for row in range(4)),
           dark(who.metal, 0.5), 1)
    s.cut(rosette(8, -31, 13.5, 10, 10), lit(who.cloth), 1.3)
    s.cut(circle(8, -31, 7.5), (WHITE, who.metal), 1.2)
    s.cut("M-20 -57Q0 -68 19 -58Q20 -48 8 -45Q-10 -45 -20 -57Z", lit(who.accent), 1.6)
    s.cut(rect(-22, -9, 44, 13, 4), lit(dark(who.accent, 0.2)), 1.6)
    s.fill(dots(((-16, -2.5), (-8, -2.5)), 1.8), PALE_GOLD)
    s.cut(rosette(8, -2, 11, 7.5, 6), GILT, 1.4)
    jewel(s, 8, -2, 3.6, JADE)


def _jerkin(s, who):
    s.cut("M-19 -4L-21 -42L-12 -58L-6 -58L-4 -44L14 -44L14 -58L19 -56L24 -40Q25 -22 20 -4Z", lit(LEATHER),
          1.5)
    s.line("M-19 -32L23 -32M-18 -20L22 -20M-8 -42L-8 -8M4 -42L4 -8M15 -42L14 -8", dark(LEATHER, 0.5), 1)
    s.fill(dots(((x, y) for x in (-13, -2, 9, 19) for y in (-38, -26, -14)), 1.4), light(who.metal))
    s.cut("M-17 -58Q0 -67 17 -58Q16 -49 6 -47Q-8 -48 -17 -58Z", lit(who.accent), 1.5)
    s.cut(rect(-21, -8, 42, 11, 4), lit(who.accent), 1.6)
    s.cut(circle(9, -2, 5), lit(who.metal), 1.4)


def _lapels(s, who):
    s.cut("M-9 -62L14 -61L7 -40Z", CREAM, 1.2)
    s.cut("M-16 -59L-9 -63L12 -36L7 -30Z", who.accent, 1.3)
    s.cut("M12 -62L19 -57Q12 -32 -8 -14L-15 -17Q6 -36 12 -62Z", lit(who.accent), 1.3)
    blossom(s, 17, -27, 4, light(who.accent, 0.2))
    s.cut(rect(-21, -16, 43, 19, 4), lit(dark(who.accent, 0.12)), 1.6)
    s.line("M-20 -7L21 -7", GOLD, 2.2)
    jewel(s, 8, -7, 4, JADE)


def skirt(s, who):
    with _widened(s, who):
        (_long_skirt if is_robed(who) else _tassets)(s, who)


def _tassets(s, who):
    s.cut("M-19 -2L19 -2Q29 16 32 34Q0 44 -33 34Q-29 16 -19 -2Z", lit(who.cloth))
    s.line("M-30 30Q0 39 29 30", who.accent if who.dress == "tunic" else GOLD, 2.4)
    if who.dress == "armour":
        s.cut("M-19 -2L2 -2L0 24Q-12 33 -29 25Q-26 10 -19 -2Z", lit(who.metal), 1.5)
        s.line(scallops(-21, 6, 21, 4, 7) + scallops(-24, 13, 24, 4, 7) + scallops(-26, 20, 25, 4, 7),
               dark(who.metal, 0.5), 1)
        s.cut("M3 -2L17 -2L22 34L13 45L3 36Z", lit(who.accent), 1.5)
        s.line(spiral(12, 26, 6), PALE_GOLD, 1.3)
    else:
        s.cut(brush(9, (9, 0), (16, 14), (11, 30)), who.accent, 1.3)


def _long_skirt(s, who):
    s.cut("M-19 -2L19 -2Q28 30 35 64Q0 72 -46 65Q-28 36 -19 -2Z", lit(who.cloth))
    s.cut("M-39 52Q0 60 33 52L35 64Q0 72 -46 65Z", lit(who.accent), 1.4)
    s.line(scallops(-36, 63, 68, 7, -9), PALE_GOLD, 1.3)
    s.line("M-10 6Q-14 30 -24 50M-2 8Q-2 30 -6 53", dark(who.cloth, 0.3), 1.1)
    if who.dress == "gown":
        for x, y in ((-20, 40), (-8, 22), (22, 42)):
            blossom(s, x, y, 4.5, CREAM)
    else:
        cloud(s, -12, 38, 0.3, light(who.accent, 0.4), dark(who.accent))
    s.cut("M4 0L15 0L20 44L13 51L5 45Z", lit(who.accent), 1.3)
    s.cord(circle(11, 16, 3.5), JADE, 2.2, 0.9)
    tassel(s, 11.5, 20, 18)


def upper_arm(s, who):
    s.cut("M-10 -2C-9 -13 9 -13 10 -2L9 28C7 37 -8 37 -10 28Z", lit(who.cloth))
    if who.dress == "armour":
        s.cut("M-14 4L14 4L15 19Q0 26 -15 19Z", lit(dark(who.metal, 0.1)), 1.5)
        s.line(scallops(-13, 15, 26, 4, 7), dark(who.metal, 0.55), 1)
        s.cut("M-15 8C-20 -19 20 -19 15 8Q0 16 -15 8Z", lit(who.metal), 1.7)
        s.line(spiral(0, 0, 10, 1.2, 100), dark(who.metal, 0.5), 1.2)
    elif is_robed(who):
        s.line(scallops(-9, 10, 18, 2, 8), who.accent, 1.8)
    _rivet(s)


def forearm(s, who):
    if is_robed(who):
        s.cut(circle(0, FOREARM, 6.5), who.skin, 1.6)
        s.cut("M-9 -3C-6 -11 8 -10 9 -2L9 21L-34 24Q-34 6 -9 -3Z", lit(who.cloth))
        s.cut("M9 15L9 22L-35 26L-33 17Z", who.accent, 1.4)
    else:
        s.cut("M-8 -1C-7 -10 7 -10 8 -1L7 22L-7 22Z", who.skin if who.dress == "tunic" else lit(who.cloth))
        s.cut("M-9 7L9 7L7 21L-7 21Z", lit(who.metal if who.dress == "armour" else LEATHER), 1.5)
        s.cut(rect(-7.5, 20, 15, 15, 6), who.skin, 1.7)
        s.line("M-2 30L-2 34M3 30L3 34", INK, 0.9)
    _rivet(s)


def thigh(s, who):
    s.cut("M-11 -2C-10 -12 10 -12 11 -2Q14 20 9 34C5 41 -6 41 -9 34Q-14 20 -11 -2Z",
          lit(dark(who.cloth, 0.35)))


def shin(s, who):
    if is_robed(who):
        s.cut("M-6 0L6 0L6 30Q14 32 18 27Q23 36 17 40L-8 40Z", dark(who.accent, 0.35))
    else:
        s.cut("M-9 -2Q0 -10 10 -2L7 26Q14 30 21 27Q23 37 17 40L-9 40Q-7 20 -9 -2Z", (light(BOOT, 0.12), BOOT))
        s.cut("M-10 -3Q0 -11 11 -3L9 12Q0 17 -9 12Z", lit(who.metal if who.dress == "armour" else TAN), 1.5)
        _rivet(s)
    s.line("M-7 38L16 38", CREAM, 2.2)


def shield(s, who):
    s.cut(ellipse(4, 0, 24, 31), lit(who.metal))
    s.cut(ellipse(5, 0, 19, 26), lit(who.cloth), 1.3)
    with s.at(6, 0, stretch=1.35):
        s.fill(dots(ring_of(0, 0, 14, 10), 1.4), PALE_GOLD)
        s.cut(rosette(0, 0, 11, 7, 6), GILT, 1.1)
    jewel(s, 6, 0, 4, who.accent)


def _cape(s, who):
    colour = dark(who.accent, 0.1) if who.accent != GOLD else LACQUER
    s.cut("M10 -6L-12 -6C-34 10 -40 56 -66 92Q-48 90 -42 102Q-26 94 -14 104Q0 96 12 98Z", lit(colour))
    s.line("M-18 16Q-28 60 -41 94M-8 30Q-10 70 -15 96", dark(colour, 0.4), 1.3)
    s.line("M-59 87Q-47 86 -41 96Q-26 89 -14 98", GOLD, 2)


def _flags(s, who):
    for turn in (-62, -40, -18):
        with s.at(-4, 22, turn=turn):
            s.cut("M0 -94Q-14 -84 -36 -84L-29 -78L-34 -72L-24 -69L-26 -61L-16 -61L-15 -53L0 -52Z", who.accent,
                  1.5)
            s.cut("M0 -89Q-12 -81 -26 -80Q-14 -62 0 -58Z", lit(who.cloth), 1)
            s.fill(circle(-9, -73, 4), PALE_GOLD)
            s.cord("M0 0L0 -96", GOLD, 1.8, 1.1)
            s.cut("M0 -106L3.5 -97L0 -93L-3.5 -97Z", STEEL, 1.1)


def _quiver(s, who):
    with s.at(-14, 24, turn=-32):
        for x, y in ((-6, -54), (6, -52), (0, -60)):
            s.line(f"M{x} -20L{x} {y}", INK, 2)
            s.cut(brush(8, (x, y + 16), (x, y - 6), belly=0.6), (CREAM, who.accent), 1.2)
        s.cut(rect(-10, -32, 20, 62, 5), lit(LEATHER))
        s.cut(rect(-11, -33, 22, 7, 2) + rect(-11, 14, 22, 6, 2), GILT, 1.2)


def _ribbons(s, who):
    for spine in (((0, 4), (-70, -40), (-20, 70), (-82, 62)), ((0, 10), (-54, 20), (-14, 84), (-66, 108))):
        s.cut(brush(12, *spine, belly=0.55), (light(who.accent, 0.4), who.accent), 1.4)


BACKS = {"cape": _cape, "flags": _flags, "quiver": _quiver, "ribbons": _ribbons}
