"""What play earns: the prizes of battles, chapter chests, signing in, and achievements."""

import json

import goods
import units

CRAFT_MATERIALS = ("iron", "hide", "wood", "silk")
DEWS = {2: "shinianzhenlu", 3: "bainianzhenlu", 4: "qiannianzhenlu", 5: "wannianzhenlu"}
# A grade every 6 enemy levels, twice as often as the enemy gains a star, so that a hero can earn its second star
# in a story's second chapter.
LEVELS_PER_GRADE = 6
FIRST_GRADE = 2
# Rates are out of 10000.
TREASURE_RATE = 3500
EXCLUSIVE_RATE = 4000
CERTAIN_RATE = 10000
# A story chapter has a chest for each star that its battles can give; the unify mode one for every four stages.
STORY_CHESTS = 3
# A chapter's gold chest holds what this many of its best-paid battles pay.
CHEST_PAYS = 2
UNIFY_CHESTS = {1: 2, 2: 3, 3: 4}
UNIFY_OFFERS = 3
SIGNIN_WEEK = (("jinbi", 500), ("baozi", 10), ("token_{grade}", 3), ("bainianzhenlu", 2), ("xilianshi", 2), ("jinbi", 800), ("baozi", 30))
SIGNIN_LAST_DAYS = (("qiannianzhenlu", 2), ("baozi", 80), ("wannianzhenlu", 1))
NUMERALS = ("I", "II", "III", "IV", "V")


def derive(campaign):
    for difficulty, chests in UNIFY_CHESTS.items():
        add_unify_chests(campaign, campaign["provinces"][0], difficulty, chests)
    add_signin(campaign)
    for chain in campaign["achievements"]:
        add_achievements(campaign, chain)


def sure(name, least, most=None):
    """A drop entry. The game leaves a range's upper end out, yet previews it: a fixed count is an empty range."""
    return f"{name}|{least}_{most + 1 if most else least}"


