"""Kills the game at random moments of play; every next start must reach the home screen on a sound save.

Usage: kill_test.py TAVRIN_DRIVE [KILLS] [SEED]
"""

import hashlib
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

DRIVE = sys.argv[1]
KILLS = int(sys.argv[2]) if len(sys.argv) > 2 else 10
SEED = int(sys.argv[3]) if len(sys.argv) > 3 else 1
PLAY = Path(__file__).parents[1] / "play"
PHRASE = "a phrase for this test"
LONGEST_RUN_SECONDS = 6.0
PATIENCE_SECONDS = 120

# Signs in again and plays at random until it is killed.
PLAY_ON = """until ContinueBtn 10
click ContinueBtn
until HomePanel 5
monkey 1000000
"""
# Signs in again and stops on the home screen.
COME_BACK = """until ContinueBtn 10
click ContinueBtn
until HomePanel 5
absent LoginPanel 5
"""


def drive(folder, script, seed, timeout=PATIENCE_SECONDS):
    return subprocess.run([DRIVE, "--data-dir", "data", "--seed", str(seed), "--set", f"saveKeyPhrase={PHRASE}",
                           "-"], input=script, text=True, cwd=folder, capture_output=True, timeout=timeout)


def integrity(save):
    """The sqlcipher command's verdict. A save lies in the folder that is named by its account key."""
    key = hashlib.sha1((save.parent.name + PHRASE).encode()).hexdigest()
    result = subprocess.run(["sqlcipher", str(save)], input=f"PRAGMA key = '{key}';\nPRAGMA integrity_check;",
                            text=True, capture_output=True, check=True)
    return [line for line in result.stdout.splitlines() if line != "ok"] or ["ok"]


class KillTest(unittest.TestCase):
    def test_every_start_after_a_kill_reaches_home_on_a_sound_save(self):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        first = drive(folder, f"include {PLAY / 'to-home.play'}\n", SEED)
        self.assertEqual(first.returncode, 0, first.stdout + first.stderr)
        rolls = random.Random(SEED)
        kill = run = 0
        while kill < KILLS:
            run += 1
            game = subprocess.Popen([DRIVE, "--data-dir", "data", "--seed", str(SEED * 1000 + run), "--set",
                                     f"saveKeyPhrase={PHRASE}", "-"], stdin=subprocess.PIPE, text=True, cwd=folder,
                                    stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
            game.stdin.write(PLAY_ON)
            game.stdin.close()
            try:
                # The random player may find the way out: a clean end is no kill, but a failure is a fault.
                game.wait(rolls.uniform(0.1, LONGEST_RUN_SECONDS))
                self.assertEqual(game.returncode, 0, f"run {run}: {game.stderr.read()}")
            except subprocess.TimeoutExpired:
                game.send_signal(signal.SIGKILL)
                game.wait()
                kill += 1
            game.stderr.close()
            # The random player may also have deleted the account: then the game begins anew.
            if not (folder / "data/account.json").exists():
                shutil.rmtree(folder / "data")
                back = drive(folder, f"include {PLAY / 'to-home.play'}\n", run)
            else:
                back = drive(folder, COME_BACK, run)
            self.assertEqual(back.returncode, 0, f"run {run}, kill {kill}:\n{back.stdout}{back.stderr}")
            for save in folder.glob("data/*/tavrin"):
                self.assertEqual(integrity(save), ["ok"], f"run {run}, kill {kill}")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
