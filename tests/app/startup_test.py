"""From the start scene to the login screen: the shipped tables are copied into the data folder, checked and
loaded, also after an interrupted copy or a damaged table; and a damaged package stops the start and says so.
Usage: startup_test.py TAVRIN_DRIVE SHIPPED_TABLE_FOLDER APPCONFIG_INI"""

import hashlib
import hmac
import json
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

DRIVE, SHIPPED, APPCONFIG = sys.argv[1], Path(sys.argv[2]), Path(sys.argv[3])
TO_LOGIN = "until LoginPanel 10\n"
# The logo shows for 3 s and its cover for 0.2 s; then one table is copied a frame.
DURING_THE_COPY = "wait 3.3\n"
SIGN_IN = Path(__file__).parents[1] / "play/steps/sign-in.play"


def setting(name):
    for line in APPCONFIG.read_text().splitlines():
        if line.startswith(name + "="):
            return line.split("=", 1)[1].strip()
    raise KeyError(name)


def listed_tables():
    """The lines of files.txt as (file name, digest)."""
    lines = (SHIPPED / "files.txt").read_text().splitlines()
    return [(name + ".tavrin", digest) for name, digest in (line.split("|") for line in lines if line)]


def hmac_md5(path):
    """What openssl makes of a file with the digest key, as lower-case hexadecimal."""
    command = ["openssl", "dgst", "-md5", "-mac", "HMAC", "-macopt", "hexkey:" + setting("tableDigestKey"),
               "-r", str(path)]
    return subprocess.run(command, capture_output=True, text=True, check=True).stdout.split()[0]


def scrambled(data):
    """A table file's bytes, as the packer writes them."""
    return bytes((0xA7 - byte) & 0xFF for byte in data)


