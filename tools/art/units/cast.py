"""Who the figures are and what each of them wears."""

from dataclasses import dataclass

from paper.palette import *

FAIR, TANNED, SWARTHY, POWDERED = "#fbdcb8", "#eebb88", "#c98a58", "#fdf0e2"
GREY_HAIR = "#ece8e0"
SILVER = "#d5dde4"
BLACK_IRON = "#464a58"


@dataclass(frozen=True)
class Figure:
    camp: str
    cloth: str
    headgear: str
    weapon: str
    dress: str = "armour"  # armour, tunic, robe or gown
    metal: str = GOLD
    accent: str = VERMILION
    skin: str = FAIR
    hair: str = HAIR
    beard: str = ""
    face: str = "calm"  # calm, stern, painted, sly, patch or lady
    back: str = ""  # cape, flags, quiver or ribbons
    shield: bool = False
    horse: str = ""
    plumes: bool = False
    girth: float = 1
    size: float = 1


HEROES = {
    "liubei": Figure("shu", "#3f9a58", "crown", "sword", accent=GOLD, beard="goatee", back="cape"),
    "guanyu": Figure("shu", "#24824e", "hood", "crescent", skin="#cf4630", beard="long", face="stern",
                     back="flags", horse="#b8442a"),
    "zhangfei": Figure("shu", "#33403f", "scarf", "serpent", accent=JADE, skin=TANNED, beard="bushy",
                       face="painted", back="flags", girth=1.2, size=1.05),
    "zhaoyun": Figure("shu", "#eef0ea", "helm", "spear", metal=SILVER, accent="#3c9ec0", back="cape"),
    "machao": Figure("shu", "#4aa38a", "lion", "spear", metal=SILVER, accent=AMBER, face="stern", back="cape",
                     horse="#f2ede2"),
    "huangzhong": Figure("shu", "#3a8050", "helm", "bow", accent=AMBER, skin=TANNED, hair=GREY_HAIR,
                         beard="long",
                         face="stern", back="quiver"),
    "weiyan": Figure("shu", "#5c7a34", "horns", "sabre", metal=BRONZE, skin="#c8704c", beard="short",
                     face="stern"),
    "huangyueying": Figure("shu", "#86b04a", "loops", "scroll", "gown", accent=AMBER, hair="#8a4a22",
                           face="lady"),
    "zhugeliang": Figure("shu", "#f4f0e2", "scholar", "feathers", "robe", accent="#2f7f6c", beard="goatee",
                         back="cape"),
    "caocao": Figure("wei", "#2c4a94", "beads", "sword", skin=POWDERED, beard="long", face="sly", back="cape",
                     size=1.05),
    "xiahoudun": Figure("wei", "#35629f", "horns", "glaive", metal=SILVER, accent="#58a8e0", skin=TANNED,
                        beard="short", face="patch", back="flags", horse="#5c5a66"),
    "xuchu": Figure("wei", "#4a78b0", "band", "hammer", "tunic", accent=AMBER, skin=TANNED, beard="bushy",
                    face="stern", girth=1.4, size=1.08),
    "xiahouyuan": Figure("wei", "#3a5c9c", "helm", "bow", metal=BRONZE, accent="#6cb8e8", skin=TANNED,
                         beard="short", face="stern", back="quiver"),
    "guojia": Figure("wei", "#79b2dc", "official", "scroll", "robe", accent="#27407e"),
    "zhenji": Figure("wei", "#5a7cd0", "phoenix", "flute", "gown", metal=SILVER, accent="#b8e4f4",
                     skin=POWDERED,
                     face="lady", back="ribbons"),
    "sunce": Figure("wu", "#c8342a", "helm", "spear", accent=AMBER, face="stern", back="flags",
                    horse="#d8a45a"),
    "zhouyu": Figure("wu", "#d03a30", "crown", "sword", "robe", metal=SILVER, accent=CREAM, back="cape",
                     plumes=True),
    "sunshangxiang": Figure("wu", "#e2523a", "ponytail", "bow", accent=JADE, hair="#4a241c", face="lady",
                            back="quiver", girth=0.88),
    "ganning": Figure("wu", "#b02c3c", "bells", "sabre", "tunic", accent=GOLD, skin=TANNED, hair="#5a2c18",
                      face="stern", back="cape"),
    "huanggai": Figure("wu", "#9c3424", "helm", "mace", metal=BRONZE, skin="#dc8c68", hair=GREY_HAIR,
                       beard="bushy",
                       face="stern", shield=True, girth=1.15),
    "xiaoqiao": Figure("wu", "#f2a03c", "buns", "folding", "gown", accent=VERMILION, face="lady", back="ribbons",
                       size=0.94),
    "simayi": Figure("jin", "#50307c", "official", "raven", "robe", accent="#b48ae0", skin=POWDERED,
                     hair="#4c4654",
                     beard="goatee", face="sly", back="cape"),
    "wenyang": Figure("jin", "#7c50b0", "helm", "halberd", metal=SILVER, accent="#d8b4f8", back="flags",
                      horse="#38323e"),
    "dengai": Figure("jin", "#684890", "horns", "axe", metal=BLACK_IRON, accent=GOLD, skin=TANNED,
                     beard="short",
                     face="stern", shield=True),
    "zhangchunhua": Figure("jin", "#9450a8", "phoenix", "bow", "gown", accent="#8ad070", skin=POWDERED,
                           face="lady",
                           back="quiver"),
    "lvbu": Figure("qun", "#342c38", "crown", "halberd", face="stern", back="flags", horse="#c8382a",
                   plumes=True,
                   size=1.05),
    "diaochan": Figure("qun", "#d8589c", "loops", "fan", "gown", accent="#ffe0ec", skin=POWDERED, face="lady",
                       back="ribbons"),
    "zhangjiao": Figure("qun", YELLOW, "turban", "staff", "robe", accent="#7a3c1c", skin=TANNED,
                        hair="#9a9490",
                        beard="long", face="sly", back="cape"),
    "huatuo": Figure("qun", "#d8d0b0", "scarf", "gourd", "robe", accent="#5a9470", hair=GREY_HAIR,
                     beard="long"),
}

