#!/usr/bin/python3
"""What Explorer reads from tikora.exe, read back with a PE resource parser:
the icon in every usual size, the version information and the manifest.

Usage: resources.py TIKORA.EXE VERSION
"""
import struct
import sys
import xml.etree.ElementTree as ET

import pefile

ICON_SIZES = {16, 20, 24, 32, 40, 48, 64, 128, 256}
RT_MANIFEST = 24
ASM_V1 = "urn:schemas-microsoft-com:asm.v1"
ASM_V3 = "urn:schemas-microsoft-com:asm.v3"
COMPATIBILITY = "urn:schemas-microsoft-com:compatibility.v1"
WINDOWS_10_AND_11 = "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"
SETTINGS_2005 = "http://schemas.microsoft.com/SMI/2005/WindowsSettings"
SETTINGS_2016 = "http://schemas.microsoft.com/SMI/2016/WindowsSettings"

failures = []


def check(what, condition):
    print(f"  {'ok' if condition else 'FAILED'}: {what}")
    if not condition:
        failures.append(what)


def resources(pe, kind):
    """The data of every resource of one type, by name or id."""
    found = {}
    for entry in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        if entry.id != kind:
            continue
        for named in entry.directory.entries:
            for language in named.directory.entries:
                data = language.data.struct
                key = named.id if named.name is None else str(named.name)
                found[key] = pe.get_data(data.OffsetToData, data.Size)
    return found


def icon_sizes(pe):
    """The sizes of the first icon group, which Explorer shows; 0 means 256."""
    groups = resources(pe, pefile.RESOURCE_TYPE["RT_GROUP_ICON"])
    if not groups:
        return set(), 0
    group = next(iter(groups.values()))
    _, _, count = struct.unpack_from("<HHH", group, 0)
    sizes, icons = set(), resources(pe, pefile.RESOURCE_TYPE["RT_ICON"])
    missing = 0
    for index in range(count):
        width, height = struct.unpack_from("<BB", group, 6 + 14 * index)
        (icon_id,) = struct.unpack_from("<H", group, 6 + 14 * index + 12)
        if width == height:
            sizes.add(width or 256)
        missing += icon_id not in icons
    return sizes, missing


def version_strings(pe):
    strings = {}
    for info in getattr(pe, "FileInfo", []):
        for entry in info:
            for table in getattr(entry, "StringTable", []):
                strings.update({k.decode(): v.decode() for k, v in table.entries.items()})
    return strings


def fixed_version(pe):
    fixed = pe.VS_FIXEDFILEINFO[0]
    return (fixed.FileVersionMS >> 16, fixed.FileVersionMS & 0xFFFF,
            fixed.FileVersionLS >> 16, fixed.FileVersionLS & 0xFFFF)


def main(exe, version):
    pe = pefile.PE(exe)
    print(f"resources of {exe}:")

    sizes, missing = icon_sizes(pe)
    check(f"an icon of sizes {sorted(ICON_SIZES)} (has {sorted(sizes)})", ICON_SIZES <= sizes)
    check("every icon the group names is there", sizes and missing == 0)

    strings = version_strings(pe)
    check(f"ProductName Tikora (is {strings.get('ProductName')!r})",
          strings.get("ProductName") == "Tikora")
    check("a FileDescription", bool(strings.get("FileDescription")))
    for key in ("FileVersion", "ProductVersion"):
        check(f"{key} {version} (is {strings.get(key)!r})", strings.get(key) == version)
    expected = tuple(int(part) for part in version.split(".")) + (0,)
    check(f"the fixed file version {expected} (is {fixed_version(pe)})",
          fixed_version(pe) == expected)
    check(f"LegalCopyright names the developers (is {strings.get('LegalCopyright')!r})",
          strings.get("LegalCopyright", "").startswith("Copyright \u00a9 "))
    check("OriginalFilename tikora.exe", strings.get("OriginalFilename") == "tikora.exe")

    manifests = resources(pe, RT_MANIFEST)
    check("one manifest, resource 1, the one Windows reads at start", list(manifests) == [1])
    if 1 not in manifests:
        return
    root = ET.fromstring(manifests[1])
    level = root.find(f".//{{{ASM_V3}}}requestedExecutionLevel")
    check("runs asInvoker", level is not None and level.get("level") == "asInvoker")
    oses = {os.get("Id") for os in root.iter(f"{{{COMPATIBILITY}}}supportedOS")}
    check("supports Windows 10 and 11", WINDOWS_10_AND_11 in oses)
    awareness = root.find(f".//{{{SETTINGS_2016}}}dpiAwareness")
    check("per-monitor v2 DPI awareness",
          awareness is not None and awareness.text.strip() == "PerMonitorV2")
    aware = root.find(f".//{{{SETTINGS_2005}}}dpiAware")
    check("per-monitor DPI awareness for systems before v2",
          aware is not None and aware.text.strip() == "true/pm")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
    if failures:
        sys.exit(f"{len(failures)} resource checks failed")
