"""The game's colours, and the few ways they are mixed."""

INK = "#2a1812"
WHITE = "#ffffff"
BLACK = "#000000"
CREAM = "#fff6dc"
PARCHMENT = "#f3e4c0"
TAN = "#d9bd88"
UMBER = "#8a6238"
WOOD = "#3d251a"
TIMBER = "#9a6534"
LACQUER = "#ad2a1e"
VERMILION = "#dc4a2c"
MAROON = "#661410"
GOLD = "#e6b34a"
PALE_GOLD = "#fdeaa6"
BRONZE = "#a06c20"
JADE = "#33916c"
AZURE = "#3a72b8"
VIOLET = "#8450b0"
AMBER = "#ee9428"
YELLOW = "#f2c42c"
STEEL = "#c9d5dc"
IRON = "#5a6270"
STONE = "#a39d8e"
NIGHT = "#182038"
HAIR = "#211a1e"
ROSE = "#ee9aa4"

GILT = (PALE_GOLD, GOLD, BRONZE)
BLADE = (WHITE, STEEL, "#8496a4")

CAMP_COLOURS = {"wei": "#35629f", "shu": "#2f8a55", "wu": "#c2382a", "jin": "#74489e", "qun": "#b9842a"}
CAMP_GLYPHS = {"wei": "魏", "shu": "蜀", "wu": "吴", "jin": "晋", "qun": "群"}
QUALITY_COLOURS = {"白": "#c4bfb2", "绿": "#4fa85a", "蓝": "#3f86d8", "紫": "#a05ad0", "金": "#f2b130"}


def mix(first, second, amount):
    """The colour `amount` of the way from `first` to `second`."""
    channels = ((int(first[i:i + 2], 16), int(second[i:i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * amount):02x}" for a, b in channels)


def light(colour, amount=0.3):
    return mix(colour, CREAM, amount)


def dark(colour, amount=0.3):
    return mix(colour, "#1a0c14", amount)


def grey(colour):
    return "#" + f"{sum(int(colour[i:i + 2], 16) for i in (1, 3, 5)) * 3 // 10:02x}" * 3


def lit(colour):
    """A gradient of one colour, lit from above."""
    return (light(colour, 0.2), colour, dark(colour, 0.25))


def fade(colour, opacity):
    """A see-through gradient stop."""
    return f"{colour}/{opacity}"
