// Reading and writing single values of an INI file on disk, as the profile
// functions do (see IniText.h for how a value is found and edited).
//
// Reading never creates the file, never fails and never waits: a missing or
// unreadable file, section or key gives the default, and so does anything at
// the path that is not a regular file, a symbolic link included. The file may
// be in UTF-8 (or any 8-bit text) or in UTF-16 with its byte-order mark
// (IniEncoding.h), and is written back in its own encoding; a file in an
// encoding the clock does not read is never written.
//
// Each write reads the file, edits its values and replaces the whole file
// atomically, all in one turn of the folder's saves (store/StoredFile.h), so a
// crash or a full disk leaves either the old or the new file, except for a
// writable file in a folder the user may not write, which is written in
// place; saves at the same moment each stand whole, one after the other. A
// symbolic link at the path is replaced by a regular file, its target is left
// alone. A file without write permission is never replaced. No caching: every
// call goes to the disk.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <filesystem>
#include <span>
#include <string_view>
#include <system_error>

namespace tikora {

// A path as the store takes it: wide on Windows, UTF-8 elsewhere, which is
// how Qt 6 names files on Unix too.
std::filesystem::path StorePath(const QString& path);

// Text of the settings' own, such as a key or a file name, for a message:
// UTF-8, as the sources that spell it are.
QString FromView(std::string_view text);

// Lines of a file the clock creates end as the platform's text files do; an
// existing file keeps its own line ends.
#ifdef Q_OS_WIN
inline constexpr QByteArrayView NewFileLineBreak = "\r\n";
#else
inline constexpr QByteArrayView NewFileLineBreak = "\n";
#endif

// Values read are cut to this many bytes, as the profile functions' buffer does.
inline constexpr qsizetype MaxIniValueSize = 2047;

// Only this much of a file is read; anything after it counts as absent, and a
// larger file is never rewritten nor written, so every file written reads
// whole. Settings files are a few hundred bytes; the bound keeps any file
// quick to read and to rewrite.
inline constexpr qint64 MaxIniFileSize = 1024 * 1024;

// The stored text, even when empty, or the default when the file, the section
// or the key is missing; either cut to MaxIniValueSize.
QByteArray ReadIniString(const QString& path, QByteArrayView section, QByteArrayView key,
                         QByteArrayView defaultValue);

// The system's words for an error, in one line (Windows ends them in a line
// break).
QString ErrorText(const std::error_code& error);

// How a write ended: landed, or not and why, in words for a message.
struct IniWriteResult {
    QString failure; // empty when the write landed

    explicit operator bool() const { return failure.isEmpty(); }
};

// Creates the file, the section or the key as needed and replaces an existing
// value in place. Fails when the file could not be read whole, is read-only or
// in an encoding it would not come back in, the value cannot be stored
// (IniText::SetValue), the new file would pass MaxIniFileSize or could not be
// written; the old file then stands unchanged.
IniWriteResult WriteIniString(const QString& path, QByteArrayView section, QByteArrayView key,
                              QByteArrayView value);

struct IniEntry {
    QByteArrayView key;
    QByteArrayView value;
};

// Writes every entry, in order, as WriteIniString would, in one read and one
// replace: all of them land or none. Fails, the file unchanged, where any one
// write would fail or the new file would pass MaxIniFileSize.
IniWriteResult WriteIniStrings(const QString& path, QByteArrayView section,
                               std::span<const IniEntry> entries);

} // namespace tikora
