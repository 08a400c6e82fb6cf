#!/usr/bin/python3
"""Prints what a Windows shortcut (.lnk) points to, one "field: value" line
each: target, working folder and icon, as Explorer reads them.

Usage: shortcut.py FILE.lnk
"""
import struct
import sys

HAS_ID_LIST, HAS_LINK_INFO, IS_UNICODE = 0x1, 0x2, 0x80
# The optional strings after the header and the two blocks, in file order.
STRINGS = [(0x4, "name"), (0x8, "relative path"), (0x10, "working folder"),
           (0x20, "arguments"), (0x40, "icon")]


def zero_terminated(data, offset, wide):
    if wide:
        end = offset
        while data[end:end + 2] != b"\0\0":
            end += 2
        return data[offset:end].decode("utf-16-le")
    return data[offset:data.index(b"\0", offset)].decode("latin-1")


def main(path):
    data = open(path, "rb").read()
    header_size, = struct.unpack_from("<I", data, 0)
    if header_size != 0x4C:
        sys.exit(f"{path}: not a shortcut")
    flags, = struct.unpack_from("<I", data, 0x14)
    icon_index, = struct.unpack_from("<i", data, 0x38)
    offset = header_size
    if flags & HAS_ID_LIST:
        size, = struct.unpack_from("<H", data, offset)
        offset += 2 + size
    if flags & HAS_LINK_INFO:
        info_size, info_header = struct.unpack_from("<II", data, offset)
        base, = struct.unpack_from("<I", data, offset + 16)
        target = zero_terminated(data, offset + base, False)
        if info_header >= 0x24:
            wide_base, = struct.unpack_from("<I", data, offset + 28)
            target = zero_terminated(data, offset + wide_base, True)
        print(f"target: {target}")
        offset += info_size
    wide = bool(flags & IS_UNICODE)
    for flag, name in STRINGS:
        if flags & flag:
            count, = struct.unpack_from("<H", data, offset)
            size = count * (2 if wide else 1)
            text = data[offset + 2:offset + 2 + size]
            # Some writers count the terminating zero too.
            print(f"{name}: {text.decode('utf-16-le' if wide else 'latin-1').rstrip(chr(0))}")
            offset += 2 + size
    print(f"icon index: {icon_index}")


if __name__ == "__main__":
    main(sys.argv[1])
