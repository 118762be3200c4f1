"""Level and what a battle needs: buildings, waves, the enemy's budget, dialogue, and the unify mode's stages."""

import re
from collections import Counter
from typing import NamedTuple

import rewards
import units


class Mode(NamedTuple):
    player: str
    enemy: str
    seconds: int
    # Both sides start with this score. It is lost to units that get through and with the buildings that matter.
    score: int
    own_buildings: tuple = ()
    enemy_buildings: tuple = ()


class Difficulty(NamedTuple):
    number: int
    suffix: str
    # The enemy's level is `base` plus `slope` times its level on normal.
    base: int
    slope: float
    energy: float
    unify_stages: int


FORTRESS = ("fucheng", "zhucheng", "fucheng")
MODES = {
    "gong": Mode("gong", "shou", 210, 15, enemy_buildings=FORTRESS),
    "camp": Mode("gong", "shou", 180, 15, enemy_buildings=(None, "dazhang", None)),
    "shou": Mode("shou", "gong", 120, 15, own_buildings=FORTRESS),
    "duigong": Mode("gong", "gong", 240, 15, FORTRESS, FORTRESS),
    "tuxi": Mode("shou", "shou", 120, 30),
}
DIFFICULTIES = (
    Difficulty(1, "", 0, 1, 1, 8),
    Difficulty(2, "_hard", 16, 1.3, 1.25, 12),
    Difficulty(3, "_nightmare", 36, 1.4, 1.5, 16),
)
MIDDLE_LANE = 2
LEVELS_PER_STAR = 13
BOSS_DELAY = 35
# Where a building stands in its lane, from its own side's end.
WORKS_POSITION = 0.25
# The enemy's income rises by this share every half minute.
ENERGY_RISE = 0.06
UNIFY_ENERGY = 0.6
ENDLESS_SECONDS = 3600
ENDLESS_PERIODS = 24


def derive(campaign):
    for chapter in campaign["chapters"]:
        campaign.say(f"StoryChapter.{chapter.camp}.{chapter.chapter}", chapter.text(), chapter)
    add_story(campaign)
    for difficulty in DIFFICULTIES:
        add_unify(campaign, difficulty)
    add_challenges(campaign)
    add_endless(campaign)
    add_dialogue(campaign)


def level_on(difficulty, normal_level):
    return round(difficulty.base + difficulty.slope * normal_level)


