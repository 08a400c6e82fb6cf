#!/usr/bin/env python3
"""Stands between one X client and the X server, as a busy machine does:
everything the server sends reaches the client, in order, but after each key
release the client reads nothing more for HOLD seconds.

A key the X server repeats comes as a release and a press with one server
time. Qt tells such a pair from a real release only when the press already
waits in its queue as it handles the release; here it never does, as when a
busy machine's client reads its connection late. Every repeat then looks like
a real release and a new press, HOLD seconds later.

usage: x_slow_reader.py DISPLAY_NUMBER HOLD LOG
Listens on 127.0.0.1 at the first free X port from display 1000 on, prints
the display number to reach it by (127.0.0.1:N), and writes to LOG one line
for each key event the server sends: "press KEYCODE" as it comes in, "sent
release KEYCODE" once the client may read it.
"""
import queue
import socket
import struct
import sys
import threading
import time

KEY_PRESS, KEY_RELEASE, REPLY, GENERIC_EVENT = 2, 3, 1, 35


def listen():
    for number in range(1000, 1400):
        server = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        try:
            server.bind(("127.0.0.1", 6000 + number))
        except OSError:
            server.close()
            continue
        server.listen(4)
        return server, number
    sys.exit("no free X port")


def read_exactly(sock, size):
    data = b""
    while len(data) < size:
        chunk = sock.recv(size - len(data))
        if not chunk:
            raise EOFError
        data += chunk
    return data


def server_units(sock, order):
    """The server's side split into the setup answer, then replies, errors
    and events, each whole."""
    head = read_exactly(sock, 8)
    (length,) = struct.unpack(order + "H", head[6:8])
    yield head + read_exactly(sock, 4 * length)
    while True:
        unit = read_exactly(sock, 32)
        kind = unit[0] & 0x7F
        if kind in (REPLY, GENERIC_EVENT):
            (extra,) = struct.unpack(order + "I", unit[4:8])
            unit += read_exactly(sock, 4 * extra)
        yield unit


def relay_requests(client, server):
    try:
        while data := client.recv(65536):
            server.sendall(data)
    except OSError:
        pass
    server.close()


def serve(client, display, hold, log):
    server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    server.connect(f"/tmp/.X11-unix/X{display}")
    first = client.recv(65536)
    order = "<" if first[:1] == b"l" else ">"
    server.sendall(first)
    threading.Thread(target=relay_requests, args=(client, server), daemon=True).start()
    units = queue.Queue()

    def read_server():
        try:
            for unit in server_units(server, order):
                if unit[0] & 0x7F == KEY_PRESS:
                    log(f"press {unit[1]}")
                units.put(unit)
        except (EOFError, OSError):
            pass
        units.put(None)

    threading.Thread(target=read_server, daemon=True).start()
    while (unit := units.get()) is not None:
        try:
            client.sendall(unit)
        except OSError:
            break
        if unit[0] & 0x7F == KEY_RELEASE:
            log(f"sent release {unit[1]}")
            time.sleep(hold)
    client.close()


def main():
    display, hold, log_path = sys.argv[1], float(sys.argv[2]), sys.argv[3]
    lock = threading.Lock()
    log_file = open(log_path, "a", buffering=1)

    def log(line):
        with lock:
            log_file.write(line + "\n")

    listener, number = listen()
    print(number, flush=True)
    while True:
        client, _ = listener.accept()
        threading.Thread(target=serve, args=(client, display, hold, log), daemon=True).start()


if __name__ == "__main__":
    main()
