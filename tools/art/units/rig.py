"""Rigs and puppets. Lengths are pixels with y down, as drawn; angles are degrees, anticlockwise."""

from contextlib import ExitStack
from dataclasses import dataclass, field
from typing import NamedTuple


class Move(NamedTuple):
    """Where a bone is in one pose, measured from its rest."""
    turn: float = 0
    x: float = 0
    y: float = 0
    scale: float = 1


@dataclass
class Clip:
    poses: list  # (seconds, {bone: Move}); the last one ends the clip
    fire: float = None
    steady: bool = False  # an even pace between poses, for wheels and running
    footsteps: tuple = ()  # when a foot lands


def cycle(seconds, *poses, **more):
    """A clip that passes evenly through `poses` and back to the first."""
    return Clip([(seconds * i / len(poses), pose) for i, pose in enumerate(poses + poses[:1])], **more)


@dataclass
class Rig:
    name: str
    bones: dict  # name: (parent, x, y), parents first
    slots: dict  # name: bone, back to front
    clips: dict


@dataclass
class Puppet:
    """A rig dressed as one unit."""
    rig: Rig
    parts: dict  # part name: function that paints it about its joint
    height: float
    muzzle: tuple
    size: float = 1
    worn: dict = field(default_factory=dict)  # slot: part, where the two names differ
    centre_x: float = 0  # where the HP bar and the aim point stand, from the feet

    def part_in(self, slot):
        part = self.worn.get(slot, slot)
        return part if part in self.parts else None

    def paint(self, s, clip="idle", key=0):
        """Draws the whole puppet in one pose, standing on the origin."""
        pose = self.rig.clips[clip].poses[key][1]
        for slot, bone in self.rig.slots.items():
            chain = self._chain(bone)
            if self.part_in(slot) and all(pose.get(link, Move()).scale for link in chain):
                with ExitStack() as frames:
                    for link in chain:
                        (_, x, y), move = self.rig.bones[link], pose.get(link, Move())
                        frames.enter_context(s.at(x + move.x, y + move.y, move.scale, -move.turn))
                    self.parts[self.part_in(slot)](s)

    def _chain(self, bone):
        return self._chain(self.rig.bones[bone][0]) + [bone] if bone else []
