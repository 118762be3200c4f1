"""The rigs of people on foot and on horseback, and how each way of fighting moves."""

from dataclasses import dataclass
from functools import cache, partial
from typing import NamedTuple

from .bodies import FOREARM, SHIN, THIGH, UPPER_ARM
from .horses import UPPER_LEG
from .rig import Clip, Move, Rig, cycle

ATTACK_SECONDS, FIRE_SECONDS = 0.8, 0.4


@dataclass(frozen=True)
class Stance:
    """The upper body. An arm is (shoulder, elbow, tilt of what it holds from upright)."""
    near: tuple
    far: tuple
    lean: float = 0


@dataclass(frozen=True)
class Style:
    ready: Stance
    wind_up: Stance
    strike: Stance
    follow: Stance
    lunge: float  # how far the body is thrown forward
    stride: float = 1  # a long robe allows only short steps


STYLES = {
    "swing": Style(Stance((-28, 85, -58), (28, 55, 0)), Stance((190, 25, 62), (55, 40, 0), 14),
                   Stance((62, 12, -88), (-20, 50, 0), -18), Stance((28, 8, -118), (-28, 45, 0), -22), 22),
    "thrust": Style(Stance((-32, 80, -56), (22, 45, 0)), Stance((-78, 75, -84), (20, 70, 0), 10),
                    Stance((84, 8, -90), (-35, 40, 0), -18), Stance((76, 12, -92), (-40, 40, 0), -15), 30),
    "shoot": Style(Stance((-14, 78, -14), (34, 42, -14)), Stance((-62, 168, 2), (84, 6, 2), 7),
                   Stance((-85, 120, 0), (88, 2, 4), 9), Stance((-70, 90, 0), (76, 10, -8), 2), -6),
    "cast": Style(Stance((8, 70, -56), (18, 50, 0)), Stance((-110, 10, 36), (70, 70, 0), 12),
                  Stance((92, 14, -52), (-35, 30, 0), -12), Stance((80, 12, -66), (-40, 25, 0), -9), 12, 0.5),
}

_UPPER_BODY = {
    "skirt": ("hip", 0, 0), "torso": ("hip", 0, 0), "back": ("torso", -8, -52),
    "head": ("torso", 1, -61), "plumes": ("head", -6, -86),
    "far_arm": ("torso", 14, -50), "far_forearm": ("far_arm", 0, UPPER_ARM),
    "far_hand": ("far_forearm", 0, FOREARM),
    "arm": ("torso", -14, -48), "forearm": ("arm", 0, UPPER_ARM), "hand": ("forearm", 0, FOREARM),
    "thigh": ("hip", -7, 0), "shin": ("thigh", 0, THIGH),
}
_FOOT_BONES = {"root": (None, 0, 0), "hip": ("root", 0, 2 - THIGH - SHIN), **_UPPER_BODY,
               "far_thigh": ("hip", 7, 0), "far_shin": ("far_thigh", 0, THIGH)}
_HORSE_LEGS = {"far_hind": -36, "far_fore": 46, "hind": -46, "fore": 36}
_RIDER_BONES = {"root": (None, 0, 0), "horse": ("root", 0, -75), "horse_head": ("horse", 40, -9),
                "tail": ("horse", -61, -14), "hip": ("horse", -6, -36), **_UPPER_BODY}
for _leg, _x in _HORSE_LEGS.items():
    _RIDER_BONES |= {_leg: ("horse", _x, 14), f"{_leg}_hoof": (_leg, 0, UPPER_LEG)}

_FOOT_ORDER = "back plumes far_arm far_forearm far_thigh far_shin thigh shin skirt torso head far_hand hand arm forearm"
_RIDER_ORDER = ("back plumes far_arm far_forearm tail far_hind_hoof far_hind far_fore_hoof far_fore horse horse_head "
                "hind_hoof hind fore_hoof fore thigh shin skirt torso head far_hand hand arm forearm")


def _upper(stance, sway=0, wind=0, arrow=1):
    """`sway` rocks the arms and head; `wind` lifts whatever trails behind."""
    pose = {"torso": Move(stance.lean), "head": Move(-stance.lean * 0.6 + sway * 0.5), "back": Move(-wind),
            "plumes": Move(wind * 0.7)}
    for side, (shoulder, elbow, tilt), swing in (("", stance.near, sway), ("far_", stance.far, -sway)):
        pose |= {f"{side}arm": Move(shoulder + swing - stance.lean), f"{side}forearm": Move(elbow),
                 f"{side}hand": Move(tilt - shoulder - elbow - swing * 0.4, scale=1 if side else arrow)}
    return pose


