"""Builds an effect's template from moving pictures and sprays of particles. Lengths are world units, y up."""

from typing import NamedTuple

from paper.palette import WHITE

from .sprites import drawing

ON_GROUND, OVER_UNITS = -50, 50  # sorting orders
GROUND_SQUASH = 0.36  # how flat a circle on the ground looks
FLASH = {0: 1, 0.5: 1, 1: 0}
SWELL = {0: 0, 0.15: 1, 0.65: 1, 1: 0}
TURNING = {0: 0, 1: -360}


class Part(NamedTuple):
    node: dict
    motion: dict = {}  # property: {share of the effect's time: value}
    ease: str = "linear"
    place: dict = {}  # the node above it, which its motion is measured from
    seconds: float = 0  # how long its last particle lives


def picture(sprite, at=(0, 0), size=1, tint=WHITE, turn=0, squash=1, order=OVER_UNITS, ease="linear",
            **motion):
    """A sprite whose drawn origin is `at`. Each further argument keys one property of an animator's track."""
    left, top, width, height = drawing(sprite).box()
    renderer = {"sprite": f"fx_{sprite}", "pivot": [round(-left / width, 3), round(1 + top / height, 3)],
                "sortingOrder": order} | ({"color": tint} if tint != WHITE else {})
    place = {"position": list(at), "rotation": turn, "scale": [size, round(size * squash, 3)]}
    at_rest = {"position": [0, 0], "rotation": 0, "scale": [1, 1]}
    return Part({"name": sprite, "SpriteRenderer": renderer}, motion, ease,
                {key: value for key, value in place.items() if value != at_rest[key]})


def on_ground(sprite, size, tint, at=(0, 0), **more):
    return picture(sprite, at, size, tint, squash=GROUND_SQUASH, order=ON_GROUND, **more)


def spray(sprite, size, life, speed=0, tint=WHITE, at=(0, 0), gravity=0, **fields):
    """Particles, which need a `burst` or a `rate`. Further arguments are fields of the particle system."""
    system = {"sprite": f"fx_{sprite}", "sortingOrder": OVER_UNITS + 1, "startSize": size,
              "startLifetime": life, "startSpeed": speed, "variation": 0.35, "startColor": tint,
              "endColor": tint[:7] + "40"} | fields
    node = {"name": f"{sprite}_spray", "ParticleSystem": system}
    node |= {"position": list(at)} if any(at) else {}
    node |= {"ConstantForce": {"force": [0, -gravity]}} if gravity else {}
    return Part(node, seconds=life)


def sparks(tint, count=6, speed=7, **more):
    return spray("streak", 0.13, 0.28, speed, tint, burst=count, alignToVelocity=True, drag=5, endSize=0.4,
                 **more)


def rising(sprite, size, tint=WHITE, width=1.2, height=0.5, life=0.8, speed=1.8, **more):
    """Particles that float up from about `height` over the origin."""
    fields = {"spread": 0, "area": [width, 0.6], "endSize": 0.5} | more
    return spray(sprite, size, life, speed, tint, (0, height), **fields)


def dust(count, speed=3, size=0.55, tint="#e8d8b8", **more):
    return spray("puff", size, 0.55, speed, tint, burst=count, drag=4, randomRotation=True, spin=90,
                 endColor=tint + "00", endSize=1.3, **more)


def _template(seconds, parts, sound, loop):
    children, tracks = [], []
    for number, part in enumerate(parts, 1):
        node = part.node | {"name": f"{part.node['name']}_{number}"}
        if "ParticleSystem" in node:
            node["ParticleSystem"] = {"duration": seconds, "loop": loop} | node["ParticleSystem"]
        children.append(part.place | {"children": [node]} if part.place and part.motion else node | part.place)
        tracks += [{"node": node["name"], "property": name,
                    "ease": "linear" if name == "alpha" else part.ease,
                    "keys": [[round(share * seconds, 3), value] for share, value in keys.items()]}
                   for name, keys in part.motion.items()]
    clip = {"duration": seconds, "loop": loop, "tracks": tracks}
    template = {"Animator": {"playOnEnable": "anim", "clips": {"anim": clip}}} if tracks else {}
    return template | ({"AutoPlaySound": {"clip": sound}} if sound else {}) | {"children": children}


def once(seconds, *parts, sound=None):
    """An effect that plays, and removes itself when its last particle has gone."""
    lifetime = max(seconds, *(part.seconds + seconds * ("rate" in part.node.get("ParticleSystem", {}))
                              for part in parts))
    removal = {"AutoDestroyBehaviour": {"LiveTime": round(lifetime + 0.05, 2)}}
    return removal | _template(seconds, parts, sound, False)


def looping(seconds, *parts, sound=None):
    """An effect that goes on until whatever made it removes it."""
    return _template(seconds, parts, sound, True)