def grade_at(level):
    """The quality of the materials that the next star and rank need, for cards of this level."""
    return min(FIRST_GRADE + level // LEVELS_PER_GRADE, goods.TOP_QUALITY)


def pay(level):
    """A win is worth a little more than a level to heroes who are as strong as the enemy, and about the gold that
    the stars and ranks it brings within reach will cost."""
    return {"money": 190 + 30 * level, "exp": units.experience_to_leave(min(level + 2, units.MAX_LEVEL))}


def prize(campaign, battle, turn, extras, paid_level, grade, **drops):
    """Adds a battle's drop table, and gives the columns of its prize. Materials take turns from battle to battle."""
    first, second = (CRAFT_MATERIALS[(turn + step) % len(CRAFT_MATERIALS)] for step in (0, 1))
    entries = [
        sure(f"token_{grade}", 2, 3), sure(f"{first}_{grade}", 3, 5), sure(f"{second}_{grade}", 2, 4),
        sure(f"{('gear', 'scroll')[turn % 2]}_{grade}", 1), sure(DEWS[min(grade, 4)], 1), *extras,
    ]
    campaign.add("DropTable", battle, name=battle.name, items100rate=entries, **drops)
    return {"normalDrop": battle.name} | pay(paid_level)


def story_prize(campaign, battle, turn, difficulty, paid_level, grade):
    """Above normal, the story's battles share out all the exclusives, so that each has a place to be won."""
    exclusives = [name for hero in goods.heroes(campaign) for name in goods.exclusives_of(hero).values()]
    share = exclusives[turn :: len(campaign["story"])] if difficulty > 1 else []
    treasures = [treasure.name for treasure in campaign["treasures"] if treasure.source == battle.name]
    recruits = [card.name for card in campaign["cards"] if card.source == battle.name and not card.price]
    return prize(
        campaign, battle, turn, [sure("baozi", 2 + 2 * difficulty)], paid_level, grade, hero=recruits,
        exclusives=[f"{sure(name, 1, difficulty - 1)}-{EXCLUSIVE_RATE}" for name in share],
        treasures=[f"{sure(name, 1)}-{TREASURE_RATE}" for name in treasures],
    )


def trial_prize(campaign, battle, turn):
    grade = grade_at(battle.level)
    return prize(campaign, battle, turn, [sure("baozi", 3 + grade), sure("xilianshi", 1)], battle.level, grade)


def chest_contents(difficulty, chest, paid_level, grade):
    """A chapter's chests hold the gold of its best battles and its own grade of draughts and materials."""
    contents = (
        [sure("jinbi", CHEST_PAYS * pay(paid_level)["money"]), sure(DEWS[grade], 3 if difficulty == 1 else 1)],
        [sure(f"{material}_{grade}", 4) for material in ("token", *CRAFT_MATERIALS)],
        [sure(f"gear_{grade}", 2), sure(f"scroll_{grade}", 2)],
        [sure("xilianshi", 10)],
    )
    return [sure("baozi", 10 * (chest + difficulty)), *contents[chest - 1]]


def add_chests(campaign, origin, camp, chapter, growth_by_difficulty):
    """`growth_by_difficulty` holds the level that the chapter's last battle pays for and the grade it drops."""
    cells = {}
    for difficulty, (paid_level, grade) in growth_by_difficulty.items():
        for chest in range(1, STORY_CHESTS + 1):
            name = cells[f"diff{difficulty}_award{chest}"] = f"{camp}{chapter}_chest{difficulty}_{chest}"
            contents = chest_contents(difficulty, chest, paid_level, grade)
            campaign.add("DropTable", origin, name=name, items100rate=contents)
    campaign.add("ChapterAward", origin, name=f"{camp}_chapter{chapter}", camp=camp, chapterId=chapter, **cells)


def add_unify_chests(campaign, origin, difficulty, chests):
    """A unify chest offers a few exclusives, of which the player takes one; chests take turns along the list."""
    exclusives = [name for hero in goods.heroes(campaign) for name in goods.exclusives_of(hero).values()]
    cells = {}
    for chest in range(1, chests + 1):
        name = cells[f"diff{difficulty}_award{chest}"] = f"unify_chest{difficulty}_{chest}"
        first = UNIFY_OFFERS * (sum(list(UNIFY_CHESTS.values())[: difficulty - 1]) + chest - 1)
        offered = [exclusives[(first + step) % len(exclusives)] for step in range(UNIFY_OFFERS)]
        campaign.add(
            "DropTable", origin, name=name, items100rate=[],
            exclusives=[f"{sure(piece, difficulty)}-{CERTAIN_RATE}" for piece in offered],
        )
    campaign.add("ChapterAward", origin, name=f"all_chapter{difficulty}", camp="all", chapterId=difficulty, **cells)


def add_signin(campaign):
    """Four weeks of one pattern, each with better tallies, and three rich days to end a month."""
    days = [(name.format(grade=grade), count) for grade in DEWS for name, count in SIGNIN_WEEK]
    for day, (name, count) in enumerate([*days, *SIGNIN_LAST_DAYS], 1):
        campaign.add("Signin", campaign["items"][0], name=f"day{day}", itemName=name, count=count)


def award_cell(campaign, award):
    if award in campaign.by_name("cards"):
        return award
    name, count = ("baozi", int(award)) if award.isdigit() else (award, 1)
    return json.dumps({"itemName": name, "count": count})


def add_achievements(campaign, chain):
    goals, awards = chain.goals.split(), chain.awards.split()
    if len(goals) != len(awards):
        raise chain.error("each goal needs one award")
    for step, (goal, award) in enumerate(zip(goals, awards)):
        task = int(chain.number("id")) + step
        title = campaign.phrase("step").format(chain.text(), NUMERALS[step]) if len(goals) > 1 else chain.text()
        campaign.add(
            "Achievement", chain, id=task, TaskID=task, bShow=True, Award=award_cell(campaign, award),
            Icon="home_achievement",
            Name=campaign.say(f"Achievement.{task}", title, chain),
            desc=campaign.say(f"Achievement.{task}.about", chain.text("about").counting(int(goal)).format(goal), chain),
            GenerateConditionType="TaskComplete" if step else "PlayerInit",
            GenerateConditionParam=task - 1 if step else "",
            CompleteConditionType=chain.counter, CompleteConditionParam=goal,
        )
