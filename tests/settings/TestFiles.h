// Small helpers for tests that work on real files in a temporary folder.
#pragma once

#include "settings/IniFile.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>

QT_BEGIN_NAMESPACE
// Lets gtest print byte arrays, escaped, in failure messages.
inline void PrintTo(const QByteArray& bytes, std::ostream* out) {
    *out << '"' << bytes.toPercentEncoding(" =[];'\"").constData() << '"';
}
QT_END_NAMESPACE

namespace tikora {

// Lines written with "\n" as a file the clock creates holds them on this platform.
inline QByteArray AsCreated(QByteArray lines) {
    return lines.replace("\n", NewFileLineBreak.toByteArray());
}

inline QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

inline void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

class InTemporaryFolder : public ::testing::Test {
protected:
    QString PathOf(const QString& name) const { return folder_.filePath(name); }
    QString FolderPath() const { return folder_.path(); }

private:
    QTemporaryDir folder_;
};

} // namespace tikora
