"""The buildings at the ends of the lanes. The origin is the middle of the foot; an enemy's are mirrored, so they
carry no writing."""

from functools import partial

from paper.architecture import flagpole, gate, lantern, pennant, roof, stakes, storey, tent, wall
from paper.geometry import circle, ellipse, polyline, rect, scallops
from paper.ornament import flame
from paper.palette import *
from ui.marks import chest

from . import bodies, headgear, horses, weapons
from .cast import HEROES
from .rig import Clip, Move, Puppet, Rig, cycle

SIDES = {"": "#2a8a78", "_evil": "#b8302a"}
STRAW = "#d8b05a"
_FLAG_X, _FLAG_HEIGHT = -112, 262
# The picture stands this far in front of the foot, so that a building at the end of a lane keeps its back and
# its flag on the screen.
_FORWARD = 30


def _plinth(s, width):
    s.cut(rect(-width / 2, -16, width, 16, 3), lit(STONE))


def zhucheng(s, colour):
    storey(s, 0, -180, 92, 46, 3)
    roof(s, 0, -220, 160, 42, colour)
    storey(s, 0, -104, 150, 66, 5)
    roof(s, 0, -162, 224, 30, colour, 0.52)
    wall(s, 0, 0, 250, 100)
    gate(s, 8, 0, 66, 76)
    for x in (-92, 92):
        lantern(s, x, -162, 0.85)


def fucheng(s, colour):
    storey(s, 0, -100, 104, 66, 3)
    roof(s, 0, -160, 186, 50, colour)
    wall(s, 0, 0, 196, 96)
    gate(s, 6, 0, 54, 66)


def dazhang(s, colour):
    tent(s, 0, -4, 1.08, colour)
    stakes(s, 70, 4, 4, 58)


def _shed(s, colour):
    s.cut(rect(-90, -116, 180, 102), (INK, "#7a4c2a"))
    s.cut(rect(-98, -116, 12, 102) + rect(86, -116, 12, 102), lit(LACQUER))
    _plinth(s, 220)
    roof(s, 0, -112, 250, 62, colour, 0.56)


def majiu(s, colour):
    _shed(s, colour)
    for x, coat in ((-52, "#f2ede2"), (22, "#b8642a")):
        with s.at(x, -40, 0.85):
            horses.head(s, coat, colour)
    s.cut(rect(-90, -48, 180, 11) + rect(-90, -31, 180, 11), lit(TIMBER), 1.6)
    s.cut("M62 2Q64 -40 94 -42Q122 -38 126 2Z", lit(STRAW))
    s.line("M80 -4L86 -30M96 -2L96 -34M110 -4L104 -28", UMBER, 1.2)


def liangcang(s, colour):
    for x, scale in ((-44, 1.12), (58, 0.86)):
        with s.at(x, 0, scale):
            s.cut("M-52 0Q-62 -50 -54 -104L54 -104Q62 -50 52 0Q0 8 -52 0Z", lit(PARCHMENT))
            s.line("".join(scallops(-56, y, 112, 1, 14) for y in (-82, -56, -30)), UMBER, 2)
            s.cut("M0 -80L26 -54L0 -28L-26 -54Z", lit(colour), 1.6)
            s.line("M0 -38L0 -70M0 -44L-9 -53M0 -44L9 -53M0 -54L-7 -62M0 -54L7 -62", PALE_GOLD, 2.6)
            s.cut(scallops(-72, -100, 144, 8, 14) + "Q26 -128 0 -180Q-26 -128 -72 -100Z", lit(STRAW))
            s.line("M0 -174L-38 -102M0 -174L-12 -100M0 -174L14 -100M0 -174L40 -102", UMBER, 1.2)
            s.cut(circle(0, -178, 8), lit(colour), 1.6)
    s.cut("M-10 6Q-18 -24 2 -34L-2 -44L18 -44L14 -34Q36 -24 28 6Z", lit(TAN))


def bingqiku(s, colour):
    _shed(s, colour)
    for x, kind in ((-62, weapons.spear), (-22, weapons.halberd), (22, weapons.crescent),
                    (62, weapons.serpent)):
        with s.at(x, -42, 0.62):
            kind(s, GOLD, VERMILION)
    s.cut(rect(-84, -52, 168, 9, 3) + rect(-88, -14, 176, 16, 3), lit(TIMBER))


def fangjuku(s, colour):
    _shed(s, colour)
    model = HEROES["zhaoyun"]
    with s.at(0, -46, 0.85):
        bodies.skirt(s, model)
        bodies.torso(s, model)
        with s.at(0, -26, 0.8):
            headgear.cap(s, model)
    for x in (-66, 58):
        with s.at(x, -38, 1.1):
            bodies.shield(s, HEROES["huanggai"])


