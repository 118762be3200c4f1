"""Items, equipment with its paths and recipes, treasures, and the two shops."""

import skills
import units

RANKS = "wgbpo"
TOP_QUALITY = len(RANKS)
SLOTS = {"Hand": "weapon", "Head": "helmet", "Body": "armor", "Foot": "shoes"}
# The game prices common equipment by its quality; the screens show these columns.
BUY_GOLD = {1: 10, 2: 20, 3: 50, 4: 100, 5: 500}
SELL_GOLD = {1: 1, 2: 2, 3: 4, 4: 8, 5: 10}
EXCLUSIVE_SELL_BUNS = {3: 1, 4: 2, 5: 5}
# A hero of quality 3 has an exclusive in the first of these slots, one of quality 5 in all of them.
EXCLUSIVE_SUFFIXES = {"Hand": "", "Head": "_head", "Body": "_body"}
EXCLUSIVE_STRENGTH = 1.3
EXCLUSIVE_COPIES = 3
MATERIAL_GOLD = {2: 80, 3: 250, 4: 700, 5: 1800}
SHOP_TABS = {"hot": 0, "resource": 1}


def derive(campaign):
    for item in campaign["items"]:
        add_item(campaign, item)
    for grade in campaign["grades"]:
        for kind in campaign["equipment"]:
            add_common_piece(campaign, kind, grade)
        if int(grade.quality) in MATERIAL_GOLD:
            for material in campaign["materials"]:
                add_material(campaign, material, grade)
    for hero in heroes(campaign):
        add_path(campaign, hero)
    for treasure in campaign["treasures"]:
        add_treasure(campaign, treasure)
    for index, bundle in enumerate(campaign["shop"]):
        add_bundle(campaign, index, bundle)
    add_hero_shop(campaign)


def heroes(campaign):
    return [card for card in campaign["cards"] if units.card_kind(card) == "yx"]


def exclusives_of(hero):
    slots = list(EXCLUSIVE_SUFFIXES)[: int(hero.quality) - 2]
    return {slot: f"ex_{hero.name}{EXCLUSIVE_SUFFIXES[slot]}" for slot in slots}


def price(cell):
    """The currency and the amount of a price such as 450 or 60b."""
    return ("baozi", cell[:-1]) if cell.endswith("b") else ("jinbi", cell)


def labels(campaign, origin, name, title, about):
    return {
        "name": name, "icon": name,
        "locName": campaign.say(f"Item.{name}", title, origin),
        "desc": campaign.say(f"Item.{name}.about", about, origin),
    }


def add_item(campaign, item):
    currency, amount = price(item.buy)
    campaign.add(
        "Item", item, **labels(campaign, item, item.name, item.text(), item.text("about")),
        type="other", subType=item.kind, quality=item.quality, effectParam=item.exp, SellGold=item.sell,
        getMode=item.where_en and campaign.say(f"Item.{item.name}.where", item.text("where"), item),
        **{"BuyBaozi" if currency == "baozi" else "BuyGold": amount},
    )


def graded_labels(campaign, kind, grade):
    title = campaign.phrase("graded").format(grade.text(), kind.text())
    return labels(campaign, kind, f"{kind.name}_{grade.quality}", title, kind.text("about"))


def add_material(campaign, material, grade):
    gold = MATERIAL_GOLD[int(grade.quality)]
    campaign.add(
        "Item", material, **graded_labels(campaign, material, grade),
        type="other", subType="material", quality=grade.quality, BuyGold=gold, SellGold=gold // 10,
    )


def add_piece_attributes(campaign, origin, name, slot, grade, strength=1):
    columns = {"weapon": ("atk", "atk"), "helmet": ("def", "def"), "armor": ("hpMax", "hp"), "shoes": ("speed", "speed")}
    attribute, column = origin.choose(columns, slot)
    campaign.add("EquipAttr", origin, name=name, **{attribute: round(grade.number(column) * strength)})


def add_recipe(campaign, origin, name, quality, first, second):
    campaign.add(
        "EquipNeed", origin, name=name, item1=first[0], count1=first[1], item2=second[0], count2=second[1],
        item3="jinbi", count3=25 * (quality - 1) * quality,
    )


