"""A lost or damaged save comes back from its copies, and no copy is ever replaced by a lost or damaged save. What
the game cannot mend, or must not change, it tells as it is.

Each case starts from a data folder that the first battle and a second start have left: the save, `tavrin.tmp`,
`backup` and one daily copy. Usage: save_recovery_test.py TAVRIN_DRIVE
"""

import fnmatch
import hashlib
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

DRIVE = sys.argv[1]
ROOT = Path(__file__).parents[2]
FIRST_BATTLE = ROOT / "tests/play/first-battle.play"
PHRASE = "a phrase for this test"
# What the first battle leaves in the save: its three stars, and 1000 gold with 220 won and 200 spent.
WON = ["shu1_1|3"]
GOLD = "1020"

# Signs in again, hears what was restored, reaches home with the battle's gold, and hears it only once.
TOLD_AND_BACK = """until ContinueBtn 10
click ContinueBtn
until MsgBoxOK 10 {told}
click MsgBoxOK/btnOK
until HomePanel/Corner/Gold 5 {gold}
restart
until ContinueBtn 10
click ContinueBtn
until HomePanel/Corner/Gold 5 {gold}
absent MsgBoxOK
"""
# Signs in again and reaches home with the battle's gold, with nothing to tell, twice.
QUIETLY_BACK = """until ContinueBtn 10
click ContinueBtn
until HomePanel/Corner/Gold 5 1020
absent MsgBoxOK
restart
until ContinueBtn 10
click ContinueBtn
until HomePanel/Corner/Gold 5 1020
"""
# Signs in once and reaches home with the gold given.
COME_BACK = """until ContinueBtn 10
click ContinueBtn
until HomePanel/Corner/Gold 5 {gold}
absent MsgBoxOK
"""


def key_of(save):
    """A save lies in the folder that is named by its account key."""
    return hashlib.sha1((save.parent.name + PHRASE).encode()).hexdigest()


def query(save, sql):
    result = subprocess.run(["sqlcipher", str(save)], input=f"PRAGMA key = '{key_of(save)}';\n{sql}", text=True,
                            capture_output=True, check=True)
    return [line for line in result.stdout.splitlines() if line != "ok"] or ["ok"]


def integrity(save):
    return query(save, "PRAGMA integrity_check;")


def held_open(save, sql, leaves):
    """Runs the statements in a sqlcipher process and kills it once the file `leaves` has content."""
    process = subprocess.Popen(["sqlcipher", str(save)], stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                               text=True)
    process.stdin.write(f"PRAGMA key = '{key_of(save)}';\n{sql}\n")
    process.stdin.flush()
    deadline = time.monotonic() + 10
    while not (leaves.exists() and leaves.stat().st_size > 0) and time.monotonic() < deadline:
        time.sleep(0.05)
    process.send_signal(signal.SIGKILL)
    process.wait()
    process.stdin.close()
    assert leaves.stat().st_size > 0, f"sqlcipher left no {leaves.name}"


PLAYED = None


def setUpModule():
    global PLAYED
    PLAYED = Path(unittest.enterModuleContext(tempfile.TemporaryDirectory()))
    drive(PLAYED, str(FIRST_BATTLE))


class PlayedFolder(unittest.TestCase):
    """A fresh copy of the played folder for each case."""

    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.lay_out()

    def lay_out(self):
        shutil.copytree(PLAYED / "data", self.folder / "data")
        (self.account,) = [path.parent for path in (self.folder / "data").glob("*/tavrin")]
        self.save = self.account / "tavrin"
        self.backup = self.account / "backup"
        (self.daily,) = (self.account / "daily").iterdir()

    def start(self, script, day=None, phrase=PHRASE, as_user=()):
        return drive(self.folder, script, *(["--now", f"{day}T12:00"] if day else []), phrase=phrase,
                     as_user=as_user)

    def set_gold(self, gold):
        query(self.save, f"UPDATE ItemInst SET count = {gold} WHERE name = 'jinbi';")

    def expect_the_battle_everywhere(self):
        for copy in [self.save, self.account / "tavrin.tmp", self.backup]:
            self.assertEqual(integrity(copy), ["ok"], copy.name)
            self.assertEqual(query(copy, "SELECT name, star FROM LevelInst;"), WON, copy.name)