BOSSES = {
    "dongzhuo": Figure("qun", "#6c2444", "beads", "sabre", skin="#ecd8c4", beard="bushy", face="sly",
                       back="cape",
                       girth=1.45),
    "huaxiong": Figure("qun", "#70402c", "horns", "axe", metal=BLACK_IRON, skin="#6c94b4", hair="#9c2c1c",
                       beard="bushy", face="painted", back="flags", horse="#4a3830"),
    "yuanshao": Figure("qun", "#d8a028", "helm", "sword", accent=VIOLET, beard="goatee", face="sly",
                       back="flags"),
    "menghuo": Figure("qun", "#c8782c", "quills", "hammer", "tunic", accent=JADE, skin=TANNED, hair="#6a2c18",
                      beard="bushy", face="stern", girth=1.35),
    "zhangbao": Figure("qun", "#7c5424", "turban", "sword", "robe", accent=YELLOW, skin=SWARTHY,
                       beard="short",
                       face="painted"),
}


def _army(name, camp, cloth):
    rebels = name == "huangjin"
    common = {"dress": "tunic", "metal": "#8c94a0", "accent": light(cloth, 0.35) if not rebels else "#8a5428",
              "skin": TANNED, "face": "stern", "size": 0.88}
    cap, soft_cap = ("turban", "turban") if rebels else ("cap", "straw")
    return {
        f"{name}_dao": Figure(camp, cloth, cap, "sabre", shield=True, **common),
        f"{name}_qiang": Figure(camp, cloth, cap, "spear", beard="short", **common),
        f"{name}_gong": Figure(camp, cloth, soft_cap, "bow", back="quiver", **common),
        f"{name}_qi": Figure(camp, cloth, cap, "glaive", horse="#96683c", back="cape", **common),
        f"{name}_ce": Figure(camp, cloth, "turban" if rebels else "official", "staff", beard="goatee",
                             **{**common, "dress": "robe", "face": "sly"}),
    }


SOLDIERS = _army("huangjin", "qun", "#dcaa30")
for _camp in ("wei", "shu", "wu", "jin"):
    SOLDIERS |= _army(_camp, _camp, CAMP_COLOURS[_camp])

FIGURES = HEROES | BOSSES | SOLDIERS
