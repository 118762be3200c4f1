"""What the loopback socket servers share: connections, a record of what came, and the test's remote control.

A server prints its port and then obeys standard input until that closes. Each line there is a JSON array, a
method of the server and its arguments; the result goes back as one line of JSON.
"""

import json
import socket
import sys
import threading
import time


def compact(document):
    return json.dumps(document, separators=(",", ":"), ensure_ascii=False)


def obey_standard_input(server):
    for line in sys.stdin:
        command, *arguments = json.loads(line)
        print(compact(getattr(server, command)(*arguments)), flush=True)


class Connection:
    def __init__(self, server, stream, number):
        self.server, self.stream, self.number = server, stream, number
        self.open = True
        stream.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)

    def read(self, count):
        data = self.stream.recv(count, socket.MSG_WAITALL) if count else b""
        if len(data) < count:
            raise ConnectionError("the client hung up")
        return data

    def send(self, data):
        try:
            if not self.server.trickling:
                return self.stream.sendall(data)
            for position in range(len(data)):
                self.stream.sendall(data[position:position + 1])
                time.sleep(0.0002)
        except OSError:
            self.open = False

    def close(self):
        self.open = False
        try:
            self.stream.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass


class SocketPeer:
    """A subclass gives read_frame(connection) and on_frame(connection, frame), and may greet."""

    def __init__(self):
        self.lock = threading.RLock()
        self.connections = []
        self.record = []
        self.trickling = False

    def run(self, host="127.0.0.1"):
        listener = socket.create_server((host, 0), family=socket.AF_INET6 if ":" in host else socket.AF_INET)
        threading.Thread(target=self.accept, args=[listener], daemon=True).start()
        print(listener.getsockname()[1], flush=True)
        obey_standard_input(self)

    def accept(self, listener):
        while True:
            stream, _ = listener.accept()
            with self.lock:
                connection = Connection(self, stream, len(self.connections) + 1)
                self.connections.append(connection)
                self.greet(connection)
            threading.Thread(target=self.serve, args=[connection], daemon=True).start()

    def serve(self, connection):
        try:
            while True:
                frame = self.read_frame(connection)
                with self.lock:
                    self.on_frame(connection, frame)
        except OSError:
            connection.close()

    def greet(self, connection):
        pass

    def note(self, connection, **entry):
        self.record.append({"connection": connection.number, **entry})

    def broadcast(self, data):
        with self.lock:
            for connection in self.connections:
                if connection.open:
                    connection.send(data)

    # Commands

    def received(self):
        with self.lock:
            return list(self.record)

    def open_connections(self):
        with self.lock:
            return sum(connection.open for connection in self.connections)

    def send_raw(self, hexadecimal):
        self.broadcast(bytes.fromhex(hexadecimal))

    def trickle(self):
        """From now on everything goes out one byte at a time."""
        self.trickling = True

    def hang_up(self):
        with self.lock:
            for connection in self.connections:
                connection.close()