class SaveRecoveryTest(PlayedFolder):
    def damage_backups(self):
        """Damages every copy but the daily one."""
        for copy in [self.backup, self.account / "tavrin.tmp"]:
            copy.write_bytes(b"x" * 4096)

    def test_a_lost_save_comes_back_from_its_newest_sound_copy(self):
        cases = [
            ("deleted", lambda: self.save.unlink(), "missing*restored*backup"),
            ("emptied", lambda: self.save.write_bytes(b""), "damaged (the file is empty)*restored*backup"),
            ("deleted, with damaged backups", lambda: (self.save.unlink(), self.damage_backups()),
             f"missing*restored*daily/{self.daily.name}"),
        ]
        for name, lose, told in cases:
            with self.subTest(name):
                self.setUp()
                lose()
                self.start(TOLD_AND_BACK.format(told=f"*{told}*", gold=GOLD))
                self.expect_the_battle_everywhere()

    def test_a_lost_save_without_a_sound_copy_is_reported_and_nothing_is_replaced(self):
        self.save.unlink()
        self.damage_backups()
        self.daily.write_bytes(b"x" * 4096)
        self.start("allow the save is missing\nuntil ContinueBtn 10\nclick ContinueBtn\n"
                   "until MsgBoxOK 10 Your save cannot be used (the file is missing), and none of its copies is sound*"
                   "\nabsent HomePanel\n")
        self.assertFalse(self.save.exists())
        self.assertEqual(self.backup.read_bytes(), b"x" * 4096)

    def test_a_key_phrase_that_opens_no_copy_is_named_and_nothing_is_changed(self):
        before = files_in(self.account)
        self.start("allow file is encrypted or is not a database\nallow opens with the key\n"
                   "until ContinueBtn 10\nclick ContinueBtn\n"
                   "until MsgBoxOK 10 *saveKeyPhrase*not the one*\nabsent HomePanel\n", phrase="another phrase")
        self.assertEqual(files_in(self.account), before)
        self.start(QUIETLY_BACK)
        self.expect_the_battle_everywhere()

    def test_a_restore_that_cannot_finish_changes_no_copy_and_says_what_failed(self):
        # A later start leaves gold in the copies of that start, but not in the day's copy made before it.
        self.set_gold(2001)
        self.start(COME_BACK.format(gold=2001))
        temporary = self.account / "tavrin.tmp"
        copies = {copy: copy.read_bytes() for copy in [temporary, self.daily]}
        self.save.unlink()
        self.save.mkdir()
        self.backup.write_bytes(b"x" * 4096)

        self.start("allow could not be put in the save's place\nuntil ContinueBtn 10\nclick ContinueBtn\n"
                   "until MsgBoxOK 10 *(the file is missing)*\"tavrin.tmp\" could not be put in its place "
                   "(a file, folder or link is in the way). Nothing has been changed.\n"
                   "absent HomePanel\n")
        self.assertEqual({copy: copy.read_bytes() for copy in copies}, copies)
        self.assertEqual(self.backup.read_bytes(), b"x" * 4096)

        self.save.rmdir()
        self.start(TOLD_AND_BACK.format(told="*missing*restored*tavrin.tmp*", gold=2001))

    def test_the_newest_copy_is_the_one_written_last_whatever_the_clock_said(self):
        for day, gold in [("2027-01-03", 2001), ("2026-01-04", 2002), ("2026-01-05", 2003)]:
            self.set_gold(gold)
            self.start(COME_BACK.format(gold=gold), day)
        for copy in [self.save, self.account / "tavrin.tmp", self.backup]:
            copy.write_bytes(b"x" * 4096)

        self.start(TOLD_AND_BACK.format(told="*damaged*restored*daily/20260105*", gold=2003), "2026-01-06")

    def test_room_for_a_daily_copy_is_made_by_the_copy_written_first(self):
        # Twenty copies of the first start, under later dates; then the clock goes back.
        for day in range(10, 30):
            shutil.copy(self.daily, self.daily.parent / f"202601{day}")
        for day in ["2025-12-01", "2025-12-02"]:
            self.start(COME_BACK.format(gold=GOLD), day)
        self.assertEqual(sorted(path.name for path in self.daily.parent.iterdir()),
                         ["20251201", "20251202", *(f"202601{day}" for day in range(11, 30))])

    def test_the_daily_folder_holds_as_many_files_as_the_readme_says_before_one_goes(self):
        told = {doc: int(re.search(r"past (\d+) files", (ROOT / doc).read_text())[1])
                for doc in ["README.md", "docs/saves.md"]}
        most = told["docs/saves.md"]
        self.assertEqual(told["README.md"], most)
        for day in range(10, 10 + most - 1):
            shutil.copy(self.daily, self.daily.parent / f"202601{day}")
        self.start(COME_BACK.format(gold=GOLD), "2025-12-01")
        self.assertEqual(len(list(self.daily.parent.iterdir())), most + 1)
        self.start(COME_BACK.format(gold=GOLD), "2025-12-02")
        names = sorted(path.name for path in self.daily.parent.iterdir())
        self.assertEqual(len(names), most + 1)
        self.assertEqual(names[:2], ["20251201", "20251202"])

    def test_only_the_games_own_copies_make_room_in_the_daily_folder(self):
        # Twenty files of the player's named like dates, or copies beside a temporary that a stopped write left.
        players = [f"202602{day}" for day in range(10, 30)]
        copies = [f"202602{day}" for day in range(10, 29)]
        cases = {
            "files of the player's": (players, b"mine", [], players),
            "a leftover temporary": (copies, None, ["20260301.tmp"], [self.daily.name, *copies]),
        }
        for name, (others, content, leftovers, kept) in cases.items():
            with self.subTest(name):
                self.setUp()
                for other in others:
                    target = self.daily.parent / other
                    target.write_bytes(content) if content else shutil.copy(self.daily, target)
                for leftover in leftovers:
                    (self.daily.parent / leftover).write_bytes(self.daily.read_bytes()[:4096])
                before = {other: (self.daily.parent / other).read_bytes() for other in others}

                self.start(COME_BACK.format(gold=GOLD), "2026-03-05")
                self.assertEqual(sorted(path.name for path in self.daily.parent.iterdir()), sorted([*kept, "20260305"]))
                self.assertEqual({other: (self.daily.parent / other).read_bytes() for other in others}, before)

    def test_a_save_that_lost_a_table_or_a_column_is_damaged_and_restored(self):
        without_star = ("CREATE TABLE kept AS SELECT name, mode, stage, nextPlayTime FROM LevelInst;\n"
                        "DROP TABLE LevelInst;\nALTER TABLE kept RENAME TO LevelInst;")
        cases = [
            ("a table", "DROP TABLE LevelInst;", "part of what a save holds is missing from it"),
            ("a column", without_star, "part of what a save holds is missing from it"),
        ]
        for name, loss, told in cases:
            with self.subTest(name):
                self.setUp()
                query(self.save, loss)
                self.start(TOLD_AND_BACK.format(told=f"*{told}*restored*backup*kept*aside*", gold=GOLD))
                self.expect_the_battle_everywhere()
                self.assertEqual(len(list((self.account / "aside").iterdir())), 1)

    def test_damaged_indexes_are_rebuilt_before_the_save_is_copied(self):
        # Each of the two indexes then holds the other's rows, which only the whole check compares.
        indexes = "name IN ('sqlite_autoindex_ItemInst_1', 'sqlite_autoindex_AwardInst_1')"
        roots = query(self.save, f"SELECT rootpage FROM sqlite_master WHERE {indexes};")
        swap = f"WHEN {roots[0]} THEN {roots[1]} WHEN {roots[1]} THEN {roots[0]}"
        query(self.save, f"PRAGMA writable_schema = ON;\n"
                         f"UPDATE sqlite_master SET rootpage = CASE rootpage {swap} END WHERE {indexes};")
        self.assertEqual(query(self.save, "PRAGMA quick_check;"), ["ok"])
        self.assertIn("row 1 missing from index", integrity(self.save)[0])

        self.start(QUIETLY_BACK)
        self.expect_the_battle_everywhere()

    def test_a_damaged_save_is_kept_aside_and_restored(self):
        damaged = bytearray(self.save.read_bytes())
        damaged[len(damaged) // 2] ^= 1
        self.save.write_bytes(damaged)
        # As an older game left it.
        self.save.chmod(0o644)

        self.start(TOLD_AND_BACK.format(told="*damaged*restored*backup*kept*aside*", gold=GOLD))
        self.expect_the_battle_everywhere()
        (kept,) = (self.account / "aside").iterdir()
        self.assertEqual(kept.read_bytes(), damaged)
        self.assertEqual(kept.stat().st_mode & 0o777, 0o600)

    def test_a_stale_journal_beside_a_restored_backup_reaches_no_copy(self):
        # A newer save with five more items crashes while it rewrites their page, but not the index's.
        newer = self.account / "newer"
        shutil.copy(self.save, newer)
        query(newer, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5) "
                     "INSERT INTO ItemInst (name, count) SELECT 'later' || i, i FROM n;")
        journal = self.account / "newer-journal"
        held_open(newer, "PRAGMA synchronous = OFF;\nBEGIN;\nUPDATE ItemInst SET count = count + 1;", journal)
        # The player restores the backup by hand and leaves the journal.
        shutil.copy(self.backup, self.save)
        journal.rename(self.account / "tavrin-journal")
        newer.unlink()

        self.start(TOLD_AND_BACK.format(told="*damaged*restored*backup*", gold=GOLD))
        self.expect_the_battle_everywhere()
        self.assertEqual(query(self.save, "SELECT count(*) FROM ItemInst WHERE name LIKE 'later%';"), ["0"])
        self.assertFalse((self.account / "tavrin-journal").exists())

    def test_a_write_ahead_log_is_kept_aside_unread(self):
        newer = self.account / "newer"
        shutil.copy(self.save, newer)
        held_open(newer, "PRAGMA journal_mode = WAL;\nUPDATE ItemInst SET count = 4321 WHERE name = 'jinbi';",
                  self.account / "newer-wal")
        log = (self.account / "newer-wal").read_bytes()
        for ending in ["-wal", "-shm"]:
            (self.account / f"newer{ending}").rename(self.account / f"tavrin{ending}")
        newer.unlink()

        self.start(QUIETLY_BACK)
        self.assertEqual(query(self.save, "SELECT count FROM ItemInst WHERE name = 'jinbi';"), [GOLD])
        self.expect_the_battle_everywhere()
        self.assertFalse((self.account / "tavrin-wal").exists())
        kept = [path for path in (self.account / "aside").iterdir() if path.name.startswith("tavrin-wal")]
        self.assertEqual([path.read_bytes() for path in kept], [log])


