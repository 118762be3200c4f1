"""Delete Account in the Handbook's settings: the confirmation and the notice say what goes (the account on this
device, the settings, and the server's account where a server is set) and that the save stays in its folder, named,
in every language; at the next sign-in the same player has the save back.
Usage: account_deletion_test.py TAVRIN_DRIVE"""

import json
import shutil
import ssl
import subprocess
import sys
import tempfile
import unittest
import urllib.request
from pathlib import Path

DRIVE = sys.argv[1]
PLAY = Path(__file__).parents[1] / "play"
SERVER = Path(__file__).parents[1] / "peers/hostile_account_server.py"
PATIENCE_SECONDS = 120
LOCALES = ("en_US", "zh_CN", "zh_TW", "ja_JP", "es_ES", "ko_KR")
GOLD = 4321

TO_DELETION = f"""until ContinueBtn 10
click ContinueBtn
until HomePanel 5
stock jinbi {GOLD}
click goBtnGuide
click SettingBtn
click accountBtn
click deleteBtn1
"""
NEW_GAME = f"include {PLAY / 'steps/new-game-any-language.play'}\n"
# The save's folder, as the notices name it, in the quotes of each language.
FOLDER = '*{folder}*'
AGAIN = f"""restart
until MsgBoxOK 10
click MsgBoxOK/btnOK
click GuestBtn
until ContinueBtn 5
click ContinueBtn
until HomePanel 5
saved ItemInst name=jinbi count={GOLD}
"""


def drive(data, script, settings=()):
    command = [DRIVE, "--data-dir", str(data), *(word for pair in settings for word in ("--set", pair)), "-"]
    return subprocess.run(command, input=script, text=True, capture_output=True, cwd=data.parent,
                          timeout=PATIENCE_SECONDS)


class AccountDeletionTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.made = Path(tempfile.mkdtemp())
        result = drive(cls.made / "guest", f"include {PLAY / 'steps/new-game.play'}\n")
        assert result.returncode == 0, result.stderr

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.made)

    def setUp(self):
        self.shots = Path(DRIVE).parent / "shots" / "account-deletion"
        self.shots.mkdir(parents=True, exist_ok=True)

    def assert_plays(self, data, script, settings=()):
        result = drive(data, script, settings)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def assert_told(self, data, confirmation, notice, settings=(), then=""):
        """Deletes the account with the English confirmation and notice whole."""
        self.assert_plays(data, f"{TO_DELETION}until MsgBoxOkCancel/label 2 {confirmation}\n"
                          f"click MsgBoxOkCancel/btnOK\nuntil MsgBoxOK/label 5 {notice}\nclick MsgBoxOK/btnOK\n{then}",
                          settings)

    def save_folder(self, data):
        (save,) = [folder.name for folder in data.iterdir() if (folder / "tavrin").exists()]
        return save

    def returning_guest(self):
        data = Path(self.enterContext(tempfile.TemporaryDirectory())) / "data"
        shutil.copytree(self.made / "guest", data)
        return data

    def delete_in_each_language(self, settings=(), kind="local"):
        """Deletes a new player's account in each language, with a picture and a check of each text."""
        for locale in LOCALES:
            with self.subTest(locale):
                data = Path(self.enterContext(tempfile.TemporaryDirectory())) / "data"
                self.assert_plays(data, f"set locale {locale}\n{NEW_GAME}", settings)
                named = FOLDER.format(folder=self.save_folder(data))
                self.assert_plays(data, f"set locale {locale}\nshots {self.shots}\n{TO_DELETION}"
                                  f"until MsgBoxOkCancel/label 2 {named}\nwait 0.5\nshot confirm-{kind}-{locale}.png\n"
                                  f"fits\nclick MsgBoxOkCancel/btnOK\nuntil MsgBoxOK/label 5 {named}\nwait 0.5\n"
                                  f"shot done-{kind}-{locale}.png\nfits\nclick MsgBoxOK/btnOK\n" + AGAIN, settings)

    def test_without_a_server_the_device_forgets_the_account_and_the_save_comes_back(self):
        self.delete_in_each_language()
        data = self.returning_guest()
        folder = self.save_folder(data)
        stays = (f'Your save * in the folder "{folder}" in the game\'s data folder, and comes back when you next '
                 "sign in as the same player.")
        self.assert_told(data, "Delete this account from this device? It forgets the account and your settings, "
                         f"such as language, music and sound. No account server is set, so none is asked. {stays}",
                         f"This device has forgotten your account and your settings. {stays} The game will close now.")
        self.assertTrue((data / folder / "tavrin").exists())
        self.assertFalse((data / "account.json").exists())

    def test_with_a_server_its_account_goes_too(self):
        peer_folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        peer = subprocess.Popen([sys.executable, SERVER, peer_folder, "version=0.0"], text=True,
                                stdin=subprocess.PIPE, stdout=subprocess.PIPE)
        self.addCleanup(peer.wait)
        self.addCleanup(peer.stdin.close)
        self.addCleanup(peer.stdout.close)
        address = peer.stdout.readline().strip()
        peer.stdout.readline()
        settings = [f"accountServer={address}", f"caFile={peer_folder / 'peer.pem'}"]
        self.delete_in_each_language(settings, "server")
        data = self.returning_guest()
        folder = self.save_folder(data)
        stays = (f'in the folder "{folder}" in the game\'s data folder, and comes back when you next sign in as the '
                 "same player.")
        self.assert_told(data, "Delete this account? The account server deletes it, and this device forgets the "
                         "account and your settings, such as language, music and sound. Your save is not deleted: "
                         f"it stays {stays}",
                         "The account server has deleted your account, and this device has forgotten it and your "
                         f"settings. Your save is still {stays} The game will close now.", settings, AGAIN)
        context = ssl.create_default_context(cafile=peer_folder / "peer.pem")
        asked = urllib.request.urlopen(urllib.request.Request(address + "/peer/requests", data=b""), context=context)
        self.assertEqual([request["route"] for request in json.load(asked)["data"]].count("/auth/delete"),
                         len(LOCALES) + 1)

if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
