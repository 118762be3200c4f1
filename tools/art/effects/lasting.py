"""Effects that stay while a buff or a state does. They are sparse, since a whole crowd may wear them."""

from paper.palette import *

from .staging import TURNING, looping, on_ground, picture, rising, spray
from .strikes import SMOKE

_PULSE = {0: 0.9, 0.5: 1.1, 1: 0.9}
_OVER_THE_BAR = 0.55  # the health bar hangs at the socket itself


def _halo(tint):
    return on_ground("ring", 0.8, tint, ease="inOutSine", scale=_PULSE, alpha={0: 0.85, 0.5: 0.5, 1: 0.85})


def _buffs():
    """These stand at a unit's feet."""
    return {
        "buff_attack": looping(1.2, _halo(VERMILION),
                               rising("chevron", 0.45, "#ff5030", 1.5, life=1, rate=3.5, endSize=1)),
        "buff_defence": looping(1.6, _halo("#58a0f0"),
                                picture("shield", (0, 0.75), 0.7, ease="inOutSine",
                                        x={0: -0.9, 0.5: 0.9, 1: -0.9},
                                        scaleX={0: 0.3, 0.25: 1, 0.5: 0.3, 0.75: 1, 1: 0.3},
                                        alpha={0: 0.5, 0.25: 1, 0.5: 0.5, 0.6: 0, 0.9: 0, 1: 0.5})),
        "buff_haste": looping(0.6, on_ground("swirl", 0.65, "#70f0d0", rotation=TURNING),
                              rising("streak", 0.11, "#70f0d0", life=0.35, speed=4, rate=7,
                                     alignToVelocity=True)),
        "poison": looping(1.4, on_ground("glow", 1.9, "#58a018"),
                          rising("bubble", 0.26, width=1.3, height=1, life=1.1, speed=1.4, rate=5,
                                 endSize=1.4, endColor=WHITE)),
        "burn": looping(1, on_ground("glow", 1.9, "#f06020"),
                        rising("flame", 0.85, width=1.1, life=0.6, rate=8, endSize=0.3, endColor=WHITE)),
        "slow": looping(1.6, _halo("#68c0ec"), picture("icicles", (-0.42, -0.1), 0.5),
                        picture("icicles", (0.42, -0.12), 0.4),
                        spray("snowflake", 0.3, 1.1, 0.9, at=(0, 1.8), rate=2, area=[1.2, 0.4], direction=-90,
                              spread=20, spin=90)),
        "Flame": looping(1, rising("puff", 0.55, SMOKE + "c0", 1.4, 2, 1.5, 1.2, rate=3, endSize=1.9, spin=40,
                                   endColor=SMOKE + "00"),
                         *(picture("flame", at, size, ease="inOutSine",
                                   scaleY={0: 1, beat: 1.25, 0.5: 0.95, 0.8: 1.2, 1: 1},
                                   rotation={0: -5, beat + 0.2: 6, 1: -5})
                           for at, size, beat in (((-0.8, 0.1), 1.1, 0.2), ((0.7, 0.5), 0.9, 0.35),
                                                  ((-0.1, 1.4), 1, 0.1))),
                         rising("glint", 0.18, AMBER, 2, 1, rate=4)),
    }


def _mark(sprite, size, **motion):
    return picture(sprite, (0, _OVER_THE_BAR), size, ease="inOutSine", **motion)


def _circling_star(phase):
    """One of three that go round the head, a third of a turn apart."""
    places = [(0.55, 0), (0.28, 0.15), (-0.28, 0.15), (-0.55, 0), (-0.28, -0.15), (0.28, -0.15)]
    x, y = ({step / 6: places[(step + 2 * phase) % 6][axis] for step in range(7)} for axis in (0, 1))
    return picture("star", (0, _OVER_THE_BAR - 0.1), 0.9, x=x, y=y)


def _states():
    """These hang at the socket over a unit's head."""
    return {
        "coma": looping(0.9, *map(_circling_star, range(3))),
        "sleep": looping(1, spray("snore", 0.3, 1.4, 0.7, at=(0.1, 0.3), burst=1, rate=1.5, direction=60,
                                  spread=15, endSize=1.8, variation=0)),
        "fear": looping(0.25, _mark("alarm", 0.9, rotation={0: -9, 0.5: 9, 1: -9}),
                        spray("drop", 0.26, 0.5, 3, at=(0, -0.2), burst=1, spread=140, gravity=9)),
        "crazy": looping(1, picture("coil", (0, _OVER_THE_BAR), 0.85, rotation=TURNING),
                         rising("heart", 0.3, height=0.1, speed=1, rate=3)),
        "rebel": looping(1, _mark("banner", 1, rotation={0: -10, 0.5: 10, 1: -10})),
        "taunt": looping(0.5, _mark("anger", 0.9, scale=_PULSE)),
        "still": looping(1.2, _mark("chain", 0.85, scale=_PULSE)),
    }


def _aids():
    """How far a unit sees, and the streaks that the camera shows at speed."""
    sight = "#dc4a2c50"
    return {
        "Yujing_Yuanxing_Tishi": {"MeshRenderer": {}} | looping(1, on_ground("ring", 0.5, sight)),
        "Yujing_ShanXing_Tishi": {"MeshRenderer": {}, "children": [
            {"name": "Fan", "rotation": [-21, 0, 0], "CreateSector": {},
             "MeshRenderer": {"material": {"_Color": sight}}}]},
        "Common_suduxian": looping(1, spray("streak", 0.1, 0.25, 40, CREAM, rate=60, area=[26, 14],
                                            direction=180, spread=0, lengthScale=8)),
    }


def templates():
    return ({f"Effect/{name}": effect for name, effect in (_buffs() | _states()).items()}
            | {f"Particle/Common/{name}": aid for name, aid in _aids().items()})