# A newer version of the game wrote the save: its content version is higher, a setting of its own differs, and
# its sign-in table keeps a rule that this version breaks when a day is claimed.
NEWER_SAVE = """UPDATE ConfigInst SET val = '2' WHERE name = 'ver';
UPDATE ConfigInst SET val = '60' WHERE name = 'maxLevel';
ALTER TABLE SigninInst RENAME TO older;
CREATE TABLE "SigninInst" ("name" varchar(140) primary key not null, "day" integer, "resign" integer,
    "signed" integer, "resetMonth" integer, CHECK ("signed" = 0));
INSERT INTO SigninInst SELECT * FROM older;
DROP TABLE older;
"""
NOBODY = 65534


class LinksTest(PlayedFolder):
    """A link where a file or folder of the save belongs leads to the player's own files, which the game
    neither changes, moves nor deletes: it tells what the link keeps it from doing."""

    def setUp(self):
        super().setUp()
        self.mine = self.folder / "mine"
        self.mine.mkdir()

    def files_of_mine(self):
        return {path.name: (path.read_bytes(), path.stat().st_mode & 0o777) for path in self.mine.iterdir()}

    def test_a_save_that_is_a_link_is_left_alone(self):
        cases = {"to a text": b"my notes", "to a copy of the save": self.save.read_bytes()}
        for name, content in cases.items():
            with self.subTest(name):
                self.setUp()
                (self.mine / "file").write_bytes(content)
                (self.mine / "file").chmod(0o644)
                self.save.unlink()
                self.save.symlink_to(self.mine / "file")
                before = self.files_of_mine()

                self.start("allow a link\nuntil ContinueBtn 10\nclick ContinueBtn\n"
                           "until MsgBoxOK 10 Your save could not be opened (a file, folder or link is in the way).*"
                           "\nabsent HomePanel\n")
                self.assertEqual(self.files_of_mine(), before)
                self.assertEqual(os.readlink(self.save), str(self.mine / "file"))
                self.assertFalse((self.account / "aside").exists())

    def test_a_copy_that_is_a_link_costs_that_copy_only_and_is_named(self):
        told = {
            "tavrin.tmp": 'A link stands where the copy "tavrin.tmp" belongs in the save\'s folder. The game neither '
                          'follows nor replaces a link, so this start made no copy of your save: "backup" and '
                          'today\'s copy are made from "tavrin.tmp". Your save itself is unharmed, and the game goes on.',
            "backup": 'A link stands where the copy "backup" belongs in the save\'s folder. The game neither follows '
                      'nor replaces a link, so your save was not copied to "backup" at this start. Your save itself '
                      'is unharmed, and the game goes on.',
        }
        for name, notice in told.items():
            with self.subTest(name):
                self.setUp()
                (self.mine / "file").write_bytes(b"my notes")
                copy = self.account / name
                copy.unlink()
                copy.symlink_to(self.mine / "file")
                self.set_gold(2001)
                backup = self.backup.read_bytes() if name != "backup" else None

                self.start(f"allow a link\nuntil ContinueBtn 10\nclick ContinueBtn\nuntil MsgBoxOK 10 {notice}\n"
                           "wait 1\nfits\nclick MsgBoxOK/btnOK\nuntil HomePanel/Corner/Gold 5 2001\n")
                self.assertEqual(os.readlink(copy), str(self.mine / "file"))
                self.assertEqual(self.files_of_mine(), {"file": (b"my notes", 0o644)})
                if name == "backup":
                    gold = "SELECT count FROM ItemInst WHERE name = 'jinbi';"
                    self.assertEqual(query(self.account / "tavrin.tmp", gold), ["2001"])
                else:
                    self.assertEqual(self.backup.read_bytes(), backup)

    def test_a_restore_reads_a_copy_through_a_link_and_leaves_the_link_as_it_is(self):
        restored = ("until ContinueBtn 10\nclick ContinueBtn\n"
                    f"until MsgBoxOK 10 Your save was missing, so the game restored it from its copy "
                    f"\"daily/{self.daily.name}\"*\nclick MsgBoxOK/btnOK\n")
        day_not_copied = ("until MsgBoxOK 5 \"Today's copy of your save could not be written (a file, folder or link "
                          "is in the way)*\"\nclick MsgBoxOK/btnOK\n")
        # Whether the daily folder is the link, rather than the day's copy; and whether the other copies are gone.
        cases = {
            "a daily copy, beside older copies": (False, False),
            "a daily copy, the only one": (False, True),
            "the daily folder, with the only copy": (True, True),
        }
        for name, (folder, only) in cases.items():
            with self.subTest(name):
                self.setUp()
                linked = self.daily.parent if folder else self.daily
                # The player's copy is written later than any of the game's, and holds other gold.
                newer = self.account / "newer"
                shutil.copy(self.save, newer)
                query(newer, "UPDATE ItemInst SET count = 4321 WHERE name = 'jinbi';\nPRAGMA user_version = 99;")
                newer.rename(self.mine / self.daily.name)
                shutil.rmtree(linked) if linked.is_dir() else linked.unlink()
                linked.symlink_to(self.mine if folder else self.mine / self.daily.name)
                self.save.unlink()
                if only:
                    self.backup.unlink()
                    (self.account / "tavrin.tmp").unlink()
                before = self.files_of_mine()

                self.start("allow a link\n" + restored + (day_not_copied if folder else "") +
                           "until HomePanel/Corner/Gold 5 4321\n")
                self.assertEqual(self.files_of_mine(), before)
                self.assertTrue(linked.is_symlink())
                self.assertFalse(self.save.is_symlink())
                self.assertEqual(integrity(self.save), ["ok"])
                self.assertEqual(query(self.save, "SELECT name, star FROM LevelInst;"), WON)

    def test_an_aside_link_keeps_a_damaged_save_in_its_place(self):
        self.account.joinpath("aside").symlink_to(self.mine)
        self.save.write_bytes(b"x" * 4096)

        self.start("allow a link\nuntil ContinueBtn 10\nclick ContinueBtn\n"
                   "until MsgBoxOK 10 *could not be put in its place (a file, folder or link is in the way)*"
                   "\nabsent HomePanel\n")
        self.assertEqual(self.files_of_mine(), {})
        self.assertEqual(self.save.read_bytes(), b"x" * 4096)

    def test_a_daily_link_costs_the_days_copy_only(self):
        for day in range(10, 31):
            (self.mine / f"202601{day}").write_text(f"my day {day}")
        before = self.files_of_mine()
        shutil.rmtree(self.daily.parent)
        self.daily.parent.symlink_to(self.mine)

        for day in ["2026-02-01", "2026-02-02"]:
            self.start(DAY_NOT_COPIED.format(reason="a file, folder or link is in the way"), day)
        self.assertEqual(self.files_of_mine(), before)


