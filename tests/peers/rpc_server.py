#!/usr/bin/env python3
"""A server of the binary remote calls for tests, as login server or game server. See socket_peer.py.

    rpc_server.py [HOST]

It greets each connection with "onConnected" and answers a transport ping; all else is the test's to call.
"""

import struct
import sys

from socket_peer import SocketPeer

CMSG_RPC, SMSG_RPC, CMSG_PING, SMSG_PONG = 34, 35, 476, 477
BOOL, INT16, INT32, TEXT = 1, 2, 3, 4
FORMATS = {BOOL: "<?", INT16: "<h", INT32: "<i", 6: "<I", 7: "<q"}


def frame(opcode, payload):
    return struct.pack("<HI", 4 + len(payload), opcode) + payload


def type_code(value):
    if isinstance(value, bool):
        return BOOL
    if isinstance(value, str):
        return TEXT
    return INT16 if -2**15 <= value < 2**15 else INT32 if -2**31 <= value < 2**31 else 7


def write_value(code, value):
    if code == TEXT:
        return struct.pack("<H", len(value.encode())) + value.encode()
    return struct.pack(FORMATS[code], value)


def read_value(code, data):
    """The value, and the bytes after it."""
    if code == TEXT:
        end = 2 + int.from_bytes(data[:2], "little")
        return data[2:end].decode(), data[end:]
    return struct.unpack_from(FORMATS[code], data)[0], data[struct.calcsize(FORMATS[code]):]


def write_call(method, arguments):
    mask = sum(type_code(value) << 3 * position for position, value in enumerate(arguments))
    values = b"".join(write_value(type_code(value), value) for value in [method, *arguments])
    return frame(SMSG_RPC, struct.pack("<I", mask) + values)


def read_call(payload):
    mask = int.from_bytes(payload[:4], "little")
    method, rest = read_value(TEXT, payload[4:])
    codes, arguments = [], []
    while mask:
        value, rest = read_value(mask & 7, rest)
        codes.append(mask & 7)
        arguments.append(value)
        mask >>= 3
    assert not rest, "bytes follow the last argument"
    return {"method": method, "codes": codes, "arguments": arguments}


class RpcServer(SocketPeer):
    def greet(self, connection):
        connection.send(write_call("onConnected", []))

    def read_frame(self, connection):
        size = connection.read(2)
        return size + connection.read(int.from_bytes(size, "little"))

    def on_frame(self, connection, data):
        opcode, payload = int.from_bytes(data[2:6], "little"), data[6:]
        self.note(connection, opcode=opcode, hex=data.hex(), **(read_call(payload) if opcode == CMSG_RPC else {}))
        if opcode == CMSG_PING:
            connection.send(frame(SMSG_PONG, payload[:4]))

    # Commands

    def call(self, method, arguments):
        self.broadcast(write_call(method, arguments))


if __name__ == "__main__":
    RpcServer().run(*sys.argv[1:])
