"""Card frames, emblems, and the icons of things."""

from paper.folder import Folder

from . import emblems, entries, frames, goods, levels, treasures

_FOLDERS = {"frames": (frames,), "emblems": (emblems, levels, entries), "items": (goods, treasures)}


def draw():
    folders = [Folder(name) for name in _FOLDERS]
    for folder in folders:
        for module in _FOLDERS[folder.name]:
            module.draw(folder)
    return folders
