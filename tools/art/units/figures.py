"""Dresses a rig as one of the cast."""

from functools import partial

from . import bodies, faces, headgear, horses, motion, weapons
from .rig import Puppet

_FAR_SIDE = {"far_arm": "arm", "far_forearm": "forearm", "far_thigh": "thigh", "far_shin": "shin"}
_HORSE_LEGS = {f"{side}{leg}{joint}": f"leg{joint}" for side in ("", "far_") for leg in ("hind", "fore")
               for joint in ("", "_hoof")}


def _style(who):
    if who.weapon == "bow":
        return "shoot"
    if bodies.is_robed(who):
        return "cast"
    return "thrust" if who.weapon in weapons.THRUSTING else "swing"


def _held(who):
    weapon = partial(weapons.held_by, who=who)
    if who.weapon == "bow":
        return {"far_hand": weapon, "hand": partial(weapons.arrow, silk=who.accent)}
    return {"hand": weapon} | ({"far_hand": partial(bodies.shield, who=who)} if who.shield else {})


def horse_parts(coat, cloth, trim):
    return {"horse": lambda s: horses.body(s, coat, cloth, trim),
            "horse_head": lambda s: horses.head(s, coat, trim),
            "tail": lambda s: horses.tail(s, coat), "leg": lambda s: horses.upper_leg(s, coat),
            "leg_hoof": lambda s: horses.lower_leg(s, coat)}


def puppet(who):
    painters = {"head": faces.head, "torso": bodies.torso, "skirt": bodies.skirt, "arm": bodies.upper_arm,
                "forearm": bodies.forearm, "thigh": bodies.thigh, "shin": bodies.shin}
    if who.back:
        painters["back"] = bodies.BACKS[who.back]
    parts = {name: partial(paint, who=who) for name, paint in painters.items()} | _held(who)
    if who.plumes:
        parts["plumes"] = headgear.plumes
    if who.horse:
        parts |= horse_parts(who.horse, who.cloth, who.accent)
    saddle = 42 if who.horse else 0
    return Puppet(motion.rig(_style(who), bool(who.horse)), parts, 236 + saddle, (72, -120 - saddle),
                  who.size,
                  _FAR_SIDE | _HORSE_LEGS)
