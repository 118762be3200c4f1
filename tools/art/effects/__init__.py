"""Battle effects and projectiles: their sprites, and the templates that move them."""

from . import lasting, projectiles, sprites, strikes


def draw(files):
    """Gives the folders of sprites, and adds to `files` the JSON that goes with them, by path under content/."""
    for module in (strikes, lasting, projectiles):
        files |= {f"templates/Prefab/{path}": template for path, template in module.templates().items()}
    return [sprites.folder()]
