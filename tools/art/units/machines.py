"""Siege machines, the sky lantern and the wooden ox."""

from paper.architecture import pennant, roof
from paper.geometry import brush, circle, polar, polyline, rect, rosette, spiral
from paper.ornament import cloud, dots, flame, jewel, ring_of, tassel
from paper.palette import *

from . import weapons
from .rig import Clip, Move, Puppet, Rig, cycle

_WHEEL_RADIUS = 30


def wheel(s):
    s.cord("".join(polyline(polar(0, 0, 24, a), polar(0, 0, -24, a)) for a in range(0, 180, 45)), TAN, 3, 1.2)
    s.cord(circle(0, 0, _WHEEL_RADIUS - 5), dark(TIMBER, 0.2), 7)
    s.fill(dots(ring_of(0, 0, _WHEEL_RADIUS - 5, 8), 1.7), PALE_GOLD)
    s.cut(circle(0, 0, 7), GILT, 1.5)


def _bed(s):
    s.cut(rect(-92, -54, 184, 22, 5), lit(LACQUER))
    s.line("M-86 -43L86 -43", GOLD, 1.6)
    s.cut(rect(-96, -56, 14, 26, 3) + rect(82, -56, 14, 26, 3), GILT, 1.5)


def _ram_house(s):
    s.cord("M-66 -50L-60 -134M56 -50L50 -134M-5 -50L-5 -134", TIMBER, 9)
    _bed(s)
    roof(s, -5, -124, 196, 50, IRON, 0.6)


def _ram(s):
    s.line("M-44 0L-44 -44M30 0L30 -44", INK, 2.4)
    s.cut(rect(-96, -15, 180, 30, 10), lit(TIMBER))
    s.cut(rect(-50, -17, 12, 34, 3) + rect(24, -17, 12, 34, 3), lit(IRON), 1.5)
    s.cut("M72 -22Q100 -32 118 -14L130 -8Q136 6 124 16Q96 30 72 22Z", GILT)
    s.cord(spiral(84, -8, 19, 1.2, -40, False), CREAM, 6, 1.4)
    jewel(s, 110, -5, 4)


def _catapult_frame(s):
    with s.at(84, -160, 0.5, flip=True):
        pennant(s, VERMILION)
    s.cord("M84 -50L84 -164", MAROON, 3)
    s.cord("M-34 -50L8 -128L52 -50M-16 -84L34 -84", TIMBER, 10)
    _bed(s)
    s.cut(rosette(8, -126, 15, 11, 8), GILT, 1.5)


def _catapult_arm(s):
    s.cord("M-108 0L44 0", light(TIMBER, 0.15), 9)
    s.line("M-70 -4L-70 4M-62 -4L-62 4M-30 -4L-30 4", LACQUER, 4)
    s.cut("M-134 -8L-90 -8Q-92 14 -112 14Q-132 14 -134 -8Z", lit(IRON))
    s.cut(rect(26, -18, 38, 40, 5), lit(IRON))
    s.fill(dots(((33, -10), (57, -10), (33, 14), (57, 14)), 2), PALE_GOLD)


def _boulder(s):
    s.cut("M-130 -12L-126 -32L-110 -40L-95 -30L-93 -12L-110 -4Z", lit(STONE))


def _crossbow_stand(s):
    s.cord("M-36 -50L-4 -100L28 -50", TIMBER, 11)
    s.cut("M52 -50L56 -98Q72 -108 88 -98L88 -50Z", lit(JADE))
    s.line(spiral(71, -80, 11), GOLD, 2)
    _bed(s)


def _crossbow(s):
    s.line("M38 -62L-56 0L38 62", INK, 1.8)
    with s.at(58, 0, 1.15):
        weapons.bow(s, GOLD, VERMILION)
    s.cut(rect(-88, -9, 166, 18, 5), lit(TIMBER))
    s.cut(rect(-54, -44, 72, 36, 4), lit(LACQUER))
    cloud(s, -22, -24, 0.5, GILT, MAROON)
    s.cut(circle(-4, 2, 8), GILT, 1.5)


def _bolts(s):
    for y in (-36, -26, -16):
        with s.at(10, y, 1.15):
            weapons.arrow(s, VERMILION)


def _ox(s):
    s.cord("M-74 -90Q-98 -96 -96 -66", TIMBER, 5)
    s.cut("M-78 -44L-80 -98Q-60 -116 -10 -110Q30 -128 60 -104L64 -44Z", lit(TIMBER))
    s.line("M-76 -66L60 -66M-76 -88L58 -88", dark(TIMBER, 0.45), 1.4)
    s.cut("M-44 -112L14 -116L16 -64Q-14 -54 -46 -64Z", lit(JADE))
    s.cut(rosette(-15, -88, 18, 11, 8), GILT, 1.5)
    jewel(s, -15, -88, 5)