def add_common_piece(campaign, kind, grade):
    quality = int(grade.quality)
    name = f"{kind.name}_{quality}"
    campaign.add(
        "Equipment", kind, **graded_labels(campaign, kind, grade), type="equip", subType=kind.slot,
        quality=quality, BuyGold=BUY_GOLD[quality], SellGold=SELL_GOLD[quality],
    )
    add_piece_attributes(campaign, kind, name, kind.slot, grade)
    if quality > 1:
        add_recipe(campaign, kind, name, quality, (f"{kind.main}_{quality}", 2), (f"{kind.trim}_{quality}", 1))
    else:
        # Nobody makes a first piece, but an icon shows the can-rank-up mark only for a piece with a row here.
        campaign.add("EquipNeed", kind, name=name)


def add_exclusive(campaign, hero, slot, name, kind):
    title = hero.text("arm") if slot == "Hand" else campaign.phrase(f"exclusive.{slot.lower()}").format(hero.text())
    campaign.add(
        "Equipment", hero, **labels(campaign, hero, name, title, campaign.phrase("exclusive.about").format(hero.text())),
        type="exclusive", subType=SLOTS[slot], quality=TOP_QUALITY, reqHero=hero.name,
        SellBaozi=EXCLUSIVE_SELL_BUNS[int(hero.quality)],
    )
    add_piece_attributes(campaign, hero, name, SLOTS[slot], campaign["grades"][-1], EXCLUSIVE_STRENGTH)
    add_recipe(campaign, hero, name, TOP_QUALITY, (name, EXCLUSIVE_COPIES), (f"{kind.main}_{TOP_QUALITY}", 2))


def add_path(campaign, hero):
    dress = ("hat", "robe", "shoes") if hero.job == "wen" else ("helmet", "armor", "boots")
    kinds = dict(zip(SLOTS, (hero.weapon, *dress)))
    path = {f"{rank}{slot}": f"{kinds[slot]}_{quality}" for quality, rank in enumerate(RANKS, 1) for slot in SLOTS}
    for slot, name in exclusives_of(hero).items():
        add_exclusive(campaign, hero, slot, name, hero.choose(campaign.by_name("equipment"), kinds[slot]))
        path[RANKS[-1] + slot] = name
    campaign.add("EquipPath", hero, name=hero.name, **path)


# The game makes a link of these two texts, to the shop and to the achievements.
LINKED_SOURCES = {"shop": "item.hd.sc", "award": "item.hd.cj"}

# Rules about the card itself (its cost, its place in the opening hand) suit a machine or a tactic as well;
# the rest act through a fighting hero.
ANY_CARD_FUNCTIONS = {"feiCost", "showStart"}


def fitting_card_type(treasure):
    rule = treasure.function.split("|")[0]
    return "" if not treasure.job and rule in ANY_CARD_FUNCTIONS else "yx"


def add_treasure(campaign, treasure):
    cells = labels(campaign, treasure, treasure.name, treasure.text(), treasure.text("about"))
    does = campaign.say(f"Item.{treasure.name}.does", treasure.text("does"), treasure)
    where = f"source.{treasure.source}"
    known = where in campaign.by_name("texts")
    campaign.add(
        "Treasure", treasure, **cells, type="treasure", subType="treasure", quality=treasure.quality, descFunc=does,
        reqHeroType=fitting_card_type(treasure), reqHeroJob=treasure.job, extraFunction=treasure.function,
        skills=treasure.gains and skills.add_treasure_skill(campaign, treasure, cells["locName"], does),
        getMode=LINKED_SOURCES.get(treasure.source)
        or (known and campaign.say(f"Item.{where}", campaign.phrase(where), treasure)),
    )


def bundle_entry(campaign, goods):
    name, _, count = goods.partition(" ")
    kind = "item" if count else "hero" if name in campaign.by_name("cards") else "treasure"
    return f"{kind}|{name}|{count or 1}"


def add_bundle(campaign, index, bundle):
    currency, amount = price(bundle.price)
    about = campaign.say(f"Shop.{bundle.name}.about", bundle.text("about"), bundle)
    campaign.add(
        "ShopItems", bundle, name=bundle.name, Index=index, Category=bundle.choose(SHOP_TABS, bundle.tab),
        locName=campaign.say(f"Shop.{bundle.name}", bundle.text(), bundle), locDesc=about, Other="listed",
        CostPerformance=bundle.bargain, Price=amount, Unit=currency, Icon=bundle.icon,
        Items=[bundle_entry(campaign, goods) for goods in bundle.goods.split(", ")],
    )


def add_hero_shop(campaign):
    for card in campaign["cards"]:
        if card.price:
            level = "" if card.source == "open" else card.source
            campaign.add("HeroShop", card, name=card.name, reqLevel=level, moneyType="baozi", price=card.price)
