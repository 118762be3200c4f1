#!/usr/bin/env python3
"""Measures how the story's battles go for three players: the game's own Auto, a script that plays the cheapest
card onto the busiest lane every 2 seconds, and one that does nothing. Each battle is fought from a save by the
driver's `fight` command, once for each seed.

The untrained save is a new game with the earlier battles marked as won. The grown save is made by playing the
story in order as a player would: each battle won by Auto, then the chapter boxes opened and the achievements
claimed, the cards on sale bought and the deck trained with what was earned (the driver's `grow`). Wei's story
follows Shu's, its map bought in the shop with buns that the player saves, signing in on the days that follow
while they fall short. docs/campaign.md shows the table that it prints.
"""

import argparse
import csv
import datetime
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
STEPS = ROOT / "tests" / "play" / "steps"
PLAYERS = ("auto", "cheapest", "idle")
# The grown save gets this many tries at each battle before the story goes on without a win.
GROWTH_TRIES = 4
RETURNING = "until ContinueBtn 10 Continue\nclick ContinueBtn\nuntil HomePanel\n"
NEW_GAME = f"include {STEPS / 'new-game.play'}\n"
# What opens a story besides the one that a new player has.
STORY_BUNDLES = {"wei": "wei_story", "wu": "wu_story", "jin": "jin_story"}
STORY_MAPS = {"wei": "weimap", "wu": "wumap", "jin": "jinmap"}
# The driver's clock at the start of a game; a player who signs in on later days moves it on.
FIRST_DAY = datetime.datetime(2026, 1, 3, 12)
# A player short of buns for a story signs in on this many days at most.
SIGNIN_DAYS = 14


def story_levels(camps):
    with open(ROOT / "content" / "campaign" / "story.tsv", newline="", encoding="utf-8") as source:
        rows = csv.DictReader((line for line in source if not line.startswith("#")), delimiter="\t")
        names = [row["name"] for row in rows]
    return [name for camp in camps for name in names if re.fullmatch(camp + r"\d+_\d+", name)]


def camp_of(level):
    return re.match(r"[a-z]+", level).group()


def seed_range(text):
    """A seed, or a range of them written FIRST-LAST."""
    first, _, last = text.partition("-")
    try:
        seeds = range(int(first), int(last or first) + 1)
    except ValueError:
        raise argparse.ArgumentTypeError(f"{text!r} is neither a seed nor FIRST-LAST") from None
    if not seeds or seeds.start < 1:
        raise argparse.ArgumentTypeError(f"{text!r} holds no seeds (they count from 1)")
    return seeds


def seeds_of(ranges):
    """The seeds of the ranges, each once, in the order given."""
    return list(dict.fromkeys(seed for seeds in ranges for seed in seeds))


def written(ranges):
    return " ".join(f"{seeds.start}" if len(seeds) == 1 else f"{seeds.start}-{seeds.stop - 1}" for seeds in ranges)


def growth_seeds(seeds):
    """The tries of the grown save take the set's first seeds, and the seeds after its last when it has too few."""
    following = range(seeds[-1] + 1, seeds[-1] + GROWTH_TRIES)
    return list(dict.fromkeys([*seeds, *following]))[:GROWTH_TRIES]


class Driver:
    def __init__(self, program, jobs):
        self.program = program
        self.pool = ThreadPoolExecutor(jobs)
        # Days signed in on, and so days gone since the first.
        self.days = 0

    def run(self, script, seed=1, data=None):
        """Runs a script and gives the lines that `fight` and `grow` printed."""
        with tempfile.NamedTemporaryFile("w", suffix=".play") as file:
            file.write(script)
            file.flush()
            now = (FIRST_DAY + datetime.timedelta(days=max(self.days - 1, 0))).isoformat(timespec="minutes")
            data_dir = ["--data-dir", str(data)] if data else []
            command = [str(self.program), "--seed", str(seed), "--now", now, *data_dir, file.name]
            done = subprocess.run(command, capture_output=True, text=True)
        if done.returncode:
            raise RuntimeError(f"{' '.join(command)} failed:\n{done.stdout}{done.stderr}")
        lines = done.stdout.splitlines()
        return [line.split("\t") for line in lines if line.startswith(("fight\t", "grow\t", "bundle\t"))]

    def fight_from(self, snapshot, script, seed):
        """Fights on a copy of the snapshot, which stays as it was."""
        with tempfile.TemporaryDirectory() as folder:
            data = None
            if snapshot:
                data = Path(folder) / "data"
                shutil.copytree(snapshot, data)
            return self.run(script, seed, data)


def untrained_script(level, levels, player, speed):
    camp = camp_of(level)
    earlier = [name for name in levels[: levels.index(level)] if camp_of(name) == camp]
    lines = [f"give {STORY_MAPS[camp]}"] if camp in STORY_MAPS else []
    lines += [f"win {name}" for name in earlier] + [f"fight {level} {player} x{speed}"]
    return NEW_GAME + "\n".join(lines) + "\n"