class StartupTest(unittest.TestCase):
    def setUp(self):
        self.data = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.tables = self.data / "HotUpdate"

    def start(self, script=TO_LOGIN):
        result = subprocess.run([DRIVE, "--data-dir", str(self.data), "-"], input=script, text=True,
                                capture_output=True, timeout=120)
        self.assertEqual(result.returncode, 0, result.stderr)

    def stamps(self):
        return {path.name: path.stat().st_mtime_ns for path in self.tables.iterdir()}

    def test_a_first_start_copies_every_table_with_its_digest_and_a_second_copies_none(self):
        self.start()
        for file, digest in listed_tables():
            with self.subTest(file):
                self.assertEqual((self.tables / file).read_bytes(), (SHIPPED / file).read_bytes())
                self.assertEqual(hmac_md5(self.tables / file), digest.lower())
        self.assertEqual((self.tables / "files.txt").read_bytes(), (SHIPPED / "files.txt").read_bytes())

        before = self.stamps()
        self.start()
        self.assertEqual(self.stamps(), before)

    def test_a_start_cut_short_during_the_copy_is_completed_by_the_next(self):
        self.start(DURING_THE_COPY)
        copied = {path.name for path in self.tables.iterdir()}
        self.assertFalse("files.txt" in copied)
        self.assertTrue(0 < len(copied) < len(listed_tables()), copied)
        # A table that was being written when the power went.
        (self.tables / listed_tables()[-1][0]).write_bytes(b"\x01\x02")

        self.start()
        for file, _ in listed_tables():
            self.assertEqual((self.tables / file).read_bytes(), (SHIPPED / file).read_bytes(), file)

    def kill_during_the_copy(self):
        """Starts the game and kills it once some tables are copied and the list is not. False if it was too
        quick to be caught."""
        game = subprocess.Popen([DRIVE, "--data-dir", str(self.data), "-"], stdin=subprocess.PIPE,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, text=True)
        game.stdin.write(TO_LOGIN)
        game.stdin.close()
        deadline = time.monotonic() + 60
        while game.poll() is None and time.monotonic() < deadline:
            copied = {path.name for path in self.tables.glob("*")} if self.tables.is_dir() else set()
            if copied and "files.txt" not in copied:
                game.send_signal(signal.SIGKILL)
                return game.wait() == -signal.SIGKILL
        game.kill()
        game.wait()
        return False

    def test_a_start_killed_during_the_copy_is_completed_by_the_next(self):
        for _ in range(5):
            if self.kill_during_the_copy():
                break
            shutil.rmtree(self.data)
            self.data.mkdir()
        else:
            self.skipTest("the copy was always over before it could be interrupted")

        self.start()
        for file, _ in listed_tables():
            self.assertEqual((self.tables / file).read_bytes(), (SHIPPED / file).read_bytes(), file)

    def test_a_damaged_table_is_copied_again(self):
        self.start()
        file = self.tables / listed_tables()[0][0]
        damaged = bytearray(file.read_bytes())
        damaged[len(damaged) // 2] ^= 0x20
        file.write_bytes(damaged)

        self.start()
        self.assertEqual(file.read_bytes(), (SHIPPED / file.name).read_bytes())

    def test_the_account_file_opens_with_the_standard_cipher(self):
        self.start(f"include {SIGN_IN}\n")
        key = setting("accountFileKey").encode().hex()
        command = ["openssl", "enc", "-d", "-aes-192-ecb", "-K", key, "-in", str(self.data / "account.json")]
        account = json.loads(subprocess.run(command, capture_output=True, check=True).stdout)
        self.assertEqual(account["screen_name"], "Guest")


class DamagedPackageTest(unittest.TestCase):
    """A copy of the built package, damaged as a disk or a bad download would, and started with
    --set packageFolder."""

    def setUp(self):
        self.data = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.package = Path(self.enterContext(tempfile.TemporaryDirectory())) / "package"
        shutil.copytree(SHIPPED.parent, self.package)
        self.tables = self.package / "HotUpdate"

    def run_game(self, script, *options):
        return subprocess.run([DRIVE, "--data-dir", str(self.data), *options, "-"], input=script, text=True,
                              errors="replace", capture_output=True, timeout=120)

    def start_damaged(self, reason):
        """Starts on the damaged package, which must stop at the notice with one error that gives the reason."""
        script = ("allow damaged\nallow its digest\nallow cannot be read\n"
                  "until StartupError 10\n"
                  "expect StartupError/Damaged/Title \"The game's data is damaged\"\n"
                  f"expect StartupError/Reason \"*{reason}*\"\n"
                  "absent LoginPanel 5\n")
        result = self.run_game(script, "--set", f"packageFolder={self.package}")
        self.assertEqual(result.returncode, 0, result.stderr[-3000:])
        errors = [line for line in result.stderr.splitlines() if line.startswith("error: ")]
        self.assertEqual(len(errors), 1, errors[:3])

    def relist(self, name, data):
        """Writes a table with a digest that matches it, so that only reading it shows the damage."""
        (self.tables / f"{name}.tavrin").write_bytes(data)
        digest = hmac.new(bytes.fromhex(setting("tableDigestKey")), data, hashlib.md5).hexdigest()
        lines = [f"{name}|{digest}" if line.split("|")[0] == name else line
                 for line in (self.tables / "files.txt").read_text().splitlines()]
        (self.tables / "files.txt").write_text("\n".join(lines) + "\n")

    def cut(self, name):
        file = self.tables / f"{name}.tavrin"
        file.write_bytes(file.read_bytes()[:file.stat().st_size // 2])

    def test_a_damaged_table_list_stops_the_start_at_once_with_one_error(self):
        with (self.tables / "files.txt").open("a") as listing:
            listing.writelines(f"garbage|{line}\n" for line in range(10000))
        self.start_damaged("files.txt is damaged: 10000 lines are refused")

    def test_lines_of_the_table_list_that_are_no_entries_are_passed_over(self):
        digest = "0" * 32
        kinds = {
            "config alone": ["config"],
            "no |": ["Hero", *(f"garbage {line}" for line in range(1000))],
            "three parts": [f"Hero|{digest}|{digest}"],
            "no name": [f"|{digest}"],
        }
        listed = (self.tables / "files.txt").read_text()
        for kind, lines in kinds.items():
            with self.subTest(kind):
                (self.tables / "files.txt").write_text(listed + "".join(f"{line}\n" for line in lines))
                shutil.rmtree(self.data)
                result = self.run_game(f"include {SIGN_IN}\nsaved HeroInst name=liubei\n", "--set",
                                       f"packageFolder={self.package}")
                self.assertEqual(result.returncode, 0, result.stderr[-3000:])

    def test_a_damaged_or_unreadable_table_stops_the_start(self):
        damages = [
            ("Hero", lambda: self.cut("Hero"), "Hero.tavrin fails its digest in the package"),
            ("config", lambda: self.cut("config"), "config.tavrin fails its digest in the package"),
            ("garbage", lambda: self.relist("Hero", random.Random(7).randbytes(2 << 20)), "Hero.tavrin cannot be read"),
            ("deep", lambda: self.relist("Hero", scrambled(b"[" * 100000 + b"]" * 100000)),
             "Hero.tavrin cannot be read: line 1, column 129: nested too deeply"),
            ("config", lambda: self.relist("config", scrambled(b'{"ver": ')), "config.tavrin cannot be read"),
        ]
        for what, damage, reason in damages:
            with self.subTest(what):
                shutil.rmtree(self.package)
                shutil.copytree(SHIPPED.parent, self.package)
                shutil.rmtree(self.data)
                damage()
                self.start_damaged(reason)

    def test_once_the_package_is_mended_a_new_game_gets_its_cards(self):
        self.cut("Hero")
        self.start_damaged("Hero.tavrin")
        result = self.run_game(f"include {SIGN_IN}\nsaved HeroInst name=liubei\n")
        self.assertEqual(result.returncode, 0, result.stderr[-3000:])

    def test_a_damaged_screen_says_where_instead_of_doing_nothing(self):
        content = self.package.parent / "content"
        screen = content / "templates/UI/Panels/HomePanel.json"
        screen.parent.mkdir(parents=True)
        shipped = Path(__file__).parents[2] / "content/templates/UI/Panels/HomePanel.json"
        screen.write_bytes(shipped.read_bytes()[:300])
        steps = SIGN_IN.read_text().replace("until HomePanel", "")
        script = ("allow HomePanel\n" + steps +
                  "until MsgBoxOK/label 5 \"The game's data is damaged (templates/UI/Panels/HomePanel.json: line *\"\n")
        result = self.run_game(script, "--content", str(content))
        self.assertEqual(result.returncode, 0, result.stderr[-3000:])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
