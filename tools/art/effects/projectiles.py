"""What skills send out. Missiles point along +x."""

from functools import partial

from paper.palette import *
from units.export import CHEST_HEIGHT

from .sprites import ICE, LIME, ORBS, SPARK_BLUE
from .staging import (GROUND_SQUASH, ON_GROUND, OVER_UNITS, SWELL, TURNING, Part, looping, on_ground, once,
                      picture, spray)
from .strikes import HEALING

_GRAVITY = 22  # a second's flight rises about one lane
_RIM_RADIUS = 2.05
_GROUND = -CHEST_HEIGHT  # an area is put at the chest of the unit that it is aimed at
_MOTES = {"fire": "flame", "frost": "snowflake", "thunder": "glint", "dark": "puff", "petal": "petal",
          "jade": "petal"}


def _trail(tint, width=0.09):
    return Part({"name": "trail", "TrailRenderer": {"time": 0.14, "startWidth": width, "endWidth": 0,
                                                    "startColor": tint + "c0",
                                                    "endColor": tint + "00", "sortingOrder": OVER_UNITS - 1}})


def _wake(sprite, size, tint=WHITE, rate=22, **more):
    """Particles left behind in the air."""
    return spray(sprite, size, 0.35, 0.8, tint, rate=rate, worldSpace=True, endSize=0.3,
                 sortingOrder=OVER_UNITS - 1, **more)


def _homing():
    missiles = {
        "arrow": [picture("arrow"), _trail(CREAM)],
        "fire_arrow": [picture("arrow"), picture("flame", (0.18, 0), 0.6, turn=90), _wake("flame", 0.3)],
        "poison_arrow": [picture("poison_arrow"), _trail(LIME), _wake("bubble", 0.18, rate=14)],
        "bolt": [picture("bolt"), _trail(PALE_GOLD, 0.18)],
    }
    for name, colour in ORBS.items():
        tint = WHITE if _MOTES[name] in ("flame", "snowflake") else light(colour, 0.2)
        missiles[f"orb_{name}"] = [picture(f"orb_{name}", scaleY={0: 0.9, 0.5: 1.1, 1: 0.9}),
                                   _wake(_MOTES[name], 0.32, tint)]
    return {name: {"LineTraceBehaviour": {}} | looping(0.25, *parts) for name, parts in missiles.items()}


def _thrown():
    arc = {"ParabolaBehaviour": {"gravityValue": _GRAVITY}}
    return {"stone": arc | looping(0.9, picture("stone", size=0.55, rotation=TURNING), _trail(CREAM, 0.4)),
            "firepot": arc | looping(0.9, picture("firepot", rotation=TURNING), _wake("flame", 0.42))}


def _sweeping():
    return {
        "wave": {"ThroughBehaviour": {}} | looping(0.3, picture("wave", scaleX={0: 0.9, 0.5: 1.1, 1: 0.9}),
                                                   _wake("glint", 0.3, ICE, area=[0.4, 2]),
                                                   sound="Battle/sweep"),
        # Mirrored on its way left, so that it rolls forward on both sides.
        "boulder": {"ThroughBehaviour": {}} | looping(
            0.7, on_ground("glow", 2, INK + "a0", (0, -0.3)), picture("stone", (0, 0.5), 1.3,
                                                                      rotation=TURNING),
            _wake("puff", 0.7, "#e8d8b8", 16, at=(0, -0.15), randomRotation=True), sound="Battle/rumble"),
    }


def _area(radius, tint, sound, *showers):
    """An area that lingers, and the strike effect of one that strikes once and is gone in its first frame."""
    def parts(**motion):
        stretch = radius / _RIM_RADIUS
        flat = {"at": (0, _GROUND), "tint": tint, "squash": GROUND_SQUASH / stretch, "order": ON_GROUND}
        return [picture("glow", size=round(4.6 * stretch, 2), **flat, **motion),
                picture("rim", size=round(stretch, 2), **flat, **motion),
                *(shower(area=[round(1.75 * radius, 2), 0.9]) for shower in showers)]
    return ({"AOEBehaviour": {}} | looping(1, *parts(), sound=sound),
            once(0.7, *parts(alpha=SWELL), sound=sound))


def _shower(sprite, size, life, speed, rate, lift, tint=WHITE, **more):
    """Particles that start `lift` above the ground, all over an area."""
    fields = {"rate": rate, "burst": max(1, rate // 6), "spread": 0} | more
    return partial(spray, sprite, size, life, speed, tint, (0, round(_GROUND + lift, 2)), **fields)


def _areas():
    """Each radius is that of the campaign's skill."""
    falling = {"direction": -90, "alignToVelocity": True, "variation": 0, "endColor": WHITE}
    return {
        "area_arrows": _area(3, LACQUER, "Battle/arrows", _shower("arrow", 0.22, 0.25, 15, 48, 4.2, **falling),
                             _shower("burst", 0.4, 0.2, 0, 24, 0.1, PALE_GOLD, burst=0)),
        "area_fire": _area(2.35, "#f06020", "Battle/fire",
                           _shower("flame", 1, 0.6, 1.2, 24, 0.35, endSize=0.3, endColor=WHITE),
                           _shower("glint", 0.2, 0.8, 3, 10, 0.6, AMBER)),
        "area_thunder": _area(2.1, SPARK_BLUE, "Battle/thunder",
                              _shower("lightning", 4.4, 0.25, 0, 10, 2.1, variation=0.1),
                              _shower("burst", 0.7, 0.2, 0, 10, 0.1, ICE)),
        "area_frost": _area(2.1, "#68c0ec", "Battle/frost", _shower("icicles", 0.6, 0.7, 0.3, 9, 0.3, endSize=1.6),
                            _shower("snowflake", 0.36, 0.9, 2.4, 12, 2.6, direction=-100, spin=120)),
        "area_heal": _area(3.5, HEALING, "Battle/heal",
                           _shower("lotus", 0.4, 0.9, 0.3, 7, 0.1, endSize=1.6, sortingOrder=ON_GROUND + 1),
                           _shower("petal", 0.28, 0.9, 2.2, 20, 0.4, HEALING, spin=200, randomRotation=True)),
    }


def templates():
    found = {f"SummonObject/{name}": missile for name, missile in (_homing() | _thrown() | _sweeping()).items()}
    for name, (lingering, strike) in _areas().items():
        found |= {f"SummonObject/{name}": lingering, f"Effect/{name}": strike}
    return found
