#!/usr/bin/env python3
"""An HTTPS login server for tests, which gives the replies that the test has queued.

    login_server.py FOLDER

Makes FOLDER/peer.pem, its own authority, and FOLDER/stranger.pem, another. Commands come as in socket_peer.py.
"""

import http.server
import pathlib
import ssl
import sys
import threading

from account_server import Handler, make_certificate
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
    folder = pathlib.Path(sys.argv[1])
    folder.mkdir(parents=True, exist_ok=True)
    make_certificate(folder, "stranger")
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(*make_certificate(folder, "peer"))

    server = http.server.HTTPServer(("127.0.0.1", 0), Handler)
    server.socket = context.wrap_socket(server.socket, server_side=True)
    server.service = LoginService()
    threading.Thread(target=server.serve_forever, daemon=True).start()
    print(server.server_port, flush=True)
    obey_standard_input(server.service)


if __name__ == "__main__":
    main()