def sign_in(driver, data):
    """Signs in on the next day: the first sign-in is on the day the game began."""
    driver.days += 1
    day = f"Item{driver.days - 1:04d}/collider"
    driver.run(RETURNING + f"click SigninBtn\nclick {day}\nexpect Signed\nclick 40,360\nabsent SigninPanel 2\n", data=data)


def grow_saving(driver, camp, bundle, data, log):
    """Grows a deck, buying first the bundle that opens the next story. A player who cannot pay for it yet signs
    in on the days that follow until the buns are there."""
    for _ in range(SIGNIN_DAYS):
        lines = driver.run(RETURNING + f"grow {camp} {bundle}\n", data=data)
        for line in lines:
            log(camp, line)
        if ["bundle", bundle, "bought"] in lines:
            return
        sign_in(driver, data)
        log(camp, ["", f"signed in on day {driver.days} for {bundle}"])
    raise RuntimeError(f"{SIGNIN_DAYS} days of signing in do not pay for {bundle}")


def grow(driver, levels, folder, log, speed, seeds):
    """Plays the story from a new game, and keeps the save as it was before each battle. The tries at a battle take
    their seeds from the measured set, so that a set the tuning never saw grows its own save."""
    data = folder / "save"
    driver.run(NEW_GAME, data=data)
    snapshots = {}
    for level, following in zip(levels, [*levels[1:], None]):
        camp = camp_of(level)
        snapshots[level] = folder / level
        shutil.copytree(data, snapshots[level])
        for seed in growth_seeds(seeds):
            lines = driver.run(RETURNING + f"fight {level} auto x{speed}\n", seed=seed, data=data)
            log(level, lines[0])
            if lines[0][3] == "won":
                break
        if following and camp_of(following) != camp and camp_of(following) in STORY_BUNDLES:
            grow_saving(driver, camp, STORY_BUNDLES[camp_of(following)], data, lambda _, line: log(level, line))
        else:
            for line in driver.run(RETURNING + f"grow {camp}\n", data=data):
                log(level, line)
        if following and camp_of(following) != camp:
            for line in driver.run(RETURNING + f"grow {camp_of(following)}\n", data=data):
                log(following, line)
    return snapshots


def summary(results):
    """Wins, mean stars, mean seconds and mean units of the player."""
    won = sum(result[3] == "won" for result in results)
    mean = lambda column: statistics.fmean(float(result[column].split()[0]) for result in results)
    return f"{won}/{len(results)} {mean(5):.2f}* {mean(4):.0f}s {mean(6):.0f}u"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--drive", type=Path, default=ROOT / "build" / "tavrin-drive")
    parser.add_argument("--save", choices=("untrained", "grown"), default="grown")
    parser.add_argument("--camps", nargs="+", default=["shu", "wei"])
    parser.add_argument("--levels", nargs="+", help="only these of the story's battles")
    parser.add_argument("--players", nargs="+", choices=PLAYERS, default=list(PLAYERS))
    parser.add_argument(
        "--seeds", nargs="+", type=seed_range, default=[range(1, 11)], metavar="SEED|FIRST-LAST",
        help="the seeds each battle is fought with (1-10 unless told)",
    )
    parser.add_argument("--speed", type=int, choices=(1, 2, 4), default=1, help="the battle's speed button")
    parser.add_argument("--jobs", type=int, default=3, help="driver processes at once")
    parser.add_argument("--keep", type=Path, help="a folder for the grown saves, kept afterwards")
    arguments = parser.parse_args()

    if arguments.keep and arguments.keep.exists() and any(arguments.keep.iterdir()):
        parser.error(f"{arguments.keep} is not empty")
    driver = Driver(arguments.drive, arguments.jobs)
    seeds = seeds_of(arguments.seeds)
    levels = story_levels(arguments.camps)
    measured = [level for level in levels if not arguments.levels or level in arguments.levels]
    with tempfile.TemporaryDirectory() as scratch:
        folder = arguments.keep or Path(scratch)
        snapshots = {}
        if arguments.save == "grown":
            log = lambda level, line: print(f"# {level}: {' '.join(line[1:])}", flush=True)
            snapshots = grow(driver, levels, folder, log, arguments.speed, seeds)
        runs = {}
        for level in measured:
            for player in arguments.players:
                script = RETURNING + f"fight {level} {player} x{arguments.speed}\n"
                if arguments.save == "untrained":
                    script = untrained_script(level, levels, player, arguments.speed)
                for seed in seeds:
                    runs[level, player, seed] = driver.pool.submit(
                        driver.fight_from, snapshots.get(level), script, seed
                    )
        heading = f"{arguments.save}, x{arguments.speed}, seeds {written(arguments.seeds)}"
        print(f"| level ({heading}) | " + " | ".join(arguments.players) + " |")
        print("|---" * (len(arguments.players) + 1) + "|")
        for level in measured:
            cells = []
            for player in arguments.players:
                results = [runs[level, player, seed].result()[0] for seed in seeds]
                cells.append(summary(results))
            print(f"| {level} | " + " | ".join(cells) + " |", flush=True)


if __name__ == "__main__":
    sys.exit(main())