def stars_at(level):
    """The stars that a player's cards are expected to have by this level, which the enemy then has too."""
    return min(level // LEVELS_PER_STAR, units.MAX_STAR)


def add_spawner(
    campaign, battle, unit, side, lane, score=0, boss=False, level=None, count=1, times=1, every=-1, name=None
):
    """One unit, or with `every` a batch of `count` every that many seconds, `times` over (-1: until the end)."""
    name = name or f"{battle.name}_{unit}_{lane}"
    level = level or battle.level
    campaign.add(
        "Spawner", battle, name=name, faction=side, score=score, boss=boss, mustSpawn=True, numPerTime=count,
        times=times, durTime=every, avatarNames=unit, avatarTables="monster", avatarLevels=level,
        avatarStars=stars_at(level), avatarQualitys=1,
    )
    return name


def home_buildings(campaign, battle, side, buildings, keep_level=None):
    """The enemy's keep, the building of the middle lane, may stand at a level of its own."""
    mode = MODES[battle.mode]
    entries = []
    for lane, building in enumerate(buildings, 1):
        if building:
            # A defender's stars follow the weakest gate, so a battle must not outlast any of them.
            decisive = lane == MIDDLE_LANE or battle.mode == "shou"
            unit = units.building_name(building, side)
            level = keep_level if side == "evil" and lane == MIDDLE_LANE else None
            spawner = add_spawner(campaign, battle, unit, side, lane, mode.score * decisive, level=level)
            entries.append(f"{spawner}|{lane}")
    return entries


def sallies_of(campaign, battle, sally):
    """The waves of the keep's garrison, one from each of the sally's times on: `batches` of its troops, `every`
    so many seconds."""
    soldiers = units.soldiers_of(campaign, battle.army)
    troops = Counter(f"{battle.army}_{troop}" for troop in sally.troops.split())
    for troop in troops:
        if troop not in soldiers:
            raise sally.error(f'"{troop}" is not a soldier of the {battle.army} army')
    every, batches = sally.number("every"), int(sally.number("batches"))
    if every <= 0 or batches <= 0:
        raise sally.error("every and batches must be above 0")
    waves = []
    for number, seconds in enumerate(sally.seconds.split(), 1):
        if not seconds.isdigit():
            raise sally.error(f'seconds holds "{seconds}", not a whole number of seconds')
        spawners = [
            add_spawner(
                campaign, battle, troop, "evil", MIDDLE_LANE, count=count, times=batches, every=every,
                name=f"{battle.name}_sally{number}_{troop}",
            )
            for troop, count in troops.items()
        ]
        waves.append((int(seconds), [f"{spawner}|0|{MIDDLE_LANE}" for spawner in spawners]))
    return waves


def add_waves(campaign, battle, sally=None):
    """The outworks stand from the start and belong to whoever has walls to defend; the boss comes later, and a
    keep held to the last sends out its garrison."""
    side = "player" if battle.mode == "shou" else "evil"
    works = []
    for entry in battle.works.split():
        building, _, lane = entry.partition(":")
        spawner = add_spawner(campaign, battle, units.building_name(building, side), side, lane)
        works.append(f"{spawner}|{WORKS_POSITION}|{lane}")
    waves = [(0, works)] if works else []
    if battle.boss:
        boss = units.enemy_general(campaign, battle, battle.boss, boss=True)
        spawner = add_spawner(campaign, battle, boss, "evil", MIDDLE_LANE, boss=True)
        waves.append((BOSS_DELAY, [f"{spawner}|0|{MIDDLE_LANE}"]))
    if sally:
        waves += sallies_of(campaign, battle, sally)
    for number, (delay, spawners) in enumerate(waves, 1):
        campaign.add("SpawnerWave", battle, level=battle.name, wave=number, times=1, wavedelay=delay, spawners=spawners)


def strength(level, energy):
    return {
        "level": level, "star": stars_at(level), "quality": 1, "fei": 0, "feiDelta": energy,
        "feiDeltaAdd": ENERGY_RISE,
    }


def add_army(campaign, battle):
    campaign.add(
        "TavrinSpawner", battle, levelName=battle.name, monsters=units.soldiers_of(campaign, battle.army),
        heros=[units.enemy_general(campaign, battle, name) for name in battle.generals.split()],
        groupSet=battle.troops, **strength(battle.level, battle.energy),
        **{"1wayRate": 0.6, "2wayRate": 0.3, "3wayRate": 0.1},
    )


def add_level(campaign, battle, key, sally=None, keep_level=None, **cells):
    """Adds a battle's row, buildings and waves. Its texts are kept under `key`, which difficulties share; a sally
    (sallies.tsv) sends out the keep's garrison, and the keep stands at `keep_level`."""
    mode = battle.choose(MODES, battle.mode)
    about = battle.text("about") if battle.about_en else campaign.phrase(f"goal.{battle.mode}")
    own = {
        "id": len(campaign.tables["Level"]), "name": battle.name, "mapName": battle.map,
        "icon": f"thumb_{battle.map}", "playerFightMode": mode.player, "monsterFightMode": mode.enemy,
        "durTime": mode.seconds, "MaxScore": mode.score,
        "locName": campaign.say(f"Level.{key}", battle.text(), battle),
        "desc": campaign.say(f"Level.{key}.about", about, battle),
        "buildingPlayer": home_buildings(campaign, battle, "player", mode.own_buildings),
        "buildingMonster": home_buildings(campaign, battle, "evil", mode.enemy_buildings, keep_level),
    }
    campaign.add("Level", battle, **(own | cells))
    add_waves(campaign, battle, sally)


def add_story(campaign):
    """Each camp's battles form one chain, from its first on normal to its last on nightmare. A battle pays for the
    highest enemy level met so far in its chain, so a finale with a weaker enemy pays no less than the battle
    before it, and a chapter drops at most one grade above the chapter before it, so that none is skipped."""
    last_of_camp, highest, grades, chapters, opened, ceiling = {}, {}, {}, {}, {}, {}
    sallies = campaign.by_name("sallies")
    battles = campaign.by_name("story")
    for sally in sallies.values():
        if sally.name not in battles:
            raise sally.error(f'"{sally.name}" is not a story battle')
    for difficulty in DIFFICULTIES:
        for number, source in enumerate(campaign["story"]):
            place = re.fullmatch(r"([a-z]+)(\d+)_(\d+)", source.name)
            if not place:
                raise source.error("a story battle is named <camp><chapter>_<section>")
            camp, chapter, section = place.groups()
            battle = source.but(
                name=source.name + difficulty.suffix, level=level_on(difficulty, source.number("level")),
                energy=source.number("energy") * difficulty.energy,
            )
            highest[camp] = max(highest.get(camp, 0), battle.level)
            if (chapter, difficulty) != opened.get(camp):
                opened[camp] = (chapter, difficulty)
                ceiling[camp] = grades.get(camp, rewards.FIRST_GRADE - 1) + 1
            grades[camp] = min(rewards.grade_at(highest[camp]), ceiling[camp])
            sally = sallies.get(source.name)
            keep_level = level_on(difficulty, sally.number("keep")) if sally and sally.keep else None
            add_level(
                campaign, battle, source.name, sally, keep_level, type="story", camp=camp, chapter=chapter,
                section=section, diff=difficulty.number, preLevel=last_of_camp.get(camp),
                **rewards.story_prize(campaign, battle, number, difficulty.number, highest[camp], grades[camp]),
            )
            add_army(campaign, battle)
            last_of_camp[camp] = battle.name
            chapters.setdefault((camp, int(chapter)), {})[difficulty.number] = (highest[camp], grades[camp])
    for chapter in campaign["chapters"]:
        rewards.add_chests(campaign, chapter, chapter.camp, chapter.chapter, chapters[chapter.camp, int(chapter.chapter)])


def add_unify(campaign, difficulty):
    """The provinces are met in any order, so the enemy's strength and the prize belong to the stage reached."""
    first, last = level_on(difficulty, 4), level_on(difficulty, 16)
    stages = difficulty.unify_stages
    for stage, province in enumerate(campaign["provinces"][:stages], 1):
        energy = UNIFY_ENERGY * difficulty.energy
        battle = province.but(name=f"unify{difficulty.number}_{stage}", level=(first + last) // 2, energy=energy)
        level = first + (last - first) * (stage - 1) // (stages - 1)
        prize = rewards.trial_prize(campaign, battle.but(level=level), stage)
        campaign.add("UnifyLevel", province, diff=difficulty.number, stage=stage, **strength(level, energy), **prize)
        add_level(
            campaign, battle, f"unify{stage}", type="unify", camp="all", chapter=difficulty.number, section=stage,
            diff=difficulty.number, **rewards.pay(battle.level),
        )
        add_army(campaign, battle)


TRIAL_REST_MINUTES = 25


def add_challenges(campaign):
    sections = {}
    for number, source in enumerate(campaign["challenges"]):
        section = sections[source.mode] = sections.get(source.mode, 0) + 1
        battle = source.but(name=f"challenge_{source.mode}{section}", level=int(source.number("level")))
        add_level(
            campaign, battle, battle.name, type="challenge", camp="all", chapter=1, section=section, diff=1,
            preLevel=section > 1 and f"challenge_{source.mode}{section - 1}", cooldown=TRIAL_REST_MINUTES,
            **rewards.trial_prize(campaign, battle, number),
        )
        add_army(campaign, battle)


def add_endless(campaign):
    """Every period of 45 seconds brings the army of another province, stronger than the last."""
    title, about = campaign.phrase("endless"), campaign.phrase("endless.about")
    provinces = campaign["provinces"]
    battle = provinces[0].but(
        name="endless", mode="shou", map="pass", level=units.MAX_LEVEL,
        **title.columns(), **about.columns("about"),
    )
    add_level(campaign, battle, "endless", type="endless", camp="all", chapter=1, section=1, diff=1, durTime=ENDLESS_SECONDS)
    for period in range(1, ENDLESS_PERIODS + 1):
        level = min(30 + 4 * period, units.MAX_ENEMY_LEVEL)
        province = provinces[(period - 1) % len(provinces)]
        add_army(campaign, province.but(name=f"endless_{period}", level=level, energy=0.5 + 0.08 * period))


def add_dialogue(campaign):
    """Whoever has spoken in a scene stays on stage until another takes that side."""
    for line in campaign["dialogue"]:
        if line.level:
            scene, number, stage = line, 0, {"left": "", "right": ""}
        number += 1
        line.choose(stage, line.side)
        stage[line.side] = line.speaker
        campaign.add(
            "LevelStory", line, levelName=scene.level, dialogId=number,
            levelStartOrEnd=scene.choose({"start": 1, "end": 0}, scene.scene),
            leftHero=stage["left"], rightHero=stage["right"],
            leftHeroSay=line.side == "left", rightHeroSay=line.side == "right",
            locText=campaign.say(f"Story.{scene.level}.{scene.scene}{number}", line.text(), line),
        )
