"""Effects that play once. Hits are centred on their origin; the others stand on it."""

from paper.palette import *

from .sprites import ICE, LIME, SPARK_BLUE
from .staging import (FLASH, ON_GROUND, OVER_UNITS, SWELL, dust, on_ground, once, picture, rising, sparks,
                      spray)

HEALING, SMOKE, MAGIC = "#7ce890", "#6c6064", "#c890ff"


def _pop(sprite, size, tint=WHITE, **more):
    return picture(sprite, size=size, tint=tint, ease="outCubic", scale={0: 0.45, 1: 1}, alpha=FLASH, **more)


def _ripple(size, tint, start=0):
    return on_ground("ring", size, tint, ease="outCubic", scale={start: 0.3, 1: 1},
                     alpha=({0: 0, start - 0.01: 0} if start else {}) | {start: 1, 0.55: 1, 1: 0})


def _sigil(size, tint):
    return on_ground("sigil", size, tint, ease="outCubic", scale={0: 0.4, 0.4: 1}, rotation={0: 0, 1: -90},
                     alpha=SWELL)


def _beam(size, tint):
    return picture("beam", size=size, tint=tint, order=ON_GROUND + 1, ease="outCubic",
                   scaleY={0: 0.2, 0.4: 1}, scaleX={0.4: 1, 1: 0.5}, alpha=FLASH)


def _flames(count, size, speed, **more):
    return spray("flame", size, 0.5, speed, burst=count, drag=4, gravity=-6, endSize=0.3, endColor=WHITE,
                 **more)


def _debris(count, speed, tint, size=0.2, **more):
    return spray("chip", size, 0.6, speed, tint, burst=count, spread=150, gravity=16, randomRotation=True,
                 spin=400, **more)


def _hits():
    return {
        "hit_slash": once(0.26, _pop("slash", 1, rotation={0: 25, 1: -15}), sparks(YELLOW, 5),
                          sound="Battle/hit_slash"),
        "hit_pierce": once(0.24, _pop("burst", 0.85), sparks(VERMILION, 6, 9), sound="Battle/hit_pierce"),
        "hit_blunt": once(0.28, _pop("burst", 1.05, "#ffc848"), _pop("ring", 0.8, CREAM), _debris(4, 6, TAN),
                          sound="Battle/hit_blunt"),
        "hit_magic": once(0.32, _pop("ring", 0.6, MAGIC), _pop("glint", 2.2, "#ecd8ff",
                                                               rotation={0: 0, 1: 90}),
                          spray("glint", 0.32, 0.4, 4, MAGIC, burst=5, drag=4), sound="Battle/hit_magic"),
        "hit_fire": once(0.28, _pop("burst", 0.9, AMBER), _flames(5, 0.62, 3.5), sound="Battle/fire"),
        "hit_frost": once(0.32, _pop("snowflake", 1.3, rotation={0: 0, 1: 40}), _debris(5, 5, ICE),
                          sound="Battle/frost"),
    }


def _skills():
    return {
        "heal": once(0.6, _ripple(0.9, HEALING), rising("petal", 0.3, HEALING, life=0.6, speed=2.6, burst=5,
                                                        spin=200, randomRotation=True),
                     rising("glint", 0.36, "#d8ffc8", height=1, life=0.6, burst=4),
                     picture("lotus", (0, 1.7), 0.8, ease="outCubic", y={0: 0, 1: 1.1}, alpha=SWELL),
                     sound="Battle/heal"),
        "roar": once(0.6, _ripple(3, VERMILION), _ripple(2.3, AMBER, 0.2), sparks(VERMILION, 14, 16,
                                                                                  lengthScale=2, at=(0, 1.4)),
                     _pop("anger", 1.2, at=(0, 2.6)), sound="Battle/roar"),
        "sweep": once(0.42, picture("swirl", (0, 0.9), 1.7, squash=0.42, ease="outQuad",
                                    rotation={0: 0, 1: -400}, scale={0: 0.6, 0.6: 1}, alpha=FLASH),
                      dust(4, 2, area=[2.6, 0.2]), sound="Battle/sweep"),
        "thunder": once(0.45, picture("lightning", scaleX={0: 1, 0.3: 1, 0.31: -1}, alpha={0: 1, 0.25: 0.4,
                                                                                           0.35: 1, 1: 0}),
                        _ripple(1.3, SPARK_BLUE), sparks(ICE, 8, 9, spread=170), sound="Battle/thunder"),
        "summon": once(0.6, _sigil(1.2, "#a868e8"), _beam(1, MAGIC), dust(6, tint="#e8d8f8", at=(0, 0.4)),
                       sound="Battle/summon"),
    }


def _events():
    clouds = [picture("cloud", (side * 0.3, 0.2), side * 0.8, squash=side, ease="outCubic", x={0: 0, 1: 1.1},
                      alpha=FLASH)
              for side in (-1, 1)]
    return {
        "born": once(0.8, _sigil(1.25, "#f0a820"), _beam(1.1, "#ffe078"), *clouds,
                     rising("glint", 0.36, PALE_GOLD, speed=3.5, burst=7), sound="UI/card_play"),
        "born-1": once(0.55, _ripple(1.1, "#58c898"), dust(6, at=(0, 0.3)), sound="Battle/summon"),
        "revive": once(1.2, _sigil(1.3, "#f0a820"), _beam(1.3, "#ffe078"),
                       picture("lotus", (0, 0.35), 1.6, ease="outBack", scale={0: 0.2, 0.4: 1}, alpha=SWELL),
                       rising("petal", 0.3, ROSE, speed=3, rate=12, spin=200), sound="Sound/UI/Spirit_E"),
        "bomb": once(0.45, _ripple(2.4, AMBER), _pop("burst", 2.4, "#ffd040", at=(0, 1.1)),
                     dust(10, 8, 1.2, SMOKE, at=(0, 1.1), sortingOrder=OVER_UNITS - 1),
                     _flames(9, 1.2, 7, at=(0, 0.9)),
                     _debris(10, 10, TIMBER, 0.3, at=(0, 1)), sound="Battle/blast"),
        "seized-common": once(1, spray("streak", 0.16, 0.5, 14, "#ffd868", rate=45, area=[19, 2.4],
                                       direction=0, spread=0, lengthScale=3, sortingOrder=ON_GROUND),
                              spray("cloud", 0.6, 1, 4, rate=8, area=[19, 2], direction=0, spread=0,
                                    endColor=WHITE + "00", sortingOrder=ON_GROUND), sound="Battle/buff"),
        "Common/Daduan": once(0.6, _pop("burst", 0.9, VERMILION, at=(0, 2.1)), _pop("broken_blade", 1,
                                                                                    at=(0, 2.1)),
                              sound="Battle/hit_blunt"),
        "Common/Boss_texiao": once(1.6, _sigil(1.9, LACQUER), _ripple(3.2, VERMILION),
                                   rising("flame", 0.6, "#d070a0", 2.4, 0.2, rate=12),
                                   picture("mask", (0, 3), 1.4, ease="outBack", scale={0: 0.2, 0.25: 1},
                                           alpha=SWELL),
                                   sound="Battle/boss"),
    }


def _pickups():
    return {f"Particle/Diaoluo_Wupin/Diaoluo_{loot}_Shiqu01":
            once(0.35, _pop("ring", 0.5, tint), spray("glint", 0.35, 0.5, 4, tint, burst=7, drag=4))
            for loot, tint in (("Jibi", YELLOW), ("Baoxiang01", AMBER), ("Suipian", LIME))}


def templates():
    return {f"Effect/{name}": effect for name, effect in (_hits() | _skills() | _events()).items()} | _pickups()
