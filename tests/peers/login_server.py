#!/usr/bin/env python3
"""An HTTPS login server for tests, which gives the replies that the test has queued.

    login_server.py FOLDER

Makes FOLDER/peer.pem, its own authority, and FOLDER/stranger.pem, another. Commands come as in socket_peer.py.
"""

import pathlib
import sys

from account_server import serve_https
from socket_peer import obey_standard_input


class LoginService:
    def __init__(self):
        self.replies = []
        self.requests = []

    def answer(self, path, form):
        self.requests.append({"path": path, "form": form})
        return 200, (self.replies.pop(0) if len(self.replies) > 1 else self.replies[0]).encode()

    # Commands

    def set_replies(self, texts):
        """One for each request in turn; the last one stays."""
        self.replies = texts

    def received(self):
        return self.requests


def main():
    server = serve_https(pathlib.Path(sys.argv[1]), lambda folder: LoginService())
    print(server.server_port, flush=True)
    obey_standard_input(server.service)


if __name__ == "__main__":
    main()
