"""A player's data folder after the first battle and a second start, damaged or set up badly: the save is never
orphaned, a damaged table is mended, and what cannot work is told.

Usage: data_folder_test.py TAVRIN_DRIVE NO_LOCKS_LIBRARY
"""

import json
import os
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

DRIVE = sys.argv[1]
# Preloaded, it makes every lock fail as on a file system that cannot lock.
NO_LOCKS = sys.argv[2]
PLAY = Path(__file__).parents[1] / "play"
APPCONFIG = Path(__file__).parents[2] / "content/appconfig.ini"
PATIENCE_SECONDS = 120
# Nothing listens on the discard port of the loopback, so a connection there is refused at once.
UNREACHABLE = "https://127.0.0.1:9"

COME_BACK = """until ContinueBtn 10
click ContinueBtn
until HomePanel 5
"""
# The Cards screen lists the cards of the table Hero.
CARDS = COME_BACK + "click goBtnCards\nexpect gridCardsHave/Item0000/LabName\n"


def setting(name):
    for line in APPCONFIG.read_text().splitlines():
        if line.startswith(name + "="):
            return line.split("=", 1)[1].strip()
    raise KeyError(name)


def command(data, *settings):
    return [DRIVE, "--data-dir", str(data), *(word for pair in settings for word in ("--set", pair)), "-"]


def drive(data, script, *settings, environment=None):
    return subprocess.run(command(data, *settings), input=script, text=True, capture_output=True, cwd=data.parent,
                          timeout=PATIENCE_SECONDS, env=environment)


def stored_account(data):
    key = setting("accountFileKey").encode().hex()
    command = ["openssl", "enc", "-d", "-aes-192-ecb", "-K", key, "-in", str(data / "account.json")]
    return json.loads(subprocess.run(command, capture_output=True, check=True).stdout)


def account_folders(data):
    return sorted(path.name for path in data.iterdir() if (path / "tavrin").exists())


class DataFolderTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.made = Path(tempfile.mkdtemp())
        data = cls.made / "data"
        for script in (f"include {PLAY / 'first-battle.play'}\n", COME_BACK):
            result = drive(data, script)
            assert result.returncode == 0, result.stderr
        cls.guest = account_folders(data)[0]

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.made)

    def setUp(self):
        self.fresh_copy()

    def fresh_copy(self):
        self.data = Path(self.enterContext(tempfile.TemporaryDirectory())) / "data"
        shutil.copytree(self.made / "data", self.data)

    def assert_plays(self, script, *settings, environment=None):
        result = drive(self.data, script, *settings, environment=environment)
        self.assertEqual(result.returncode, 0, result.stderr)
        return result

    def test_a_lost_device_id_is_restored_and_the_guest_goes_on_with_the_save(self):
        def lost_account_file(data):
            (data / "device-id").unlink()
            (data / "account.json").unlink()

        cases = {
            "empty": (lambda data: (data / "device-id").write_text(""), self.guest),
            "deleted": (lambda data: (data / "device-id").unlink(), self.guest),
            "leaving its folder": (lambda data: (data / "device-id").write_text("../x\n"), self.guest),
            "another id": (lambda data: (data / "device-id").write_text("b1a2\n"), "b1a2"),
        }
        for name, (damage, device_id) in cases.items():
            with self.subTest(name):
                self.fresh_copy()
                damage(self.data)
                self.assert_plays("until ContinueBtn 10 Continue\n" + COME_BACK)
                self.assertEqual((self.data / "device-id").read_text().strip(), device_id)
                self.assertEqual(account_folders(self.data), [self.guest])
                self.assertEqual(stored_account(self.data)["userID"], self.guest)

        with self.subTest("with account.json lost too, from the only save"):
            self.fresh_copy()
            lost_account_file(self.data)
            self.assert_plays("until MsgBoxOK 10\nclick MsgBoxOK/btnOK\nclick GuestBtn\n"
                              "until ContinueBtn 5 Continue\n" + COME_BACK)
            self.assertEqual((self.data / "device-id").read_text().strip(), self.guest)
            self.assertEqual(account_folders(self.data), [self.guest])

    def test_a_table_cut_in_half_is_copied_again_and_its_cards_show(self):
        table = self.data / "HotUpdate/Hero.tavrin"
        whole = table.read_bytes()
        table.write_bytes(whole[:len(whole) // 2])
        result = self.assert_plays(CARDS)
        self.assertEqual(table.read_bytes(), whole)
        self.assertIn("HotUpdate/Hero.tavrin failed its digest; copied it again from the package", result.stderr)

    def test_the_files_with_a_token_or_key_are_the_users_alone(self):
        for name in ("account.json", "device-id", "device.key", "playerAccount.save", "gameInfoData.save"):
            with self.subTest(name):
                path = self.data / name
                if path.exists():
                    self.assertEqual(path.stat().st_mode & 0o777, 0o600)
        self.assertTrue((self.data / "account.json").exists())

    def test_the_save_and_its_copies_are_the_users_alone(self):
        account = self.data / self.guest
        # A save of an older game was readable by all.
        (account / "tavrin").chmod(0o644)
        self.assert_plays(COME_BACK)
        saves = [account / name for name in ("tavrin", "tavrin.tmp", "backup")] + list((account / "daily").iterdir())
        self.assertEqual({path.name: path.stat().st_mode & 0o777 for path in saves},
                         {path.name: 0o600 for path in saves})

    def test_a_second_game_never_plays_where_another_runs(self):
        # The first game is paused once it holds its locks, which the system lists with its process id.
        first = subprocess.Popen(command(self.data), stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                                 stderr=subprocess.DEVNULL, text=True, cwd=self.data.parent)
        self.addCleanup(first.wait)
        self.addCleanup(first.kill)
        first.stdin.write("until ContinueBtn 10\nwait 1000000\n")
        first.stdin.close()
        deadline = time.monotonic() + PATIENCE_SECONDS
        while f" {first.pid} " not in Path("/proc/locks").read_text():
            self.assertIsNone(first.poll(), "the first game has ended")
            self.assertLess(time.monotonic(), deadline, "the first game takes no lock")
            time.sleep(0.01)
        first.send_signal(signal.SIGSTOP)

        for name, change in [("as it is", lambda: None), ("with the lock file deleted", (self.data / "lock").unlink)]:
            with self.subTest(name):
                change()
                second = drive(self.data, COME_BACK)
                self.assertEqual(second.returncode, 1)
                self.assertIn("The game is already running on the data folder", second.stderr)
        self.assertIsNone(first.poll())

    def test_where_the_folder_cannot_be_locked_the_player_is_told_once(self):
        without_locks = {**os.environ, "LD_PRELOAD": NO_LOCKS}
        told = ("until ContinueBtn 10\nclick ContinueBtn\nuntil MsgBoxOK/label 10 This data folder cannot be locked*"
                f"{self.data}\nclick MsgBoxOK/btnOK\n")
        with self.subTest("alone"):
            self.assert_plays(told + "until HomePanel 5\nwait 2\nabsent MsgBoxOK\n", environment=without_locks)

        with self.subTest("before a restored save"):
            (self.data / self.guest / "tavrin").unlink()
            self.assert_plays(told + "until MsgBoxOK/label 5 *missing*restored*\nclick MsgBoxOK/btnOK\n"
                              "wait 2\nabsent MsgBoxOK\nexpect HomePanel\n", environment=without_locks)

    def test_a_setting_that_is_missing_or_unusable_is_named_at_start(self):
        cases = {
            "accountFileKey=": "the setting accountFileKey is missing",
            "accountFileKey=0123456789": "the setting accountFileKey must be 16, 24 or 32 characters long",
            "saveKeyPhrase=": "the setting saveKeyPhrase is missing",
            "tableDigestKey=not hexadecimal": "the setting tableDigestKey must be hexadecimal",
        }
        for pair, reason in cases.items():
            with self.subTest(pair):
                result = drive(self.data, COME_BACK, pair)
                self.assertEqual(result.returncode, 1)
                self.assertIn("The game cannot start: " + reason, result.stderr)
                self.assertIn(str(APPCONFIG), result.stderr)

    def test_the_language_setting_takes_the_games_codes_and_names_a_value_it_cannot_use(self):
        shutil.rmtree(self.data)
        self.assert_plays("until GuestBtn/Label 10 게스트로 플레이\n", "locale=kr")

        shutil.rmtree(self.data)
        result = self.assert_plays("until GuestBtn/Label 10 Play as Guest\n", "locale=klingon")
        told = "The setting locale=klingon names no language of the game"
        self.assertIn(told, result.stderr)
        self.assertIn(told, (self.data / "outLog.txt").read_text())

    def test_an_account_server_in_the_clear_is_refused_before_anything_is_sent(self):
        listener = self.enterContext(socket.create_server(("127.0.0.1", 0)))
        listener.setblocking(False)
        address = f"http://127.0.0.1:{listener.getsockname()[1]}"
        result = drive(self.data, COME_BACK, f"accountServer={address}")
        self.assertEqual(result.returncode, 1)
        self.assertIn("the setting accountServer must be an https:// address", result.stderr)
        self.assertIn(address, result.stderr)
        with self.assertRaises(BlockingIOError):
            listener.accept()

    def test_a_server_that_cannot_be_reached_is_told_with_its_address_and_reason(self):
        told = f"until MsgBoxOK/label 10 The account server {UNREACHABLE} could not be reached (*connect*).*\n"
        with self.subTest("a returning guest goes on with the save"):
            self.assert_plays(told + "click MsgBoxOK/btnOK\n" + COME_BACK, f"accountServer={UNREACHABLE}")

        with self.subTest("a new player is not offered a way in that needs the server"):
            shutil.rmtree(self.data)
            self.assert_plays(told + "wait 2\nabsent GuestBtn\nexpect GoogleLoginBtn\n",
                              f"accountServer={UNREACHABLE}")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
