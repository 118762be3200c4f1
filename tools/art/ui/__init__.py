"""The theme of the screens: frames, buttons and small marks."""

from paper.folder import Folder

from . import buttons, marks, panels


def draw():
    folder = Folder("ui")
    for module in (panels, buttons, marks):
        module.draw(folder)
    return [folder]