def cangbaoge(s, colour):
    for level, width in ((2, 60), (1, 92), (0, 128)):
        storey(s, 0, -16 - level * 72, width, 62, 3, PALE_GOLD)
    for level, width in enumerate((210, 168, 126)):
        roof(s, 0, -72 - level * 72, width, 28 + level * 6, colour, 0.45 - level * 0.14)
    s.cut(circle(0, -266, 9), GILT)
    _plinth(s, 176)
    with s.at(24, -72, 0.85):
        chest(s, LACQUER, GOLD, False)


def jianta(s, colour):
    s.cord("M-44 -8L34 -72L-28 -130M44 -8L-34 -72L28 -130", dark(TIMBER, 0.2), 6)
    s.cord("M-50 -4L-32 -200M50 -4L32 -200", TIMBER, 10)
    with s.at(30, -184, 0.42):
        weapons.bow(s, GOLD, VERMILION)
    with s.at(-6, -184):
        weapons.arrow(s, VERMILION)
    s.cut(rect(-56, -172, 112, 44, 3), lit(TIMBER))
    s.cut(scallops(-56, -156, 112, 5, 16) + "L56 -172L-56 -172Z", lit(colour), 1.6)
    roof(s, 0, -204, 156, 44, colour, 0.25)
    stakes(s, -60, 2, 8, 46)


def qizi(s, colour):
    s.cut(rect(-54, -20, 108, 20, 3) + rect(-34, -38, 68, 18, 3), lit(STONE))
    flagpole(s, 0, -38, 216)
    s.cut("M-38 -234L38 -234L38 -110L0 -84L-38 -110Z", lit(colour))
    s.line("M-30 -226L30 -226L30 -114L0 -94L-30 -114Z" + circle(0, -170, 19), GOLD, 2.4)
    s.fill(circle(0, -170, 11), CREAM)
    s.cord("M-46 -234L46 -234", GOLD, 4)


def xian(s, colour):
    stakes(s, -68, 0, 9, 120)
    s.cut(scallops(-68, -74, 135, 5, 18) + "L67 -90L-68 -90Z", lit(colour), 1.6)


def _ruin(s):
    """Scorches, cracks and rubble, laid over a building that is about to fall."""
    for x, y in ((-34, -64), (36, -96)):
        s.glow(x, y, 46, INK, 0.75)
    s.line(polyline((-48, -96), (-34, -72), (-44, -56), (-28, -30)) + polyline((-34, -72), (-16, -66))
           + polyline((46, -84), (34, -60), (48, -42), (40, -16)), INK, 3)
    for x, y, radius in ((-70, 0, 13), (-48, 5, 9), (60, 3, 12), (82, 6, 7)):
        s.cut(ellipse(x, y, radius * 1.3, radius), lit(STONE), 1.6)
    flame(s, -40, -118, 0.8)
    flame(s, 44, -40, 0.55)


def _pose(flag, droop=0, shake=0, ruin=0):
    return {"flag": Move(flag - droop, scale=1 + flag / 90), "body": Move(shake * 0.3, shake),
            "ruin": Move(scale=ruin)}


_RIG = Rig("building",
           {"root": (None, 0, 0), "body": ("root", _FORWARD, 0), "flag": ("body", _FLAG_X + 2, 6 - _FLAG_HEIGHT),
            "ruin": ("body", 0, 0)},
           {"flag": "flag", "pole": "body", "body": "body", "ruin": "ruin"},
           {"idle": cycle(1.6, _pose(-2), _pose(4)),
            "attack": Clip([(0, _pose(-2)), (0.3, _pose(0, shake=2)), (0.4, _pose(6, shake=-4)),
                            (0.8, _pose(-2))], 0.4),
            "weak": cycle(0.7, _pose(-3, 14, -1, 1), _pose(3, 14, 1, 1.03))})
_RIG.clips["run"] = _RIG.clips["idle"]

KINDS = {kind.__name__: kind for kind in (zhucheng, fucheng, dazhang, majiu, liangcang, bingqiku, fangjuku,
                                          cangbaoge, jianta, qizi, xian)}


def puppet(name, colour):
    def body(s):
        s.glow(0, 0, 150, INK, 0.6, 0.14)
        KINDS[name](s, colour)

    parts = {"body": body, "ruin": _ruin}
    if name not in ("jianta", "qizi", "xian"):
        parts |= {"flag": partial(pennant, colour=colour),
                  "pole": lambda s: flagpole(s, _FLAG_X, -4, _FLAG_HEIGHT - 4)}
    return Puppet(_RIG, parts, 250, (50 + _FORWARD, -190), centre_x=_FORWARD)
