"""Hero and Monster with their attributes, and the tables by which cards grow."""

import skills
from tables import cell_text

MAX_LEVEL = 50
MAX_STAR = 4
# Enemies outgrow the player's cap.
MAX_ENEMY_LEVEL = 100
ARMOURS = {"cloth": 1, "light": 2, "heavy": 3, "building": 4}
DAMAGE_TYPES = {"normal": 1, "stab": 2, "magic": 3, "city": 4}
# The game scales t, w, z and m by a share that is this at level 1, 0.6 at level 50 and 0.88 with four stars on top.
FIRST_SHARE = 0.11
# A figure is its first value times 1 + GROWTH * (share - FIRST_SHARE), so it ends at about three times that.
GROWTH = 2.7
# A machine gains no levels and wears nothing, so its stars must carry it as far.
MACHINE_GROWTH = 10
DEFENCE_GROWTH = 1
FOE_BASICS = {"t": 100, "w": 100, "z": 100, "m": 100}
# How far past its reach a unit notices an enemy; it must cover the sizes of both.
LOOKOUT = 1300
ENEMY_TINT = "255#200#190"
BOSS_SCALE = 1.25
# A card that appears as a boss has this much more health.
BOSS_HEALTH = 1.7
LANE_AI = "march#fight"
STAR_MATERIALS = {"yx": "token", "gq": "gear", "zs": "scroll"}


def derive(campaign):
    for card in campaign["cards"]:
        add_card(campaign, card)
    for foe in campaign["foes"]:
        if foe.cells["class"] == "soldier":
            add_soldiers(campaign, foe)
        elif foe.cells["class"] == "building":
            add_buildings(campaign, foe)
        else:
            add_monster(
                campaign, foe, foe.name, monsterColor=ENEMY_TINT, scale=BOSS_SCALE if foe.cells["class"] == "boss" else 1
            )
    add_unseen_casters(campaign)
    add_growth(campaign)


def card_kind(card):
    return {"qixie": "gq", "tactic": "zs"}.get(card.job, "yx")


def experience_to_leave(level):
    return 10 * round(5 + 2 * level + 0.08 * level * level)


def formula(first, basics, letter, growth):
    per_point = first * growth / basics[letter]
    return f"{cell_text(first * (1 - growth * FIRST_SHARE))}+{letter}*{cell_text(per_point)}"


def attributes(unit):
    basics = {letter: int(unit.number(letter)) for letter in FOE_BASICS} if unit.t else FOE_BASICS
    growth = MACHINE_GROWTH if unit.job == "qixie" else GROWTH
    return basics | {
        "hpMax": formula(unit.number("hp"), basics, "t", growth),
        "atk": formula(unit.number("atk"), basics, "z" if unit.job == "wen" else "w", growth),
        "def": formula(unit.number("def"), basics, "m", DEFENCE_GROWTH),
        "atkSpeed": 1 / (unit.number("pace") or 1),
        "atkDist": unit.number("reach"),
        "speed": unit.number("speed"),
        "cri": 0.05,
        "criB": 0,
        "defType": unit.choose(ARMOURS, unit.armour),
    }


def body(unit):
    """The columns that Hero and Monster share, for a unit that walks a lane."""
    rides = unit.job in ("qi", "qixie")
    return {
        "job": unit.job, "sex": unit.sex, "fei": unit.cost, "icon": unit.name, "prefab": f"Unit/{unit.name}",
        "ai": LANE_AI, "viewDist": unit.number("reach") + LOOKOUT, "size": 220 if rides else 150,
        "height": 2.9 if rides else 2.2, "scale": 1,
    }


def add_card(campaign, card):
    kind = card_kind(card)
    first_skill = card.choose(campaign.by_name("skills"), card.skills.split("#")[0])
    cells = body(card)
    if kind == "zs":
        about = skills.describe(first_skill, level="(star+1)")
        cells |= {"job": "none", "ai": "", "zsType": first_skill.cells.get("place", "area")}
        figures = {"hpMax": 1}
    else:
        about = card.text("about")
        figures = attributes(card)
    campaign.add(
        "Hero", card, name=card.name, type="hero", subType=kind, camp=card.camp, quality=card.quality,
        faction="player", isOpen=True, skills=card.skills, **{"class": "card"}, **cells,
        locName=campaign.say(f"Unit.{card.name}", card.text(), card),
        locDesc=campaign.say(f"Unit.{card.name}.about", about, card),
    )
    campaign.add("HeroAttr", card, name=card.name, damageType=DAMAGE_TYPES[skills.damage_type(first_skill)], **figures)


