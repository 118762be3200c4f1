#!/usr/bin/env python3
"""Measures how the story's battles go for three players: the game's own Auto, a script that plays the cheapest
card onto the busiest lane every 2 seconds, and one that does nothing. Each battle is fought from a save by the
driver's `fight` command, once for each seed.

The untrained save is a new game with the earlier battles marked as won. The grown save is made by playing the
story in order as a player would: each battle won by Auto, then the chapter boxes opened, the cards on sale
bought and the deck trained with what was earned (the driver's `grow`). Wei's story follows Shu's, its map
bought in the shop. docs/campaign.md shows the table that it prints.
"""

import argparse
import csv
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
# What the bundle brings, for a player who cannot pay for it yet and waits for the buns of signing in.
STORY_GIFTS = {"wei": ("weimap", "guojia"), "wu": ("wumap", "ganning"), "jin": ("jinmap", "wenyang", "dengai", "zhangchunhua")}


def story_levels(camps):
    with open(ROOT / "content" / "campaign" / "story.tsv", newline="", encoding="utf-8") as source:
        rows = csv.DictReader((line for line in source if not line.startswith("#")), delimiter="\t")
        names = [row["name"] for row in rows]
    return [name for camp in camps for name in names if re.fullmatch(camp + r"\d+_\d+", name)]


def camp_of(level):
    return re.match(r"[a-z]+", level).group()


class Driver:
    def __init__(self, program, jobs):
        self.program = program
        self.pool = ThreadPoolExecutor(jobs)

    def run(self, script, seed=1, data=None):
        """Runs a script and gives the lines that `fight` and `grow` printed."""
        with tempfile.NamedTemporaryFile("w", suffix=".play") as file:
            file.write(script)
            file.flush()
            command = [str(self.program), "--seed", str(seed), *(["--data-dir", str(data)] if data else []), file.name]
            done = subprocess.run(command, capture_output=True, text=True)
        if done.returncode:
            raise RuntimeError(f"{' '.join(command)} failed:\n{done.stdout}{done.stderr}")
        return [line.split("\t") for line in done.stdout.splitlines() if line.startswith(("fight\t", "grow\t"))]

    def fight_from(self, snapshot, script, seed):
        """Fights on a copy of the snapshot, which stays as it was."""
        with tempfile.TemporaryDirectory() as folder:
            data = None
            if snapshot:
                data = Path(folder) / "data"
                shutil.copytree(snapshot, data)
            return self.run(script, seed, data)


def untrained_script(level, levels, player):
    camp = camp_of(level)
    earlier = [name for name in levels[: levels.index(level)] if camp_of(name) == camp]
    lines = [f"give {STORY_MAPS[camp]}"] if camp in STORY_MAPS else []
    lines += [f"win {name}" for name in earlier] + [f"fight {level} {player}"]
    return NEW_GAME + "\n".join(lines) + "\n"


def open_story(driver, camp, data, log):
    """Buys the bundle that opens a story, before the growth of the last battle spends the buns."""
    try:
        driver.run(RETURNING + f"buy {STORY_BUNDLES[camp]}\n", data=data)
    except RuntimeError:
        log(camp, ["", f"{STORY_BUNDLES[camp]} is given, not bought"])
        driver.run(RETURNING + "".join(f"give {name}\n" for name in STORY_GIFTS[camp]), data=data)


def grow(driver, levels, folder, log):
    """Plays the story from a new game, and keeps the save as it was before each battle."""
    data = folder / "save"
    driver.run(NEW_GAME, data=data)
    snapshots = {}
    for level, following in zip(levels, [*levels[1:], None]):
        camp = camp_of(level)
        snapshots[level] = folder / level
        shutil.copytree(data, snapshots[level])
        for attempt in range(1, GROWTH_TRIES + 1):
            lines = driver.run(RETURNING + f"fight {level} auto\n", seed=attempt, data=data)
            log(level, lines[0])
            if lines[0][3] == "won":
                break
        if following and camp_of(following) != camp and camp_of(following) in STORY_BUNDLES:
            open_story(driver, camp_of(following), data, log)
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
    return f"{won}/{len(results)} {mean(5):.1f}* {mean(4):.0f}s {mean(6):.0f}u"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--drive", type=Path, default=ROOT / "build" / "tavrin-drive")
    parser.add_argument("--save", choices=("untrained", "grown"), default="grown")
    parser.add_argument("--camps", nargs="+", default=["shu", "wei"])
    parser.add_argument("--levels", nargs="+", help="only these of the story's battles")
    parser.add_argument("--players", nargs="+", choices=PLAYERS, default=list(PLAYERS))
    parser.add_argument("--seeds", type=int, default=10)
    parser.add_argument("--jobs", type=int, default=3, help="driver processes at once")
    parser.add_argument("--keep", type=Path, help="a folder for the grown saves, kept afterwards")
    arguments = parser.parse_args()

    if arguments.keep and arguments.keep.exists() and any(arguments.keep.iterdir()):
        parser.error(f"{arguments.keep} is not empty")
    driver = Driver(arguments.drive, arguments.jobs)
    levels = story_levels(arguments.camps)
    measured = [level for level in levels if not arguments.levels or level in arguments.levels]
    with tempfile.TemporaryDirectory() as scratch:
        folder = arguments.keep or Path(scratch)
        snapshots = {}
        if arguments.save == "grown":
            log = lambda level, line: print(f"# {level}: {' '.join(line[1:])}", flush=True)
            snapshots = grow(driver, levels, folder, log)
        runs = {}
        for level in measured:
            for player in arguments.players:
                script = RETURNING + f"fight {level} {player}\n"
                if arguments.save == "untrained":
                    script = untrained_script(level, levels, player)
                for seed in range(1, arguments.seeds + 1):
                    runs[level, player, seed] = driver.pool.submit(
                        driver.fight_from, snapshots.get(level), script, seed
                    )
        print(f"| level ({arguments.save}) | " + " | ".join(arguments.players) + " |")
        print("|---" * (len(arguments.players) + 1) + "|")
        for level in measured:
            cells = []
            for player in arguments.players:
                results = [runs[level, player, seed].result()[0] for seed in range(1, arguments.seeds + 1)]
                cells.append(summary(results))
            print(f"| {level} | " + " | ".join(cells) + " |", flush=True)


if __name__ == "__main__":
    sys.exit(main())
