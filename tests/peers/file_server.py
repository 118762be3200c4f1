#!/usr/bin/env python3
"""Serves the files of a folder over plain HTTP with range requests, and misbehaves on demand.

usage: file_server.py FOLDER [--stall-at BYTE [--stalls N]] [--ignore-range]

The first N replies (one unless told) end where the file reaches BYTE, or at once when they start beyond it.

Each request's path and Range header go to FOLDER/requests.log.
"""
import argparse
import http.server
import pathlib
import sys
import threading
import urllib.parse


class Handler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        options = self.server.options
        wanted = self.headers.get("Range", "")
        with open(options.folder / "requests.log", "a") as log:
            log.write(f"{self.path} {wanted}".strip() + "\n")

        file = options.folder / urllib.parse.unquote(self.path).lstrip("/")
        if not file.is_file():
            return self.send_error(404)
        ranged = wanted and not options.ignore_range
        start = int(wanted.removeprefix("bytes=").rstrip("-")) if ranged else 0
        body = file.read_bytes()[start:]
        self.send_response(206 if ranged else 200)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        cut = None
        if options.stall_at is not None and options.stalls > 0:
            options.stalls -= 1
            cut = max(options.stall_at - start, 0)
        self.wfile.write(body[:cut])

    def log_message(self, *_):
        pass


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("folder", type=pathlib.Path)
    parser.add_argument("--stall-at", type=int)
    parser.add_argument("--stalls", type=int, default=1)
    parser.add_argument("--ignore-range", action="store_true")
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.options = parser.parse_args()
    threading.Thread(target=server.serve_forever, daemon=True).start()
    print(f"http://127.0.0.1:{server.server_port}", flush=True)
    sys.stdin.read()


main()