# The day's copy fails, and so does nothing else: told once, and the game goes on.
DAY_NOT_COPIED = """until ContinueBtn 10
click ContinueBtn
until MsgBoxOK 10 "Today's copy of your save could not be written ({reason}). Your save itself is unharmed*"
click MsgBoxOK/btnOK
until HomePanel/Corner/Gold 5 1020
wait 1
absent MsgBoxOK
"""


class SaveNoticesTest(PlayedFolder):
    def test_a_newer_save_is_told_once_and_kept_as_it_is(self):
        query(self.save, NEWER_SAVE)
        self.start(TOLD_AND_BACK.format(told="Your save comes from a newer version of the game (content version 2;*",
                                        gold=GOLD))
        settings = "SELECT val FROM ConfigInst WHERE name IN ('maxLevel', 'ver') ORDER BY name;"
        self.assertEqual(query(self.save, settings), ["60", "2"])

    def test_a_rule_of_a_newer_save_that_refuses_a_change_is_named(self):
        query(self.save, NEWER_SAVE)
        self.start("allow CHECK constraint failed\nuntil ContinueBtn 10\nclick ContinueBtn\n"
                   "until MsgBoxOK 10 *newer version*\nclick MsgBoxOK/btnOK\n"
                   "click SigninBtn\nclick Item0000/collider\n"
                   "until MsgBoxOK 5 *(a rule of the save refused the change). Your save comes from a newer version*\n")

    def test_a_folder_that_the_game_may_not_write_to_is_named(self):
        data = self.folder / "data"
        as_user = []
        if os.geteuid() == 0:
            # The superuser may write anywhere.
            as_user = ["setpriv", f"--reuid={NOBODY}", f"--regid={NOBODY}", "--clear-groups"]
            for path in [self.folder, *self.folder.rglob("*")]:
                os.chown(path, NOBODY, NOBODY)
        data.chmod(0o555)
        try:
            self.start("allow Permission denied\n"
                       "until MsgBoxOK 10 *(permission was denied). The game is not allowed to write there*\n",
                       as_user=as_user)
        finally:
            data.chmod(0o755)

    def test_a_daily_file_costs_the_days_copy_only(self):
        cases = {
            "a file": (lambda daily: daily.write_text("mine"), "a file, folder or link is in the way"),
            "a link to a file": (lambda daily: daily.symlink_to(self.folder / "mine"),
                                 "a file, folder or link is in the way"),
        }
        for name, (make, reason) in cases.items():
            with self.subTest(name):
                self.setUp()
                daily = self.account / "daily"
                shutil.rmtree(daily)
                (self.folder / "mine").write_text("mine")
                make(daily)
                self.start(DAY_NOT_COPIED.format(reason=reason), "2026-02-01")
                self.assertEqual(daily.read_text(), "mine")
                self.assertEqual(query(self.account / "tavrin.tmp", "SELECT name, star FROM LevelInst;"), WON)

    def test_a_home_folder_that_the_game_may_not_write_to_is_named_with_the_reason(self):
        home = self.folder / "home"
        home.mkdir()
        as_user = []
        if os.geteuid() == 0:
            as_user = ["setpriv", f"--reuid={NOBODY}", f"--regid={NOBODY}", "--clear-groups"]
            os.chown(self.folder, NOBODY, NOBODY)
            os.chown(home, NOBODY, NOBODY)
        home.chmod(0o555)
        data = home / ".local/share/tavrin"
        result = subprocess.run([*as_user, DRIVE, "--data-dir", str(data), "-"], input="until LoginPanel 10\n",
                                text=True, capture_output=True, timeout=60)
        self.assertEqual(result.returncode, 1, result.stderr)
        self.assertIn(f"Cannot use the data folder {data}: Permission denied.", result.stderr)

    def test_settings_that_cannot_be_kept_are_told_once(self):
        settings = self.folder / "data/preferences.json"
        settings.unlink()
        settings.mkdir()
        # Every change of a setting fails, and the first is told.
        self.start("allow preferences.json\nuntil ContinueBtn 10\nclick ContinueBtn\n"
                   "until MsgBoxOK 10 Your settings cannot be saved in preferences.json (a file, folder or link is "
                   "in the way)*\nclick MsgBoxOK/btnOK\nuntil HomePanel/Corner/Gold 5 1020\nwait 2\nabsent MsgBoxOK\n")

    def test_unreadable_settings_are_told_once(self):
        settings = self.folder / "data/preferences.json"
        settings.write_text('{"audioVolume": {"float": 0.5')
        told = TOLD_AND_BACK.format(told="Your settings could not be read*", gold=GOLD)
        self.start("allow preferences.json\n" + told)
        self.assertEqual((self.folder / "data/preferences.json.damaged").read_text(), '{"audioVolume": {"float": 0.5')



