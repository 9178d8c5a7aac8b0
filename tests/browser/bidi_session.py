# SPDX-FileCopyrightText: 2026 The Viandor developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""A WebDriver BiDi session over a WebSocket, on Python's standard library
alone: commands sent one at a time and their answers awaited. Errors are
raised as Selenium's exceptions where it is installed."""

import base64
import json
import os
import re
import socket
import struct

try:
    from selenium.common import exceptions as _errors
except ImportError:  # the callers check for Selenium before starting a browser
    _errors = None


def error(name, message):
    """Selenium's exception `name` (a RuntimeError without Selenium)."""
    return getattr(_errors, name, RuntimeError)(message)


class WebSocket:
    """A WebSocket client (RFC 6455) over a plain socket: text messages only,
    as BiDi sends; pings answered, a close ends it."""

    def __init__(self, host, port, path):
        self.sock = socket.create_connection((host, port))
        key = base64.b64encode(os.urandom(16)).decode()
        self.sock.sendall(f"GET {path} HTTP/1.1\r\nHost: {host}:{port}\r\nUpgrade: websocket\r\n"
                          f"Connection: Upgrade\r\nSec-WebSocket-Key: {key}\r\n"
                          "Sec-WebSocket-Version: 13\r\n\r\n".encode())
        head = b""
        while b"\r\n\r\n" not in head:
            head += self._read(1)
        if not head.startswith(b"HTTP/1.1 101"):
            raise ConnectionError(head.decode(errors="replace"))

    def _read(self, size):
        data = b""
        while len(data) < size:
            chunk = self.sock.recv(size - len(data))
            if not chunk:
                raise ConnectionError("the browser closed the connection")
            data += chunk
        return data

    def _send_frame(self, opcode, payload):
        size = len(payload)
        head = bytes([0x80 | opcode])
        if size < 126:
            head += bytes([0x80 | size])
        elif size < 1 << 16:
            head += bytes([0x80 | 126]) + struct.pack("!H", size)
        else:
            head += bytes([0x80 | 127]) + struct.pack("!Q", size)
        mask = os.urandom(4)  # a client masks every frame
        self.sock.sendall(head + mask + bytes(b ^ mask[i % 4] for i, b in enumerate(payload)))

    def send(self, text):
        self._send_frame(0x1, text.encode())

    def receive(self):
        message = b""
        while True:
            first, second = self._read(2)
            size = second & 0x7F
            if size == 126:
                size = struct.unpack("!H", self._read(2))[0]
            elif size == 127:
                size = struct.unpack("!Q", self._read(8))[0]
            payload = self._read(size)
            opcode = first & 0x0F
            if opcode == 0x9:
                self._send_frame(0xA, payload)
            elif opcode == 0x8:
                raise ConnectionError("the browser closed the connection")
            elif opcode in (0x0, 0x1):
                message += payload
                if first & 0x80:
                    return message.decode()

    def close(self):
        self.sock.close()


class Session:
    """A BiDi session: commands sent one at a time, their answers awaited;
    the events of no subscription arrive, so none are in the way."""

    def __init__(self, url):
        host, port = re.match(r"ws://([^:/]+):(\d+)", url).groups()
        self.ws = WebSocket(host, int(port), "/session")
        self.sent = 0
        self.capabilities = self.command("session.new", capabilities={})["capabilities"]

    def command(self, method, **params):
        self.sent += 1
        self.ws.send(json.dumps({"id": self.sent, "method": method, "params": params}))
        while True:
            message = json.loads(self.ws.receive())
            if message.get("id") == self.sent:
                if message.get("type") == "error":
                    raise error("WebDriverException", f"{method}: {message['error']}: {message.get('message')}")
                return message["result"]
