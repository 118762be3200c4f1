"""Full-screen pictures, and the templates of the battlefields."""

from paper.folder import Folder
from units.buildings import SIDES

from . import battlefields, charts, vistas

PIXELS_PER_UNIT = 50
SCREEN_CENTRE_Y = -0.6  # in world units, where the battle's camera looks
_DEPTH, _ORDER = 100, -100  # behind every unit
_CHARTS = {"normal": ("#ecdcb0", "#5c8c74", "#6ca8b0"), "hard": ("#e4c088", "#9c6438", "#6c94a0"),
           "nightmare": ("#9c8088", "#4c3450", "#4c5478")}


def _screens():
    folder = Folder("scenery")
    folder.describe("The home town; the login's backdrop, clear in the middle; the logo.")
    vistas.home(folder.sprite("home_day", 1280, 720), vistas.DAY)
    vistas.home(folder.sprite("home_night", 1280, 720), vistas.NIGHT_LIGHT)
    vistas.login(folder.sprite("login_backdrop", 1280, 720))
    vistas.logo(folder.sprite("logo", 640, 260))
    folder.describe("The realm by camp. From its centre, y up: jin (-270, 150), wei (170, 140), "
                    "shu (-270, -150), wu (220, -160).")
    charts.chart(folder.sprite("camp_map", 1280, 720), *_CHARTS["normal"], realms=True)
    folder.describe("The bare realm for chapters and spots, by difficulty; the sea begins 380 right of the centre.")
    for difficulty, colours in _CHARTS.items():
        charts.chart(folder.sprite(f"map_{difficulty}", 1280, 720), *colours)
    return folder


def _picture(name, sprite, x, y, order, **more):
    """A node whose sprite is centred on a point of the screen."""
    position = [round((x - 640) / PIXELS_PER_UNIT, 2),
                round(SCREEN_CENTRE_Y + (360 - y) / PIXELS_PER_UNIT, 2), _DEPTH]
    return {"name": name, "position": position,
            "SpriteRenderer": {"sprite": sprite, "pixelsPerUnit": PIXELS_PER_UNIT, "sortingOrder": order,
                               **more}}


def _battlefields(files):
    folder = Folder("battlefields")
    for side, colour in SIDES.items():
        edge = folder.sprite(f"camp_edge{side}")
        battlefields.camp_edge(edge, colour)
    x, y = edge.centre()
    folder.describe("Glimpses of the battlefields, for level cells.")
    for name in battlefields.FIELDS:
        battlefields.thumbnail(folder.sprite(f"thumb_{name}", 320, 180), name)
    folder.describe("")
    for name in battlefields.FIELDS:
        s = folder.sprite(f"field_{name}", battlefields.WIDTH, battlefields.HEIGHT)
        with s.at(-battlefields.LEFT, -battlefields.TOP):
            battlefields.paint(s, name)
        files[f"templates/Prefab/BG/{name}"] = {"children": [
            _picture("BG", f"field_{name}", 640, 360, _ORDER),
            _picture("LeftSlot", "camp_edge", x, y, _ORDER + 1),
            _picture("RightSlot", "camp_edge_evil", 1280 - x, y, _ORDER + 1, flipX=True)]}
    return folder


def draw(files):
    """Gives the folders of sprites, and adds to `files` the JSON that goes with them, by path under content/."""
    return [_screens(), _battlefields(files)]