def overwrite(path, offset, data):
    with open(path, "r+b") as file:
        file.seek(offset)
        file.write(data)


# Three kinds of damage that the game tells apart, and how the English notice names each.
DAMAGES = [
    ("random pages", lambda save: overwrite(save, 4096, random.Random(45).randbytes(4096)),
     "some of its pages are corrupt"),
    ("cut short", lambda save: os.truncate(save, 12000), "the file is cut short"),
    ("emptied", lambda save: save.write_bytes(b""), "the file is empty"),
]
RESTORED = ('Your save was damaged ({kind}), so the game restored it from its copy "backup". The damaged file is '
            'kept as "aside/tavrin-2026*" in the save\'s folder.')
# A new player in the language that the setting gives, with the tutorial skipped; then a second start.
NEW_PLAYER = f"""include {ROOT / 'tests/play/steps/new-game-any-language.play'}
restart
until ContinueBtn 10
click ContinueBtn
until HomePanel 5
"""
SHOW_NOTICE = """until ContinueBtn 10
click ContinueBtn
until MsgBoxOK 10
wait 1
fits
tree MsgBoxOK/label
"""


class RestoreNoticeTest(unittest.TestCase):
    def test_a_restore_is_told_whole_in_every_language_with_its_files_named_in_the_saves_folder(self):
        root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        for language in ["en", "chs", "cht", "jp", "sp", "kr"]:
            played = root / language
            played.mkdir()
            drive(played, NEW_PLAYER, "--set", f"locale={language}")
            for name, damage, kind in DAMAGES:
                with self.subTest(language=language, damage=name):
                    folder = root / f"{language}-{name}"
                    shutil.copytree(played, folder)
                    damage(next(folder.glob("data/*/tavrin")))
                    shown = drive(folder, SHOW_NOTICE).stdout
                    (text,) = re.findall(r'MsgBoxOK/label \S+ \S+ "(.*)"$', shown, re.M)
                    self.assertNotIn(str(folder), text)
                    for library_words in ["database", "malformed", "Page ", "error code"]:
                        self.assertNotIn(library_words, text)
                    if language == "en":
                        self.assertTrue(fnmatch.fnmatchcase(text, RESTORED.format(kind=kind)), text)
                    else:
                        self.assertNotIn(kind, text)
                    if language in ["chs", "cht", "jp", "kr"]:
                        # Only the names of the files are in Latin letters.
                        words = re.sub(r"backup|aside/tavrin-[0-9-]+", "", text)
                        self.assertIsNone(re.search("[A-Za-z]", words), text)
                    self.assertNotIn("(이)", text)


