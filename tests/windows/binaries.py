#!/usr/bin/python3
"""What a security reviewer and a published hash rely on, read from every
program and DLL of an unpacked package with a PE parser: address space
layout randomisation over the whole 64-bit range, with the relocations it
needs, and data that cannot be run as code; the PE time stamp of the
release's moment and a checksum that matches the file; and, in tikora.exe,
the stack protector's and the fortified copies' checks, imported from GCC's
libssp-0.dll.

Usage: binaries.py FOLDER RELEASE_EPOCH
"""
import pathlib
import sys

import pefile

REQUIRED = ("IMAGE_DLLCHARACTERISTICS_DYNAMIC_BASE",
            "IMAGE_DLLCHARACTERISTICS_HIGH_ENTROPY_VA",
            "IMAGE_DLLCHARACTERISTICS_NX_COMPAT")
STACK_CHECKS = {"__stack_chk_fail", "__stack_chk_guard"}

failures = []


def check(what, condition):
    if not condition:
        print(f"  FAILED: {what}")
        failures.append(what)


def imports_from(pe, library):
    """The names that PE imports from one library."""
    for entry in getattr(pe, "DIRECTORY_ENTRY_IMPORT", []):
        if entry.dll.decode().lower() == library:
            return {i.name.decode() for i in entry.imports if i.name}
    return set()


def check_binary(path, name, epoch):
    pe = pefile.PE(str(path))
    for flag in REQUIRED:
        check(f"{name}: {flag[26:]}", getattr(pe.OPTIONAL_HEADER, flag))
    check(f"{name}: base relocations", bool(getattr(pe, "DIRECTORY_ENTRY_BASERELOC", None)))
    check(f"{name}: time stamp {pe.FILE_HEADER.TimeDateStamp}, not {epoch}",
          pe.FILE_HEADER.TimeDateStamp == epoch)
    check(f"{name}: checksum", pe.OPTIONAL_HEADER.CheckSum == pe.generate_checksum())
    return pe


def main():
    folder, epoch = pathlib.Path(sys.argv[1]), int(sys.argv[2])
    binaries = sorted(p for p in folder.rglob("*") if p.suffix.lower() in (".exe", ".dll"))
    check("tikora.exe among the files", folder / "tikora.exe" in binaries)
    for path in binaries:
        pe = check_binary(path, path.relative_to(folder), epoch)
        if path.name == "tikora.exe":
            ssp = imports_from(pe, "libssp-0.dll")
            check(f"tikora.exe: stack protector ({sorted(ssp)})", STACK_CHECKS <= ssp)
            check(f"tikora.exe: fortified copies ({sorted(ssp)})",
                  any(name.endswith("_chk") and name.startswith("__") and name not in STACK_CHECKS
                      for name in ssp))
    print(f"binaries.py: {len(binaries)} programs and DLLs,",
          "passed" if not failures else f"{len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
