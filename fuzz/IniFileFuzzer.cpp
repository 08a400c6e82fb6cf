// Any bytes as the settings file on disk, behind whatever stands at its path:
// a regular file, a FIFO, a link to a file, a folder. Reading must neither
// block nor fail; a write either lands and reads back, or leaves everything
// as it was, and never writes through the link.
#include "settings/IniFile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sys/stat.h>

namespace {

void Check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

enum class AtPath { Regular, Fifo, Link, Folder };

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    Check(file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
          file.write(bytes) == bytes.size());
}

void Place(AtPath kind, const QString& path, const QString& target, const QByteArray& bytes) {
    switch (kind) {
    case AtPath::Regular:
        Write(path, bytes);
        break;
    case AtPath::Fifo:
        Check(::mkfifo(QFile::encodeName(path), 0644) == 0);
        break;
    case AtPath::Link:
        Write(target, bytes);
        Check(QFile::link(target, path));
        break;
    case AtPath::Folder:
        Check(QDir().mkdir(path));
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const auto kind = static_cast<AtPath>(data[0] % 4);
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1),
                           static_cast<qsizetype>(size - 1));
    QTemporaryDir folder;
    const QString path = folder.filePath("Varnel.ini");
    const QString target = folder.filePath("target");
    Place(kind, path, target, bytes);

    const QByteArray before = tikora::ReadIniString(path, "Default", "Basetime", "none");
    Check(before.size() <= tikora::MaxIniValueSize);
    const tikora::IniWriteResult result = tikora::WriteIniString(path, "Default", "Basetime", "20");
    const bool written = static_cast<bool>(result);
    Check(written == result.failure.isEmpty());
    if (written) {
        Check(tikora::ReadIniString(path, "Default", "Basetime", "none") == "20");
    } else if (kind == AtPath::Regular) {
        Check(ReadAll(path) == bytes);
    }
    if (kind == AtPath::Link) {
        Check(written && ReadAll(target) == bytes);
    }
    if (kind == AtPath::Fifo || kind == AtPath::Folder) {
        Check(!written && before == "none");
    }
    Check(!QFile::exists(path + ".saving"));
    return 0;
}