class FullDiskTest(PlayedFolder):
    """The data folder on a small disk of its own, which a filler file makes full."""

    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        mounted = subprocess.run(["mount", "-t", "tmpfs", "-o", "size=3m", "tmpfs", str(self.folder)],
                                 capture_output=True)
        if mounted.returncode != 0:
            self.skipTest(f"cannot mount a small disk here: {mounted.stderr.decode()}")
        self.addCleanup(subprocess.run, ["umount", str(self.folder)], check=True)
        self.lay_out()

    def fill_disk(self, leaving):
        disk = os.statvfs(self.folder)
        self.filler = self.folder / "filler"
        self.filler.write_bytes(bytes(disk.f_bavail * disk.f_frsize - leaving))

    def test_a_restore_whose_start_then_fails_is_told_by_that_start_once(self):
        os.truncate(self.save, 15360)
        self.fill_disk(leaving=32 * 1024)
        self.start("allow No space left on device\nuntil ContinueBtn 10\nclick ContinueBtn\n"
                   "until MsgBoxOK 10 Your save was damaged (the file is cut short), so the game restored it from "
                   "its copy \"backup\"*\nwait 1\nfits\nclick MsgBoxOK/btnOK\n"
                   "until MsgBoxOK 5 Your save could not be opened (the disk is full)*\nwait 1\nfits\n"
                   "click MsgBoxOK/btnOK\n"
                   "absent HomePanel 2\n")
        self.filler.unlink()
        self.start(QUIETLY_BACK)
        self.expect_the_battle_everywhere()


def files_in(folder):
    return {path: path.read_bytes() for path in folder.rglob("*") if path.is_file()}


def drive(folder, script, *arguments, phrase=PHRASE, as_user=()):
    """Plays a script, given as text or as the path of its file."""
    from_file = script.endswith(".play")
    result = subprocess.run([*as_user, DRIVE, "--data-dir", "data", "--set", f"saveKeyPhrase={phrase}", *arguments,
                             script if from_file else "-"], input=None if from_file else script, text=True,
                            cwd=folder, capture_output=True, timeout=300)
    if result.returncode != 0:
        raise AssertionError(f"the game failed:\n{result.stdout}{result.stderr}")
    return result


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
