"""Turns puppets into sprites, skeletons and unit templates."""

from paper.folder import Folder
from paper.svg import Svg

from . import buildings, cast, figures, machines, tactics

PIXELS_PER_UNIT = 100
CHEST_HEIGHT = 1.05  # of a foot soldier, in world units
_FAR_SIDE_TINT = "#d0c8c4"
_ATTACK_SOUNDS = {"swing": "swing", "thrust": "swing", "shoot": "bow", "cast": "cast", "lantern": "cast",
                  "building": "bow"}


def _rounded(value, places=1):
    value = round(value, places)
    return int(value) if value == int(value) else value


def _move(move):
    values = [_rounded(move.turn), _rounded(move.x), _rounded(-move.y), _rounded(move.scale, 2)]
    for rest in (1, 0, 0):
        if values[-1] != rest:
            break
        values.pop()
    return values


def _clip(clip):
    ease = {"ease": "linear"} if clip.steady else {}
    poses = [{"time": _rounded(time, 3), **ease, "bones": {bone: _move(move) for bone, move in pose.items()}}
             for time, pose in clip.poses]
    events = [{"time": time, "name": "footstep"} for time in clip.footsteps]
    events += [{"time": clip.fire, "name": "fire"}] if clip.fire else []
    return {"poses": poses} | ({"events": events} if events else {})


def _sounds(rig):
    """A rig is named for how it moves and how it fights, as in "rider_thrust"."""
    gait, _, style = rig.name.rpartition("_")
    clips = {"clipOnFire": f"Battle/{_ATTACK_SOUNDS.get(style, 'machine')}"}
    clips |= {"clipOnFootStep": "Battle/hooves"} if gait == "rider" else {}
    return {"PlayAudioClipBySkeletonEvent": clips, "AvatarResAssist": {"deadClip": "Battle/fall"}}


def _rig(rig):
    return {"pixelsPerUnit": PIXELS_PER_UNIT,
            "bones": [{"name": name} | ({"parent": parent, "x": x, "y": -y} if parent else {})
                      for name, (parent, x, y) in rig.bones.items()],
            "slots": [{"name": slot, "bone": bone} for slot, bone in rig.slots.items()],
            "clips": {name: _clip(clip) for name, clip in rig.clips.items()}}


def _socket(name, puppet, x, y):
    position = [_rounded(value * puppet.size / PIXELS_PER_UNIT, 2) for value in (x, -y)]
    return {"name": name, "position": position} | ({"MirrorWithSkeleton": {}} if x else {})


class _Exporter:
    def __init__(self, files):
        self.folder = Folder("units")
        self._files = files
        self._sprite_with_text = {}

    def add(self, prefab, puppet, **components):
        name = prefab.rpartition("/")[2]
        rig = f"rigs/{puppet.rig.name}"
        self._files[f"skeletons/{rig}"] = _rig(puppet.rig)
        self._files[f"skeletons/units/{name}"] = {
            "rig": rig, "pixelsPerUnit": _rounded(PIXELS_PER_UNIT / puppet.size),
            "skin": self._skin(name, puppet)}
        self._files[f"templates/Prefab/{prefab}"] = {
            "MeshRenderer": {},
            "SkeletonAnimation": {"skeleton": f"units/{name}", "animation": "idle", "loop": True},
            **_sounds(puppet.rig), **components,
            "children": [_socket("title", puppet, puppet.centre_x, -puppet.height),
                         _socket("targetSlot", puppet, puppet.centre_x, -puppet.height * 0.45),
                         _socket("fireSlot", puppet, *puppet.muzzle)]}

    def _skin(self, name, puppet):
        pieces = {}
        for part, paint in puppet.parts.items():
            drawing = Svg()
            paint(drawing)
            x, y = drawing.centre()
            pieces[part] = {"sprite": self._sprite(f"{name}_{part}", drawing), "x": _rounded(x),
                            "y": _rounded(-y)}
        return {slot: pieces[part] | ({"color": _FAR_SIDE_TINT}
                                      if slot.startswith("far_") and slot != part else {})
                for slot in puppet.rig.slots if (part := puppet.part_in(slot))}

    def _sprite(self, name, drawing):
        """Pieces that come out alike, such as one army's boots, share the first one's sprite."""
        first = self._sprite_with_text.setdefault(drawing.text(), name)
        if first == name:
            self.folder.add(name, drawing)
        return first


def draw(files):
    """Gives the folders of sprites, and adds to `files` the JSON that goes with them, by path under content/."""
    exporter = _Exporter(files)
    for name, who in cast.FIGURES.items():
        stars = {"StarAutoActiveBehaviour": {}} if name in cast.HEROES else {}
        exporter.add(f"Unit/{name}", figures.puppet(who), **stars)
    for name, puppet in machines.MACHINES.items():
        exporter.add(f"Unit/{name}", puppet)
    for name in buildings.KINDS:
        for side, colour in buildings.SIDES.items():
            exporter.add(f"Building/{name}{side}", buildings.puppet(name, colour))
    files["templates/Prefab/Unit/empty"] = {
        "MeshRenderer": {},
        "children": [{"name": "title"}, {"name": "targetSlot", "position": [0, CHEST_HEIGHT]},
                     {"name": "fireSlot"}]}
    for tactic in tactics.TACTICS:
        files[f"templates/Prefab/Unit/{tactic.__name__}"] = {"include": "Prefab/Unit/empty"}
    return [exporter.folder]