def add_monster(campaign, unit, name, title=None, **changes):
    cells = body(unit) | {
        "type": "monster", "class": unit.cells.get("class"), "faction": "evil", "quality": unit.quality or 1,
        "skills1": unit.skills,
        "locName": campaign.say(f"Unit.{unit.name}", title or unit.text(), unit),
        "locDesc": campaign.say(f"Unit.{unit.name}.about", unit.text("about"), unit),
    }
    campaign.add("Monster", unit, name=name, **(cells | changes))
    campaign.add("MonsterAttr", unit, name=name, **attributes(unit))


def add_soldiers(campaign, kind):
    """Soldiers fight only for the enemy; the tint tells them from the player's own camp at a glance."""
    for army in campaign["armies"]:
        name = f"{army.name}_{kind.name}"
        title = campaign.phrase("graded").format(army.text(), kind.text())
        add_monster(campaign, kind.but(name=name), name, title, monsterColor=ENEMY_TINT)


def soldiers_of(campaign, army):
    return [f"{army}_{foe.name}" for foe in campaign["foes"] if foe.cells["class"] == "soldier"]


def building_name(name, side):
    return f"{name}_evil" if side == "evil" else name


def add_buildings(campaign, building):
    for side in ("player", "evil"):
        name = building_name(building.name, side)
        add_monster(
            campaign, building, name, type="building", faction=side, prefab=f"Building/{name}",
            subType="normal" if building.name == "jianta" else building.name, globalEffect=building.falls,
            ai="guard" if building.skills else "", size=450, height=3,
        )


def enemy_general(campaign, origin, name, boss=False):
    """The Monster row under which a card or a foe fights for the enemy; a card's is added at its first use."""
    if name in campaign.by_name("foes"):
        return name
    card = origin.choose(campaign.by_name("cards"), name)
    # In an army's list of heroes, an underscore would start a companion's name.
    monster = f"{'boss' if boss else 'foe'}{name.capitalize()}"
    if not campaign.has("Monster", monster):
        if boss:
            card = card.but(hp=card.number("hp") * BOSS_HEALTH)
        add_monster(
            campaign, card, monster, monsterColor=ENEMY_TINT, scale=BOSS_SCALE if boss else 1,
            **{"class": "boss" if boss else "general"},
        )
    return monster


def add_unseen_casters(campaign):
    """`global` carries the effects of captured buildings, and `zsghost` casts a tactic where it was dropped."""
    origin = campaign["foes"][0]
    for name, own in (("global", {"lifeTime": 1000000}), ("zsghost", {})):
        campaign.add(
            "Monster", origin, name=name, type="monster", faction="player", prefab="Unit/empty", size=1, scale=1,
            subType="zs", quality=1, unbeatable=True, isShadowShow=True, **own,
        )
        campaign.add("MonsterAttr", origin, name=name, hpMax=1)


def add_growth(campaign):
    origin = campaign["cards"][0]
    for level in range(1, MAX_LEVEL + 1):
        campaign.add("HeroLevelUp", origin, level=level, needExp=experience_to_leave(level))
    for level in range(1, MAX_ENEMY_LEVEL + 1):
        halfway = 100 + 20 * level
        ratings = dict.fromkeys(("rstW", "rstF", "cri", "sbW", "sbF", "hit"), halfway)
        campaign.add("CombatCoef", origin, level=level, rhW=0, rhF=0, **ratings)
    for kind, material in STAR_MATERIALS.items():
        for quality in sorted({int(card.quality) for card in campaign["cards"]}):
            for star in range(1, MAX_STAR + 1):
                campaign.add(
                    "HeroRankUp", origin, subType=kind, quality=quality, star=star,
                    item1=f"{material}_{star + 1}", count1=quality - 2 + star,
                    item2="jinbi", count2=50 * quality * star * star,
                )