def _legs(stride, near, far, x=0, y=0, skirt=0):
    joints = zip(("thigh", "shin", "far_thigh", "far_shin"), near + far)
    return {"hip": Move(0, x, y * stride), "skirt": Move(skirt)} | {
        bone: Move(turn * stride) for bone, turn in joints}


def _horse(legs, pitch=0, x=0, y=0, nod=0, tail=0):
    pose = {"horse": Move(pitch, x, y), "horse_head": Move(nod - 15), "tail": Move(tail),
            "hip": Move(-pitch * 0.6),
            "thigh": Move(42), "shin": Move(-52), "skirt": Move(8, scale=0.85)}
    for leg, (upper, lower) in zip(_HORSE_LEGS, legs):
        pose |= {leg: Move(upper - pitch), f"{leg}_hoof": Move(lower)}
    return pose


class _LowerBody(NamedTuple):
    """Poses of the legs, or of the horse, for the upper body to ride on."""
    stand: dict
    breathe: dict
    run: list
    brace: dict
    lunge: dict
    leap: dict


def _foot_work(style):
    reach, push, lift, bear = (42, -14), (-34, -38), (18, -92), (4, -14)
    step, legs = abs(style.lunge), partial(_legs, style.stride)
    return _LowerBody(
        stand=legs((-10, 2), (16, -14)),
        breathe=legs((-4, -9), (23, -25), y=2.5),
        run=[legs(reach, push, y=-3, skirt=-4), legs(bear, lift, y=2, skirt=-9),
             legs(push, reach, y=-3, skirt=-4), legs(lift, bear, y=2, skirt=-9)],
        brace=legs((8, -24), (30, -20), -8, 3, 3),
        lunge=legs((-14 - step * 0.8, -4), (24 + step, -26 - step), style.lunge, 3 + step / 4, -6),
        leap=legs((20, -80), (60, -85), -4, -42, 6))


def _horse_work(style):
    gallop = ((((-38, -14), (62, -20), (-52, -18), (48, -8)), 3, -7),
              (((-8, -44), (12, -6), (-24, -52), (-8, 0)), -5, 0),
              (((36, -22), (-22, -62), (24, -48), (-34, -44)), -1, -5),
              (((4, 4), (58, -98), (16, -6), (34, -104)), 6, -1))
    rearing = ((14, -14), (78, -92), (2, -10), (58, -100))
    return _LowerBody(
        stand=_horse(((4, -2), (8, -8), (-10, 8), (-4, 3))),
        breathe=_horse(((4, -2), (24, -44), (-10, 8), (-4, 3)), y=1, nod=-6, tail=-9),
        run=[_horse(legs, pitch, y=y, nod=-8 - pitch, tail=-34 + pitch * 3) for legs, pitch, y in gallop],
        brace=_horse(rearing, 13, -6, -9, 6, 8),
        lunge=_horse(((-20, 4), (28, -14), (-30, 8), (14, -6)), -3, style.lunge, 2, -20, -30),
        leap=_horse(rearing, 28, -12, -19, 10, 16))


def _clips(name, lower_body, footsteps):
    style = STYLES[name]
    stand, breathe, run, brace, lunge, leap = lower_body(style)
    ready = _upper(style.ready) | stand
    charging = Stance(style.ready.near, style.ready.far, -9)
    loosed = 0 if name == "shoot" else 1

    def blow(gather):
        return Clip([(0, ready), (0.22, _upper(style.wind_up, wind=-4) | gather),
                     (0.31, _upper(style.wind_up, 3, -6) | gather),
                     (FIRE_SECONDS, _upper(style.strike, wind=16, arrow=loosed) | lunge),
                     (0.54, _upper(style.follow, wind=8, arrow=loosed) | lunge), (ATTACK_SECONDS, ready)],
                    FIRE_SECONDS)

    return {"idle": cycle(1.8, ready, _upper(style.ready, 4, 5) | breathe),
            "run": cycle(0.6, *(_upper(charging, sway, wind) | legs
                                for legs, sway, wind in zip(run, (-11, 0, 11, 0), (10, 19, 10, 19))),
                         steady=True, footsteps=footsteps),
            "attack": blow(brace), "skill": blow(leap)}


@cache
def rig(style, mounted):
    bones, order, lower_body = ((_RIDER_BONES, _RIDER_ORDER, _horse_work) if mounted
                                else (_FOOT_BONES, _FOOT_ORDER, _foot_work))
    return Rig(f"{'rider' if mounted else 'foot'}_{style}", bones, {slot: slot for slot in order.split()},
               _clips(style, lower_body, (0.15,) if mounted else (0.15, 0.45)))