def _ox_head(s):
    s.cut(brush(14, (26, -22), (56, -26), (54, -62), belly=0), TAN)
    s.cut("M-10 -24L34 -26L62 10Q64 28 44 28L-8 20Z", lit(light(TIMBER, 0.12)))
    s.cut(brush(16, (14, -18), (-18, -32), (6, -66), belly=0), (CREAM, TAN))
    jewel(s, 30, -4, 5, INK)
    s.cord(circle(54, 27, 7), GOLD, 2.4, 1.1)


def _cart(name, joint, back, forward, behind=True):
    """A rig on two wheels with one working arm, which draws `back` and then strikes `forward`."""
    def pose(arm=Move(), load=1, roll=0, bump=0, kick=0):
        return {"arm": arm, "load": Move(scale=load), "wheel": Move(roll), "fore_wheel": Move(roll),
                "body": Move(bump * 0.4, kick, bump)}
    rolling = Clip([(i * 0.25, pose(Move(i % 2 * 2), roll=-90 * i, bump=-2 * (i % 2))) for i in range(5)],
                   steady=True)
    attack = Clip([(0, pose()), (0.28, pose(back, kick=-4)), (0.39, pose(forward, kick=8)),
                   (0.41, pose(forward, 0, kick=8)),
                   (0.6, pose(forward._replace(turn=forward.turn * 0.8), 0)),
                   (0.8, pose())], 0.4)
    order = ("load", "arm", "body") if behind else ("body", "load", "arm")
    return Rig(name,
               {"root": (None, 0, 0), "body": ("root", 0, 0), "arm": ("body", *joint), "load": ("arm", 0, 0),
                      "wheel": ("body", -54, -_WHEEL_RADIUS), "fore_wheel": ("body", 50, -_WHEEL_RADIUS)},
               {slot: slot for slot in order + ("wheel", "fore_wheel")},
               {"idle": cycle(2, pose(), pose(Move(2))), "run": rolling, "attack": attack, "skill": attack})


def _sky_lantern(s):
    s.glow(0, -50, 100, "#ffb040", 0.55)
    s.line("M-32 0L-18 40M32 0L18 40", INK, 1.8)
    s.cut("M-34 0C-50 -40 -72 -80 -54 -112Q0 -152 54 -112C72 -80 50 -40 34 0Z", (VERMILION, AMBER, PALE_GOLD))
    s.line("M-14 0Q-40 -90 -12 -130M14 0Q40 -90 12 -130", LACQUER, 1.3)
    cloud(s, -6, -72, 0.74, CREAM, LACQUER)
    s.cut(rect(-38, -5, 76, 10, 4), GILT)
    for x in (-40, 40):
        tassel(s, x, 2, 30)
    s.cut("M-24 38L24 38Q22 58 0 58Q-22 58 -24 38Z", lit(BRONZE))


def _lantern_rig():
    def pose(y, turn=0, fire=1):
        return {"body": Move(turn, 0, y), "fire": Move(-turn, scale=fire)}
    attack = Clip([(0, pose(0)), (0.28, pose(-14, 10, 1.7)), (0.4, pose(4, -14, 0.4)), (0.8, pose(0))], 0.4)
    return Rig("lantern", {"root": (None, 0, 0), "body": ("root", 0, -104), "fire": ("body", 0, 38)},
               {"body": "body", "fire": "fire"},
               {"idle": cycle(2, pose(0, 2), pose(-10, -2, 1.2)),
                "run": cycle(1.2, pose(0, -6), pose(-10, -10, 1.2)),
                "attack": attack, "skill": attack})


def _wheeled(rig, height, muzzle, **parts):
    return Puppet(rig, {"wheel": wheel, **parts}, height, muzzle, worn={"fore_wheel": "wheel"})


MACHINES = {
    "chongche": _wheeled(_cart("ram", (0, -86), Move(3, -30, -5), Move(-2, 44, -3)), 196, (130, -86),
                         body=_ram_house, arm=_ram),
    "toushiche": _wheeled(_cart("catapult", (8, -126), Move(26), Move(-96)), 196, (20, -230),
                          body=_catapult_frame, arm=_catapult_arm, load=_boulder),
    "liannuche": _wheeled(_cart("crossbow", (-4, -106), Move(4), Move(7, -16), False), 186, (90, -130),
                          body=_crossbow_stand, arm=_crossbow, load=_bolts),
    "kongmingdeng": Puppet(_lantern_rig(), {"body": _sky_lantern, "fire": lambda s: flame(s, 0, -16, 0.55)},
                           250,
                           (10, -70)),
    "muniu": _wheeled(_cart("ox", (58, -90), Move(20, -6), Move(-26, 22), False), 160, (110, -80),
                      body=_ox, arm=_ox_head),
}
